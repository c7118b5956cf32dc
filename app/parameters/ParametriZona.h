#pragma once
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/parameters/SchedeParametri.h"
#include "platform/db/Database.h"

// What the parameter panels of the site-characteristics window read and write of one
// zone: its first row of ParametriEsposizioneUmana or ParametriSito, the source sizes
// of its ParametriContaminanti rows and the soil attenuation switch of its Zone row.
// Values travel as the texts the grids show: stored numbers in the general form with
// the program's separator, empty for an empty field. A save checks every text first
// and writes nothing when one is no number; the writes of one save are one transaction.

// A stored value as a parameter grid shows it.
std::string TestoParametro(const platform::db::Value& valore, char separatore);

struct EsitoSalvataggio {
    enum class Tipo { Salvato, NessunaRiga, NonNumero };
    Tipo tipo = Tipo::Salvato;
    int posizione = -1;       // NonNumero: index of the refused text among those given
    std::string testo;        // NonNumero: the refused text
};

// The fields of the zone's first row of `tabella`, in the order given; nothing when the
// zone has no row.
std::optional<std::vector<std::string>> LeggiParametriZona(platform::db::Database& db, const std::string& tabella,
                                                           const std::string& codiceZona,
                                                           std::span<const std::string> campi, char separatore);

// Writes each text to its field in the zone's first row of `tabella`; an empty text
// stores 0. Where a field is named twice the later text is the one stored.
EsitoSalvataggio SalvaParametriZona(platform::db::Database& db, const std::string& tabella,
                                    const std::string& codiceZona, std::span<const std::string> campi,
                                    std::span<const std::string> testi, char separatore);

// One ParametriContaminanti row of a zone: its ID, the contaminant's name in the
// catalogue of the language (empty when missing) and the nine sizes.
struct RigaSorgente {
    long id = 0;
    std::string nome;
    std::array<std::string, kDimensioniSorgente> valori;
};
std::vector<RigaSorgente> LeggiDimensioniSorgente(platform::db::Database& db, const std::string& codiceZona,
                                                  bool italiano, char separatore);

// Writes the sizes of each row to the ParametriContaminanti row of its ID; a row no
// longer stored is skipped. NonNumero gives the refused size as row * 9 + size index.
EsitoSalvataggio SalvaDimensioniSorgente(platform::db::Database& db, std::span<const RigaSorgente> righe,
                                         char separatore);

// The soil attenuation switch of the zone: `SAM` = "S" on, anything else off; nothing
// when the zone has no Zone row.
std::optional<bool> LeggiSAM(platform::db::Database& db, const std::string& codiceZona);
// Stores "S" or "N"; false, and nothing written, when the zone has no Zone row.
bool ScriviSAM(platform::db::Database& db, const std::string& codiceZona, bool attivo);
