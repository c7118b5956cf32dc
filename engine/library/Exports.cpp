// The four entry points of an in-process component server; the component layer
// resolves them by name, so they keep C linkage and default visibility. No exception
// leaves them: callers see status codes only.
#include <cstdint>

#include "engine/interface/KestrovaInterface.h"
#include "engine/library/KestrovaFactory.h"
#include "platform/component/ComError.h"
#include "platform/component/ComPtr.h"
#include "platform/component/ComponentRegistry.h"
#include "platform/component/ServerEntryPoints.h"
#include "platform/component/ServerLock.h"
#include "platform/system/Folders.h"

namespace {

namespace component = platform::component;
using component::ComponentRegistry;
using component::HResult;

// Counts the library's live objects and locks. It is per loaded library by nature:
// DllCanUnloadNow has no other place to ask.
component::ServerLock g_serverLock;

std::string thisLibrary() { return platform::system::modulePathOf(reinterpret_cast<const void*>(&thisLibrary)); }

}  // namespace

extern "C" {

__attribute__((visibility("default"))) HResult DllGetClassObject(const component::Guid* clsid,
                                                                  const component::Guid* iid, void** object) {
    if (!clsid || !iid || !object)
        return component::kPointer;
    *object = nullptr;
    if (*clsid != engine::kClsidKestrova)
        return component::kClassNotAvailable;
    try {
        auto factory = component::ComPtr<engine::KestrovaFactory>::adopt(new engine::KestrovaFactory(g_serverLock));
        factory->addRef();
        *object = factory->queryInterface(*iid);
        return *object ? component::kOk : component::kNoInterface;
    } catch (...) {
        return component::kFail;
    }
}

__attribute__((visibility("default"))) HResult DllCanUnloadNow() {
    return g_serverLock.canUnload() ? component::kOk : component::kFalse;
}

__attribute__((visibility("default"))) HResult DllRegisterServer() {
    try {
        const ComponentRegistry registry;
        const std::string library = thisLibrary();
        registry.write(ComponentRegistry::Section::Class, engine::kClsidKestrova, library);
        registry.write(ComponentRegistry::Section::Interface, engine::kIidKestrova, "_Kestrova");
        registry.write(ComponentRegistry::Section::Interface, engine::kIidKestrovaEvents, "__Kestrova");
        registry.write(ComponentRegistry::Section::TypeLibrary, engine::kLibidTabrine5, library);
        return component::kOk;
    } catch (...) {
        return component::kSelfRegClass;
    }
}

__attribute__((visibility("default"))) HResult DllUnregisterServer() {
    try {
        const ComponentRegistry registry;
        registry.remove(ComponentRegistry::Section::Class, engine::kClsidKestrova);
        registry.remove(ComponentRegistry::Section::Interface, engine::kIidKestrova);
        registry.remove(ComponentRegistry::Section::Interface, engine::kIidKestrovaEvents);
        registry.remove(ComponentRegistry::Section::TypeLibrary, engine::kLibidTabrine5);
        return component::kOk;
    } catch (...) {
        return component::kSelfRegClass;
    }
}

}  // extern "C"
