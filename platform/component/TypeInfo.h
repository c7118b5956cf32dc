#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/component/Variant.h"

namespace platform::component {

using DispId = std::int32_t;

enum class MemberKind { Method, PropertyGet, PropertyPut, Event };

// One member of a published interface as its type library describes it.
struct TypeMember {
    std::string_view name;
    DispId id;
    MemberKind kind;
    VarType result;                    // Empty for none
    std::span<const VarType> params;   // in call order
};

// The type library of one interface: a static table the library exposes.
struct TypeInfo {
    std::string_view interfaceName;
    std::span<const TypeMember> members;

    // The dispatch id of a member, matched without regard to case.
    std::optional<DispId> idOfName(std::string_view name) const;
    const TypeMember* find(DispId id, MemberKind kind) const;
};

}  // namespace platform::component
