// The eight statistics scenarios of the template, run as the program runs them: on a copy of
// the template holding a few zones, points and marked concentrations, each through a new
// Kestrova made by class identifier, with only ScenarioDatabase set and the scenario number
// given. The expected figures are computed here from the definitions, independently of the
// engine: counts, maxima and means by summing; percentiles at the sorted position (n - 1) p,
// interpolated; the 95 % upper limit with the t quantile of Boost.Math.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <boost/math/distributions/students_t.hpp>

#include "platform/db/Recordset.h"
#include "support/ConfigHome.h"
#include "support/TemplateProject.h"
#include "engine/interface/KestrovaInterface.h"
#include "platform/component/ComPtr.h"
#include "platform/component/ComponentRuntime.h"

namespace {

using platform::db::Value;

// One row of ContaminantiSelezionati as the level-1 check leaves it.
struct Sample {
    // Zone and point codes; contaminants 1 and 7 share the codes P1 to P25 in Z1, so store inserts
    // each point only once.
    std::string zone;
    std::string point;
    // IDContaminante. It is part of every group key, so contaminants 1, 7 and 2 never pool their
    // values.
    int id;
    std::string tipoSuolo;
    // Stored as ConcSuoloSS, ConcSuoloTQ, ConcFalda, ConcEluato and ConcEluato2mm. Soil figures
    // are expected from tq, so the ss values (1000 + k) enter no expected figure.
    double ss, tq, falda, eluato, eluato2mm;
    int superamentoLiv1, superamentoGruppo;
    int marks[4];  // soil, groundwater, leaching test, leaching test above 2 mm
};

// Values with ties and both soil types; some rows unmarked; zone "Sant'Anna" has a contaminant
// marked for soil only through its group (SuperamentoLiv1 0).
std::vector<Sample> samples() {
    std::vector<Sample> s;
    // Contaminant 1: P1 to P21 are soil type S and P22 to P25 type P. tq repeats values (k = 1 and
    // k = 12 both give 7.25). Soil is unmarked at multiples of 6, groundwater at multiples of 4,
    // leaching past k = 10, the 2 mm test at even k. So soil holds 18 values for S and 3 for P (k
    // = 22, 23, 25).
    for (int k = 1; k <= 25; ++k)
        s.push_back({"Z1", "P" + std::to_string(k), 1, k <= 21 ? "S" : "P", 1000.0 + k, (k * 7 % 11) + 0.25,
                     k * 0.01 + (k % 3) * 0.005, k * 0.1, k * 0.2, 1, 0,
                     {k % 6 != 0, k % 4 != 0, k <= 10, k % 2}});
    // Contaminant 7: soil is marked for k 1 to 3 (tq 2, 4, 6) and groundwater for k 1 and 2, both
    // 0.3, which gives a zero spread. It has no leaching marks, so it forms no leaching group.
    for (int k = 1; k <= 25; ++k)
        s.push_back({"Z1", "P" + std::to_string(k), 7, "S", 1.0, k % 5 * 2.0, 0.3, 0.0, 0.0, 1, 0,
                     {k <= 3, k <= 2, 0, 0}});
    // The six soil values are 3 to 18. The percentile lookup below still requires SuperamentoLiv1
    // = 1 for this group, although these rows store 0.
    for (int k = 1; k <= 6; ++k)
        s.push_back({"Sant'Anna", "Q" + std::to_string(k), 2, "S", 50.0, 3.0 * k, 0.0, 0.0, 0.0, 0, 1, {1, 0, 0, 0}});
    return s;
}

void store(platform::db::Database& db, const std::vector<Sample>& rows) {
    platform::db::Transaction tx(db);
    for (const char* zone : {"Z1", "Sant'Anna"})
        db.exec("INSERT INTO Zone (CodiceCatastale, Destinazione, SelDest) VALUES (?, ?, ?)", zone, "R", "R");
    for (const Sample& r : rows) {
        // The NOT EXISTS guard inserts each (code, zone) pair only once, with the soil type of the
        // first row that names it.
        db.exec("INSERT INTO Punti (Codice, CodiceCatastaleZona, TipoSuolo, CampioneSuolo) SELECT ?, ?, ?, ? "
                "WHERE NOT EXISTS (SELECT 1 FROM Punti WHERE Codice = ? AND CodiceCatastaleZona = ?)",
                r.point, r.zone, r.tipoSuolo, "1", r.point, r.zone);
        db.execute("INSERT INTO ContaminantiSelezionati (CodiceCatastaleZona, CodicePunto, IDContaminante, "
                   "ConcSuoloSS, ConcSuoloTQ, ConcFalda, ConcEluato, ConcEluato2mm, TipoSuolo, SuperamentoLiv1, "
                   "SuperamentoGruppo, EseguiStatisticheSuoli, EseguiStatisticheFalda, EseguiStatisticheEluato, "
                   "EseguiStatisticheEluato2mm) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   {r.zone, r.point, r.id, r.ss, r.tq, r.falda, r.eluato, r.eluato2mm, r.tipoSuolo, r.superamentoLiv1,
                    r.superamentoGruppo, r.marks[0], r.marks[1], r.marks[2], r.marks[3]});
    }
    tx.commit();
}

