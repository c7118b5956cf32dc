#pragma once
#include <array>
#include <string>
#include <vector>

#include "app/store/ModelloProgetto.h"

// What the area window shows and checks, apart from its controls.

// The land-use text of a zone's code "R", "V", "I", "C"; the code itself for any other.
std::string TestoDestinazione(const std::string& destinazione, bool italiano);

// The five texts of a zone's grid row: code, internal code, description, land use, picture.
std::array<std::string, 5> RigaZona(const DatiZona& zona, bool italiano);

// The 14 texts of a point's grid row, numbers in the program's separator.
std::array<std::string, 14> RigaPunto(const DatiPunto& punto, char separatore);

// A point's code: the survey and the depth as typed, joined by "/".
std::string CodicePunto(const std::string& sondaggio, const std::string& profondita);

// The moisture box after a key: an empty text stays; 100 or more, or no number, becomes 99.9.
std::string LimiteUmidita(const std::string& testo, char separatore);

// Points of one zone by kind, as the simple case counts them.
struct ConteggiPunti {
    int superficiali = 0;   // TipoSuolo "S", no groundwater sample
    int profondi = 0;       // TipoSuolo "P", no groundwater sample
    int falda = 0;          // groundwater sample
};
ConteggiPunti ContaPunti(const ModelloProgetto& m, int indiceZona);

// The last zone whose code is `codice`, 0 when none.
int UltimaZonaConCodice(const ModelloProgetto& m, const std::string& codice);

// The simple case's depth rule for a point kind ("S", "P", "F"): the Italian message
// that refuses the depth, or the empty text. The depth must already read as a number.
std::string ControlloProfonditaSemplice(const std::string& profondita, const std::string& tipoPunto,
                                        char separatore);

// One row of the general summary: its cells from column 0, and whether it is a title.
struct RigaRiassunto {
    std::vector<std::string> celle;
    bool titolo = false;
};

// The general summary: the site record as typed, the zone rows as the grid shows them
// (code, internal code, description, land use), then each zone's points from the model.
std::vector<RigaRiassunto> RigheRiassunto(const ModelloProgetto& m, const std::string& codice,
                                          const std::string& descrizione, const std::string& proprietario,
                                          const std::vector<std::array<std::string, 4>>& righeZone,
                                          bool italiano, char separatore);
