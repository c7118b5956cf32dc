/*
 * Checks and converts a point's five concentration texts through one table, kCampi. Each entry
 * pairs a text field with its numeric field and its coded Italian and English refusals.
 * ControllaConcentrazioni walks the table in order and stops at the first text that emptyAsZero
 * rejects. RifiutoConcentrazione finds a field's refusal by its member pointer.
 */
#include "app/store/ControlloConcentrazioni.h"

#include <array>

#include "app/common/Esito.h"
#include "platform/numbers/EmptyAsZero.h"

namespace {

// One concentration: the text member it is read from, the double member it is stored in, and its
// refusal in each language.
struct Campo {
    std::string ConcentrazioniPunto::*testo;
    double ValoriConcentrazioni::*valore;
    const char* italiano;
    const char* inglese;
};

// The order of the rows decides which refusal is reported first: dry soil, soil as sampled,
// groundwater, leaching test, then above 2 mm.
const std::array<Campo, 5> kCampi = {{
    {&ConcentrazioniPunto::ConcSuoloSS, &ValoriConcentrazioni::ConcSuoloSS,
     "ER003Valore non valido per la concentrazione nel suolo (sostanza secca)",
     "ER003Invalid value for the soil concentration (dry matter)"},
    {&ConcentrazioniPunto::ConcSuoloTQ, &ValoriConcentrazioni::ConcSuoloTQ,
     "ER004Valore non valido per la concentrazione nel suolo (tal quale)",
     "ER004Invalid value for the soil concentration (as sampled)"},
    {&ConcentrazioniPunto::ConcFalda, &ValoriConcentrazioni::ConcFalda,
     "ER005Valore non valido per la concentrazione in falda", "ER005Invalid value for the groundwater concentration"},
    {&ConcentrazioniPunto::ConcEluato, &ValoriConcentrazioni::ConcEluato,
     "ER006Valore non valido per la concentrazione nell'eluato",
     "ER006Invalid value for the leaching-test concentration"},
    {&ConcentrazioniPunto::ConcEluato2mm, &ValoriConcentrazioni::ConcEluato2mm,
     "ER007Valore non valido per la concentrazione nell'eluato sopra 2 mm",
     "ER007Invalid value for the leaching-test concentration above 2 mm"},
}};

}  // namespace

// The readers' "0 in front" rule: empty reads 0, and neither a negative nor a word reads at all.
std::string ControllaConcentrazioni(const ProgramState& stato, const ConcentrazioniPunto& c,
                                    ValoriConcentrazioni& valori) {
    for (const Campo& campo : kCampi) {
        const auto letto = platform::numbers::emptyAsZero(c.*campo.testo);
        // On refusal, the fields earlier in the table have already been written to valori, so
        // valori is only complete when the returned text is empty.
        if (!letto)
            return Esito(stato, campo.italiano, campo.inglese);
        valori.*campo.valore = *letto;
    }
    return {};
}

// A member pointer not found in the table gives the empty text.
std::string RifiutoConcentrazione(const ProgramState& stato, std::string ConcentrazioniPunto::*campo) {
    for (const Campo& c : kCampi)
        if (c.testo == campo)
            return Esito(stato, c.italiano, c.inglese);
    return {};
}
