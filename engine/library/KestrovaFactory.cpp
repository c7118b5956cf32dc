/*
 * Creates Kestrova objects for the component layer. createInstance gives each new object its own
 * QtEngineUi and the library's shared ServerLock, and answers the interface the caller asked for.
 * lockServer lets a caller hold that same lock, so DllCanUnloadNow keeps the library loaded.
 */
#include "engine/library/KestrovaFactory.h"

#include <memory>

#include "engine/frame/Kestrova.h"
#include "engine/library/QtEngineUi.h"
#include "platform/component/ComError.h"
#include "platform/component/ComPtr.h"

namespace engine {

namespace component = platform::component;

KestrovaFactory::KestrovaFactory(component::ServerLock& lock)
    : RefCounted(lock, {component::kIidUnknown, component::kIidClassFactory}), lock_(lock) {}

void* KestrovaFactory::createInstance(const component::Guid& iid) {
    auto object = component::ComPtr<Kestrova>::adopt(new Kestrova(lock_, std::make_unique<QtEngineUi>()));
    object->addRef();
    void* answer = object->queryInterface(iid);
    // A missing interface reaches the caller as a ComError carrying kNoInterface and the requested
    // identifier's text.
    if (!answer)
        throw component::ComError(component::kNoInterface, "Kestrova does not implement " + iid.toString(), "Kestrova");
    return answer;
}

// Forwards to the shared ServerLock, so a lock held here counts against DllCanUnloadNow just as a
// live object does.
void KestrovaFactory::lockServer(bool lock) {
    if (lock)
        lock_.lock();
    else
        lock_.unlock();
}

}  // namespace engine
