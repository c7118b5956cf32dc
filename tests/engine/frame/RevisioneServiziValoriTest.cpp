// Missing-value modes as keywords, and the missing code applied to weights.
#include <gtest/gtest.h>

#include "DataEngineFixture.h"
#include "engine/frame/data/DataQuery.h"
#include "engine/frame/data/DataValues.h"

namespace {

struct MissingModeKeywords : frametest::DataEngineFixture {
    void mode(const char* name, double equal, double low, double high) {
        run().MissingMode = name;
        run().MissingEqualValue = equal;
        run().MissingLowValue = low;
        run().MissingHighValue = high;
    }
};

// The engine compares its keywords, the missing-value modes among them, without regard to case.
TEST_F(MissingModeKeywords, AModeInAnyCaseSelectsItsRule) {
    struct Case { const char* mode; double value; bool valid; };
    for (const Case& c : {Case{"equal", -99, false}, Case{"EQUAL", -98, true}, Case{"low", -0.1, false},
                          Case{"LOW", 0, true}, Case{"high", 10.1, false}, Case{"hIGH", 10, true},
                          Case{"both", 10.1, false}, Case{"BOTH", -0.1, false}, Case{"Both", 5, true}}) {
        mode(c.mode, -99, 0, 10);
        EXPECT_EQ(engine::Zelmar_DataOk_b(plenora(), c.value, false), c.valid) << c.mode << " " << c.value;
    }
    mode("both", -99, 0, 10);
    const engine::SqlCondition where = engine::Zelmar_DataWhere(plenora(), "Conc");
    EXPECT_EQ(where.text, R"(("Conc" BETWEEN ? AND ?))");
    EXPECT_EQ(where.values, (std::vector<platform::db::Value>{0.0, 10.0}));
}

// A positive missing code: only the "Equal" rule can make such a weight 0, so the case
// tells the code rule apart from the rule on weights not above 0.
TEST_F(MissingModeKeywords, AWeightEqualToAPositiveMissingCodeCountsAsNone) {
    db->exec("CREATE TABLE T (Id INTEGER, W REAL)");
    db->exec("INSERT INTO T VALUES (1, 50), (2, 49.5), (3, 2.5)");
    ASSERT_EQ(engine::OpenSource(plenora(), "SELECT Id, W FROM T ORDER BY Id"), "");
    auto weights = [&] {
        std::vector<double> found;
        auto& rows = *run().DataRecordset;
        for (rows.moveFirst(); !rows.eof(); rows.moveNext())
            found.push_back(engine::Zelmar_WeightCalc(plenora(), true, {"Id", "W"}, 2));
        return found;
    };
    struct Case { const char* mode; std::vector<double> expected; };
    for (const Case& c : {Case{"Equal", {0, 49.5, 2.5}}, Case{"equal", {0, 49.5, 2.5}},
                          Case{"Both", {50, 49.5, 2.5}},  // the code is no bound: the weight stays
                          Case{"", {50, 49.5, 2.5}}}) {
        mode(c.mode, 50, 0, 10);
        EXPECT_EQ(weights(), c.expected) << c.mode;
    }
    EXPECT_EQ(kestrova->errorHandler().ErrorNumber(), 0);
}

}  // namespace
