#pragma once
#include <string>

namespace platform::system {

// $XDG_CONFIG_HOME/corvanel, else $HOME/.config/corvanel: where our settings files live.
// The folder is not created here; writers create it.
std::string configFolder();

// The folder of the running program (from /proc/self/exe).
std::string programFolder();

// Full path of the executable or shared library that holds the given code address.
std::string modulePathOf(const void* address);

}  // namespace platform::system
