#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <unistd.h>

#include "platform/numbers/Separator.h"

namespace numbers = platform::numbers;
namespace fs = std::filesystem;

// glibc's newlocale never frees its copy of LOCPATH; only these tests set it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:__argz_add_sep\n";
}

namespace {

// Sets environment variables for one test and puts the old values back.
class ScopedEnvironment {
public:
    void set(const std::string& name, const std::optional<std::string>& value) {
        if (!saved_.contains(name)) {
            const char* old = std::getenv(name.c_str());
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value)
            setenv(name.c_str(), value->c_str(), 1);
        else
            unsetenv(name.c_str());
    }
    ~ScopedEnvironment() {
        for (const auto& [name, value] : saved_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

// Test machines rarely have an Italian locale installed, so the suite compiles one into a
// folder of its own and points LOCPATH at it; without localedef and its sources it skips.
class CommaLocale : public testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = fs::temp_directory_path() / ("corvanel-locale-" + std::to_string(getpid()));
        fs::create_directories(folder_);
        const std::string command = "localedef -i it_IT -f UTF-8 '" + (folder_ / "it_IT.UTF-8").string() +
                                    "' >/dev/null 2>&1";
        built_ = std::system(command.c_str()) == 0;
    }
    static void TearDownTestSuite() { fs::remove_all(folder_); }

    void SetUp() override {
        if (!built_)
            GTEST_SKIP() << "localedef could not build it_IT.UTF-8";
        environment_.set("LOCPATH", folder_.string());
        for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"})
            environment_.set(name, std::nullopt);
    }

    ScopedEnvironment environment_;
    static inline fs::path folder_;
    static inline bool built_ = false;
};

}  // namespace

TEST(DecimalSeparator, LocalesWithThePointAndUnknownNamesGiveThePoint) {
    for (const char* name : {"C", "POSIX", "C.UTF-8", "xx_NOWHERE.UTF-8"})
        EXPECT_EQ(numbers::decimalSeparatorFor(name), '.') << name;
}

TEST_F(CommaLocale, ItalianLocaleGivesTheComma) {
    EXPECT_EQ(numbers::decimalSeparatorFor("it_IT.UTF-8"), ',');
}

// LC_ALL overrides LC_NUMERIC, which overrides LANG, as the C library reads them.
TEST_F(CommaLocale, EnvironmentDecidesInTheLibrarysOrder) {
    struct Case { const char* all; const char* numeric; const char* lang; char expected; };
    const Case cases[] = {
        {nullptr, nullptr, "it_IT.UTF-8", ','},
        {nullptr, "it_IT.UTF-8", "C", ','},
        {"C", "it_IT.UTF-8", "it_IT.UTF-8", '.'},
        {"it_IT.UTF-8", "C", "C", ','},
        {nullptr, nullptr, nullptr, '.'},
    };
    for (const Case& c : cases) {
        const auto value = [](const char* v) { return v ? std::optional<std::string>(v) : std::nullopt; };
        environment_.set("LC_ALL", value(c.all));
        environment_.set("LC_NUMERIC", value(c.numeric));
        environment_.set("LANG", value(c.lang));
        EXPECT_EQ(numbers::decimalSeparator(), c.expected)
            << (c.all ? c.all : "-") << " " << (c.numeric ? c.numeric : "-") << " " << (c.lang ? c.lang : "-");
    }
}

TEST_F(CommaLocale, AskingLeavesTheProcessLocaleAlone) {
    environment_.set("LC_ALL", "it_IT.UTF-8");
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    EXPECT_EQ(numbers::decimalSeparator(), ',');
    EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), before);
}
