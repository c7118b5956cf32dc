/*
 * Holds the fixed table of the fifteen exposure pathways and derives the state of each box from
 * the zone's answers. RegolaPercorsi fills the checked and enabled arrays in table order.
 * ApplicaRegola writes them into the zone's flags through each row's member pointer, and
 * TastiFormule reads those flags back for the formula buttons. All three index by table position,
 * so their arrays line up with PercorsiEsposizione().
 */
#include "app/parameters/RegolaPercorsi.h"

namespace {

using C = CornicePercorso;
using T = TestoPercorsi;

// Rows follow the frames top to bottom, not the order of the button names: Command10 comes after
// Command15. Only the Falda and Prodotto rows depend on the aquifer.
const std::array<PercorsoEsposizione, kPercorsiEsposizione> kPercorsi = {{
    {"IngSuo", &DatiZona::IngSuolo, C::Suolo, "Command1", T::IngSuo, false},
    {"ConDer", &DatiZona::ConDer, C::Suolo, "Command2", T::ConDer, false},
    {"InaInd", &DatiZona::InaIndPol, C::Suolo, "Command3", T::InaInd, false},
    {"InaApe", &DatiZona::InaApePol, C::Suolo, "Command4", T::InaApe, false},
    {"VapIndSup", &DatiZona::VapIndSuoloSup, C::Suolo, "Command5", T::VapIndSup, false},
    {"VapApeSup", &DatiZona::VapApeSuoloSup, C::Suolo, "Command6", T::VapApeSup, false},
    {"VapIndPro", &DatiZona::VapIndSuoloPro, C::Suolo, "Command7", T::VapIndPro, false},
    {"VapApePro", &DatiZona::VapApeSuoloPro, C::Suolo, "Command8", T::VapApePro, false},
    {"DilSuo", &DatiZona::DilFalda, C::Suolo, "Command9", T::DilSuo, false},
    {"VapIndFalda", &DatiZona::VapIndFalda, C::Falda, "Command13", T::VapIndFalda, true},
    {"VapApeFalda", &DatiZona::VapApeFalda, C::Falda, "Command14", T::VapApeFalda, true},
    {"MigFasFalda", &DatiZona::MigFaseFalda, C::Falda, "Command15", T::MigFasFalda, true},
    {"VapIndProdotto", &DatiZona::VapIndProdLib, C::Prodotto, "Command10", T::VapIndProdotto, true},
    {"VapApeProdotto", &DatiZona::VapApeProdLib, C::Prodotto, nullptr, T::VapApeProdotto, true},
    {"MigFasProdotto", &DatiZona::MigFaseProdLib, C::Prodotto, nullptr, T::MigFasProdotto, true},
}};

// Pathways are recognised by their check-box names, so renaming a casella changes what the rule
// turns off.
bool Interno(const PercorsoEsposizione& p) {
    const std::string nome = p.casella;
    return nome == "VapIndSup" || nome == "VapIndPro" || nome == "VapIndFalda" || nome == "VapIndProdotto";
}

// The four pathways that a paved site turns off: ingestion, dermal contact and both dusts.
bool DaSuoloScoperto(const PercorsoEsposizione& p) {
    const std::string nome = p.casella;
    return nome == "IngSuo" || nome == "ConDer" || nome == "InaInd" || nome == "InaApe";
}

}  // namespace

const std::array<PercorsoEsposizione, kPercorsiEsposizione>& PercorsiEsposizione() { return kPercorsi; }

EsitoRegola RegolaPercorsi(const Risposte& risposte) {
    EsitoRegola esito;
    for (int i = 0; i < kPercorsiEsposizione; ++i) {
        const PercorsoEsposizione& p = kPercorsi[i];
        // Example: paved, with confined spaces and an aquifer, rows 0 to 3 end unchecked but
        // enabled, and every other row ends checked. Without an aquifer, rows 9 to 14 are disabled
        // and unchecked whatever the other answers are.
        const bool senzaFalda = !risposte.falda && p.dipendeDallaFalda;
        esito.abilitata[i] = !senzaFalda;
        esito.spuntata[i] = !senzaFalda && !(risposte.pavimentato && DaSuoloScoperto(p)) &&
                            !(!risposte.spaziConfinati && Interno(p));
    }
    return esito;
}

void ApplicaRegola(DatiZona& zona, const EsitoRegola& esito) {
    // One character assigned: GCC 12 warns of an overlapping copy for a literal through a member pointer.
    for (int i = 0; i < kPercorsiEsposizione; ++i)
        (zona.*kPercorsi[i].flag).assign(1, esito.spuntata[i] ? '1' : '0');
}

std::array<bool, kPercorsiEsposizione> TastiFormule(const DatiZona& zona) {
    std::array<bool, kPercorsiEsposizione> tasti{};
    for (int i = 0; i < kPercorsiEsposizione; ++i)
        tasti[i] = Si(zona.*kPercorsi[i].flag);
    return tasti;
}
