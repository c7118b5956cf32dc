// What Kestrova shows and sounds, seen through a recording user interface.
#include <gtest/gtest.h>

#include "KestrovaLibrary.h"
#include "RecordingUi.h"
#include "ScenarioFixture.h"
#include "engine/frame/Kestrova.h"
#include "support/TempFolder.h"

namespace {

using platform::component::Variant;
using platform::db::Value;

// A Kestrova object built with a recording UI runs scenario 5, whose null CI value fails through
// the error handler. The tests count beeps, dialogs, messages and pointer resets. The report
// writer is replaced by a counter that returns "report N", so the dialog shows which report it got
// and whether one was written. Other tests cover an advised sink, the probability functions with
// and without ShowErrors, and the server lock.
struct KestrovaMessages : ::testing::Test {
    frametest::UiLog ui;
    platform::component::ServerLock lock;
    testsupport::TempFolder folder;
    frametest::ScenarioFixture fixture{folder.file("project.mdb")};
    platform::component::ComPtr<engine::Kestrova> kestrova;
    int reports = 0;

    void SetUp() override {
        kestrova = platform::component::ComPtr<engine::Kestrova>::adopt(
            new engine::Kestrova(lock, std::make_unique<frametest::RecordingUi>(ui)));
        kestrova->addRef();
        kestrova->errorHandler().WriteErrorReport = [this](const engine::CErr_Vexo&, const std::string&) {
            return "report " + std::to_string(++reports);
        };
        fixture.addScenario(5, {{"CI", Value()}});  // fails through the error handler
        fixture.addField(5, "Conc", "X", 1);
    }
    bool run(std::int32_t number, bool showErrors) {
        engine::RunScenarioArgs args;
        args.ScenarioNo = number;
        args.ScenarioDb = Variant(fixture.path());
        args.ShowErrors = showErrors;
        return kestrova->RunScenario(args);
    }
};

TEST_F(KestrovaMessages, AMissingScenarioDatabaseNeitherBeepsNorShows) {
    engine::RunScenarioArgs args;
    args.ScenarioNo = 2;
    args.ShowErrors = true;
    EXPECT_FALSE(kestrova->RunScenario(args));
    EXPECT_EQ(ui.beeps, 0);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(KestrovaMessages, WithoutShowErrorsAFailureOnlyBeepsOnce) {
    EXPECT_FALSE(run(5, false));
    // One beep and one pointer reset are the whole response, and the report writer is never
    // called.
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_EQ(ui.pointerResets, 1);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(ui.dialogs.empty());
    EXPECT_EQ(reports, 0);
}

TEST_F(KestrovaMessages, WithShowErrorsTheReportDialogAndScenarioFailedMessageFollow) {
    EXPECT_FALSE(run(5, true));
    EXPECT_EQ(reports, 1);
    ASSERT_EQ(ui.dialogs.size(), 1u);
    EXPECT_EQ(ui.dialogs[0].AppName, "Kestrova");
    EXPECT_EQ(ui.dialogs[0].ErrHelpContextID, 1);
    EXPECT_EQ(ui.dialogs[0].ErrorString, "Invalid use of Null");
    EXPECT_EQ(ui.dialogs[0].ErrorMsgString, "report 1");
    EXPECT_EQ(ui.dialogs[0].ErrorFile, engine::defaultErrorReportPath());
    // The recording joins the app name and the text with a bar. The text is the failure heading
    // followed by the run's error info.
    EXPECT_EQ(ui.messages, (std::vector<std::string>{
                               "Plenora|Scenario Failed\r\n\r\nUnexpected error number: 94\r\n"
                               "Error: Invalid use of Null\r\nOperation: "}));
    // One beep more than without ShowErrors, which goes with the message.
    EXPECT_EQ(ui.beeps, 2);
}

TEST_F(KestrovaMessages, ClosingTheDialogDoesNotChangeTheRunsOutcome) {
    ui.dialogCancels = true;
    EXPECT_FALSE(run(5, true));
    // Cancelling raises inside the handler hook, yet the error info keeps the original error and
    // the message still appears.
    EXPECT_EQ(kestrova->get_ErrorInfo().rfind("Unexpected error number: 94", 0), 0u);
    EXPECT_EQ(ui.messages.size(), 1u);
}

TEST_F(KestrovaMessages, ProgressMessagesReachTheCallersSink) {
    frametest::EventLog log;
    kestrova->advise(log.sink());
    kestrova->raiseStatStatus("Analyzing records...");
    EXPECT_EQ(log.events, (std::vector<std::string>{"StatStatus:Analyzing records..."}));
}

TEST_F(KestrovaMessages, AWrongProbabilityArgumentIsShownOnlyWithShowErrors) {
    // The unknown type "Q" makes both functions return 0, and with ShowErrors off nothing is
    // sounded or shown.
    EXPECT_EQ(kestrova->ProbInverse("Q", 0.5, 1, 1), 0);
    EXPECT_EQ(kestrova->Probability("Q", 1.96, 0, 0), 0);
    EXPECT_EQ(ui.beeps, 0);
    EXPECT_TRUE(ui.messages.empty());
    kestrova->put_ShowErrors(true);
    EXPECT_EQ(kestrova->Probability("Q", 1.96, 0, 0), 0);
    // One wrong call with ShowErrors on makes two beeps and one message.
    EXPECT_EQ(ui.beeps, 2);
    EXPECT_EQ(ui.messages,
              (std::vector<std::string>{"Plenora|Probability Calculation Syntax Error\r\n\r\nProbability type: Q not expected"}));
    // The valid type "z" still works and adds no message: 1.96 gives about 0.05.
    EXPECT_NEAR(kestrova->Probability("z", 1.96, 0, 0), 0.05, 1e-4);
    EXPECT_EQ(ui.messages.size(), 1u);
}

TEST_F(KestrovaMessages, AnObjectKeepsItsLibraryLoadedWhileItLives) {
    // The live object holds the lock, so the library cannot unload until its last reference goes.
    EXPECT_FALSE(lock.canUnload());
    kestrova.reset();
    EXPECT_TRUE(lock.canUnload());
}

}  // namespace
