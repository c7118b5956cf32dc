// The layer rules that linking cannot enforce: every target shares one include root, so
// a header-only include across a layer would compile and link. The tree is read as it
// stands and each quoted include is checked against the rules of the architecture.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kRoot = CORVANEL_SOURCE_DIR;

bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

bool startsWithAny(const std::string& text, const std::vector<std::string>& prefixes) {
    for (const std::string& p : prefixes)
        if (startsWith(text, p))
            return true;
    return false;
}

// The quoted includes of a source file, as written.
std::vector<std::string> includesOf(const fs::path& file) {
    static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<std::string> found;
    std::ifstream in(file);
    std::smatch match;
    for (std::string line; std::getline(in, line);)
        if (std::regex_search(line, match, include))
            found.push_back(match[1]);
    return found;
}

// Source files under a folder of the tree, as paths relative to the root.
std::vector<std::string> sourcesUnder(const std::string& folder) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(kRoot / folder)) {
        const std::string extension = entry.path().extension().string();
        if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp"))
            files.push_back(fs::relative(entry.path(), kRoot).generic_string());
    }
    return files;
}

struct Rule {
    const char* why;
    std::string includer;                  // files under this folder...
    std::vector<std::string> exempt;       // ...except these files or folders...
    std::string forbidden;                 // ...include nothing under this folder...
    std::vector<std::string> allowed;      // ...but these
};

const Rule kRules[] = {
    {"the program reaches the engine only through its interface", "app/", {}, "engine/", {"engine/interface/"}},
    {"the engine knows nothing of the program", "engine/", {}, "app/", {}},
    {"the engine's interface stands alone", "engine/interface/", {}, "engine/", {"engine/interface/"}},
    {"the frame knows no analysis", "engine/frame/", {}, "engine/", {"engine/frame/", "engine/interface/"}},
    {"common lies below every subsystem", "app/common/", {}, "app/", {"app/common/"}},
    {"the shell wires the subsystems; none of them reaches up to it", "app/", {"app/shell/", "app/main.cpp"},
     "app/shell/", {}},
    {"the platform knows no program", "platform/", {}, "app/", {}},
    {"the platform knows no engine", "platform/", {}, "engine/", {}},
};

std::vector<std::string> breaches(const Rule& rule) {
    std::vector<std::string> found;
    for (const std::string& file : sourcesUnder(rule.includer)) {
        if (startsWithAny(file, rule.exempt))
            continue;
        for (const std::string& included : includesOf(kRoot / file))
            if (startsWith(included, rule.forbidden) && !startsWithAny(included, rule.allowed))
                found.push_back(file + " includes " + included);
    }
    return found;
}

}  // namespace

TEST(IncludeRules, TheScanSeesTheIncludesOfTheTree) {
    const std::vector<std::string> includes = includesOf(kRoot / "app/screening/EseguiScenario.cpp");
    EXPECT_NE(std::find(includes.begin(), includes.end(), "engine/interface/KestrovaInterface.h"), includes.end());
    EXPECT_GT(sourcesUnder("engine/frame").size(), 10u);
}

TEST(IncludeRules, NoLayerIncludesWhatItMayNotUse) {
    for (const Rule& rule : kRules)
        for (const std::string& breach : breaches(rule))
            ADD_FAILURE() << breach << ": " << rule.why;
}
