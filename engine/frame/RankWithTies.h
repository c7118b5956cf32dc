#pragma once
#include <string>

namespace platform::db {
class Recordset;
}

namespace engine {

// The tie statistics RankWithTies accumulates; t is the total integer weight of a
// group of equal values.
struct TieSums {
    double tiedObservations = 0;
    double sumT3MinusT = 0;       // sum of t^3 - t
    double tiedGroups = 0;
    double sumTT1 = 0;            // sum of t(t - 1)            (Kendall only)
    double sumTT1T2 = 0;          // sum of t(t - 1)(t - 2)     (Kendall only)
    double sumTT1Times2T5 = 0;    // sum of t(t - 1)(2t + 5)    (Kendall only)
};

// Adds one run of t tied observations (t != 1) to the sums; `kendall` adds Kendall's sums too.
void AddTiedRun(TieSums& sums, bool kendall, double t);

// Writes the average rank of every record into rankField. The record set must be
// editable, sorted ascending by valueField and have a numeric "Weight" field, whose
// integer part counts as that many observations. Stops silently at the first failure:
// ranks written so far stay, and the sums hold what was accumulated.
void RankWithTies(platform::db::Recordset& records, bool kendall, const std::string& valueField,
                  const std::string& rankField, TieSums& sums);

}  // namespace engine
