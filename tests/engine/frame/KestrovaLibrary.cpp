/*
 * Creates the engine object through the component runtime from class and interface identifiers and
 * the library file. Builds a sink whose handlers log each event by name and keep
 * RunScenarioComplete's status and error.
 */
#include "KestrovaLibrary.h"

namespace frametest {

platform::component::ComPtr<engine::IKestrova> KestrovaLibrary::create() {
    return runtime_.create<engine::IKestrova>(engine::kClsidKestrova, engine::kIidKestrova,
                                              engine::kTabrineLibraryFile);
}

engine::KestrovaEvents EventLog::sink() {
    engine::KestrovaEvents e;
    e.StatStatus = [this](std::string& message) { events.push_back("StatStatus:" + message); };
    e.RunScenarioBegin = [this] { events.push_back("Begin"); };
    e.RunScenarioComplete = [this](bool& status, std::string& error) {
        events.push_back("Complete");
        completeStatus = status;
        completeError = error;
    };
    return e;
}

}  // namespace frametest
