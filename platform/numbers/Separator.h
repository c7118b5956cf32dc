#pragma once
#include <string>

namespace platform::numbers {

// The program's decimal separator: the second character of 1 written with "#,##.0",
// which is the radix character of the locale's LC_NUMERIC. A locale whose radix is not
// one plain character, or that cannot be loaded, gives '.' (the C locale's).
char decimalSeparator();                                   // from LC_ALL, LC_NUMERIC, LANG
char decimalSeparatorFor(const std::string& localeName);   // "it_IT.UTF-8", "C", ...

}  // namespace platform::numbers
