/*
 * Checks the system queries against the running machine and against sources that fail. The queries
 * cover the kernel name and numbering, physical memory, free disk space, the library folder, the
 * OS release name and a library file's version. Where a query takes its source as a parameter, a
 * stub that fails is passed in, and the test expects empty strings, zeros or -1.0 rather than an
 * exception. The os-release and library inputs are written into a temporary folder, so those cases
 * never read the machine's own files.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/system/SystemInfo.h"
#include "platform/system/TempFiles.h"
#include "support/TempFolder.h"

namespace {

namespace sys = platform::system;

// Stubs shaped like the uname and sysinfo calls, each returning -1 as those calls do on failure.
// Overloading by parameter type lets kernelInfo and memoryStatus each take the matching one.
int failingCall(struct utsname*) { return -1; }
int failingCall(struct sysinfo*) { return -1; }

TEST(SystemInfo, ThisMachineGivesSensibleFigures) {
    const sys::KernelInfo kernel = sys::kernelInfo();
    EXPECT_EQ(kernel.name, "Linux");
    EXPECT_GE(kernel.major, 2);
    // rfind at position 0 only matches a prefix, so release must begin with major, a dot, minor
    // and a dot; major 6 and minor 1 need a release starting "6.1.".
    EXPECT_EQ(kernel.release.rfind(std::to_string(kernel.major) + "." + std::to_string(kernel.minor) + ".", 0), 0u)
        << kernel.release;

    const sys::MemoryStatus memory = sys::memoryStatus();
    // 64u << 20 is 64 MiB in bytes, a floor rather than an exact figure.
    EXPECT_GT(memory.totalPhysical, 64u << 20);
    EXPECT_GT(memory.availablePhysical, 0u);
    EXPECT_LE(memory.availablePhysical, memory.totalPhysical);

    EXPECT_GT(sys::freeDiskBytes(sys::tempFolder()), 0.0);
    const std::string libraries = sys::systemLibraryFolder();
    EXPECT_TRUE(std::filesystem::exists(libraries + "/libc.so.6")) << libraries;
}

TEST(SystemInfo, MissingSourcesGiveTheFailureValues) {
    const sys::KernelInfo kernel = sys::kernelInfo(failingCall);
    EXPECT_EQ(kernel.name, "");
    EXPECT_EQ(kernel.release, "");
    // A single sum keeps the check short; the expectation is that the failed call leaves every
    // number at zero.
    EXPECT_EQ(kernel.major + kernel.minor + kernel.patch, 0);
    const sys::MemoryStatus memory = sys::memoryStatus(failingCall);
    EXPECT_EQ(memory.totalPhysical + memory.availablePhysical + memory.availablePageFile, 0u);
    EXPECT_EQ(sys::freeDiskBytes("/no/such/volume/here"), -1.0);
    // An empty path fails like a missing volume.
    EXPECT_EQ(sys::freeDiskBytes(""), -1.0);
    EXPECT_EQ(sys::osReleaseName("/no/such/os-release"), "");
    EXPECT_EQ(sys::fileVersion("/no/such/libx.so.1.2"), "");
}

TEST(SystemInfo, TheSystemNameComesFromOsRelease) {
    testsupport::TempFolder folder;
    struct Case { const char* text; const char* name; };
    // The first case expects PRETTY_NAME over NAME, and the second a single-quoted NAME with CRLF
    // endings. A file with neither key gives an empty name.
    for (const Case& c : {Case{"NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n",
                               "Debian GNU/Linux 12 (bookworm)"},
                          Case{"ID=alpine\r\nNAME='Alpine Linux'\r\n", "Alpine Linux"},
                          Case{"ID=none\n", ""}})
        EXPECT_EQ(sys::osReleaseName(folder.textFile("os-release", c.text)), c.name) << c.text;
}

TEST(SystemInfo, AFileVersionIsTheNumberingOfTheResolvedLibraryName) {
    testsupport::TempFolder folder;
    struct Case { const char* file; const char* link; const char* version; };
    for (const Case& c : {Case{"libsqlite3.so.0.8.6", "libsqlite3.so.0", "0.8.6.0"},
                          Case{"libQt6Widgets.so.6.4.2", "libQt6Widgets.so.6", "6.4.2.0"},
                          Case{"libbig.so.1.2.3.65535", "libbig.so.1", "1.2.3.65535"},
                          Case{"libc.so.6", "libc6-link", "6.0.0.0"},
                          Case{"libplain.so", "libplain-link", ""},
                          Case{"libodd.so.1.2rc", "libodd-link", ""},
                          Case{"readme.txt", "readme-link", ""}}) {
        folder.textFile(c.file, "");
        // The link's target is relative, so it resolves inside the same folder. Links like
        // "libc6-link" carry no numbering of their own, so a right answer shows the target was
        // read.
        std::filesystem::create_symlink(c.file, folder.file(c.link));
        EXPECT_EQ(sys::fileVersion(folder.file(c.link)), c.version) << c.file;
    }
}

}  // namespace
