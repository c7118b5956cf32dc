/*
 * Three readers over scanNumber. parseNumber requires the trimmed text to be exactly one number,
 * and readPrefixZero adds the blank-reads-zero rule and throws on the rest. leadingNumber deletes
 * the blanks first and takes whatever number begins the text.
 */
#include "platform/numbers/Parse.h"

#include <string>
#include <utility>

#include "platform/numbers/NumberScan.h"

namespace platform::numbers {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    // Once a non-blank is found, find_last_not_of finds one too, so the length is at least one.
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

NotANumber::NotANumber(std::string text)
    : std::runtime_error("\"" + text + "\" is not a number"), text_(std::move(text)) {}

std::optional<double> parseNumber(std::string_view text, char sep) {
    const std::string_view number = trimmed(text);
    const ScannedNumber scanned =
        scanNumber(number, [sep](char c) { return c == sep || c == '.' || c == ','; });
    // A remainder after the number, as in "12b" or "1E5x", makes the whole text fail.
    if (scanned.length == 0 || scanned.length != number.size())
        return std::nullopt;
    return scannedValue(scanned);
}

double readPrefixZero(std::string_view text, char sep) {
    // Blank text reads 0; ",5" needs no help here, since the scanner accepts a point with no
    // integer digits.
    if (trimmed(text).empty())
        return 0.0;
    if (const std::optional<double> value = parseNumber(text, sep))
        return *value;
    throw NotANumber(std::string(text));
}

std::optional<double> leadingNumber(std::string_view text) {
    std::string withoutBlanks(text);
    // Deleting blanks before scanning makes "1 2" read 12; '\r' is not removed here, unlike in
    // kBlanks.
    std::erase_if(withoutBlanks, [](char c) { return c == ' ' || c == '\t' || c == '\n'; });
    const ScannedNumber scanned = scanNumber(withoutBlanks, [](char c) { return c == '.'; });
    if (scanned.length == 0)
        return std::nullopt;
    return scannedValue(scanned);
}

}  // namespace platform::numbers
