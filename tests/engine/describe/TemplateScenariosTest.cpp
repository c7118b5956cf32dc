#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "support/TemplateProject.h"
#include "engine/frame/CErr_Vexo.h"
#include "engine/frame/ScenarioLoader.h"

namespace {


struct Expected {
    std::int32_t number;
    const char* analysis;
    const char* input;
    const char* output;
    std::vector<std::string> fields;  // role letter and name
};

// Grouped as the statistics step reads them: zone, contaminant and mark (and soil type) for the
// descriptive statistics; contaminant, zone and the mark as SuperamentoLiv1 (and soil type) for
// the percentiles.
const Expected kScenarios[] = {
    {2, "Describe", "InputStatisticheSuoli", "StatisticheSuoli",
     {"G CodiceCatastaleZona", "G IDContaminante", "G EseguiStatisticheSuoli", "G TipoSuolo", "X ConcSuoloTQ"}},
    {3, "Describe", "InputStatisticheFalda", "StatisticheFalda",
     {"G CodiceCatastaleZona", "G IDContaminante", "G EseguiStatisticheFalda", "X ConcFalda"}},
    {6, "Describe", "InputStatisticheEluato", "StatisticheEluato",
     {"G CodiceCatastaleZona", "G IDContaminante", "G EseguiStatisticheEluato", "X ConcEluato"}},
    {7, "Describe", "InputStatisticheEluato2mm", "StatisticheEluato2mm",
     {"G CodiceCatastaleZona", "G IDContaminante", "G EseguiStatisticheEluato2mm", "X ConcEluato2mm"}},
    {8, "Percentiles", "InputPercentiliSuolo", "PercentiliSuolo",
     {"G IDContaminante", "G CodiceCatastaleZona", "G SuperamentoLiv1", "G TipoSuolo", "X ConcSuoloTQ"}},
    {9, "Percentiles", "InputPercentiliFalda", "PercentiliFalda",
     {"G IDContaminante", "G CodiceCatastaleZona", "G SuperamentoLiv1", "X ConcFalda"}},
    {10, "Percentiles", "InputPercentiliEluato", "PercentiliEluato",
     {"G IDContaminante", "G CodiceCatastaleZona", "G SuperamentoLiv1", "X ConcEluato"}},
    {11, "Percentiles", "InputPercentiliEluato2mm", "PercentiliEluato2mm",
     {"G IDContaminante", "G CodiceCatastaleZona", "G SuperamentoLiv1", "X ConcEluato2mm"}},
};

// The engine's own loader reads every scenario of the template without a failure, and each
// names an input view of the project and the table the statistics step reads.
TEST(TemplateScenarios, TheLoaderReadsTheEightScenarios) {
    const testsupport::TemplateProject project;
    platform::db::Database db = platform::db::Database::open(project.path());
    describetest::QuietUi ui;
    engine::CErr_Vexo handler(ui);
    const engine::ScenarioTables tables{db, "USysZelmarScenarios", "USysZelmarOptions", "USysZelmarFields", "", "",
                                        ""};
    for (const Expected& e : kScenarios) {
        std::unique_ptr<engine::CPlenoraScenario> scenario;
        std::string error;
        ASSERT_TRUE(engine::LoadScenario(tables, e.number, error, handler, scenario)) << e.number << ": " << error;
        EXPECT_EQ(handler.ErrorNumber(), 0) << e.number;
        EXPECT_EQ(scenario->Scenario_Type(), "P");
        EXPECT_EQ(scenario->CalcType, e.analysis);
        EXPECT_EQ(scenario->Table, e.input);
        EXPECT_EQ(scenario->OutputTable1, e.output);
        std::vector<std::string> fields;
        for (const engine::CPlenoraScenarioField& f : *scenario)
            fields.push_back(f.Choice + " " + f.Field_Name);
        EXPECT_EQ(fields, e.fields) << e.number;
        EXPECT_EQ(db.scalar("SELECT type FROM sqlite_master WHERE name = ?", {e.input}).toText(), "view");
    }
}

// The descriptive scenarios ask for what the statistics step reads ("Maximum", "90_Percentile",
// "95%_Upper"); the percentile scenarios for type "P", the only one with every fifth percentile.
TEST(TemplateScenarios, OptionsYieldTheColumnsTheProgramReads) {
    const testsupport::TemplateProject project;
    platform::db::Database db = platform::db::Database::open(project.path());
    for (const Expected& e : kScenarios) {
        const platform::db::Recordset o = db.query(
            "SELECT Range, Percentile, PercentileRadio, CI, CI95, CITypeRadio FROM USysZelmarOptions "
            "WHERE Scenario_ID = ?",
            {e.number});
        ASSERT_EQ(o.recordCount(), 1u) << e.number;
        if (std::string(e.analysis) == "Describe") {
            EXPECT_EQ(o["Range"].toInt(), 1);
            EXPECT_EQ(o["Percentile"].toInt(), 1);
            EXPECT_EQ(o["PercentileRadio"].toText().substr(0, 1), "D");
            EXPECT_EQ(o["CI"].toInt(), 1);
            EXPECT_EQ(o["CI95"].toInt(), 1);
            EXPECT_EQ(o["CITypeRadio"].toText().substr(0, 1), "t");
        } else {
            EXPECT_EQ(o["PercentileRadio"].toText().substr(0, 1), "P");
        }
    }
}

}  // namespace
