#pragma once
// What the result windows share and do not draw: the caller tag the zone picker serves, the
// zones a view walks, the land use of a zone and its heading text, and numbers as a view shows
// and reads them. A view tests its thresholds on the text it shows, so a value compares by its
// two-decimal form ("0" put in front: an empty cell reads 0).
#include <optional>
#include <string>
#include <vector>

#include "app/common/Finestre.h"

struct ProgramState;
struct ModelloProgetto;

// The zone picker's caller tag of a result window ("RISCHICANC" for RischiCanc); empty for
// a window that is not a result window.
const char* EtichettaChiamante(Finestra finestra);

// The land use of a zone's risk scenario, from its SelDest (codes compared exactly): "R" and
// "V" residents, "I" and "C" workers. Nothing for any other code: such a zone has no name,
// no receptor and no field suffix, so a view shows it empty rather than as another zone.
struct DestinazioneZona {
    std::string nome;       // "Residenziale" / "Residential", ...
    bool lavoratori;        // "I" or "C"
};
std::optional<DestinazioneZona> DestinazioneDi(const std::string& selDest, bool italiano);

// The zones a view draws: indexes 1 to NumeroZone whose selection flag is 1, in zone-list order.
std::vector<int> ZoneDaMostrare(const ProgramState& stato, const ModelloProgetto& modello);

// The zone heading: the description in capitals, " - " and the land-use name in capitals
// (the name empty when the zone has none).
std::string IntestazioneZona(const std::string& descrizione, const std::string& nomeDestinazione);

// Capitals of a UTF-8 text: ASCII and the Latin-1 letters (à -> À); other characters unchanged.
std::string Maiuscolo(const std::string& testo);

// A number as the views write it: scientific, two decimals, the program's separator.
std::string Scientifico(double valore, char separatore);

// A cell's text read back as the views read it: "0" put in front, so empty reads 0; a text
// that is not a number reads 0 as well (a view never shows one).
double ValoreCella(const std::string& testo, char separatore);

// What opening a result window from the main window does to the program's state before the
// window draws: in the simple case it selects zone 1 (the charts: ZonaGrafici 1) and answers
// true; in the complex case it stores the window's caller tag for the picker and answers false.
bool PreparaApertura(ProgramState& stato, Finestra finestra);
