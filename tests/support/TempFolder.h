#pragma once
#include <string>

namespace testsupport {

// A folder of its own under the temporary folder, removed with everything in it, so tests
// running side by side never meet each other's files.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

    // A copy of the built template under `name` in this folder; returns its path.
    std::string copyOfTemplate(const std::string& name) const;
    // A file holding `text`; returns its path.
    std::string textFile(const std::string& name, const std::string& text) const;

private:
    std::string path_;
};

}  // namespace testsupport
