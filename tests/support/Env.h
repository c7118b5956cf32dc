#pragma once
#include <cstdlib>
#include <string>

namespace testsupport {

// The built program folder (template, engine library) and tests/fixtures; the
// environment may point elsewhere, e.g. to try an installed build.
inline std::string binDir() {
    const char* v = std::getenv("CORVANEL_BIN");
    return v ? v : CORVANEL_BIN_DIR;
}

inline std::string fixturesDir() {
    const char* v = std::getenv("CORVANEL_FIXTURES");
    return v ? v : CORVANEL_FIXTURES_DIR;
}

// The template the build writes beside the program.
inline std::string builtTemplate() { return binDir() + "/Corvanel31.mdb"; }

}  // namespace testsupport
