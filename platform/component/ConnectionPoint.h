#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace platform::component {

// Events of an object as callbacks its callers register. A callback may unregister
// itself, or others, while the event is being raised.
template <typename Sink>
class ConnectionPoint {
public:
    using Cookie = std::uint32_t;

    Cookie advise(Sink sink) {
        sinks_.emplace_back(++lastCookie_, std::move(sink));
        return lastCookie_;
    }
    void unadvise(Cookie cookie) {
        std::erase_if(sinks_, [cookie](const auto& s) { return s.first == cookie; });
    }
    // Calls f(sink) for every sink registered when the event started.
    template <typename F>
    void raise(F&& f) const {
        const auto current = sinks_;
        for (const auto& [cookie, sink] : current)
            f(sink);
    }

private:
    std::vector<std::pair<Cookie, Sink>> sinks_;
    Cookie lastCookie_ = 0;
};

}  // namespace platform::component
