/*
 * Exercises the error handler's stack of routine names, which guardedRoutine pushes on entry and
 * removes on exit, and the error it records when a routine throws. It also covers what the handler
 * does with that error: the before and after events, the report writer, and the beep and message
 * seen through a recording UI. Each test starts from a fresh handler with an empty stack.
 * guardedRoutine returns the fallback it is given instead of rethrowing.
 */
#include <gtest/gtest.h>

#include "RecordingUi.h"
#include "engine/frame/CErr_Vexo.h"
#include "engine/interface/KestrovaInterface.h"
#include "engine/frame/ProcedureScope.h"
#include "platform/component/ComError.h"
#include "platform/component/Variant.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/system/TempFiles.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>

namespace {

using engine::CErr_Vexo;
using engine::EngineError;
using engine::guardedRoutine;
using frametest::RecordingUi;
using frametest::UiLog;

// Declared in this order because the UI is built from the log and the handler from the UI.
struct Handler : ::testing::Test {
    UiLog log;
    RecordingUi ui{log};
    CErr_Vexo handler{ui};

    // A routine that fails with error 11 inside `levels` nested routines.
    int failingAtDepth(int levels) {
        // Each level is a guarded routine named LevelN with fallback -1. Only Level1 throws
        // (number 11, ErrorLine 120), so the outer levels return the -1 their inner call gave
        // back.
        return guardedRoutine(handler, "Level" + std::to_string(levels), -1, [&] {
            if (levels == 1)
                throw EngineError(engine::kErrDivisionByZero, "Division by zero", 120);
            return failingAtDepth(levels - 1);
        });
    }
};

TEST_F(Handler, StartsEmptyAndPutsTheOutermostRoutineInSlotOne) {
    EXPECT_EQ(handler.depth(), 0);
    EXPECT_EQ(handler.ErrorNumber(), 0);
    handler.Push("Plenora_RunScenario");
    EXPECT_EQ(handler.depth(), 1);
    EXPECT_EQ(handler.slot(1), "Plenora_RunScenario");
}

TEST_F(Handler, PopOnAnEmptyStackStaysAtZero) {
    handler.Pop();
    EXPECT_EQ(handler.depth(), 0);
}

// The failing routine's own entry is removed, leaving Outer and Caller. So slot 3 is empty and one
// Pop reaches Outer.
TEST_F(Handler, AHandledFailureLeavesTheStackAtTheTrueNesting) {
    handler.Push("Outer");
    handler.Push("Caller");
    const int result = guardedRoutine(handler, "Failing", 7, [&]() -> int {
        throw EngineError(engine::kErrTypeMismatch, "Type mismatch");
    });
    EXPECT_EQ(result, 7);
    EXPECT_EQ(handler.ErrorProcedure(), "Failing");
    EXPECT_EQ(handler.depth(), 2);
    EXPECT_EQ(handler.slot(3), "");
    handler.Pop();
    EXPECT_EQ(handler.depth(), 1);
    EXPECT_EQ(handler.slot(1), "Outer");
}

TEST_F(Handler, RecordsNumberDescriptionLineAndTheInnermostRoutine) {
    EXPECT_EQ(failingAtDepth(3), -1);
    EXPECT_EQ(handler.ErrorNumber(), 11);
    EXPECT_EQ(handler.ErrorDescription(), "Division by zero");
    EXPECT_EQ(handler.ErrorLine(), 120);
    EXPECT_EQ(handler.ErrorProcedure(), "Level1");
    EXPECT_EQ(handler.depth(), 0);
}

// Nineteen pushes plus Caller fill twenty slots. The push inside Caller is expected to fail with
// error 9, recorded against Caller, whose entry is then removed, leaving 19.
TEST_F(Handler, APushBeyondMaxItemsIsTheCallersError9) {
    for (int i = 1; i <= 19; ++i)
        handler.Push("R" + std::to_string(i));
    guardedRoutine(handler, "Caller", 0, [&] {
        handler.Push("TooDeep");  // the 21st
        return 1;
    });
    EXPECT_EQ(handler.ErrorNumber(), engine::kErrSubscriptOutOfRange);
    EXPECT_EQ(handler.ErrorProcedure(), "Caller");
    EXPECT_EQ(handler.depth(), 19);
}

// Cancelling in the before event stops the report, the after event and any display, but the error
// itself is still recorded.
TEST_F(Handler, CancelledBeforeTheHandlerWritesAndShowsNothing) {
    int reports = 0;
    int afterEvents = 0;
    handler.setDisplayError(true);
    handler.BeforeHandlerCalled = [](bool& cancel) { cancel = true; };
    handler.AfterHandlerCalled = [&] { ++afterEvents; };
    handler.WriteErrorReport = [&](const CErr_Vexo&, const std::string&) { return std::to_string(++reports); };
    failingAtDepth(1);
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(afterEvents, 0);
    EXPECT_EQ(log.beeps, 0);
    EXPECT_TRUE(log.messages.empty());
    EXPECT_EQ(handler.ErrorNumber(), 11);
    EXPECT_EQ(handler.ErrorProcedure(), "Level1");
}

// With display off the report goes to the default path and its text is kept as ErrorReport. The
// after event fires once, with no beep or message.
TEST_F(Handler, WithoutDisplayTheReportIsWrittenAndTheSecondEventRaisedSilently) {
    std::string reportPath;
    int afterEvents = 0;
    handler.setDisplayError(false);
    handler.AfterHandlerCalled = [&] { ++afterEvents; };
    handler.WriteErrorReport = [&](const CErr_Vexo&, const std::string& path) {
        reportPath = path;
        return std::string("the report");
    };
    failingAtDepth(1);
    EXPECT_EQ(reportPath, engine::defaultErrorReportPath());
    EXPECT_EQ(handler.ErrorReport(), "the report");
    EXPECT_EQ(afterEvents, 1);
    EXPECT_EQ(log.beeps, 0);
    EXPECT_TRUE(log.messages.empty());
}

// With the display setting untouched, one failure gives one beep and one message. The current
// operation adds a 28-character suffix: 2 for the line break, 19 for the label with its space and
// 7 for Sorting.
TEST_F(Handler, DisplayBeepsAndShowsTheProcedureLineAndError) {
    failingAtDepth(1);
    ASSERT_EQ(log.messages.size(), 1u);
    EXPECT_EQ(log.beeps, 1);
    EXPECT_EQ(log.messages[0],
              "Tabrine5|The following error has occurred in procedure: \r\nLevel1 on line 120\r\n"
              "Error (11) Division by zero");
    handler.setCurrentOperation("Sorting");
    failingAtDepth(1);
    EXPECT_EQ(log.messages[1].substr(log.messages[1].size() - 28), "\r\nCurrent Operation: Sorting");
}

// An exception thrown by the after event does not escape the guarded routines, and the error is
// still recorded.
TEST_F(Handler, ASubscriberThatFailsDoesNotFailTheHandler) {
    handler.setDisplayError(false);
    handler.AfterHandlerCalled = [] { throw std::runtime_error("dialog closed"); };
    EXPECT_NO_THROW(failingAtDepth(2));
    EXPECT_EQ(handler.ErrorNumber(), 11);
}

// Integer, double and empty values are each rejected with the invalid object type code and their
// type code in the text. The destination stays the default path.
TEST_F(Handler, DestinationRefusesAnythingButAPath) {
    using platform::component::ComError;
    using platform::component::Variant;
    for (const Variant& v : {Variant(std::int32_t{4}), Variant(2.5), Variant()}) {
        try {
            handler.setDestination(v);
            ADD_FAILURE() << "accepted type " << v.typeCode();
        } catch (const ComError& e) {
            EXPECT_EQ(e.code(), engine::kErrInvalidObjectType);
            EXPECT_EQ(e.description(), "Invalid object type: " + std::to_string(v.typeCode()));
        }
    }
    EXPECT_EQ(std::get<std::string>(handler.destination()), engine::defaultErrorReportPath());
}

// ClearLog returns true whether or not the report file exists, and removes the file when it does.
TEST_F(Handler, ClearLogDeletesTheReportFileAndToleratesItsAbsence) {
    testsupport::TempFolder folder;
    const std::string report = folder.file("ERRORS.TXT");
    handler.setDestination(platform::component::Variant(report));
    EXPECT_TRUE(handler.ClearLog());
    std::ofstream(report) << "old report";
    EXPECT_TRUE(handler.ClearLog());
    EXPECT_FALSE(std::filesystem::exists(report));
}

// With a recordset destination the report writer is not called, and ClearLog deletes all three
// rows of the table.
TEST_F(Handler, ClearLogEmptiesARecordSetDestinationAndWritesNoReportThere) {
    testsupport::TempFolder folder;
    auto db = platform::db::Database::open(folder.file("log.mdb"), platform::db::Database::OpenMode::CreateNew);
    db.exec("CREATE TABLE ErrorLog (Line TEXT)");
    db.exec("INSERT INTO ErrorLog (Line) VALUES ('one'), ('two'), ('three')");
    handler.setDestination(std::make_shared<platform::db::Recordset>(db.table("ErrorLog")));
    int reports = 0;
    handler.setDisplayError(false);
    handler.WriteErrorReport = [&](const CErr_Vexo&, const std::string&) { return std::to_string(++reports); };
    failingAtDepth(1);
    EXPECT_EQ(reports, 0);
    EXPECT_TRUE(handler.ClearLog());
    EXPECT_EQ(db.scalar("SELECT count(*) FROM ErrorLog").toInt(), 0);
}

// Both the leftover push and the recorded error are gone after ClearForRun.
TEST_F(Handler, ClearForRunForgetsTheLastErrorAndTheStack) {
    handler.Push("Left over");
    failingAtDepth(1);
    handler.ClearForRun();
    EXPECT_EQ(handler.ErrorNumber(), 0);
    EXPECT_EQ(handler.ErrorDescription(), "");
    EXPECT_EQ(handler.ErrorProcedure(), "");
    EXPECT_EQ(handler.depth(), 0);
    EXPECT_EQ(handler.slot(1), "");
}

}  // namespace
