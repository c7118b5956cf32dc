/*
 * Compiles it_IT.UTF-8 once per process with localedef into a temporary folder named after the
 * pid. ItalianNumericLocale points LOCPATH there and switches LC_NUMERIC for its lifetime; its
 * destructor restores the earlier LC_NUMERIC name and LOCPATH.
 */
#include "support/ItalianLocale.h"

#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace testsupport {

namespace {

class CompiledLocale {
public:
    CompiledLocale()
        : folder_(std::filesystem::temp_directory_path() / ("corvanel-locale-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(folder_);
        const std::string command =
            "localedef -i it_IT -f UTF-8 '" + (folder_ / "it_IT.UTF-8").string() + "' >/dev/null 2>&1";
        // A nonzero status leaves path_ empty, which callers read as "no locale"; the folder is
        // still removed at exit.
        if (std::system(command.c_str()) == 0)
            path_ = folder_.string();
    }
    ~CompiledLocale() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    const std::string& path() const { return path_; }

private:
    std::filesystem::path folder_;
    std::string path_;
};

}  // namespace

const std::string& italianLocaleFolder() {
    // A function-local static is built on the first call and destroyed at program end, and its
    // destructor removes the folder.
    static const CompiledLocale locale;
    return locale.path();
}

// A null argument only queries the locale. The name is copied because a later setlocale call may
// overwrite the returned buffer.
ItalianNumericLocale::ItalianNumericLocale() : oldNumeric_(std::setlocale(LC_NUMERIC, nullptr)) {
    if (const char* old = std::getenv("LOCPATH")) {
        hadLocPath_ = true;
        oldLocPath_ = old;
    }
    if (italianLocaleFolder().empty())
        return;
    setenv("LOCPATH", italianLocaleFolder().c_str(), 1);
    // If setlocale fails, active_ stays false while LOCPATH remains changed until the destructor
    // restores it.
    active_ = std::setlocale(LC_NUMERIC, "it_IT.UTF-8") != nullptr;
}

bool ItalianNumericLocale::printsComma() const {
    char probe[8];
    // Eight bytes hold "0,5" or "0.5" and its terminator.
    std::snprintf(probe, sizeof probe, "%g", 0.5);
    return std::string(probe) == "0,5";
}

ItalianNumericLocale::~ItalianNumericLocale() {
    std::setlocale(LC_NUMERIC, oldNumeric_.c_str());
    if (hadLocPath_)
        setenv("LOCPATH", oldLocPath_.c_str(), 1);
    else
        unsetenv("LOCPATH");
}

bool italianLocaleRequired() { return std::getenv("CI") != nullptr; }

}  // namespace testsupport
