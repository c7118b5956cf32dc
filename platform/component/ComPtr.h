#pragma once
#include <utility>

#include "platform/component/Guid.h"

namespace platform::component {

// Holds one reference to an interface and releases it when dropped.
template <typename T>
class ComPtr {
public:
    ComPtr() = default;
    // Takes over a reference the caller already owns (as queryInterface returns).
    static ComPtr adopt(T* p) {
        ComPtr c;
        c.p_ = p;
        return c;
    }
    ComPtr(const ComPtr& o) : p_(o.p_) {
        if (p_)
            p_->addRef();
    }
    ComPtr(ComPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    ComPtr& operator=(ComPtr o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }
    ~ComPtr() { reset(); }

    void reset() {
        if (T* p = std::exchange(p_, nullptr))
            p->release();
    }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }

    // The same object through another interface; empty when it has none.
    template <typename U>
    ComPtr<U> as(const Guid& iid) const {
        return p_ ? ComPtr<U>::adopt(static_cast<U*>(p_->queryInterface(iid))) : ComPtr<U>();
    }

private:
    T* p_ = nullptr;
};

}  // namespace platform::component
