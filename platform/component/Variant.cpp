/*
 * Gives a Variant's type code and its typed accessors. Each accessor reads the stored alternative
 * directly and throws a type mismatch error when another kind is held; nothing converts between
 * kinds, so asDouble on an Int32 value fails.
 */
#include "platform/component/Variant.h"

#include "platform/component/ComError.h"

namespace platform::component {

namespace {

// In the order of the alternatives of Variant's storage.
constexpr VarType kTypeByIndex[] = {VarType::Empty, VarType::Null, VarType::Int32,   VarType::Double,
                                    VarType::Bool,  VarType::Text, VarType::Database};

template <typename T, typename V>
const T& held(const V& v) {
    if (const T* p = std::get_if<T>(&v))
        return *p;
    // The error carries kTypeMismatch and leaves its source empty.
    throw ComError(kTypeMismatch, "Type mismatch");
}

}  // namespace

VarType Variant::type() const { return kTypeByIndex[v_.index()]; }

std::int32_t Variant::asInt32() const { return held<std::int32_t>(v_); }
double Variant::asDouble() const { return held<double>(v_); }
bool Variant::asBool() const { return held<bool>(v_); }
const std::string& Variant::asText() const { return held<std::string>(v_); }
const std::shared_ptr<db::Database>& Variant::asDatabase() const { return held<std::shared_ptr<db::Database>>(v_); }

}  // namespace platform::component
