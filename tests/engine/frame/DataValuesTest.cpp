// Missing values and weights under each missing-value mode.
#include <gtest/gtest.h>

#include "DataEngineFixture.h"
#include "engine/frame/data/DataQuery.h"
#include "engine/frame/data/DataValues.h"

namespace {

struct DataValues : frametest::DataEngineFixture {
    // Sets the missing-value mode and its equal, low and high bounds on the run.
    void mode(const char* name, double equal = 0, double low = 0, double high = 0) {
        run().MissingMode = name;
        run().MissingEqualValue = equal;
        run().MissingLowValue = low;
        run().MissingHighValue = high;
    }
};

TEST_F(DataValues, ValidValuesFollowTheMode) {
    struct Case { const char* mode; double value; bool valid; };
    // With code -99 and bounds 0 to 10: no mode, or an unknown mode name, accepts everything.
    // Equal rejects only -99. Low rejects values below 0 and High values above 10. Both keeps 0 to
    // 10 inclusive.
    for (const Case& c : {Case{"", -99, true}, Case{"Equal", -99, false}, Case{"Equal", -98, true},
                          Case{"Low", 0, true}, Case{"Low", -0.1, false}, Case{"High", 10, true},
                          Case{"High", 10.1, false}, Case{"Both", 0, true}, Case{"Both", 10, true},
                          Case{"Both", -0.1, false}, Case{"Both", 10.1, false}, Case{"Other", -1e9, true}}) {
        mode(c.mode, -99, 0, 10);
        EXPECT_EQ(engine::Zelmar_DataOk_b(plenora(), c.value, false), c.valid) << c.mode << " " << c.value;
    }
}

TEST_F(DataValues, EqualOnlyAppliesOnlyTheMissingCode) {
    mode("Both", -99, 0, 10);
    // With the last argument true only the missing code counts, so 50 passes under Both while -99
    // fails under Equal.
    EXPECT_TRUE(engine::Zelmar_DataOk_b(plenora(), 50, true));
    mode("Equal", -99);
    EXPECT_FALSE(engine::Zelmar_DataOk_b(plenora(), -99, true));
}

TEST_F(DataValues, TheFilterBindsItsNumbersAndQuotesItsField) {
    struct Case { const char* mode; const char* text; std::vector<platform::db::Value> values; };
    // The field name is quoted and each bound is a placeholder whose number is carried in values,
    // in order. No mode gives empty text and no values.
    for (const Case& c : {Case{"", "", {}}, Case{"Equal", R"(("Conc" <> ?))", {-99.0}},
                          Case{"Low", R"(("Conc" >= ?))", {0.0}}, Case{"High", R"(("Conc" <= ?))", {10.0}},
                          Case{"Both", R"(("Conc" BETWEEN ? AND ?))", {0.0, 10.0}}}) {
        mode(c.mode, -99, 0, 10);
        const engine::SqlCondition where = engine::Zelmar_DataWhere(plenora(), "Conc");
        EXPECT_EQ(where.text, c.text) << c.mode;
        EXPECT_EQ(where.values, c.values) << c.mode;
    }
}

TEST_F(DataValues, TheFilterKeepsExactlyTheValidRows) {
    db->exec("CREATE TABLE T (Conc REAL)");
    db->exec("INSERT INTO T VALUES (-0.1), (0), (5), (10), (10.1), (NULL)");
    mode("Both", 0, 0, 10);
    const engine::SqlCondition where = engine::Zelmar_DataWhere(plenora(), "Conc");
    // Under Both with 0 to 10, only 0, 5 and 10 are kept. The NULL row fails BETWEEN, and -0.1 and
    // 10.1 fall outside.
    EXPECT_EQ(db->scalar("SELECT count(*) FROM T WHERE " + where.text, where.values).toInt(), 3);
}

TEST_F(DataValues, WeightsAreNeverNegativeAndObeyOnlyTheMissingCode) {
    db->exec("CREATE TABLE T (Id INTEGER, W REAL)");
    db->exec("INSERT INTO T VALUES (1, NULL), (2, 0), (3, -1), (4, 2.5), (5, -99), (6, 50)");
    ASSERT_EQ(engine::OpenSource(plenora(), "SELECT Id, W FROM T ORDER BY Id"), "");
    const engine::FieldList fields{"Id", "W"};
    auto weights = [&] {
        std::vector<double> found;
        auto& rows = *run().DataRecordset;
        for (rows.moveFirst(); !rows.eof(); rows.moveNext())
            found.push_back(engine::Zelmar_WeightCalc(plenora(), true, fields, 2));
        return found;
    };
    // Null, zero, negative values and the code -99 all give weight 0, while 2.5 and 50 keep their
    // values under either mode.
    mode("Both", -99, 0, 2);  // the bounds exclude 2.5 and 50 as data, not as weights
    EXPECT_EQ(weights(), (std::vector<double>{0, 0, 0, 2.5, 0, 50}));
    mode("Equal", -99);
    EXPECT_EQ(weights(), (std::vector<double>{0, 0, 0, 2.5, 0, 50}));
    mode("");
    // With weighting off the weight is 1, whatever the current row holds.
    EXPECT_EQ(engine::Zelmar_WeightCalc(plenora(), false, fields, 2), 1.0);
}

TEST_F(DataValues, AWeightThatIsNotANumberFailsThroughTheHandlerAsZero) {
    db->exec("CREATE TABLE T (W TEXT)");
    db->exec("INSERT INTO T VALUES ('heavy')");
    ASSERT_EQ(engine::OpenSource(plenora(), "SELECT W FROM T"), "");
    // A text weight yields 0 and sets an error number through the handler.
    EXPECT_EQ(engine::Zelmar_WeightCalc(plenora(), true, {"W"}, 1), 0.0);
    EXPECT_NE(kestrova->errorHandler().ErrorNumber(), 0);
}

}  // namespace
