/*
 * Looks up members of a type table by linear scan, so the first matching entry wins when several
 * share a name, or an id and kind.
 */
#include "platform/component/TypeInfo.h"

#include <algorithm>
#include <cctype>

namespace platform::component {

namespace {

bool sameName(std::string_view a, std::string_view b) {
    // Casting through unsigned char keeps tolower defined for bytes above 127.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

}  // namespace

std::optional<DispId> TypeInfo::idOfName(std::string_view name) const {
    for (const TypeMember& m : members)
        if (sameName(m.name, name))
            return m.id;
    return std::nullopt;
}

const TypeMember* TypeInfo::find(DispId id, MemberKind kind) const {
    for (const TypeMember& m : members)
        if (m.id == id && m.kind == kind)
            return &m;
    return nullptr;
}

}  // namespace platform::component
