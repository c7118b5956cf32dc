#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/system/TextFile.h"
#include "support/TempFolder.h"

namespace {

namespace sys = platform::system;

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(TextFile, Utf8BecomesWindows1252AndWhatItCannotHoldAQuestionMark) {
    struct Case { const char* utf8; const char* expected; };
    for (const Case& c : {Case{"plain\r\n", "plain\r\n"}, Case{"\xC2\xB5g/l", "\xB5g/l"},
                          Case{"Sant\xE2\x80\x99" "Anna \xE2\x82\xAC", "Sant\x92" "Anna \x80"},
                          Case{"\xC3\xA0\xC3\xBF", "\xE0\xFF"}, Case{"\xE4\xB8\xAD", "?"},
                          Case{"\xC2\x81", "?"}, Case{"\xF0\x9F\x98\x80!", "?!"},
                          Case{"bad \xFF byte", "bad ? byte"}, Case{"cut \xE2\x82", "cut ??"},
                          Case{"overlong \xE0\x80\x80", "overlong ?"}})
        EXPECT_EQ(sys::toWindows1252(c.utf8), c.expected) << c.utf8;
}

TEST(TextFile, WriteReplacesTheFileWhole) {
    testsupport::TempFolder folder;
    const std::string path = folder.textFile("report.txt", "an older and longer text");
    sys::writeTextFile(path, "caf\xC3\xA9\r\n");
    EXPECT_EQ(contents(path), "caf\xE9\r\n");
    EXPECT_FALSE(std::filesystem::exists(path + ".partial"));
}

TEST(TextFile, AFolderThatIsMissingFailsTheWrite) {
    testsupport::TempFolder folder;
    EXPECT_THROW(sys::writeTextFile(folder.file("missing/report.txt"), "text"), std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(folder.file("missing")));
}

}  // namespace
