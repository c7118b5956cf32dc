/*
 * Declares the engine's public class, which implements the published automation interface and the
 * run-record interface on one reference-counted object. Callers set databases, table names and
 * display flags as properties, then run a scenario or ask for probabilities, either directly or
 * late-bound through invoke. Engine routines reach the same object for the run state, the current
 * scenario, the error handler and status events.
 */
#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/frame/CErr_Vexo.h"
#include "engine/frame/CPlenoraScenario.h"
#include "engine/frame/EngineUi.h"
#include "engine/interface/KestrovaInterface.h"
#include "engine/interface/KestrovaRunRecord.h"
#include "engine/frame/RunState.h"
#include "platform/component/ConnectionPoint.h"
#include "platform/component/RefCounted.h"

namespace engine {

// The statistics engine's public class. Besides its published interface it is the
// context every analysis works through (its run state, current scenario and error
// handler); only engine code uses those members. It also answers the program's record of
// the last run (IKestrovaRunRecord).
class Kestrova final : public component::RefCounted<IKestrova>, public IKestrovaRunRecord {
public:
    // Takes ownership of the user interface; the error handler and every message box go through
    // it.
    Kestrova(component::ServerLock& serverLock, std::unique_ptr<EngineUi> ui);
    ~Kestrova() override;

    // One reference count and one identity for both interfaces.
    void* queryInterface(const component::Guid& iid) override;
    std::uint32_t addRef() override { return RefCounted::addRef(); }
    std::uint32_t release() override { return RefCounted::release(); }
    bool lastRunMetBusy() override { return lastRunMetBusy_; }

    // Database getters hand back the stored handle; the setters accept a path or a database object
    // through putDatabase.
    Database get_ScenarioDatabase() override { return scenarioDatabase_; }
    void put_ScenarioDatabase(const component::Variant& value) override { putDatabase(scenarioDatabase_, value); }
    Database get_SourceDatabase() override { return sourceDatabase_; }
    void put_SourceDatabase(const component::Variant& value) override { putDatabase(sourceDatabase_, value); }
    Database get_OutputDatabase() override { return outputDatabase_; }
    void put_OutputDatabase(const component::Variant& value) override { putDatabase(outputDatabase_, value); }
    // Table name setters store the text as given, with no check against any database.
    std::string get_ScenarioTbl() override { return scenarioTbl_; }
    void put_ScenarioTbl(const std::string& value) override { scenarioTbl_ = value; }
    std::string get_OptionsTbl() override { return optionsTbl_; }
    void put_OptionsTbl(const std::string& value) override { optionsTbl_ = value; }
    std::string get_FieldTbl() override { return fieldTbl_; }
    void put_FieldTbl(const std::string& value) override { fieldTbl_ = value; }
    std::string get_SourceTableName() override { return sourceTableName_; }
    void put_SourceTableName(const std::string& value) override { sourceTableName_ = value; }
    std::string get_OutputTableName() override { return outputTableName_; }
    void put_OutputTableName(const std::string& value) override { outputTableName_ = value; }
    std::string get_OutputTableName2() override { return outputTableName2_; }
    void put_OutputTableName2(const std::string& value) override { outputTableName2_ = value; }
    // ShowErrors also decides whether the error handler goes on and whether probability messages
    // are shown.
    bool get_ShowProgress() override { return showProgress_; }
    void put_ShowProgress(bool value) override { showProgress_ = value; }
    bool get_ShowErrors() override { return showErrors_; }
    void put_ShowErrors(bool value) override { showErrors_ = value; }
    double ProbInverse(const std::string& strProbType, double dblProbability, double dblDegreesOfFreedom1,
                       double dblDegreesOfFreedom2) override;
    double Probability(const std::string& strProbType, double dblTestValue, double dblDegreesOfFreedom1,
                       double dblDegreesOfFreedom2) override;
    bool RunScenario(const RunScenarioArgs& args) override;
    // ErrorInfo has a getter only on this interface.
    std::string get_ErrorInfo() override { return errorInfo_; }
    // Event sinks are added, and later removed, by the cookie that advise returns.
    std::uint32_t advise(KestrovaEvents events) override { return events_.advise(std::move(events)); }
    void unadvise(std::uint32_t cookie) override { events_.unadvise(cookie); }

    const component::TypeInfo& typeInfo() const override;
    // The late-bound entry point, which dispatches by id and member kind to the same members.
    component::Variant invoke(component::DispId id, component::MemberKind kind,
                              std::vector<component::Variant>& args) override;

    // For the engine's own routines.
    CErr_Vexo& errorHandler() { return m_ErrHandler; }
    RunState& run() { return run_; }
    // Null when no scenario is loaded.
    const CPlenoraScenario* CurrentScenario() const { return currentScenario_.get(); }
    void raiseStatStatus(std::string message);

private:
    // A database the engine opened from a path, and whether a run was in progress when it was
    // opened.
    struct OpenedDatabase {
        Database database;
        bool duringRun;
    };

    void putDatabase(Database& property, const component::Variant& value);
    Database* databaseProperty(component::DispId id);
    std::string* textProperty(component::DispId id);
    bool* boolProperty(component::DispId id);
    component::Variant getProperty(component::DispId id);
    void putProperty(component::DispId id, const component::Variant& value);
    component::Variant callMethod(component::DispId id, std::vector<component::Variant>& args);
    void KeepDatabases(bool save);
    void ShowStatError(const std::string& message);
    void onBeforeHandlerCalled(bool& cancel) const;
    void onAfterHandlerCalled();

    std::string runSteps(const RunScenarioArgs& args);
    void applyArguments(const RunScenarioArgs& args);
    std::string runLoadedScenario(const RunScenarioArgs& args);
    bool LoadScenario(std::int32_t ScenarioNo, std::string& errorText);
    std::string unexpectedErrorText() const;
    void reportFailure(const std::string& errorText);
    void cleanUpRun();
    void closeDatabasesOfRun();
    void raiseRunScenarioComplete(bool status, const std::string& error);

    // Declared before m_ErrHandler, which is built from it, so this order must be kept.
    std::unique_ptr<EngineUi> ui_;
    CErr_Vexo m_ErrHandler;
    Database scenarioDatabase_;
    Database sourceDatabase_;
    Database outputDatabase_;
    // Only databases opened from a path land here; the destructor closes them all.
    std::vector<OpenedDatabase> openedByEngine_;
    // Copied into each OpenedDatabase when a path is opened.
    bool running_ = false;
    std::string scenarioTbl_, optionsTbl_, fieldTbl_;
    std::string sourceTableName_, outputTableName_, outputTableName2_;
    bool showProgress_ = false;
    // Off by default: a new object shows no errors until a caller sets it.
    bool showErrors_ = false;
    std::string errorInfo_;
    bool lastRunMetBusy_ = false;
    std::unique_ptr<CPlenoraScenario> currentScenario_;
    // Holds the scenario, source and output databases in that order; it is empty when nothing is
    // saved and after a restore.
    std::optional<std::array<Database, 3>> savedDatabases_;
    RunState run_;
    // The advised event sinks; StatStatus messages go to them.
    component::ConnectionPoint<KestrovaEvents> events_;
};

}  // namespace engine
