#pragma once
#include "platform/component/Unknown.h"

namespace platform::component {

// Makes the objects of one class of a component library.
class ClassFactory : public Unknown {
public:
    // A new object seen through iid, with one reference; raises ComError on failure.
    virtual void* createInstance(const Guid& iid) = 0;
    // Keeps the library loaded while locked, without a live object.
    virtual void lockServer(bool lock) = 0;
};

}  // namespace platform::component
