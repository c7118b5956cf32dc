// The program that loads the engine already holds Qt and its dependencies for its whole
// life, so unloading the engine never unloads them. Test programs may link no Qt: keep
// Qt Core resident the same way, or every unload of the engine would also unload (and
// leak the start-up allocations of) the libraries below it.
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

class ProgramLibraries : public ::testing::Environment {
public:
    void SetUp() override { ASSERT_NE(dlopen("libQt6Core.so.6", RTLD_NOW | RTLD_NODELETE), nullptr) << dlerror(); }
};

const ::testing::Environment* const kProgramLibraries = ::testing::AddGlobalTestEnvironment(new ProgramLibraries);

}  // namespace
