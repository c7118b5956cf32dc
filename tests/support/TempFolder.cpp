/*
 * Makes a folder with a unique name under the system temporary folder, throwing when it cannot,
 * and removes it with everything in it when destroyed. The helpers put files in it and return
 * their paths.
 */
#include "support/TempFolder.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "support/Env.h"

namespace testsupport {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "corvanel-test-XXXXXX").string();
    // mkdtemp rewrites the trailing XXXXXX in place, so the string's own buffer is passed.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("no temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error-code form keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::copyOfTemplate(const std::string& name) const {
    std::filesystem::copy_file(builtTemplate(), file(name), std::filesystem::copy_options::overwrite_existing);
    return file(name);
}

std::string TempFolder::textFile(const std::string& name, const std::string& text) const {
    std::ofstream(file(name)) << text;
    return file(name);
}

}  // namespace testsupport
