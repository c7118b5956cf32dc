#pragma once
#include <string>

namespace testsupport {

// A folder holding it_IT.UTF-8, compiled by localedef on first use (test machines rarely have
// an Italian locale installed) and removed when the test program ends; point LOCPATH at it.
// Empty when localedef or the locale's sources are missing.
const std::string& italianLocaleFolder();

// The process runs with an Italian LC_NUMERIC (decimal comma), as a program started under
// LANG=it_IT.UTF-8 does once Qt has set the locale from the environment; the old LC_NUMERIC
// and LOCPATH come back with the object. `active()` is false when the locale cannot be had.
class ItalianNumericLocale {
public:
    ItalianNumericLocale();
    ~ItalianNumericLocale();
    ItalianNumericLocale(const ItalianNumericLocale&) = delete;
    ItalianNumericLocale& operator=(const ItalianNumericLocale&) = delete;

    bool active() const { return active_; }
    // The C library now writes 0.5 as "0,5", as it does for a user of the Italian locale.
    bool printsComma() const;

private:
    std::string oldNumeric_;
    std::string oldLocPath_;
    bool hadLocPath_ = false;
    bool active_ = false;
};

}  // namespace testsupport
