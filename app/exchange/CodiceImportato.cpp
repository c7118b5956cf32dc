/*
 * Rejects any code holding a byte below 0x20 or the byte 0x7F; an empty code passes.
 */
#include "app/exchange/CodiceImportato.h"

bool CodiceAmmessoInImportazione(const std::string& codice) {
    for (const char c : codice) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F)
            return false;
    }
    return true;
}
