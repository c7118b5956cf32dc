#pragma once
#include <vector>

#include "platform/component/TypeInfo.h"
#include "platform/component/Unknown.h"
#include "platform/component/Variant.h"

namespace platform::component {

// Late binding: any member of an interface reached by its dispatch id. Arguments
// are in call order and may be changed by the member (they are passed by reference);
// trailing optional arguments may be left out. Failures raise ComError.
class Dispatch : public Unknown {
public:
    virtual const TypeInfo& typeInfo() const = 0;
    virtual Variant invoke(DispId id, MemberKind kind, std::vector<Variant>& args) = 0;
};

}  // namespace platform::component
