#pragma once
#include <string>

#include "support/TempFolder.h"

namespace testsupport {

// Points $XDG_CONFIG_HOME at a test folder for its lifetime, so the component
// registry the test reads and writes is its own.
class ConfigHome {
public:
    ConfigHome();
    ~ConfigHome();
    std::string registryPath() const;
    // The folder $XDG_CONFIG_HOME names.
    const std::string& path() const { return folder_.path(); }

private:
    testsupport::TempFolder folder_;
    std::string previous_;
    bool hadPrevious_;
};

}  // namespace testsupport
