/*
 * Implements the lettura conversions that need more than one call: range-checked 16-bit integers,
 * text flags, ASCII lowering and quoted column lists.
 */
#include "app/store/LetturaCampi.h"

#include <cstdint>

#include "app/store/Esito.h"
#include "platform/db/Database.h"

namespace lettura {

int intero16(const platform::db::Value& v) {
    const std::int64_t n = v.toInt();   // nearest integer, halves to even
    // A value outside -32768 to 32767 stops the load instead of being truncated.
    if (n < -32768 || n > 32767)
        throw CapacitaSuperata("il valore " + std::to_string(n) + " non sta in 16 bit",
                               "the value " + std::to_string(n) + " does not fit in 16 bits");
    return static_cast<int>(n);
}

std::string flag(const platform::db::Value& v) {
    const std::string t = v.toText();
    return t.empty() ? "0" : t;
}

void minuscoleAscii(std::string& codice) {
    // Only A to Z change; every other byte, including those of UTF-8 letters, stays as it is.
    for (char& c : codice)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
}

std::string elencoColonne(std::initializer_list<const char*> nomi) {
    std::string elenco;
    for (const char* nome : nomi)
        elenco += (elenco.empty() ? "" : ", ") + platform::db::quote(nome);
    return elenco;
}

}  // namespace lettura
