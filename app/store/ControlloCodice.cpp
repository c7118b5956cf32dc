/*
 * Detects control bytes in a code and turns a refused code into a coded message in the user's
 * language through Esito.
 */
#include "app/store/ControlloCodice.h"

#include <algorithm>

#include "app/common/Esito.h"

bool CodiceConCaratteriDiControllo(std::string_view codice) {
    return std::any_of(codice.begin(), codice.end(), [](char c) {
        // The cast to unsigned char keeps bytes at 0x80 and above, which are negative as signed
        // char, from counting as below 0x20.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

std::string ControllaCodice(const ProgramState& stato, std::string_view codice, TipoCodice tipo,
                            const char* numeroEsito) {
    // The empty text returned here is what callers take as acceptance.
    if (!CodiceConCaratteriDiControllo(codice))
        return {};
    const bool zona = tipo == TipoCodice::Zona;
    // For example, a point code holding a tab with "ER002" gives "ER002" followed by Esito's text
    // about the point code.
    return numeroEsito + Esito(stato,
                               zona ? "Il codice della zona contiene caratteri di controllo"
                                    : "Il codice del punto contiene caratteri di controllo",
                               zona ? "The zone code contains control characters"
                                    : "The point code contains control characters");
}
