// Group breaks and value comparisons, alone and in the row loop of an analysis.
#include <gtest/gtest.h>

#include "DataEngineFixture.h"
#include "engine/frame/data/DataGroups.h"
#include "engine/frame/data/DataQuery.h"

namespace {

using platform::db::Value;

struct DataGroups : frametest::DataEngineFixture {
    // Compares a one-field key against one current value. It passes row 1 so the call is never
    // treated as the first row.
    bool breaks(const Value& previous, const Value& current) {
        std::vector<Value> kept{previous};
        return engine::Zelmar_SameRecords_b(plenora(), 1, 1, kept, {current});
    }
};

TEST_F(DataGroups, TheFirstRowStartsTheKeyAndIsNoBreak) {
    std::vector<Value> previous;
    // On row 0 the current values become the stored key, and there is no break. With zero key
    // fields nothing breaks, even at row 7.
    EXPECT_FALSE(engine::Zelmar_SameRecords_b(plenora(), 2, 0, previous, {Value("a"), Value(1)}));
    EXPECT_EQ(previous, (std::vector<Value>{Value("a"), Value(1)}));
    EXPECT_FALSE(engine::Zelmar_SameRecords_b(plenora(), 0, 7, previous, {Value("z")}));
}

TEST_F(DataGroups, AKeyBreaksWhereItsValuesDiffer) {
    struct Case { Value previous; Value current; bool binary; bool breaks; };
    // Under text comparison "abc" and "ABC" are one key, while binary comparison breaks them
    // apart. Null matches only Null. 1 and 1.0 are equal, but the text "1" against the number 1
    // breaks.
    for (const Case& c : {Case{"abc", "ABC", false, false}, Case{"abc", "ABC", true, true},
                          Case{"abc", "abc", true, false}, Case{Value(), Value(), false, false},
                          Case{Value(), "a", false, true}, Case{"a", Value(), false, true},
                          Case{1, 1.0, false, false}, Case{1, 2, false, true}, Case{"1", 1, false, true}}) {
        run().BinaryCompare = c.binary;
        EXPECT_EQ(breaks(c.previous, c.current), c.breaks)
            << c.previous.toText() << " / " << c.current.toText() << " binary " << c.binary;
    }
}

TEST_F(DataGroups, TheBreakIsFoundAtAnyPositionOfTheKey) {
    std::vector<Value> previous{Value("a"), Value(1)};
    // With two key fields, the differing second values (1 then 2) cause a break.
    EXPECT_TRUE(engine::Zelmar_SameRecords_b(plenora(), 2, 3, previous, {Value("A"), Value(2)}));
    // Counting only the first key field, the same rows do not break.
    EXPECT_FALSE(engine::Zelmar_SameRecords_b(plenora(), 1, 3, previous, {Value("A"), Value(2)}));
}

TEST_F(DataGroups, SameValueComparesTextsAsForcedOrAsTheRunSays) {
    struct Case { Value a; Value b; bool forceText; bool binary; bool same; };
    for (const Case& c : {Case{"abc", "ABC", false, false, true}, Case{"abc", "ABC", false, true, false},
                          Case{"abc", "ABC", true, true, true}, Case{Value(), Value(), false, false, true},
                          Case{Value(), 0, false, false, false}, Case{0, Value(), false, false, false},
                          Case{2, 2.0, false, true, true}}) {
        // forceText makes "abc" equal "ABC" even while the run compares binary. Null equals only
        // Null, and 2 equals 2.0 under binary comparison.
        run().BinaryCompare = c.binary;
        EXPECT_EQ(engine::Zelmar_SameValue(plenora(), c.a, c.b, c.forceText), c.same)
            << c.a.toText() << " / " << c.b.toText();
    }
}

// The row loop of every analysis: "abc" and "ABC" sort together and stay one group.
TEST_F(DataGroups, TheRowLoopFindsOneGroupPerKeyWithoutRegardToCase) {
    // The NOCASE collation makes the query sort abc with ABC and b with B, with the Nulls first.
    db->exec("CREATE TABLE T (Zone TEXT COLLATE NOCASE, Conc REAL)");
    db->exec("INSERT INTO T VALUES ('abc', 1), ('b', 2), ('ABC', 3), (NULL, 4), (NULL, 5), ('B', 6)");
    std::vector<std::int32_t> types, sizes;
    ASSERT_EQ(engine::Zelmar_InitDataTable(plenora(), "T", {"Zone", "Conc"}, 1, types, sizes), "");
    std::vector<Value> previous;
    std::vector<int> groupSizes;
    std::int32_t rowsRead = 0;
    auto& rows = *run().DataRecordset;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext(), ++rowsRead) {
        const std::vector<Value> current{rows["Zone"]};
        // Row 0 must open a group itself, because on the first row the call only stores the key
        // and reports no break.
        if (engine::Zelmar_SameRecords_b(plenora(), 1, rowsRead, previous, current) || rowsRead == 0) {
            groupSizes.push_back(0);
            previous = current;
        }
        ++groupSizes.back();
    }
    // Three groups of two: the two Nulls, abc with ABC, and b with B.
    EXPECT_EQ(groupSizes, (std::vector<int>{2, 2, 2}));
}

}  // namespace
