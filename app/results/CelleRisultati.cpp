#include "app/results/CelleRisultati.h"

#include <cctype>

RigaRisultato RigaConTesto(int colonne, const std::string& testo) {
    RigaRisultato riga(static_cast<std::size_t>(colonne));
    if (!riga.empty())
        riga[0].testo = testo;
    return riga;
}

std::string NomeDestinazione(const std::string& selDest, bool italiano) {
    if (selDest == "R") return italiano ? "Residenziale" : "Residential";
    if (selDest == "V") return italiano ? "Verde" : "Green";
    if (selDest == "I") return italiano ? "Industriale" : "Industrial";
    if (selDest == "C") return italiano ? "Commerciale" : "Commercial";
    return {};
}

std::string IntestazioneZona(const DatiZona& zona, bool italiano) {
    return Maiuscole(zona.Descrizione) + " - " + Maiuscole(NomeDestinazione(zona.SelDest, italiano));
}

std::string Maiuscole(const std::string& testo) {
    std::string r = testo;
    for (std::size_t i = 0; i < r.size(); ++i) {
        const auto c = static_cast<unsigned char>(r[i]);
        if (c < 0x80) {
            r[i] = static_cast<char>(std::toupper(c));
        } else if (c == 0xC3 && i + 1 < r.size()) {
            // U+00E0 to U+00FE are the capitals U+00C0 to U+00DE, the division sign U+00F7 apart.
            const auto d = static_cast<unsigned char>(r[i + 1]);
            if (d >= 0xA0 && d <= 0xBE && d != 0xB7)
                r[i + 1] = static_cast<char>(d - 0x20);
            ++i;
        }
    }
    return r;
}
