#pragma once
#include "platform/component/ComponentRuntime.h"
#include "support/Env.h"
#include "support/TempFolder.h"

namespace screeningtest {

// A component runtime that finds no engine: no registered class, no library beside the program.
struct SenzaMotore {
    testsupport::TempFolder cartella;
    platform::component::ComponentRuntime componenti{
        platform::component::ComponentRegistry(cartella.file("components.ini")), cartella.path()};
};

// A component runtime that finds the engine library built beside the program, with a registry of
// its own so that no registration of the user's is read.
struct ConMotore {
    testsupport::TempFolder impostazioni;
    platform::component::ComponentRuntime componenti{
        platform::component::ComponentRegistry(impostazioni.file("components.ini")), testsupport::binDir()};
};

}  // namespace screeningtest