// A group: zone, contaminant, soil type ("" outside soil).
using Group = std::tuple<std::string, int, std::string>;

double at(const std::vector<double>& sorted, double fraction) {
    const double position = (static_cast<double>(sorted.size()) - 1.0) * fraction;
    const auto below = static_cast<std::size_t>(std::floor(position));
    const double f = position - static_cast<double>(below);
    return f == 0.0 ? sorted[below] : sorted[below] + f * (sorted[below + 1] - sorted[below]);
}

struct Expected {
    double count = 0, maximum = 0, mean = 0;
    // Left empty for groups of fewer than two values; the table cell must then be Null.
    std::optional<double> percentile90, upper95;
    std::map<int, double> percentiles;  // 5 to 95 by 5
};

// The vector must not be empty; expectedGroups creates a group only when it adds a value.
Expected expectedOf(std::vector<double> x) {
    std::sort(x.begin(), x.end());
    Expected e;
    const double n = static_cast<double>(x.size());
    e.count = n;
    e.maximum = x.back();
    for (double v : x)
        e.mean += v / n;
    for (int p = 5; p <= 95; p += 5)
        e.percentiles[p] = x.size() == 1 ? x[0] : at(x, p / 100.0);
    if (x.size() < 2)
        return e;
    double squares = 0;
    for (double v : x)
        squares += (v - e.mean) * (v - e.mean);
    // Two-sided 95 %: the Student t value with n - 1 degrees of freedom that leaves 0.025 in the
    // upper tail.
    const double t = boost::math::quantile(boost::math::complement(boost::math::students_t(n - 1.0), 0.025));
    e.percentile90 = at(x, 0.9);
    // Mean plus t times the standard error, with the sample deviation over n - 1. For contaminant
    // 7's groundwater values (0.3, 0.3) the squares sum to 0, so the limit equals the mean 0.3.
    e.upper95 = e.mean + t * std::sqrt(squares / (n - 1.0)) / std::sqrt(n);
    return e;
}

// Pairs each statistics table with its percentile table, the index into Sample::marks, the
// concentration member to summarize and whether groups split by soil type.
struct Medium {
    const char* statistics;
    const char* percentiles;
    int mark;
    double Sample::*value;
    bool soil;
};

const Medium kMedia[] = {{"StatisticheSuoli", "PercentiliSuolo", 0, &Sample::tq, true},
                         {"StatisticheFalda", "PercentiliFalda", 1, &Sample::falda, false},
                         {"StatisticheEluato", "PercentiliEluato", 2, &Sample::eluato, false},
                         {"StatisticheEluato2mm", "PercentiliEluato2mm", 3, &Sample::eluato2mm, false}};

// Only rows whose mark is set contribute. Non-soil media key on an empty soil type, which matches
// the '' column selected for them in the test.
std::map<Group, Expected> expectedGroups(const std::vector<Sample>& rows, const Medium& m) {
    std::map<Group, std::vector<double>> values;
    for (const Sample& r : rows)
        if (r.marks[m.mark])
            values[{r.zone, r.id, m.soil ? r.tipoSuolo : ""}].push_back(r.*m.value);
    std::map<Group, Expected> expected;
    for (const auto& [group, x] : values)
        expected[group] = expectedOf(x);
    return expected;
}

// A Null cell is required exactly when nothing is expected. The tolerance is 1e-9 relative to the
// expected value, with a floor of 1e-9 below magnitude 1.
void expectNear(const Value& cell, std::optional<double> expected, const std::string& what) {
    ASSERT_EQ(!cell.isNull(), expected.has_value()) << what;
    if (expected) {
        EXPECT_NEAR(cell.toDouble(), *expected, 1e-9 * std::max(1.0, std::abs(*expected))) << what;
    }
}

