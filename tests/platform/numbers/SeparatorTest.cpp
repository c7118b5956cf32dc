#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "platform/numbers/Separator.h"
#include "support/ItalianLocale.h"

namespace numbers = platform::numbers;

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

// The suite points LOCPATH at the Italian locale the test support compiles; without localedef
// and its sources it skips.
class CommaLocale : public testing::Test {
protected:
    void SetUp() override {
        if (testsupport::italianLocaleFolder().empty())
            GTEST_SKIP() << "localedef could not build it_IT.UTF-8";
        environment_.set("LOCPATH", testsupport::italianLocaleFolder());
        for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"})
            environment_.set(name, std::nullopt);
    }

    ScopedEnvironment environment_;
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
