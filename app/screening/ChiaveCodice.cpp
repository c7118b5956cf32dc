/*
 * Lowercases every byte, casting through unsigned char before std::tolower.
 */
#include "app/screening/ChiaveCodice.h"

#include <cctype>

std::string ChiaveCodice(std::string codice) {
    for (char& c : codice)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return codice;
}
