#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/dispatch/AnalysisEntries.h"

namespace {

using describetest::EngineFixture;
using engine::describe::DescribeOptions;
using platform::db::Value;

struct RevisioneDescribeEntryTest : EngineFixture {
  void SetUp() override {
    EngineFixture::SetUp();
    db->executeScript(
        "CREATE TABLE Data (Zone TEXT COLLATE NOCASE, W REAL, X REAL)");
  }
  void add(const Value &zone, const Value &w, const Value &x) {
    db->exec("INSERT INTO Data VALUES (?, ?, ?)", zone, w, x);
  }
};

// Each group's first used value sets its minimum and maximum: group B (7 only)
// is not widened by group A (5 and 9) read before it.
TEST_F(RevisioneDescribeEntryTest, ExtremesBelongToTheirGroup) {
  add("A", 1.0, 9.0);
  add("A", 1.0, 5.0);
  add("B", 1.0, 7.0);
  DescribeOptions o;
  o.intRange_b = true;
  ASSERT_EQ(
      engine::Zelmar_Describe("Out", "Data", {"Zone", "X"}, 1, 1, o, plenora()),
      "");
  EXPECT_EQ(
      rows("SELECT Zone, Minimum, Maximum, Range FROM Out ORDER BY rowid"),
      (std::vector<std::vector<std::string>>{{"A", "5", "9", "4"},
                                             {"B", "7", "7", "0"}}));
}

// A record whose weight is Null, 0 or negative adds nothing and counts as
// missing; the others give Count = their total weight and Observations = their
// number.
TEST_F(RevisioneDescribeEntryTest, RecordsWithoutAPositiveWeightAreMissing) {
  add("A", 1.5, 2.0);
  add("A", 0.5, 6.0);
  add("A", nullptr, 100.0);
  add("A", -1.0, 100.0);
  add("A", 0.0, 100.0);
  DescribeOptions o;
  o.fWeightField = true;
  o.intRange_b = true;
  ASSERT_EQ(engine::Zelmar_Describe("Out", "Data", {"Zone", "X", "W"}, 1, 1, o,
                                    plenora()),
            "");
  // Mean (1.5 * 2 + 0.5 * 6) / 2 = 3.
  EXPECT_EQ(rows("SELECT Count, Observations, Missing, Mean, Maximum FROM Out"),
            (std::vector<std::vector<std::string>>{{"2", "2", "3", "3", "6"}}));
}

} // namespace
