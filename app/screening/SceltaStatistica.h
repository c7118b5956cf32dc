#pragma once
#include <optional>
#include <string>

#include "platform/db/Database.h"

// The statistics window's choices on one row of ContaminantiElaborati, addressed by its ID: the
// statistic that represents the row and the depth that serves as its source depth. Each writer
// changes only that row and says whether it found it; reading and showing a row write nothing.

struct SceltaRiga {
    int IDContaminante = 0;
    std::string TipoCampione;
    int Count = 0;
    int NumeroStatistica = 0;    // 1 maximum, 2 mean, 3 percentile, 4 confidence limit
    int NumeroPercentile = 0;
    int SelSoggiacenza = 0;      // 1 groundwater sample, 2 surface soil, 3 deep soil, 4 zone's groundwater
    std::optional<double> Media, Max, Percentile, LimiteConf;
};

std::optional<SceltaRiga> LeggiSceltaRiga(platform::db::Database& db, long long id);

// The full stored value of a statistic (1 to 4) of the row; empty when it was not computed.
std::optional<double> ValoreStatistica(const SceltaRiga& riga, int numeroStatistica);

// Maximum (1), mean (2) or confidence limit (4): NumeroStatistica, its Italian name, NumeroPercentile 0.
bool ScriviStatistica(platform::db::Database& db, long long id, int numeroStatistica);

// The percentile `percento` of the row's contaminant in its zone from the percentile table of the
// sample type; empty when the table has no such row.
std::optional<double> CercaPercentile(platform::db::Database& db, const std::string& tipoCampione,
                                      int idContaminante, const std::string& codiceZona, int percento);

// A percentile as the row's statistic: NumeroStatistica 3, its percent and value.
bool ScriviPercentile(platform::db::Database& db, long long id, int percento, double valore);

// A depth choice (1 to 4) with its depth in metres (SoggFal keeps centimetres). Without a depth only
// the choice is written: the zone's depth chosen on a row that is not of groundwater.
bool ScriviProfondita(platform::db::Database& db, long long id, int selSoggiacenza, std::optional<double> metri);

// The zone's depth to groundwater in metres (SggFal of its ParametriSito row); empty without the row.
std::optional<double> ProfonditaFaldaZona(platform::db::Database& db, const std::string& codiceZona);
