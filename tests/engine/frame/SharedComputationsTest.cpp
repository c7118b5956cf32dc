/*
 * Tests shared helpers one at a time. CommonFieldType picks one type and size for a range of
 * fields, and StdDevFromSums derives variance and standard deviation from a count, a sum and a sum
 * of squares. RankWithTies writes average ranks into a table column while summing tie terms, and
 * the file helpers make temporary names and look up files and tables. Only the database and file
 * tests touch the disk, each inside its own temporary folder.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/frame/CommonFieldType.h"
#include "engine/frame/FrameFiles.h"
#include "engine/frame/RankWithTies.h"
#include "engine/frame/StdDevFromSums.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "support/TempFolder.h"

namespace {

// Traced cases: a text size below 25 mixed with a non-text type rises to 25, all-text fields keep
// the largest size even below 25 (22), a larger text size such as 30 is kept, and no fields at all
// give text of size 25.
TEST(CommonFieldType, MixedTypesBecomeTextOfAtLeast25) {
    struct Case { std::vector<std::int32_t> types, sizes; std::int32_t type, size; };
    // Text 10 + Long; Text 10 + Text 22; Double + Double; Text 30 + Double; no field at all.
    for (const Case& c : {Case{{10, 4}, {10, 0}, 10, 25}, Case{{10, 10}, {10, 22}, 10, 22},
                          Case{{7, 7}, {0, 0}, 7, 0}, Case{{10, 7}, {30, 0}, 10, 30}, Case{{}, {}, 10, 25}}) {
        // The -1 starting values show that both outputs are written in every case.
        std::int32_t type = -1, size = -1;
        engine::CommonFieldType(0, static_cast<std::int16_t>(c.types.size()), c.types, c.sizes, type, size);
        EXPECT_EQ(type, c.type);
        EXPECT_EQ(size, c.size);
    }
}

// Start 1 skips index 0, so the text field of size 50 plays no part and the two Doubles give type
// 7 with size 0.
TEST(CommonFieldType, ConsidersOnlyThePositionsAfterStart) {
    std::int32_t type = 0, size = 0;
    engine::CommonFieldType(1, 2, {10, 7, 7}, {50, 0, 0}, type, size);
    EXPECT_EQ(type, 7);
    EXPECT_EQ(size, 0);
}

TEST(StdDevFromSums, PopulationForExactlyNSampleOtherwise) {
    // 1, 2, 3, 4: n = 4, sum 10, sum of squares 30; numerator 4*30 - 100 = 20.
    struct Case { const char* mode; double n, variance; };
    // Only the exact mode "N" divides by n squared (16); "N-1" and the lower-case "n" both divide
    // by n(n-1) (12).
    for (const Case& c : {Case{"N", 4, 20.0 / 16}, Case{"N-1", 4, 20.0 / 12}, Case{"n", 4, 20.0 / 12}}) {
        double variance = -1;
        const double sd = engine::StdDevFromSums(c.mode, c.n, 30, 10, variance);
        EXPECT_DOUBLE_EQ(variance, c.variance) << c.mode;
        EXPECT_DOUBLE_EQ(sd, std::sqrt(c.variance)) << c.mode;
    }
}

TEST(StdDevFromSums, NoSpreadOrTooFewObservationsGiveZero) {
    struct Case { const char* mode; double n, s2, s1; };
    // The cases are one observation in sample mode, an n of 0, a negative n, and 3*12 - 6^2 = 0,
    // which has no spread.
    for (const Case& c : {Case{"N-1", 1, 9, 3}, Case{"N", 0, 0, 0}, Case{"N", -2, 5, 1}, Case{"N", 3, 12, 6}}) {
        double variance = -1;
        EXPECT_EQ(engine::StdDevFromSums(c.mode, c.n, c.s2, c.s1, variance), 0) << c.n;
        EXPECT_EQ(variance, 0) << c.n;
    }
}

TEST(StdDevFromSums, FloatNoiseBeyondFifteenDigitsIsNoVariance) {
    // Five values of 0.1 summed one by one: n*S2 = 0.25000000000000006 but S1^2 = 0.25.
    double s1 = 0, s2 = 0;
    for (int i = 0; i < 5; ++i) {
        s1 += 0.1;
        s2 += 0.1 * 0.1;
    }
    // Confirms that the rounding noise really exists, so the zero that follows comes from the
    // engine treating it as no variance.
    ASSERT_NE(5 * s2, s1 * s1);
    double variance = -1;
    EXPECT_EQ(engine::StdDevFromSums("N-1", 5, s2, s1, variance), 0);
    EXPECT_EQ(variance, 0);
}

struct Ranking : ::testing::Test {
    testsupport::TempFolder folder;
    platform::db::Database db = platform::db::Database::open(folder.file("rank.mdb"),
                                                             platform::db::Database::OpenMode::CreateNew);

    // Rows are added in ascending order of X, as the callers sort them.
    std::vector<double> rank(const std::vector<std::pair<double, double>>& valuesAndWeights, engine::TieSums& sums) {
        // X-Rank is bracketed because of its hyphen; the table is created on each call, so rank
        // runs once per test.
        db.exec("CREATE TABLE statTemp1 (X REAL, Weight REAL, [X-Rank] REAL)");
        for (const auto& [x, w] : valuesAndWeights)
            db.exec("INSERT INTO statTemp1 (X, Weight) VALUES (?, ?)", x, w);
        auto records = db.table("statTemp1");
        engine::RankWithTies(records, true, "X", "X-Rank", sums);
        std::vector<double> ranks;
        // Ranks are read in rowid order, which is insertion order, and a Null rank shows as -1.
        auto after = db.query("SELECT [X-Rank] FROM statTemp1 ORDER BY rowid");
        for (after.moveFirst(); !after.eof(); after.moveNext())
            ranks.push_back(after[0].isNull() ? -1 : after[0].toDouble());
        return ranks;
    }
};

TEST_F(Ranking, TiesShareTheirAverageRank) {
    engine::TieSums sums;
    // One tie of t = 2 gives t^3 - t = 6, t(t-1) = 2, t(t-1)(t-2) = 0 and t(t-1)(2t+5) = 2*1*9 =
    // 18; the two 7s share (2+3)/2.
    EXPECT_EQ(rank({{5, 1}, {7, 1}, {7, 1}, {9, 1}}, sums), (std::vector<double>{1, 2.5, 2.5, 4}));
    EXPECT_EQ(sums.tiedGroups, 1);
    EXPECT_EQ(sums.tiedObservations, 2);
    EXPECT_EQ(sums.sumT3MinusT, 6);
    EXPECT_EQ(sums.sumTT1, 2);
    EXPECT_EQ(sums.sumTT1T2, 0);
    EXPECT_EQ(sums.sumTT1Times2T5, 18);
}

TEST_F(Ranking, AWeightCountsAsThatManyObservations) {
    engine::TieSums sums;
    // Weight 3.7 acts as 3 observations: the 5 takes ranks 1 to 3, whose average is 2, and the 7
    // comes next at rank 4.
    EXPECT_EQ(rank({{5, 3.7}, {7, 1}}, sums), (std::vector<double>{2, 4}));
    EXPECT_EQ(sums.tiedGroups, 1);
    EXPECT_EQ(sums.tiedObservations, 3);
}

TEST_F(Ranking, ANullValueStopsTheRankingKeepingWhatWasWritten) {
    db.exec("CREATE TABLE statTemp1 (X REAL, Weight REAL, [X-Rank] REAL)");
    db.exec("INSERT INTO statTemp1 (X, Weight) VALUES (1, 1), (2, 1), (NULL, 1)");
    auto records = db.table("statTemp1");
    engine::TieSums sums;
    // The first row is ranked, and the Null third row ends the pass with its own rank still Null.
    engine::RankWithTies(records, false, "X", "X-Rank", sums);
    auto after = db.query("SELECT [X-Rank] FROM statTemp1 ORDER BY rowid");
    EXPECT_EQ(after[0].toDouble(), 1);
    after.moveLast();
    EXPECT_TRUE(after[0].isNull());
}

TEST(FrameFiles, EveryWorkDatabaseNameIsNewAndInTheTemporaryFolder) {
    testsupport::TempFolder folder;
    const char* previous = std::getenv("TMPDIR");
    const std::string saved = previous ? previous : "";
    setenv("TMPDIR", folder.path().c_str(), 1);
    const std::string first = engine::TempFileName("qzr");
    const std::string second = engine::TempFileName("qzr");
    // TMPDIR is restored, or unset, before any check, so a failed expectation cannot leave it
    // pointing at the removed folder.
    previous ? setenv("TMPDIR", saved.c_str(), 1) : unsetenv("TMPDIR");

    EXPECT_NE(first, second);
    for (const std::string& name : {first, second}) {
        const std::filesystem::path p(name);
        EXPECT_EQ(p.parent_path(), std::filesystem::path(folder.path()));
        EXPECT_EQ(p.filename().string().substr(0, 3), "qzr");
        EXPECT_EQ(p.extension(), ".TMP");
        EXPECT_TRUE(engine::FileExists(name));  // reserved, so no other run takes it
    }
}

// TableExists finds Statistiche when asked in upper case, and FileExists is false for a file that
// was never made.
TEST(FrameFiles, TablesAreFoundWithoutRegardToCase) {
    testsupport::TempFolder folder;
    auto db = platform::db::Database::open(folder.file("t.mdb"), platform::db::Database::OpenMode::CreateNew);
    db.exec("CREATE TABLE Statistiche (A INTEGER)");
    EXPECT_TRUE(engine::TableExists("STATISTICHE", db));
    EXPECT_FALSE(engine::TableExists("Percentili", db));
    EXPECT_FALSE(engine::FileExists(folder.file("none.mdb")));
}

}  // namespace
