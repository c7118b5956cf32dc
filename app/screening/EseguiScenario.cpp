/*
 * Creates a fresh engine object, points it at the project file, and runs one scenario. It then
 * reads back the engine's error text and, when the engine exposes a run record, whether that run
 * met a busy answer.
 */
#include "app/screening/EseguiScenario.h"

#include "engine/interface/KestrovaInterface.h"
#include "engine/interface/KestrovaRunRecord.h"
#include "platform/component/Variant.h"

bool EseguiScenario(ProgramState& stato, platform::component::ComponentRuntime& componenti,
                    std::int32_t& ScenarioNo, std::string& ErrorInfo, bool& BloccoIncontrato) {
    // The outputs are reset first, so that a throw during creation or the run leaves no error text
    // or busy flag from an earlier scenario.
    ErrorInfo.clear();
    BloccoIncontrato = false;
    const auto motore =
        componenti.create<engine::IKestrova>(engine::kClsidKestrova, engine::kIidKestrova, engine::kTabrineLibraryFile);
    motore->put_ScenarioDatabase(platform::component::Variant(stato.PercorsoProgetto));
    engine::RunScenarioArgs argomenti;
    argomenti.ScenarioNo = ScenarioNo;
    const bool riuscito = motore->RunScenario(argomenti);
    ErrorInfo = motore->get_ErrorInfo();
    if (const auto registro = motore.as<engine::IKestrovaRunRecord>(engine::kIidKestrovaRunRecord))
        BloccoIncontrato = registro->lastRunMetBusy();
    return riuscito;
}
