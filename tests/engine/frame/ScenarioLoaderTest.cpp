/*
 * Tests engine::LoadScenario on databases built by ScenarioFixture. Each test adds scenario,
 * option and field rows, loads a scenario number, and checks the returned bool, the error text,
 * the handler's error number and the scenario object that is created. Failures arrive by two
 * routes: text in error for a missing scenario, missing fields, an earlier error or a database
 * error, and handler error numbers for stored values that cannot be converted.
 */
#include <gtest/gtest.h>

#include "RecordingUi.h"
#include "ScenarioFixture.h"
#include "engine/frame/CErr_Vexo.h"
#include "engine/frame/ScenarioLoader.h"
#include "support/TempFolder.h"

namespace {

using engine::CPlenoraScenario;
using frametest::ScenarioFixture;
using platform::db::Value;

// Members are built in declaration order, which their dependencies need: the fixture's file lives
// in folder, ui records into log, and handler reports through ui.
struct Loader : ::testing::Test {
    testsupport::TempFolder folder;
    ScenarioFixture fixture{folder.file("scenarios.mdb")};
    frametest::UiLog log;
    frametest::RecordingUi ui{log};
    engine::CErr_Vexo handler{ui};
    std::unique_ptr<CPlenoraScenario> current;
    std::string error;

