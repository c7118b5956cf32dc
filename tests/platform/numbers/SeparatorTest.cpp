#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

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
// and its sources it skips, or fails under CI.
class CommaLocale : public testing::Test {
protected:
    void SetUp() override {
        ITALIAN_LOCALE_OR_SKIP(!testsupport::italianLocaleFolder().empty());
        environment_.set("LOCPATH", testsupport::italianLocaleFolder());
        for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"})
            environment_.set(name, std::nullopt);
    }

    ScopedEnvironment environment_;
};

void NeedsTheItalianLocale(bool available) { ITALIAN_LOCALE_OR_SKIP(available); }

// What a test that needs the locale reports, run under a fake reporter so that its skip or
// failure stays out of this test's own result.
std::vector<testing::TestPartResult::Type> Reported(bool available) {
    testing::TestPartResultArray results;
    {
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        NeedsTheItalianLocale(available);
    }
    std::vector<testing::TestPartResult::Type> types;
    for (int i = 0; i < results.size(); ++i)
        types.push_back(results.GetTestPartResult(i).type());
    return types;
}

}  // namespace

// A missing Italian locale skips the tests that need it on a developer's machine; under CI it
// fails them, so a missing install step cannot pass unseen.
TEST(ItalianLocaleOrSkip, SkipsOnADevelopersMachineAndFailsUnderCi) {
    using Type = testing::TestPartResult::Type;
    struct Case {
        const char* ci;   // the variable CI; null: not set
        bool available;
        std::vector<Type> expected;
    };
    const Case cases[] = {
        {nullptr, false, {Type::kSkip}},
        {"true", false, {Type::kFatalFailure}},
        {"", false, {Type::kFatalFailure}},
        {"true", true, {}},
        {nullptr, true, {}},
    };
    for (const Case& c : cases) {
        ScopedEnvironment environment;
        environment.set("CI", c.ci ? std::optional<std::string>(c.ci) : std::nullopt);
        EXPECT_EQ(Reported(c.available), c.expected) << (c.ci ? c.ci : "-") << " " << c.available;
    }
}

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
