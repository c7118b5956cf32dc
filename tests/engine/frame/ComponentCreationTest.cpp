// Registration and creation of Kestrova by class identifier, and unloading its library.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <filesystem>

#include "KestrovaLibrary.h"
#include "support/Env.h"
#include "engine/interface/KestrovaInterface.h"
#include "platform/component/ComError.h"
#include "platform/component/ServerEntryPoints.h"
#include "platform/system/IniFile.h"

namespace {

namespace component = platform::component;
using component::ComponentRegistry;

// The path is made canonical so it compares equal to the path that registration records (see
// libraryOf below).
std::string libraryPath() { return std::filesystem::canonical(testsupport::binDir() + "/libTabrine5.so").string(); }

// The library opened directly, for its entry points.
struct DirectLibrary {
    // RTLD_LOCAL keeps the library's symbols out of the global namespace. The handle is null if
    // loading fails, which the registration test checks before it uses it.
    void* handle = dlopen(libraryPath().c_str(), RTLD_NOW | RTLD_LOCAL);
    ~DirectLibrary() {
        if (handle)
            dlclose(handle);
    }
    // Casts the named symbol to the entry point type the caller asks for. The result is null if
    // the name is not exported.
    template <typename Fn>
    Fn entry(const char* name) const {
        return reinterpret_cast<Fn>(dlsym(handle, name));
    }
};

TEST(ComponentCreation, WithoutARegistryEntryTheLibraryBesideTheProgramServes) {
    frametest::KestrovaLibrary library;
    // No registry file exists, yet creation succeeds and loads exactly one library.
    ASSERT_FALSE(std::filesystem::exists(library.home().registryPath()));
    auto kestrova = library.create();
    ASSERT_TRUE(kestrova);
    EXPECT_EQ(library.runtime().loadedLibraryCount(), 1u);
    // Name lookup ignores case: "runscenario" finds the RunScenario id.
    EXPECT_EQ(kestrova->typeInfo().idOfName("runscenario"), engine::dispid::RunScenario);
    EXPECT_EQ(kestrova->typeInfo().idOfName("ScenarioDatabase"), 0x68030014);
}

TEST(ComponentCreation, ARegisteredLibraryIsTheOneLoaded) {
    frametest::KestrovaLibrary library;
    // Registering the class at a path that does not exist makes creation fail with
    // kLibraryNotLoaded. It does not fall back to the library beside the program.
    ComponentRegistry().write(ComponentRegistry::Section::Class, engine::kClsidKestrova, "/nonexistent/libTabrine5.so");
    try {
        library.create();
        ADD_FAILURE() << "created from an unregistered place";
    } catch (const component::ComError& e) {
        EXPECT_EQ(e.code(), component::kLibraryNotLoaded);
    }
}

TEST(ComponentCreation, RegistrationWritesAndRemovesTheRegistryEntries) {
    testsupport::ConfigHome home;
    DirectLibrary lib;
    ASSERT_NE(lib.handle, nullptr) << dlerror();
    const ComponentRegistry registry;
    // Registering writes the class, interface and type library entries. Unregistering removes
    // them, and the events interface entry is gone as well.
    ASSERT_EQ(lib.entry<component::DllRegisterServerFn>(component::kDllRegisterServer)(), component::kOk);
    EXPECT_EQ(registry.libraryOf(engine::kClsidKestrova), libraryPath());
    EXPECT_EQ(registry.read(ComponentRegistry::Section::Interface, engine::kIidKestrova), "_Kestrova");
    EXPECT_EQ(registry.read(ComponentRegistry::Section::TypeLibrary, engine::kLibidTabrine5), libraryPath());
    ASSERT_EQ(lib.entry<component::DllUnregisterServerFn>(component::kDllUnregisterServer)(), component::kOk);
    EXPECT_EQ(registry.libraryOf(engine::kClsidKestrova), std::nullopt);
    EXPECT_EQ(registry.read(ComponentRegistry::Section::Interface, engine::kIidKestrovaEvents), std::nullopt);
}

TEST(ComponentCreation, ARegisteredLibraryCreatesTheClass) {
    frametest::KestrovaLibrary library;
    DirectLibrary lib;
    // Registering the library's own path first still lets creation succeed.
    lib.entry<component::DllRegisterServerFn>(component::kDllRegisterServer)();
    EXPECT_TRUE(library.create());
}

TEST(ComponentCreation, TheLibraryServesOnlyItsOwnClass) {
    DirectLibrary lib;
    const auto getClassObject = lib.entry<component::DllGetClassObjectFn>(component::kDllGetClassObject);
    // The out pointer starts non-null so the test can show that a refused call clears it.
    void* object = reinterpret_cast<void*>(1);
    // The interface id is passed where a class id belongs, so no class object is given.
    EXPECT_EQ(getClassObject(&engine::kIidKestrova, &component::kIidClassFactory, &object),
              component::kClassNotAvailable);
    EXPECT_EQ(object, nullptr);
}

TEST(ComponentCreation, TheObjectAnswersOnlyForItsInterfaces) {
    frametest::KestrovaLibrary library;
    auto kestrova = library.create();
    EXPECT_TRUE(kestrova.as<component::Dispatch>(component::kIidDispatch));
    EXPECT_TRUE(kestrova.as<component::Unknown>(component::kIidUnknown));
    // The events interface is not one the object answers for, so the query fails.
    EXPECT_FALSE(kestrova.as<component::Unknown>(engine::kIidKestrovaEvents));
}

TEST(ComponentCreation, TheLibraryIsUnloadedOnlyOnceNoObjectLives) {
    frametest::KestrovaLibrary library;
    auto kestrova = library.create();
    // While an object is alive, freeing unused libraries keeps the library loaded. Only after
    // reset does the count drop to zero.
    library.runtime().freeUnusedLibraries();
    EXPECT_EQ(library.runtime().loadedLibraryCount(), 1u);
    kestrova.reset();
    library.runtime().freeUnusedLibraries();
    EXPECT_EQ(library.runtime().loadedLibraryCount(), 0u);
    EXPECT_TRUE(library.create());  // and loads again when asked
}

}  // namespace