    // Only the source table name varies here; the two trailing strings stay empty in every test.
    engine::ScenarioTables tables(const std::string& sourceTableName = "") {
        return {fixture.db(), "USysZelmarScenarios", "USysZelmarOptions", "USysZelmarFields", sourceTableName, "",
                ""};
    }
    bool load(std::int32_t number, const std::string& sourceTableName = "") {
        return engine::LoadScenario(tables(sourceTableName), number, error, handler, current);
    }
    // A scenario with one field whose columns are changed as given.
    void addWith(std::int32_t id, const ScenarioFixture::Columns& changes) {
        fixture.addScenario(id, changes);
        fixture.addField(id, "Conc", "X", 1);
    }
};

// Scenario 4 is only in the scenarios table, 5 is only in the options table and 6 is in neither.
// Both 4 and 5 have fields, so the not-found text comes from the missing row.
TEST_F(Loader, FindsAScenarioOnlyWhenBothTablesHoldIt) {
    fixture.addScenarioRowOnly(4);
    fixture.addOptionsRowOnly(5);
    fixture.addField(4, "Conc", "X", 1);
    fixture.addField(5, "Conc", "X", 1);
    for (std::int32_t number : {4, 5, 6}) {
        error.clear();
        EXPECT_FALSE(load(number));
        EXPECT_EQ(error, "Scenario not found") << number;
    }
    EXPECT_EQ(current, nullptr);
}

TEST_F(Loader, AScenarioWithoutFieldsIsRefusedBeforeItIsCreated) {
    fixture.addScenario(2);
    EXPECT_FALSE(load(2));
    EXPECT_EQ(error, "No fields found for this scenario");
    EXPECT_EQ(current, nullptr);
}

// A non-empty error on entry makes the load fail and leaves that text as it was.
TEST_F(Loader, AnEarlierErrorTextStopsTheLoad) {
    addWith(2, {});
    error = "earlier failure";
    EXPECT_FALSE(load(2));
    EXPECT_EQ(error, "earlier failure");
    EXPECT_EQ(current, nullptr);
}

// MissingType is stored as 2 and read back as the text "2"; CI is not changed, so it keeps the
// default of 0 from optionDefault and reads as False.
TEST_F(Loader, ReadsTheRunColumnsAndOptions) {
    addWith(2, {{"Scenario_Analysis_SubType", "Percentiles"},
                {"Scenario_Output_Table2_Name", "Detail"},
                {"MissingType", 2},
                {"MissingLow", 0.5},
                {"Percentile", 1},
                {"PercentileRadio", "P"},
                {"InterV", 2.5},
                {"TTestValue", 3.25},
                {"CIUser", "95"}});
    ASSERT_TRUE(load(2));
    EXPECT_EQ(error, "");
    EXPECT_EQ(current->Scenario_Type(), "P");
    EXPECT_EQ(current->CalcType, "Percentiles");
    EXPECT_EQ(current->Table, "Data");
    EXPECT_EQ(current->OutputTable1, "Out");
    EXPECT_EQ(current->OutputTable2, "Detail");
    EXPECT_EQ(current->MissingType, "2");
    EXPECT_EQ(current->MissingLow, Value(0.5));
    EXPECT_TRUE(current->MissingHigh.isNull());
    EXPECT_TRUE(current->Percentile);
    EXPECT_FALSE(current->CI);
    EXPECT_EQ(current->PercentileRadio, "P");
    EXPECT_EQ(current->InterV, 2);  // halves go to the even neighbour
    EXPECT_EQ(current->TTestValue, 3.25);
    EXPECT_EQ(current->CIUser, Value("95"));
}

// Uses ids 11 to 15. Only a stored "G" or "N" survives; a lower-case letter, another letter or
// empty text becomes "P".
TEST_F(Loader, OnlyAnUpperCaseFamilyLetterIsKept) {
    struct Case { const char* stored; const char* expected; };
    std::int32_t id = 10;
    for (const Case& c : {Case{"G", "G"}, Case{"N", "N"}, Case{"g", "P"}, Case{"X", "P"}, Case{"", "P"}}) {
        addWith(++id, {{"Scenario_Analysis_Type", c.stored}});
        ASSERT_TRUE(load(id)) << c.stored;
        EXPECT_EQ(current->Scenario_Type(), c.expected) << c.stored;
    }
}

// Rows are added with ordinals 3, 1, 2 and come back sorted; the repeated name Conc is kept twice,
// and the lower-case choice x is left unchanged.
TEST_F(Loader, KeepsFieldsInOrdinalOrderWithRepeatsAndLettersAsStored) {
    fixture.addScenario(3);
    fixture.addField(3, "Conc", "x", 3);
    fixture.addField(3, "Zone", "G", 1);
    fixture.addField(3, "Conc", "X", 2);
    ASSERT_TRUE(load(3));
    std::vector<std::string> fields;
    for (const auto& f : *current)
        fields.push_back(f.Field_Name + ":" + f.Choice);
    EXPECT_EQ(fields, (std::vector<std::string>{"Zone:G", "Conc:X", "Conc:x"}));
    EXPECT_EQ(current->FieldCount(), 3);
}

// Null text columns read back as empty strings, while the value columns CIStdDev and SignValue
// stay Null; OutputTable2 was Null by default.
TEST_F(Loader, EmptyTextColumnsAndNullValuesReadBackAsTheyWere) {
    addWith(2, {{"Scenario_Description", Value()},
                {"Scenario_Version", Value()},
                {"MissingType", Value()},
                {"XType", Value()},
                {"CIStdDev", Value()},
                {"SignValue", Value()}});
    ASSERT_TRUE(load(2));
    EXPECT_EQ(current->Scenario_Description, "");
    EXPECT_EQ(current->Scenario_Version, "");
    EXPECT_EQ(current->MissingType, "");
    EXPECT_EQ(current->XType, "");
    EXPECT_TRUE(current->CIStdDev.isNull());
    EXPECT_TRUE(current->SignValue.isNull());
    EXPECT_TRUE(current->OutputTable2.empty());
}

// Each of these columns must be converted on load, so storing Null in it fails the load with an
// empty error text and Invalid use of Null through the handler. ClearForRun and error.clear() keep
// each case from seeing the one before.
TEST_F(Loader, ANullThatMustBeConvertedFailsThroughTheHandler) {
    std::int32_t id = 20;
    for (const char* column : {"CI", "GroupDetail", "InterV", "RPoly", "TTestValue", "Scenario_Input_Table_Name"}) {
        handler.ClearForRun();
        error.clear();
        addWith(++id, {{column, Value()}});
        EXPECT_FALSE(load(id)) << column;
        EXPECT_EQ(error, "") << column;
        EXPECT_EQ(handler.ErrorNumber(), engine::kErrInvalidUseOfNull) << column;
    }
}

// A source table name passed to the load replaces the input column, so that column's Null is never
// converted and the handler stays at 0.
TEST_F(Loader, AReplacementSourceTableSparesTheInputColumn) {
    addWith(2, {{"Scenario_Input_Table_Name", Value()}});
    ASSERT_TRUE(load(2, "Other data"));
    EXPECT_EQ(current->Table, "Other data");
    EXPECT_EQ(handler.ErrorNumber(), 0);
}

TEST_F(Loader, AValueThatDoesNotConvertFailsThroughTheHandler) {
    struct Case { const char* column; Value value; std::int32_t number; };
    std::int32_t id = 30;
    // "perhaps" and "abc" cannot be converted and give type mismatch; 40000 does not fit InterV
    // and gives overflow.
    for (const Case& c : {Case{"CI", "perhaps", engine::kErrTypeMismatch}, Case{"InterV", 40000, engine::kErrOverflow},
                          Case{"TTestValue", "abc", engine::kErrTypeMismatch}}) {
        handler.ClearForRun();
        addWith(++id, {{c.column, c.value}});
        EXPECT_FALSE(load(id)) << c.column;
        EXPECT_EQ(handler.ErrorNumber(), c.number) << c.column;
    }
}

// With the options table dropped, the error text has the form number, colon, message, so std::stoi
// reads a positive number from its start; the handler is left at 0.
TEST_F(Loader, AMissingTableIsTheDatabaseErrorTextNotTheHandlers) {
    addWith(2, {});
    fixture.db().exec("DROP TABLE USysZelmarOptions");
    EXPECT_FALSE(load(2));
    EXPECT_NE(error.find(": "), std::string::npos) << error;
    EXPECT_GT(std::stoi(error), 0) << error;
    EXPECT_EQ(handler.ErrorNumber(), 0);
}

// Adding a MissingType column to the options table as well makes the load fail with item not found
// through the handler.
TEST_F(Loader, AColumnInBothTablesCannotBeReadByItsName) {
    addWith(2, {});
    fixture.db().exec("ALTER TABLE USysZelmarOptions ADD COLUMN MissingType TEXT");
    EXPECT_FALSE(load(2));
    EXPECT_EQ(handler.ErrorNumber(), platform::db::kErrItemNotFound);
}

// Table names with blanks and a negative scenario number pass through the same load, with no
// special handling in the caller.
TEST(LoaderNames, TableNamesWithBlanksAndNegativeNumbersWork) {
    testsupport::TempFolder folder;
    ScenarioFixture fixture(folder.file("named.mdb"), {"My Scenarios", "My Options", "My Fields"});
    fixture.addScenario(-3);
    fixture.addField(-3, "Conc", "X", 1);
    frametest::UiLog log;
    frametest::RecordingUi ui(log);
    engine::CErr_Vexo handler(ui);
    std::unique_ptr<CPlenoraScenario> current;
    std::string error;
    const engine::ScenarioTables tables{fixture.db(), "My Scenarios", "My Options", "My Fields", "", "", ""};
    ASSERT_TRUE(engine::LoadScenario(tables, -3, error, handler, current)) << error;
    EXPECT_EQ(current->FieldCount(), 1);
}

}  // namespace
