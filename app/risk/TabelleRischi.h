#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/risk/Percorsi.h"
#include "app/risk/SommeRischio.h"
#include "platform/db/Database.h"

enum class TipoTabella { Cancerogeni, NonCancerogeni, Idrocarburi };

// "RischiCancerogeniSS", "RischiNonCancerogeniSP", "RischiIdrocarburiFalda"...
std::string NomeTabellaRischi(TipoTabella tipo, Mezzo mezzo);

// The nine tables, in the order the computation empties them.
const std::array<std::string, 9>& TabelleRischiDaSvuotare();

// What one stored row holds: its keys, the pathway columns and the totals of its medium.
struct RigaRischio {
    const std::string& codiceZona;
    std::int64_t idContaminante;
    const Sostanza& sostanza;
    const EsitiRiga& esiti;
    const SommeMezzo& totali;
};

// Appends rows to the nine tables. A column a table lacks is left out; the columns of each
// table are looked up once.
class ScrittoreRischi {
public:
    explicit ScrittoreRischi(platform::db::Database& db) : db_(db) {}
    // Raises platform::db::Error when the row cannot be stored.
    void salva(TipoTabella tipo, Mezzo mezzo, const RigaRischio& riga);

private:
    struct Tabella {
        std::string insert;
        std::vector<int> posizioni;   // of the present columns in the full column list
    };
    const Tabella& tabella(TipoTabella tipo, Mezzo mezzo);

    platform::db::Database& db_;
    std::array<std::array<Tabella, 3>, 3> tabelle_{};
    std::array<std::array<bool, 3>, 3> pronte_{};
};
