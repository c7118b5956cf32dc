// Kestrova as the program uses it: created by class identifier from the built library.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "KestrovaLibrary.h"
#include "OpenHandles.h"
#include "ScenarioFixture.h"
#include "engine/interface/KestrovaInterface.h"
#include "engine/interface/KestrovaRunRecord.h"
#include "platform/component/ComError.h"
#include "platform/db/Database.h"
#include "support/TempFolder.h"

namespace {

using engine::RunScenarioArgs;
using platform::component::ComError;
using platform::component::Variant;
using platform::db::Value;

// Builds Kestrova from the library by class identifier, advises an event log, and runs scenarios
// from a fixture database. Scenario 2 has one X field, 5 has a null CI value, 6 has no fields, and
// 9 does not exist. The tests check the error text, the Begin and Complete events, the properties
// a run leaves set, the connections the engine closes, refused database types, the busy record and
// late-bound calls. This is the error text when no scenario database is set.
const char* const kNoScenarioDatabase = "Scenario database property not assigned or opened";

bool startsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

RunScenarioArgs scenario(std::int32_t number) {
    RunScenarioArgs args;
    args.ScenarioNo = number;
    return args;
}

struct KestrovaRun : ::testing::Test {
    frametest::KestrovaLibrary library;
    testsupport::TempFolder folder;
    frametest::ScenarioFixture fixture{folder.file("project.mdb")};
    frametest::EventLog log;
    platform::component::ComPtr<engine::IKestrova> kestrova = library.create();

