/*
 * Tests conversion between UTF-8 and Windows-1252 and whole-file writes that fail on a missing
 * folder. Reading accepts UTF-8 with or without a byte order mark, else Windows-1252, and text is
 * split at any of three line endings. The round-trip test ties writeTextFile and readTextFile
 * together: text that Windows-1252 can hold comes back as it went in. The contents helper reads
 * raw bytes, so the encoding actually written can be compared.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/system/TextFile.h"
#include "support/FolderContents.h"
#include "support/TempFolder.h"

namespace {

namespace sys = platform::system;

// Binary mode keeps CR bytes and high bytes exactly as stored.
std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(TextFile, Utf8BecomesWindows1252AndWhatItCannotHoldAQuestionMark) {
    struct Case { const char* utf8; const char* expected; };
    // A character Windows-1252 lacks becomes one '?'. Malformed input gives '?' per rejected
    // piece: one for a stray byte, one for the overlong sequence, two for the cut sequence.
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
    // A single entry in the folder shows no temporary or backup file is left beside the target.
    EXPECT_EQ(testsupport::folderContents(folder.path()).size(), 1u) << "nothing left beside it";
}

TEST(TextFile, AFolderThatIsMissingFailsTheWrite) {
    testsupport::TempFolder folder;
    // The write throws instead of creating the folder, and the next line confirms none was made.
    EXPECT_THROW(sys::writeTextFile(folder.file("missing/report.txt"), "text"), std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(folder.file("missing")));
}

TEST(TextFile, ReadingTakesUtf8WithOrWithoutItsMarkElseWindows1252) {
    struct Case { const char* bytes; const char* utf8; };
    // Input valid as UTF-8 is kept, minus a leading mark. Otherwise every byte is read as
    // Windows-1252, so in the mixed case the valid pair is reinterpreted too. Empty input gives
    // empty output.
    for (const Case& c : {Case{"caf\xC3\xA9", "caf\xC3\xA9"}, Case{"\xEF\xBB\xBF" "caf\xC3\xA9", "caf\xC3\xA9"},
                          Case{"caf\xE9", "caf\xC3\xA9"}, Case{"Sant\x92" "Anna \x80", "Sant\xE2\x80\x99" "Anna \xE2\x82\xAC"},
                          Case{"\x81", "\xC2\x81"}, Case{"\xC3\xA9 e \xE9", "\xC3\x83\xC2\xA9 e \xC3\xA9"},
                          Case{"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"}, Case{"", ""}})
        EXPECT_EQ(sys::decodeText(c.bytes), c.utf8) << c.bytes;
}

TEST(TextFile, AWrittenFileReadsBackAsItWasWritten) {
    testsupport::TempFolder folder;
    const std::string text = "Sant\xE2\x80\x99" "Anna;\xC2\xB5g/l;caf\xC3\xA9\r\n";
    sys::writeTextFile(folder.file("a.csv"), text);
    EXPECT_EQ(sys::readTextFile(folder.file("a.csv")), text);
    // Both a missing file and a folder path throw runtime_error.
    EXPECT_THROW(sys::readTextFile(folder.file("missing.csv")), std::runtime_error);
    EXPECT_THROW(sys::readTextFile(folder.path()), std::runtime_error);
}

TEST(TextFile, LinesEndAtCrLfLfOrCr) {
    using Lines = std::vector<std::string_view>;
    struct Case { const char* text; Lines lines; };
    // CRLF, LF and a lone CR each end a line, and a final terminator adds no empty line. "a\r\n"
    // is one line and "a\r\n\r\n" two; "\r\r\n" is two empty lines, a CR then a CRLF.
    for (const Case& c : {Case{"a\r\nb\nc\rd", {"a", "b", "c", "d"}}, Case{"a\r\n", {"a"}},
                          Case{"a\r\n\r\n", {"a", ""}}, Case{"\n\ra", {"", "", "a"}}, Case{"\r\r\n", {"", ""}},
                          Case{"", {}}, Case{"a;b", {"a;b"}}})
        EXPECT_EQ(sys::textLines(c.text), c.lines) << c.text;
}

}  // namespace
