#pragma once
#include <string>

namespace frametest {

// A fresh folder under the temporary folder, removed with everything in it.
class TestFolder {
public:
    TestFolder();
    ~TestFolder();
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Points $XDG_CONFIG_HOME at a test folder for its lifetime, so the component
// registry the test reads and writes is its own.
class ConfigHome {
public:
    ConfigHome();
    ~ConfigHome();
    std::string registryPath() const;

private:
    TestFolder folder_;
    std::string previous_;
    bool hadPrevious_;
};

}  // namespace frametest
