#include "platform/numbers/Separator.h"

#include <cstring>
#include <langinfo.h>
#include <locale.h>

namespace platform::numbers {

// newlocale/nl_langinfo_l leave the process locale alone, so asking is safe at any time.
char decimalSeparatorFor(const std::string& localeName) {
    locale_t locale = newlocale(LC_NUMERIC_MASK, localeName.c_str(), locale_t{});
    if (locale == locale_t{})
        return '.';
    const char* radix = nl_langinfo_l(RADIXCHAR, locale);
    const char separator = (radix != nullptr && std::strlen(radix) == 1) ? radix[0] : '.';
    freelocale(locale);
    return separator;
}

// The empty name makes newlocale read LC_ALL, LC_NUMERIC and LANG as setlocale would.
char decimalSeparator() {
    return decimalSeparatorFor("");
}

}  // namespace platform::numbers
