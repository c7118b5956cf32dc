/*
 * Builds the engine object, wires its error handler to the dialog and the report writer, keeps
 * track of the databases it opens itself, and serves the probability methods. Databases set as
 * paths are opened here and closed in the destructor; databases passed as objects are only shared.
 * The handler's before hook cancels handling while ShowErrors is off, and the after hook shows the
 * dialog.
 */
#include "engine/frame/Kestrova.h"

#include "engine/frame/ErrorReport.h"
#include "engine/frame/prob/Probability.h"
#include "engine/frame/ProcedureScope.h"
#include "engine/frame/SystemServices.h"
#include "platform/component/ComError.h"
#include "platform/db/Database.h"

namespace engine {

// The handler is built from *ui_, which works because ui_ is declared, and so initialised, before
// m_ErrHandler.
Kestrova::Kestrova(component::ServerLock& serverLock, std::unique_ptr<EngineUi> ui)
    : RefCounted(serverLock, {component::kIidUnknown, component::kIidDispatch, kIidKestrova}),
      ui_(std::move(ui)),
      m_ErrHandler(*ui_) {
    m_ErrHandler.BeforeHandlerCalled = [this](bool& cancel) { onBeforeHandlerCalled(cancel); };
    m_ErrHandler.AfterHandlerCalled = [this] { onAfterHandlerCalled(); };
    // Errors reach the user only through this class's own handlers.
    m_ErrHandler.setDisplayError(false);
    // A fresh MachineReadouts is made for each report, so the machine details are read when the
    // report is written.
    m_ErrHandler.WriteErrorReport = [this](const CErr_Vexo& handler, const std::string& path) {
        MachineReadouts system(*ui_);
        return engine::WriteErrorReport(handler, system, path);
    };
}

// Closes only what the engine opened itself; a database handed in stays open for its owner.
Kestrova::~Kestrova() {
    for (OpenedDatabase& opened : openedByEngine_) {
        // Each close is guarded, so one failure neither stops the others nor escapes the
        // destructor.
        try {
            opened.database->close();
        } catch (...) {
        }
    }
}

void* Kestrova::queryInterface(const component::Guid& iid) {
    // The run-record interface is answered here with its own addRef; every other id goes to
    // RefCounted.
    if (iid == kIidKestrovaRunRecord) {
        addRef();
        return static_cast<IKestrovaRunRecord*>(this);
    }
    return RefCounted::queryInterface(iid);
}

void Kestrova::putDatabase(Database& property, const component::Variant& value) {
    switch (value.type()) {
    case component::VarType::Text: {
        // A path opens a new database, which is recorded together with whether a run was in
        // progress, so the destructor closes it later.
        auto db = std::make_shared<platform::db::Database>(platform::db::Database::open(value.asText()));
        openedByEngine_.push_back({db, running_});
        property = std::move(db);
        return;
    }
    case component::VarType::Database:
        // A database object is shared as given and is not recorded, so the destructor leaves it
        // open.
        property = value.asDatabase();
        return;
    default:
        // Any other variant type fails, with its numeric type code in the message.
        throw component::ComError(kErrInvalidObjectType, "Invalid object type: " + std::to_string(value.typeCode()),
                                  "Kestrova");
    }
}

void Kestrova::KeepDatabases(bool save) {
    if (save) {
        // Saving overwrites any earlier snapshot.
        savedDatabases_ = std::array<Database, 3>{scenarioDatabase_, sourceDatabase_, outputDatabase_};
        return;
    }
    // Restoring without a saved snapshot does nothing; a snapshot is restored at most once,
    // because it is cleared first.
    if (!savedDatabases_)
        return;
    const std::array<Database, 3> saved = *savedDatabases_;
    savedDatabases_.reset();
    // Restoring goes through the public setters, the same path a caller would use.
    put_ScenarioDatabase(component::Variant(saved[0]));
    put_SourceDatabase(component::Variant(saved[1]));
    put_OutputDatabase(component::Variant(saved[2]));
}

void Kestrova::ShowStatError(const std::string& message) {
    // Any failure of the interface is swallowed, so showing a message never raises.
    try {
        ui_->beep();
        ui_->resetPointer();
        ui_->showCriticalMessage(message, "Plenora");
    } catch (...) {
    }
}

// Without ShowErrors the handler writes no report and shows nothing.
void Kestrova::onBeforeHandlerCalled(bool& cancel) const {
    if (!showErrors_)
        cancel = true;
}

void Kestrova::onAfterHandlerCalled() {
    ErrorDialogRequest request;
    request.AppName = "Kestrova";
    request.Readmefile = GetAppPath() + "readme.txt";
    request.ErrHelpContextID = 1;
    request.ErrHelpFileName = GetAppPath() + "Tabrine5.html";
    // ErrorFile is filled only when the handler's destination holds a path string.
    if (const auto* path = std::get_if<std::string>(&m_ErrHandler.destination()))
        request.ErrorFile = *path;
    request.ErrorString = m_ErrHandler.ErrorDescription();
    request.ErrorMsgString = m_ErrHandler.ErrorReport();
    // Closing the dialog with Close raises Action Cancelled by User from this hook.
    if (ui_->showErrorDialog(request))
        throw component::ComError(kErrActionCancelled, "Action Cancelled by User", "Kestrova");
}

void Kestrova::raiseStatStatus(std::string message) {
    // Sinks without a StatStatus callback are skipped.
    events_.raise([&](const KestrovaEvents& sink) {
        if (sink.StatStatus)
            sink.StatStatus(message);
    });
}

// Wrong arguments are shown only when errors are to be shown: without ShowErrors the
// engine never opens a message box. Probability beeps once more before its message.
double Kestrova::Probability(const std::string& strProbType, double dblTestValue, double dblDegreesOfFreedom1,
                             double dblDegreesOfFreedom2) {
    return guardedRoutine(m_ErrHandler, "Probability", 0.0, [&] {
        const auto answer = prob::Probability(strProbType, dblTestValue, dblDegreesOfFreedom1, dblDegreesOfFreedom2);
        // A message is shown only when ShowErrors is set; the value is returned either way.
        if (!answer.message.empty() && showErrors_) {
            ui_->beep();
            ShowStatError(answer.message);
        }
        return answer.value;
    });
}

double Kestrova::ProbInverse(const std::string& strProbType, double dblProbability, double dblDegreesOfFreedom1,
                             double dblDegreesOfFreedom2) {
    return guardedRoutine(m_ErrHandler, "ProbInverse", 0.0, [&] {
        const auto answer = prob::ProbInverse(strProbType, dblProbability, dblDegreesOfFreedom1, dblDegreesOfFreedom2);
        if (!answer.message.empty() && showErrors_)
            ShowStatError(answer.message);
        return answer.value;
    });
}

}  // namespace engine
