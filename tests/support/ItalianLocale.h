#pragma once
#include <gtest/gtest.h>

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

// True under CI (the environment variable CI set), where a test that needs the Italian locale
// fails without it: there its absence is a missing install step, not a machine to excuse.
bool italianLocaleRequired();

inline constexpr const char* kNoItalianLocale =
    "it_IT.UTF-8 cannot be compiled here (localedef or the locales package is missing)";

}  // namespace testsupport

// The first statement of a test (or of its SetUp) that needs the Italian locale: without it the
// test is skipped on a developer's machine and fails under CI.
#define ITALIAN_LOCALE_OR_SKIP(available)                          \
    do {                                                           \
        if (!(available)) {                                        \
            if (::testsupport::italianLocaleRequired()) {          \
                GTEST_FAIL() << ::testsupport::kNoItalianLocale;   \
            }                                                      \
            GTEST_SKIP() << ::testsupport::kNoItalianLocale;       \
        }                                                          \
    } while (false)
