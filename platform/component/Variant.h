#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <variant>

namespace platform::db {
class Database;
}

namespace platform::component {

// Type codes of a Variant, as the component runtime numbers them.
enum class VarType : std::uint16_t {
    Empty = 0,
    Null = 1,
    Int32 = 3,
    Double = 5,
    Text = 8,
    Database = 9,  // an object; the only objects our interfaces pass are databases
    Bool = 11,
    Variant = 12,  // in type tables only: a parameter that takes a value of any kind
};

// A value passed through a component interface: empty, null, 32-bit integer, double,
// Boolean, text or a database (a database reference may be none).
class Variant {
public:
    Variant() = default;
    explicit Variant(std::int32_t v) : v_(v) {}
    explicit Variant(double v) : v_(v) {}
    explicit Variant(bool v) : v_(v) {}
    explicit Variant(std::string v) : v_(std::move(v)) {}
    explicit Variant(const char* v) : v_(std::string(v)) {}
    explicit Variant(std::shared_ptr<db::Database> v) : v_(std::move(v)) {}
    static Variant null() { Variant v; v.v_ = NullValue{}; return v; }

    VarType type() const;
    // The type code in decimal, as error texts show it.
    int typeCode() const { return static_cast<int>(type()); }

    // Each raises ComError (type mismatch) when the Variant holds another kind.
    std::int32_t asInt32() const;
    double asDouble() const;
    bool asBool() const;
    const std::string& asText() const;
    const std::shared_ptr<db::Database>& asDatabase() const;

private:
    struct EmptyValue {};
    struct NullValue {};
    std::variant<EmptyValue, NullValue, std::int32_t, double, bool, std::string, std::shared_ptr<db::Database>> v_;
};

}  // namespace platform::component
