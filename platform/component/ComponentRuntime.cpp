/*
 * Loads component libraries with dlopen and keeps one record per path, so each library is opened
 * once. createInstance resolves the path, loads the library, asks its exported entry point for a
 * class factory, and lets that factory make the object. freeUnusedLibraries closes the libraries
 * that report they can be unloaded, and the destructor runs it.
 */
#include "platform/component/ComponentRuntime.h"

#include <dlfcn.h>

#include "platform/component/ClassFactory.h"
#include "platform/component/ComError.h"
#include "platform/component/ServerEntryPoints.h"
#include "platform/system/Folders.h"

namespace platform::component {

namespace {

template <typename Fn>
Fn entryPoint(void* handle, const char* name) {
    return reinterpret_cast<Fn>(dlsym(handle, name));
}

}  // namespace

ComponentRuntime::ComponentRuntime(ComponentRegistry registry, std::string programFolder)
    : registry_(std::move(registry)),
      programFolder_(programFolder.empty() ? system::programFolder() : std::move(programFolder)) {}

ComponentRuntime::~ComponentRuntime() { freeUnusedLibraries(); }

std::string ComponentRuntime::libraryPathFor(const Guid& clsid, const std::string& fallbackLibrary) const {
    if (auto registered = registry_.libraryOf(clsid))
        return *registered;
    return programFolder_ + "/" + fallbackLibrary;
}

const ComponentRuntime::Library& ComponentRuntime::load(const std::string& path) {
    // Paths are matched on their exact text, so two spellings of one file give two records.
    for (const Library& lib : libraries_)
        if (lib.path == path)
            return lib;
    // RTLD_NOW resolves every symbol at once, so a library with unresolved symbols fails here
    // rather than at a later call; RTLD_LOCAL keeps its symbols out of lookups made for later
    // libraries.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        throw ComError(kLibraryNotLoaded, "Cannot load the component library " + path + ": " + (why ? why : ""));
    }
    return libraries_.emplace_back(Library{path, handle});
}

void* ComponentRuntime::createInstance(const Guid& clsid, const Guid& iid, const std::string& fallbackLibrary) {
    const Library& lib = load(libraryPathFor(clsid, fallbackLibrary));
    const auto getClassObject = entryPoint<DllGetClassObjectFn>(lib.handle, kDllGetClassObject);
    if (!getClassObject)
        throw ComError(kClassNotAvailable, lib.path + " is not a component library");
    void* object = nullptr;
    const HResult hr = getClassObject(&clsid, &kIidClassFactory, &object);
    // A success that returns no object still counts as failure and is reported as class not
    // available.
    if (failed(hr) || !object)
        throw ComError(failed(hr) ? hr : kClassNotAvailable, "Class " + clsid.toString() + " is not available");
    // The factory is adopted so its reference is released when this call returns or when its
    // createInstance throws.
    auto factory = ComPtr<ClassFactory>::adopt(static_cast<ClassFactory*>(object));
    return factory->createInstance(iid);
}

void ComponentRuntime::freeUnusedLibraries() {
    std::erase_if(libraries_, [](const Library& lib) {
        const auto canUnloadNow = entryPoint<DllCanUnloadNowFn>(lib.handle, kDllCanUnloadNow);
        // A library without the entry point, or one that answers anything but kOk, stays loaded.
        if (!canUnloadNow || canUnloadNow() != kOk)
            return false;
        dlclose(lib.handle);
        return true;
    });
}

}  // namespace platform::component
