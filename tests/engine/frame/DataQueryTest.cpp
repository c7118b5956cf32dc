// The data query of an analysis: its order, its failures, and what it learns of its fields.
#include <gtest/gtest.h>

#include "DataEngineFixture.h"
#include "engine/frame/data/DataQuery.h"

namespace {

using engine::FieldList;

struct DataQuery : frametest::DataEngineFixture {
    // Each open fills these with the type and size of every listed field.
    std::vector<std::int32_t> types, sizes;

    // Returns the empty text on success, otherwise the text that ends the analysis.
    std::string open(const std::string& table, const FieldList& fields, std::int16_t sortCount) {
        return engine::Zelmar_InitDataTable(plenora(), table, fields, sortCount, types, sizes);
    }
    // Rewinds the data recordset and reads one column as text.
    std::vector<std::string> readColumn(int index) {
        std::vector<std::string> values;
        auto& rows = *run().DataRecordset;
        for (rows.moveFirst(); !rows.eof(); rows.moveNext())
            values.push_back(rows[index].toText());
        return values;
    }
};

// Rows are inserted so that only the ordering the key asks for puts them in order.
TEST_F(DataQuery, RowsComeOrderedByTheGroupKeyThenByTheFieldAfterIt) {
    db->exec("CREATE TABLE T (G TEXT COLLATE NOCASE, X REAL, Y REAL)");
    // The rows come back as a/3, a/9, B/1, b/2. The key sorts without case; within the tie of B
    // and b, X decides (1 before 2), as it does between the two a rows.
    db->exec("INSERT INTO T VALUES ('b', 2, 1), ('a', 9, 2), ('B', 1, 3), ('a', 3, 4)");
    ASSERT_EQ(open("T", {"G", "X", "Y"}, 1), "");
    EXPECT_EQ(readColumn(0), (std::vector<std::string>{"a", "a", "B", "b"}));
    EXPECT_EQ(readColumn(1), (std::vector<std::string>{"3", "9", "1", "2"}));
}

TEST_F(DataQuery, SortsOnTheKeyAndOneFieldMoreWhileTheListHasOne) {
    struct Case { FieldList fields; std::int16_t sortCount; const char* orderBy; };
    // ORDER BY holds the sortCount key fields plus the next field, while the list has one. So 2 of
    // 3 fields gives all three, and 3 of 3 adds none. 0 of 2 gives only "A", and 1 of 3 gives A
    // and B. Every name is double-quoted.
    for (const Case& c : {Case{{"A", "B", "C"}, 2, R"("A","B","C")"}, Case{{"A", "B", "C"}, 3, R"("A","B","C")"},
                          Case{{"A", "B"}, 0, R"("A")"}, Case{{"A", "B", "C"}, 1, R"("A","B")"}}) {
        const std::string sql = engine::DataQueryText("T", c.fields, c.sortCount);
        // 9 is the length of "ORDER BY ".
        EXPECT_EQ(sql.substr(sql.find("ORDER BY ") + 9), c.orderBy) << c.sortCount;
    }
}

TEST_F(DataQuery, NamesAreQuotedSoAnyNameIsOneIdentifier) {
    // The table name holds an apostrophe and double quotes, and the column name holds a comma and
    // an apostrophe. In the SQL text each inner double quote is doubled.
    db->exec(R"(CREATE TABLE "Sant'Anna ""x""" ("4,4'-DDT" REAL))");
    db->exec(R"(INSERT INTO "Sant'Anna ""x""" VALUES (1.5))");
    EXPECT_EQ(open("Sant'Anna \"x\"", {"4,4'-DDT"}, 0), "");
    EXPECT_EQ(readColumn(0), (std::vector<std::string>{"1.5"}));
}

TEST_F(DataQuery, FailuresComeBackAsTheTextThatEndsTheAnalysis) {
    db->exec("CREATE TABLE Empty (X REAL)");
    db->exec("CREATE TABLE T (X REAL)");
    db->exec("INSERT INTO T VALUES (1)");
    db->exec("CREATE VIEW Asks AS SELECT Unknown FROM T");
    // An empty source reports that no records were found. An unknown column, whether through a
    // view or asked for directly, gives the parameters message. None of these reach the error
    // handler, whose number stays 0.
    EXPECT_EQ(open("Empty", {"X"}, 0), "No records found in Empty");
    EXPECT_EQ(open("Asks", {"Unknown"}, 0), "The selected query expects parameters and cannot be used by Plenora.");
    EXPECT_EQ(open("T", {"Nope"}, 0), "The selected query expects parameters and cannot be used by Plenora.");
    EXPECT_EQ(kestrova->errorHandler().ErrorNumber(), 0);
}

TEST_F(DataQuery, AFailedOpenLeavesTheEarlierRecordsetInPlace) {
    db->exec("CREATE TABLE T (X REAL)");
    db->exec("INSERT INTO T VALUES (1)");
    ASSERT_EQ(engine::OpenSource(plenora(), "SELECT X FROM T"), "");
    const auto* before = run().DataRecordset.get();
    // A malformed statement returns a message, and the data recordset pointer stays the one opened
    // before it.
    EXPECT_NE(engine::OpenSource(plenora(), "SELECT FROM WHERE"), "");
    EXPECT_EQ(run().DataRecordset.get(), before);
}

TEST_F(DataQuery, FieldTypesAndSizesFollowTheColumnsTheValuesComeFrom) {
    db->exec("CREATE TABLE T (Code TEXT(64) COLLATE NOCASE, Conc REAL, N INTEGER, Label TEXT)");
    db->exec("INSERT INTO T VALUES ('a', 1.5, 2, 'x')");
    db->exec("CREATE VIEW V AS SELECT Code, Conc * 2 AS Twice, Code || Label AS Joined, N FROM T");
    ASSERT_EQ(open("V", {"Code", "Twice", "Joined", "N"}, 1), "");
    // Code keeps its declared length 64. The concatenation, having no declared length, gets Code's
    // type and size 255. The computed product and the integer column get their own codes, with
    // sizes 8 and 4.
    EXPECT_EQ(types, (std::vector<std::int32_t>{10, 7, 10, 4}));
    EXPECT_EQ(sizes, (std::vector<std::int32_t>{64, 8, 255, 4}));
    // Finding the types does not advance the recordset.
    EXPECT_EQ(readColumn(0), (std::vector<std::string>{"a"})) << "the record set stays on its first row";
}

TEST_F(DataQuery, BinaryCompareFollowsHowTheFirstFieldOrdersItsText) {
    db->exec("CREATE TABLE T (NoCase TEXT COLLATE NOCASE, Exact TEXT, Number REAL)");
    db->exec("INSERT INTO T VALUES ('a', 'a', 1)");
    struct Case { const char* first; bool binary; };
    // BinaryCompare becomes true only when the first field is text without NOCASE; a number column
    // as first field gives false.
    for (const Case& c : {Case{"NoCase", false}, Case{"Exact", true}, Case{"Number", false}}) {
        ASSERT_EQ(open("T", {c.first, "Number"}, 1), "");
        EXPECT_EQ(run().BinaryCompare, c.binary) << c.first;
    }
}

TEST_F(DataQuery, TableOrQueryTellsTablesFromViewsAndFromNothing) {
    db->exec("CREATE TABLE Dati (X REAL)");
    db->exec("CREATE VIEW Vista AS SELECT X FROM Dati");
    struct Case { const char* name; std::int16_t kind; };
    // Table names match without case. A view reports kIsQuery, and an unknown name reports
    // kIsNeither.
    for (const Case& c : {Case{"Dati", engine::kIsTable}, Case{"DATI", engine::kIsTable},
                          Case{"vista", engine::kIsQuery}, Case{"Nessuna", engine::kIsNeither}})
        EXPECT_EQ(engine::Zelmar_UTIL_TableOrQuery(*db, c.name), c.kind) << c.name;
}

}  // namespace
