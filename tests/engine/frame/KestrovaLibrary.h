#pragma once
#include <string>
#include <vector>

#include "support/ConfigHome.h"
#include "engine/interface/KestrovaInterface.h"
#include "platform/component/ComPtr.h"
#include "platform/component/ComponentRuntime.h"

namespace frametest {

// Kestrova made the way the program makes it: by class identifier through the
// component runtime, from the built library beside the program (the registry of
// the test's own settings folder starts empty).
class KestrovaLibrary {
public:
    platform::component::ComPtr<engine::IKestrova> create();
    platform::component::ComponentRuntime& runtime() { return runtime_; }
    const testsupport::ConfigHome& home() const { return home_; }

private:
    testsupport::ConfigHome home_;
    platform::component::ComponentRuntime runtime_;
};

// The events of one object, in the order they came.
struct EventLog {
    std::vector<std::string> events;
    bool completeStatus = true;
    std::string completeError;

    engine::KestrovaEvents sink();
};

}  // namespace frametest