class StatisticsScenarios : public ::testing::Test {
protected:
    void SetUp() override {
        platform::db::Database db = platform::db::Database::open(project_.path());
        store(db, rows_);
    }

    // As the program's statistics step: a new object per scenario, only the path and the number.
    std::string run(std::int32_t number) {
        platform::component::ComPtr<engine::IKestrova> k = runtime_.create<engine::IKestrova>(
            engine::kClsidKestrova, engine::kIidKestrova, engine::kTabrineLibraryFile);
        k->put_ScenarioDatabase(platform::component::Variant(project_.path()));
        engine::RunScenarioArgs args;
        args.ScenarioNo = number;
        // An empty string means success, so the caller's assertion prints the error information
        // only on failure.
        return k->RunScenario(args) ? std::string() : "failed: " + k->get_ErrorInfo();
    }

    testsupport::ConfigHome registry_;   // an empty component registry
    testsupport::TemplateProject project_;
    platform::component::ComponentRuntime runtime_;
    // Filled before SetUp stores it, so the database rows and the expected figures come from the
    // same data.
    std::vector<Sample> rows_ = samples();
};

TEST_F(StatisticsScenarios, FillTheEightTablesTheProgramReads) {
    // Scenarios 2, 3, 6 and 7 fill the statistics tables and 8 to 11 the percentile tables; all
    // must succeed before any table is read.
    for (std::int32_t number : {2, 3, 6, 7, 8, 9, 10, 11})
        ASSERT_EQ(run(number), "") << "scenario " << number;
    platform::db::Database db = platform::db::Database::open(project_.path());
    for (const Medium& m : kMedia) {
        const std::map<Group, Expected> expected = expectedGroups(rows_, m);
        const std::string soilType = m.soil ? "TipoSuolo" : "''";
        platform::db::Recordset s = db.query("SELECT CodiceCatastaleZona, IDContaminante, " + soilType +
                                             ", Count, Maximum, Mean, \"90_Percentile\", \"95%_Upper\" FROM " +
                                             platform::db::quote(m.statistics));
        // Unmarked rows must create no groups. For soil this leaves four rows: Z1/1/S, Z1/1/P,
        // Z1/7/S and Sant'Anna/2/S.
        ASSERT_EQ(s.recordCount(), expected.size()) << m.statistics;
        for (s.moveFirst(); !s.eof(); s.moveNext()) {
            const Group group{s[0].toText(), static_cast<int>(s[1].toInt()), s[2].toText()};
            const std::string what = std::string(m.statistics) + " " + std::get<0>(group) + "/" +
                                     std::to_string(std::get<1>(group)) + std::get<2>(group);
            // A group the engine wrote that the marked data does not produce fails here.
            ASSERT_EQ(expected.count(group), 1u) << what;
            const Expected& e = expected.at(group);
            expectNear(s["Count"], e.count, what + " Count");
            expectNear(s["Maximum"], e.maximum, what + " Maximum");
            expectNear(s["Mean"], e.mean, what + " Mean");
            expectNear(s["90_Percentile"], e.percentile90, what + " 90_Percentile");
            expectNear(s["95%_Upper"], e.upper95, what + " 95%_Upper");
            // Nineteen lookups per group, for percentiles 5 to 95; each must find exactly one row.
            for (const auto& [p, value] : e.percentiles) {
                // The statistics window's lookup, with the soil type of the row it shows.
                const platform::db::Recordset v = db.query(
                    "SELECT Value FROM " + platform::db::quote(m.percentiles) +
                        " WHERE IDContaminante = ? AND CodiceCatastaleZona = ? AND Percentile = ? AND "
                        "SuperamentoLiv1 = 1" + (m.soil ? " AND TipoSuolo = ?" : ""),
                    m.soil ? std::vector<Value>{std::get<1>(group), std::get<0>(group), p, std::get<2>(group)}
                           : std::vector<Value>{std::get<1>(group), std::get<0>(group), p});
                ASSERT_EQ(v.recordCount(), 1u) << what << " percentile " << p;
                expectNear(v["Value"], value, what + " percentile " + std::to_string(p));
            }
        }
    }
}

}  // namespace
