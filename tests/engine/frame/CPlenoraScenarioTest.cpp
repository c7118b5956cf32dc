/*
 * Checks that a scenario's family changes only to the exact single letters P, G or N and that its
 * fields enumerate in the order they were added, repeats kept.
 */
#include <gtest/gtest.h>

#include "engine/frame/CPlenoraScenario.h"

namespace {

using engine::CPlenoraScenario;

TEST(CPlenoraScenario, TheFamilyChangesOnlyToExactlyPGOrN) {
    CPlenoraScenario s;
    s.setScenario_Type("P");
    s.setScenario_Type("G");
    EXPECT_EQ(s.Scenario_Type(), "G");
    // A lowercase letter, an unknown letter, the empty text and a doubled letter are each ignored,
    // so the family stays "G".
    for (const char* refused : {"g", "X", "", "GG"}) {
        s.setScenario_Type(refused);
        EXPECT_EQ(s.Scenario_Type(), "G") << refused;
    }
}

TEST(CPlenoraScenario, FieldsEnumerateInTheOrderAddedWithRepeats) {
    CPlenoraScenario s;
    EXPECT_EQ(s.FieldCount(), 0);
    EXPECT_EQ(s.begin(), s.end());
    s.AddField("Zone", "G");
    s.AddField("Conc", "X");
    // A second "Conc" is appended rather than replacing the first, so the count is 3.
    s.AddField("Conc", "W");
    std::vector<std::string> seen;
    for (const auto& f : s)
        seen.push_back(f.Field_Name + f.Choice);
    EXPECT_EQ(seen, (std::vector<std::string>{"ZoneG", "ConcX", "ConcW"}));
    EXPECT_EQ(s.FieldCount(), 3);
}

}  // namespace
