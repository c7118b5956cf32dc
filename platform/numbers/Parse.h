#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform::numbers {

// Raised by readPrefixZero for a text that is not a number; carries the text.
class NotANumber : public std::runtime_error {
public:
    explicit NotANumber(std::string text);
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// The whole text as a number: optional sign, digits with at most one decimal separator
// followed by at least one digit, optional exponent ("1E-05"); blanks around it are allowed.
// `sep` is the program's separator; '.' and ',' are both read as the decimal point whatever
// it is, since the key filters turn one into the other and pasted text may carry either.
// No digit grouping, no "inf"/"nan"; a value beyond the double range is refused, one too
// small for it reads 0.
std::optional<double> parseNumber(std::string_view text, char sep);

// The readers' "prefix 0" rule: an empty (or blank) text reads 0 and ",5" reads 0.5.
// Unlike a literal "0" & text, a sign is read as written, so a negative coordinate loads.
// Throws NotANumber for anything else: the failure ends the reader and reaches its caller.
double readPrefixZero(std::string_view text, char sep);

// Like the platform's Val: the longest leading part that forms a number, blanks anywhere
// skipped, '.' as the decimal point whatever the locale ("12b" -> 12, "1 2" -> 12,
// "12,5" -> 12). Nothing when the text does not start with a number ("b12", "", "-").
std::optional<double> leadingNumber(std::string_view text);

}  // namespace platform::numbers