    void SetUp() override {
        kestrova->advise(log.sink());
        fixture.addScenario(2);
        fixture.addField(2, "Conc", "X", 1);
        fixture.addScenario(5, {{"CI", Value()}});  // a Null flag: the load fails unexpectedly
        fixture.addField(5, "Conc", "X", 1);
        fixture.addScenario(6);  // no fields
    }
    // A database the test opens and hands in as an object, which the engine does not close.
    std::shared_ptr<platform::db::Database> handedIn() {
        return std::make_shared<platform::db::Database>(platform::db::Database::open(fixture.path()));
    }
};

TEST_F(KestrovaRun, WithoutAScenarioDatabaseTheRunFailsQuietly) {
    // The run fails, yet Begin and Complete still fire, and Complete carries the error text.
    EXPECT_FALSE(kestrova->RunScenario(scenario(2)));
    EXPECT_EQ(kestrova->get_ErrorInfo(), kNoScenarioDatabase);
    EXPECT_EQ(log.events, (std::vector<std::string>{"Begin", "Complete"}));
    EXPECT_FALSE(log.completeStatus);
    EXPECT_EQ(log.completeError, kNoScenarioDatabase);
}

TEST_F(KestrovaRun, APathPutServesTheRunAndTheDefaultsAreUndoneAfterIt) {
    kestrova->put_ScenarioDatabase(Variant(fixture.path()));
    // After the run, the put scenario database remains, source and output stay empty, and the
    // three table names read as shown.
    EXPECT_FALSE(kestrova->RunScenario(scenario(9)));
    EXPECT_EQ(kestrova->get_ErrorInfo(), "Scenario not found");
    EXPECT_NE(kestrova->get_ScenarioDatabase(), nullptr);
    EXPECT_EQ(kestrova->get_SourceDatabase(), nullptr);
    EXPECT_EQ(kestrova->get_OutputDatabase(), nullptr);
    EXPECT_EQ(kestrova->get_ScenarioTbl(), "USysZelmarScenarios");
    EXPECT_EQ(kestrova->get_OptionsTbl(), "USysZelmarOptions");
    EXPECT_EQ(kestrova->get_FieldTbl(), "USysZelmarFields");
}

TEST_F(KestrovaRun, LoaderFailuresAreTheRunsErrorText) {
    struct Case { std::int32_t number; std::string error; };
    kestrova->put_ScenarioDatabase(Variant(handedIn()));
    for (const Case& c : {Case{9, "Scenario not found"}, Case{6, "No fields found for this scenario"},
                          Case{5, "Unexpected error number: 94\r\nError: Invalid use of Null\r\nOperation: "}}) {
        // The log is reset so each case sees only its own two events.
        log = {};
        EXPECT_FALSE(kestrova->RunScenario(scenario(c.number)));
        EXPECT_EQ(kestrova->get_ErrorInfo(), c.error);
        EXPECT_EQ(log.events, (std::vector<std::string>{"Begin", "Complete"}));
        EXPECT_EQ(log.completeError, c.error);
    }
}

TEST_F(KestrovaRun, ALoadedScenarioIsHandedToTheAnalysis) {
    kestrova->put_ScenarioDatabase(Variant(handedIn()));
    // The put source table name is the one the dispatcher looks for, which shows the loaded
    // scenario reached it.
    kestrova->put_SourceTableName("Missing");
    EXPECT_FALSE(kestrova->RunScenario(scenario(2)));
    EXPECT_EQ(kestrova->get_ErrorInfo(), "Data Table [Missing] not found.");
    EXPECT_FALSE(log.completeStatus);
}

TEST_F(KestrovaRun, APutOfAnythingButAPathOrADatabaseIsRefused) {
    // An integer, an empty variant, a null and a bool are each refused with the same code and a
    // description that names the variant's type code.
    for (const Variant& v : {Variant(std::int32_t{3}), Variant(), Variant::null(), Variant(true)}) {
        try {
            kestrova->put_OutputDatabase(v);
            ADD_FAILURE() << "accepted type " << v.typeCode();
        } catch (const ComError& e) {
            EXPECT_EQ(e.code(), static_cast<std::int32_t>(0x800403E8));
            EXPECT_EQ(e.description(), "Invalid object type: " + std::to_string(v.typeCode()));
        }
    }
    EXPECT_EQ(kestrova->get_OutputDatabase(), nullptr);
}

TEST_F(KestrovaRun, AnInvalidDatabaseArgumentStillCompletesAndCleansUp) {
    RunScenarioArgs args = scenario(2);
    args.ScenarioDb = Variant(fixture.path());
    args.OutputDb = Variant(std::int32_t{3});
    EXPECT_FALSE(kestrova->RunScenario(args));
    // A refused database argument surfaces as an unexpected error, with the same code printed as a
    // signed number.
    EXPECT_EQ(kestrova->get_ErrorInfo(),
              "Unexpected error number: -2147220504\r\nError: Invalid object type: 3\r\nOperation: ");
    EXPECT_EQ(log.events, (std::vector<std::string>{"Begin", "Complete"}));
    // The scenario database opened from the arguments is cleared after the run.
    EXPECT_EQ(kestrova->get_ScenarioDatabase(), nullptr);
    EXPECT_EQ(frametest::openHandlesTo(fixture.path()), 1);  // the fixture's own connection only
}

TEST_F(KestrovaRun, ShowErrorsGivenOnceStaysOn) {
    RunScenarioArgs args = scenario(2);
    args.ShowErrors = true;
    // A true ShowErrors in the arguments sets the property, and a later false does not clear it.
    kestrova->RunScenario(args);
    EXPECT_TRUE(kestrova->get_ShowErrors());
    args.ShowErrors = false;
    kestrova->RunScenario(args);
    EXPECT_TRUE(kestrova->get_ShowErrors());
}

TEST_F(KestrovaRun, EachRunStartsWithACleanErrorState) {
    kestrova->put_ScenarioDatabase(Variant(handedIn()));
    EXPECT_FALSE(kestrova->RunScenario(scenario(5)));
    EXPECT_TRUE(startsWith(kestrova->get_ErrorInfo(), "Unexpected error number: 94"));
    // The second run's error replaces the first one's rather than adding to it.
    kestrova->RunScenario(scenario(9));
    EXPECT_EQ(kestrova->get_ErrorInfo(), "Scenario not found");
}

// The program's record of a run: whether SQLite answered it "busy", which its error text need not
// say. Another program takes the file as the run begins; the next run, on a free file, is clean.
TEST_F(KestrovaRun, TheRunRecordTellsWhetherTheLastRunMetAnotherProgramsHold) {
    // The run record is a second interface of the same object, and asking it for the main
    // interface returns the same pointer.
    const auto record = kestrova.as<engine::IKestrovaRunRecord>(engine::kIidKestrovaRunRecord);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->queryInterface(engine::kIidKestrova), kestrova.get());
    kestrova->release();
    const auto project = handedIn();
    sqlite3_busy_timeout(project->handle(), 0);   // the hold is answered at once, not waited for
    kestrova->put_ScenarioDatabase(Variant(project));
    platform::db::Database other = platform::db::Database::open(fixture.path());
    bool hold = true;
    // Taken in the Begin event, the exclusive lock is in place when the run reads the scenario
    // database.
    kestrova->advise({.RunScenarioBegin = [&] {
        if (hold)
            other.execute("BEGIN EXCLUSIVE");
    }});

