#pragma once
// A second interface of the engine's object, the program's own and not in the published type
// library: what the program needs to know of the last run that _Kestrova's ErrorInfo text does
// not tell. The object answers it by its identifier; an engine without it gives nothing.
#include "platform/component/Guid.h"
#include "platform/component/Unknown.h"

namespace engine {

inline constexpr platform::component::Guid kIidKestrovaRunRecord =
    platform::component::Guid::fromText("{EA9313F1-94F6-4334-9519-D173E7C9EB98}");

class IKestrovaRunRecord : public platform::component::Unknown {
public:
    // True when SQLite answered "busy" to any statement of the last RunScenario on any of its
    // connections: another program held the file at that moment, however briefly, even where the
    // run caught that failure and went on to fail for another reason.
    virtual bool lastRunMetBusy() = 0;
};

}  // namespace engine
