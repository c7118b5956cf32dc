// The scenario run of Kestrova: arguments and defaults, loading, dispatch, and the
// clean-up that every run ends with, whatever failed on the way.
#include <algorithm>

#include "engine/frame/Kestrova.h"
#include "engine/frame/ProcedureScope.h"
#include "engine/frame/RunOneScenario.h"
#include "engine/frame/ScenarioLoader.h"
#include "platform/db/BusyWatch.h"
#include "platform/db/Database.h"

namespace engine {

namespace {

// Returned by runSteps when no scenario database is set once the arguments are applied. The run
// fails before the source and output defaults are considered, and before reportFailure, so this
// failure neither beeps nor is shown.
const char* const kNoScenarioDatabase = "Scenario database property not assigned or opened";

// A non-empty argument replaces the property, and an empty one keeps a property already set. Only
// when both are empty does the default apply: argument "" and property "" give
// "USysZelmarScenarios", while argument "" and property "X" keep "X".
void applyTableName(std::string& property, const std::string& argument, const char* defaultName) {
    if (!argument.empty())
        property = argument;
    else if (property.empty())
        property = defaultName;
}

// Replacements have no default, so an empty argument leaves the property as it was, possibly
// empty. The loader's tableName then reads the name from the scenario row instead.
void applyReplacement(std::string& property, const std::string& argument) {
    if (!argument.empty())
        property = argument;
}

}  // namespace

// A busy answer met anywhere in the run, its clean-up included, is kept for the program: the
// run's error text may name only what followed from it.
bool Kestrova::RunScenario(const RunScenarioArgs& args) {
    // The handler is cleared first, so the ErrorNumber checks in runSteps and runLoadedScenario
    // see only this run's errors.
    m_ErrHandler.ClearForRun();
    std::string error;
    {
        // The watch lives across both runSteps and cleanUpRun, so a busy answer met in either is
        // recorded. It is read below, before the block ends.
        const platform::db::BusyWatch busy;
        // The scope pops when the block closes, so this routine's entry stays on the handler's
        // stack through the steps and the clean-up alike.
        ProcedureScope scope(m_ErrHandler, "Plenora_RunScenario");
        m_ErrHandler.setScenarioNumber(args.ScenarioNo);
        // KeepDatabases(true) here is paired with KeepDatabases(false) in cleanUpRun.
        KeepDatabases(true);
        running_ = true;
        error = runSteps(args);
        // The clean-up runs whatever runSteps returned, and running_ is still true while it does.
        cleanUpRun();
        running_ = false;
        lastRunMetBusy_ = busy.metBusy();
    }
    // ErrorInfo, the completion event and the return value all carry the same text, set only after
    // the clean-up; a successful run leaves ErrorInfo as "".
    errorInfo_ = error;
    raiseRunScenarioComplete(error.empty(), error);
    return error.empty();
}

std::string Kestrova::runSteps(const RunScenarioArgs& args) {
    try {
        // The begin event is raised inside the try, so a throw from a sink is handled like a
        // failed argument.
        events_.raise([](const KestrovaEvents& sink) {
            if (sink.RunScenarioBegin)
                sink.RunScenarioBegin();
        });
        applyArguments(args);
    } catch (...) {
        m_ErrHandler.HandleError(currentErrorRecord());
        // The text is built from the handler's state after HandleError has recorded the failure.
        return unexpectedErrorText();
    }
    if (!scenarioDatabase_)
        return kNoScenarioDatabase;
    // Defaults chain: the source falls back to the scenario database and the output to the source.
    // Given only a scenario database, all three are the same database.
    if (!sourceDatabase_)
        sourceDatabase_ = scenarioDatabase_;
    if (!outputDatabase_)
        outputDatabase_ = sourceDatabase_;
    std::string error;
    try {
        error = runLoadedScenario(args);
    } catch (...) {
        // After an exception, error stays empty here, and the check below turns any error number
        // the handler holds into the run's text.
        m_ErrHandler.HandleError(currentErrorRecord());
    }
    // An error trapped below (whose routine then returned its empty result) fails the run too.
    if (error.empty() && m_ErrHandler.ErrorNumber() != 0)
        error = unexpectedErrorText();
    if (!error.empty())
        reportFailure(error);
    return error;
}

void Kestrova::applyArguments(const RunScenarioArgs& args) {
    if (args.ScenarioDb)
        put_ScenarioDatabase(*args.ScenarioDb);
    if (args.SourceDb)
        put_SourceDatabase(*args.SourceDb);
    if (args.OutputDb)
        put_OutputDatabase(*args.OutputDb);
    applyTableName(scenarioTbl_, args.ScenarioTbl, "USysZelmarScenarios");
    applyTableName(optionsTbl_, args.OptionsTbl, "USysZelmarOptions");
    applyTableName(fieldTbl_, args.FieldTbl, "USysZelmarFields");
    applyReplacement(sourceTableName_, args.SourceTableName);
    applyReplacement(outputTableName_, args.OutputTableName);
    applyReplacement(outputTableName2_, args.OutputTableName2);
    // The argument can only switch errors on; a false argument leaves an earlier true in place.
    if (args.ShowErrors)
        showErrors_ = true;
}

std::string Kestrova::runLoadedScenario(const RunScenarioArgs& args) {
    // Progress is on when either the argument or the ShowProgress property asks for it.
    run_.ProgressOn = args.ShowProgress || showProgress_;
    std::string error;
    // A query failure returns false with text. A failure taken by the handler returns false with
    // empty text, which runSteps then turns into text through the error number.
    if (!LoadScenario(args.ScenarioNo, error))
        return error;
    // A load that returned true but left an error number on the handler still fails the run.
    if (m_ErrHandler.ErrorNumber() != 0)
        return unexpectedErrorText();
    return RunOneScenario(*this);
}

// Dereferences scenarioDatabase_, so the scenario database must be set before this is called;
// runSteps checks that before loading.
bool Kestrova::LoadScenario(std::int32_t ScenarioNo, std::string& errorText) {
    const ScenarioTables tables{*scenarioDatabase_, scenarioTbl_,     optionsTbl_,      fieldTbl_,
                                sourceTableName_,   outputTableName_, outputTableName2_};
    return engine::LoadScenario(tables, ScenarioNo, errorText, m_ErrHandler, currentScenario_);
}

// Yields, for example, "Unexpected error number: 5\r\nError: <description>\r\nOperation:
// <operation>".
std::string Kestrova::unexpectedErrorText() const {
    return "Unexpected error number: " + std::to_string(m_ErrHandler.ErrorNumber()) + "\r\nError: " +
           m_ErrHandler.ErrorDescription() + "\r\nOperation: " + m_ErrHandler.CurrentOperation();
}

void Kestrova::reportFailure(const std::string& errorText) {
    // UI failures are swallowed, so they cannot replace the run's error or stop the message below.
    try {
        ui_->beep();
        ui_->resetPointer();
    } catch (...) {
    }
    if (showErrors_)
        ShowStatError("Scenario Failed\r\n\r\n" + errorText);
}

// The work database and record sets are released before the databases are let go. A failing
// KeepDatabases(false) is ignored, so closeDatabasesOfRun still runs.
void Kestrova::cleanUpRun() {
    run_.discardWorkDatabase();
    run_.closeRecordsets();
    try {
        KeepDatabases(false);
    } catch (...) {
    }
    closeDatabasesOfRun();
}

// Databases opened from the run's arguments belong to the run: closed when it ends.
void Kestrova::closeDatabasesOfRun() {
    // Only entries marked duringRun are closed and removed; databases opened outside a run stay
    // listed. An entry whose close fails is removed all the same.
    std::erase_if(openedByEngine_, [](OpenedDatabase& opened) {
        if (!opened.duringRun)
            return false;
        try {
            opened.database->close();
        } catch (...) {
        }
        return true;
    });
}

void Kestrova::raiseRunScenarioComplete(bool status, const std::string& error) {
    events_.raise([&](const KestrovaEvents& sink) {
        if (!sink.RunScenarioComplete)
            return;
        // Each sink gets fresh copies, so nothing one sink does to them reaches the next sink or
        // RunScenario's own result.
        bool fStatus = status;
        std::string strError = error;
        sink.RunScenarioComplete(fStatus, strError);
    });
}

}  // namespace engine