    EXPECT_FALSE(kestrova->RunScenario(scenario(9)));
    // The lock is released before the record is read, and the record keeps what the finished run
    // met.
    other.execute("ROLLBACK");
    EXPECT_TRUE(record->lastRunMetBusy());

    hold = false;
    // With no hold, the same run fails only because the scenario is absent, and the record is
    // cleared.
    EXPECT_FALSE(kestrova->RunScenario(scenario(9)));
    EXPECT_EQ(kestrova->get_ErrorInfo(), "Scenario not found");
    EXPECT_FALSE(record->lastRunMetBusy());
}

TEST_F(KestrovaRun, ASecondObjectNeverMakesTheFirstReportSuccess) {
    auto second = library.create();
    kestrova->put_ScenarioDatabase(Variant(handedIn()));
    // Scenario 5 fails on the first object, while the second, never run, still has empty error
    // info.
    EXPECT_FALSE(kestrova->RunScenario(scenario(5)));
    EXPECT_TRUE(startsWith(kestrova->get_ErrorInfo(), "Unexpected error number: 94"));
    EXPECT_EQ(second->get_ErrorInfo(), "");
}

TEST_F(KestrovaRun, ReleaseClosesOnlyTheDatabasesTheEngineOpened) {
    const auto mine = handedIn();
    kestrova->put_ScenarioDatabase(Variant(fixture.path()));
    kestrova->put_SourceDatabase(Variant(mine));
    const auto opened = kestrova->get_ScenarioDatabase();
    kestrova.reset();
    // Releasing the object closes the scenario database it opened from a path but leaves the
    // handed-in source open.
    EXPECT_FALSE(opened->isOpen());
    EXPECT_TRUE(mine->isOpen());
}

TEST_F(KestrovaRun, DatabasesOpenedFromRunArgumentsCloseWhenTheRunEnds) {
    RunScenarioArgs args = scenario(2);
    args.ScenarioDb = Variant(fixture.path());
    args.OutputDb = Variant(fixture.path());
    kestrova->RunScenario(args);
    // Both databases opened from run arguments are closed, which leaves one handle, the fixture's.
    EXPECT_EQ(frametest::openHandlesTo(fixture.path()), 1);
    EXPECT_EQ(kestrova->get_ScenarioDatabase(), nullptr);
}

TEST_F(KestrovaRun, LateBindingReachesTheSameMembers) {
    using platform::component::MemberKind;
    std::vector<Variant> args{Variant("My Scenarios")};
    kestrova->invoke(engine::dispid::ScenarioTbl, MemberKind::PropertyPut, args);
    EXPECT_EQ(kestrova->get_ScenarioTbl(), "My Scenarios");
    std::vector<Variant> run{Variant(std::int32_t{2})};
    // RunScenario by id takes the scenario number as its one argument and returns its result as a
    // bool.
    EXPECT_FALSE(kestrova->invoke(engine::dispid::RunScenario, MemberKind::Method, run).asBool());
    std::vector<Variant> none;
    EXPECT_EQ(kestrova->invoke(engine::dispid::ErrorInfo, MemberKind::PropertyGet, none).asText(), kNoScenarioDatabase);
    std::vector<Variant> integer{Variant(std::int32_t{3})};
    // An integer is refused for the output database, as with a direct put, and a put to ErrorInfo
    // is refused too.
    EXPECT_THROW(kestrova->invoke(engine::dispid::OutputDatabase, MemberKind::PropertyPut, integer), ComError);
    EXPECT_THROW(kestrova->invoke(engine::dispid::ErrorInfo, MemberKind::PropertyPut, integer), ComError);
}

}  // namespace
