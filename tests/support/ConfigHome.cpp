/*
 * Points XDG_CONFIG_HOME at the object's temporary folder while it lives, remembering whether and
 * how it was set so that the destructor restores or removes it.
 */
#include "support/ConfigHome.h"

#include <cstdlib>

namespace testsupport {

ConfigHome::ConfigHome() {
    const char* current = std::getenv("XDG_CONFIG_HOME");
    hadPrevious_ = current != nullptr;
    previous_ = current ? current : "";
    setenv("XDG_CONFIG_HOME", folder_.path().c_str(), 1);
}

ConfigHome::~ConfigHome() {
    if (hadPrevious_)
        setenv("XDG_CONFIG_HOME", previous_.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}

std::string ConfigHome::registryPath() const { return folder_.path() + "/corvanel/components.ini"; }

}  // namespace testsupport
