#pragma once
#include <cstdint>
#include <initializer_list>

#include "platform/component/Guid.h"
#include "platform/component/ServerLock.h"

namespace platform::component {

// Reference counting for an object that implements Interface (a chain of single
// inheritance from Unknown), keeping its library loaded while it lives. The object
// answers for the interface identifiers it is given.
template <typename Interface>
class RefCounted : public Interface {
public:
    RefCounted(ServerLock& lock, std::initializer_list<Guid> interfaces) : token_(lock) {
        for (const Guid& iid : interfaces)
            if (count_ < kMaxInterfaces)
                interfaces_[count_++] = iid;
    }

    void* queryInterface(const Guid& iid) override {
        for (int i = 0; i < count_; ++i)
            if (interfaces_[i] == iid) {
                addRef();
                return static_cast<Interface*>(this);
            }
        return nullptr;
    }
    std::uint32_t addRef() override { return ++refs_; }
    std::uint32_t release() override {
        const std::uint32_t left = --refs_;
        if (left == 0)
            delete this;
        return left;
    }

private:
    static constexpr int kMaxInterfaces = 4;
    ServerLock::Token token_;
    Guid interfaces_[kMaxInterfaces];
    int count_ = 0;
    std::uint32_t refs_ = 0;
};

}  // namespace platform::component
