#pragma once
#include <array>
#include <string>

#include "app/parameters/TestiPercorsi.h"
#include "app/store/ModelloProgetto.h"

// The fifteen exposure pathways of a zone as the site-characteristics window shows them,
// the rule that derives them from the zone's three answers, and which formula buttons
// the zone's flags allow. Answers and flags are texts; only "1" reads as yes or on.

inline constexpr int kPercorsiEsposizione = 15;

enum class CornicePercorso { Suolo, Falda, Prodotto };

struct PercorsoEsposizione {
    const char* casella;             // the check box
    std::string DatiZona::*flag;     // the zone's flag it edits
    CornicePercorso cornice;
    const char* pulsante;            // its "Formule" button, null for the two free-product rows without one
    TestoPercorsi didascalia;
    bool dipendeDallaFalda;          // turned off and disabled by a zone without an aquifer
};

// In the order of the window's frames, top to bottom.
const std::array<PercorsoEsposizione, kPercorsiEsposizione>& PercorsiEsposizione();

inline bool Si(const std::string& risposta) { return risposta == "1"; }

struct Risposte {
    bool pavimentato = false;
    bool spaziConfinati = true;
    bool falda = true;
};

// What the rule leaves in each box: checked, and enabled.
struct EsitoRegola {
    std::array<bool, kPercorsiEsposizione> spuntata{};
    std::array<bool, kPercorsiEsposizione> abilitata{};
};

// A paved site turns off ingestion, dermal contact and both dusts; no confined spaces turns
// off the four indoor vapours; no aquifer turns off and disables the six aquifer pathways.
EsitoRegola RegolaPercorsi(const Risposte& risposte);

// Writes the rule's outcome into the zone's fifteen flags ("1" on, "0" off).
void ApplicaRegola(DatiZona& zona, const EsitoRegola& esito);

// Each pathway's formula button is available when the zone's flag is "1".
std::array<bool, kPercorsiEsposizione> TastiFormule(const DatiZona& zona);
