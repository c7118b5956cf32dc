// The type table of _Kestrova as a late-binding caller reads it.
#include <gtest/gtest.h>

#include <vector>

#include "KestrovaLibrary.h"
#include "engine/interface/KestrovaInterface.h"

namespace {

using platform::component::MemberKind;
using platform::component::VarType;

// Gives an empty list when the lookup found nothing, so a missing member fails the comparison
// instead of dereferencing null.
std::vector<VarType> paramsOf(const platform::component::TypeMember* member) {
    return member ? std::vector<VarType>(member->params.begin(), member->params.end()) : std::vector<VarType>{};
}

TEST(KestrovaTypeTable, DatabasePropertiesTakeAnyValueAndGiveADatabase) {
    frametest::KestrovaLibrary library;
    const auto& info = library.create()->typeInfo();
    // Each of the three database properties reads as a Database and is set with one Variant
    // argument.
    for (auto id : {engine::dispid::ScenarioDatabase, engine::dispid::SourceDatabase, engine::dispid::OutputDatabase}) {
        const auto* get = info.find(id, MemberKind::PropertyGet);
        ASSERT_NE(get, nullptr) << id;
        EXPECT_EQ(get->result, VarType::Database);
        EXPECT_EQ(paramsOf(info.find(id, MemberKind::PropertyPut)), std::vector<VarType>{VarType::Variant}) << id;
    }
}

TEST(KestrovaTypeTable, RunScenarioTakesANumberThreeDatabaseValuesSixTextsAndTwoSwitches) {
    frametest::KestrovaLibrary library;
    const auto& info = library.create()->typeInfo();
    const auto* run = info.find(engine::dispid::RunScenario, MemberKind::Method);
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->result, VarType::Bool);
    // A late-binding caller passes arguments by position, so the order must match exactly: one
    // Int32, three Variants, six Text and two Bool.
    const std::vector<VarType> expected{VarType::Int32, VarType::Variant, VarType::Variant, VarType::Variant,
                                        VarType::Text,  VarType::Text,    VarType::Text,    VarType::Text,
                                        VarType::Text,  VarType::Text,    VarType::Bool,    VarType::Bool};
    EXPECT_EQ(paramsOf(run), expected);
    // Pins Variant's numeric value at 12, so any change to VarType's numbering fails here.
    EXPECT_EQ(static_cast<int>(VarType::Variant), 12);
}

}  // namespace
