#pragma once
#include <cstdint>

#include "platform/component/Guid.h"

namespace platform::component {

// The base of every interface: reference counting and the question for another
// interface of the same object. An object deletes itself at its last release.
class Unknown {
public:
    // The object seen through the interface iid, with one reference added; null when
    // the object does not implement it. The caller casts to that interface's class.
    virtual void* queryInterface(const Guid& iid) = 0;
    virtual std::uint32_t addRef() = 0;
    virtual std::uint32_t release() = 0;

protected:
    virtual ~Unknown() = default;
};

}  // namespace platform::component
