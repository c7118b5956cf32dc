#pragma once
#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/store/ModelloProgetto.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"

// The rows of the statistics window's grid: a zone's rows of ContaminantiElaborati grouped by
// sample type in the order S, P, F, E, 2, each with its table ID. Statistics in "0.0000", an
// empty stored statistic as an empty cell, the sample count as stored. Reads only.

inline constexpr int kColonneStatistiche = 8;
inline constexpr const char* kOrdineTipiCampione[] = {"S", "P", "F", "E", "2"};

struct RigaStatistiche {
    long long id = 0;
    std::array<std::string, kColonneStatistiche> celle{};
};

// Every zone's rows, read in one pass over the table and handed out zone by zone. They are read
// again before a zone is handed out whenever a row of the project changed through its connection
// since the last read, or another connection stands behind the project's database. The table is
// written through the project's connection alone: the engine's connection writes only the
// engine's output tables.
class RigheStatisticheZone {
public:
    RigheStatisticheZone(platform::db::Database& db, const ModelloProgetto& m, bool italiano, char separatore);

    // The zone's rows; none for a zone the table does not hold. Valid until the next call.
    const std::vector<RigaStatistiche>& righe(const std::string& codiceZona);

    // How many times the table was read, for those who check that unchanged rows are not read again.
    int letture() const { return letture_; }

private:
    // What changes whenever a row may have changed through the connection.
    struct Impronta {
        const sqlite3* connessione = nullptr;
        long long modifiche = -1;
        bool operator==(const Impronta&) const = default;
    };
    Impronta impronta();
    void leggi();

    platform::db::Database& db_;
    const ModelloProgetto& m_;
    bool italiano_;
    char separatore_;
    Impronta letta_;
    // Prepared once: it is asked before every zone. It keeps its connection open, so a connection
    // that replaces it never takes its address.
    std::unique_ptr<platform::db::Statement> domandaImpronta_;
    const sqlite3* connessioneDomanda_ = nullptr;
    int letture_ = 0;
    // Keyed by the zone code as the column's NOCASE collation compares it.
    std::unordered_map<std::string, std::vector<RigaStatistiche>> perZona_;
};
