#pragma once
#include <stdexcept>
#include <string>

#include "platform/component/HResult.h"

namespace platform::component {

// An error raised across a component interface: its status code, the component that
// raised it and the description the caller shows.
class ComError : public std::runtime_error {
public:
    ComError(HResult code, std::string description, std::string source = {})
        : std::runtime_error(std::move(description)), code_(code), source_(std::move(source)) {}

    HResult code() const { return code_; }
    const std::string& source() const { return source_; }
    std::string description() const { return what(); }

private:
    HResult code_;
    std::string source_;
};

}  // namespace platform::component
