#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

namespace platform::db {

// One database value as SQLite stores it: NULL, integer, real or text.
class Value {
public:
    Value() = default;                                   // NULL
    Value(std::nullptr_t) {}
    Value(int v) : v_(static_cast<std::int64_t>(v)) {}
    Value(long v) : v_(static_cast<std::int64_t>(v)) {}
    Value(long long v) : v_(static_cast<std::int64_t>(v)) {}
    Value(bool v) : v_(static_cast<std::int64_t>(v ? 1 : 0)) {}
    Value(double v) : v_(v) {}
    Value(std::string v) : v_(std::move(v)) {}
    Value(const char* v) : v_(std::string(v)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(v_); }
    bool isInteger() const { return std::holds_alternative<std::int64_t>(v_); }
    bool isReal() const { return std::holds_alternative<double>(v_); }
    bool isText() const { return std::holds_alternative<std::string>(v_); }

    // Readers treat NULL as 0 or "". Text converts through the C locale; text that
    // is not a number raises Error kErrTypeConversion rather than reading as 0.
    std::int64_t toInt() const;
    double toDouble() const;
    std::string toText() const;

    // The stored alternative itself, for code that binds or copies values without conversion.
    template <typename F>
    decltype(auto) visit(F&& f) const { return std::visit(std::forward<F>(f), v_); }

    bool operator==(const Value&) const = default;

private:
    std::variant<std::monostate, std::int64_t, double, std::string> v_;
};

}  // namespace platform::db
