#pragma once
#include <cstdint>

namespace platform::component {

// What a component library counts to answer whether it may be unloaded: its live
// objects and the explicit locks its callers hold.
class ServerLock {
public:
    // One count for as long as it lives; every object of the library holds one.
    class Token {
    public:
        explicit Token(ServerLock& lock) : lock_(&lock) { ++lock_->count_; }
        Token(const Token& o) : lock_(o.lock_) { ++lock_->count_; }
        Token& operator=(const Token&) = delete;
        ~Token() { --lock_->count_; }

    private:
        ServerLock* lock_;
    };

    void lock() { ++count_; }
    void unlock() {
        if (count_ > 0)
            --count_;
    }
    bool canUnload() const { return count_ == 0; }

private:
    std::int64_t count_ = 0;
};

}  // namespace platform::component
