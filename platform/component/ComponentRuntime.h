#pragma once
#include <string>
#include <vector>

#include "platform/component/ComPtr.h"
#include "platform/component/ComponentRegistry.h"
#include "platform/component/Guid.h"

namespace platform::component {

// Creates objects by class identifier from the component libraries: the library the
// registry names for the class, else the given library beside the program. Libraries
// stay loaded until freeUnusedLibraries() finds that they answer they can be unloaded.
class ComponentRuntime {
public:
    explicit ComponentRuntime(ComponentRegistry registry = ComponentRegistry(), std::string programFolder = {});
    ~ComponentRuntime();
    ComponentRuntime(const ComponentRuntime&) = delete;
    ComponentRuntime& operator=(const ComponentRuntime&) = delete;

    // A new object of class clsid seen through interface iid (T is that interface's class).
    // Raises ComError when the library cannot be loaded or does not serve the class.
    template <typename T>
    ComPtr<T> create(const Guid& clsid, const Guid& iid, const std::string& fallbackLibrary) {
        return ComPtr<T>::adopt(static_cast<T*>(createInstance(clsid, iid, fallbackLibrary)));
    }
    void* createInstance(const Guid& clsid, const Guid& iid, const std::string& fallbackLibrary);

    // Unloads every library that says no object of it is alive.
    void freeUnusedLibraries();
    std::size_t loadedLibraryCount() const { return libraries_.size(); }

private:
    struct Library {
        std::string path;
        void* handle;
    };
    std::string libraryPathFor(const Guid& clsid, const std::string& fallbackLibrary) const;
    const Library& load(const std::string& path);

    ComponentRegistry registry_;
    std::string programFolder_;
    std::vector<Library> libraries_;
};

}  // namespace platform::component
