#pragma once
#include <cstdint>
#include <string>

struct sysinfo;
struct utsname;

namespace platform::system {

// What the machine tells about itself, for error reports. Each read-out asks the system
// afresh; a fact the system cannot give reads as the read-out's failure value (empty text,
// 0, or -1 for disk space), never as an error.

// The running kernel (uname): its name ("Linux"), the first three numbers of its release
// and the release as written ("6.1.0-18-amd64"). Empty texts and zeros when the call fails.
struct KernelInfo {
    std::string name;
    int major = 0;
    int minor = 0;
    int patch = 0;
    std::string release;
};
KernelInfo kernelInfo(int (*query)(struct utsname*) = nullptr);  // nullptr: uname(2)

// The distribution's name from its os-release file (PRETTY_NAME, else NAME, quotes
// removed); "" when the file is missing or names none.
std::string osReleaseName(const std::string& path = "/etc/os-release");

// Memory in bytes (sysinfo): physical memory and the free swap, which stands for the
// page file; all 0 when the call fails.
struct MemoryStatus {
    std::uint64_t totalPhysical = 0;
    std::uint64_t availablePhysical = 0;
    std::uint64_t availablePageFile = 0;
};
MemoryStatus memoryStatus(int (*query)(struct sysinfo*) = nullptr);  // nullptr: sysinfo(2)

// Free bytes available to the user on the volume that holds the path (statvfs);
// -1 when the volume cannot be queried (a missing path among others).
double freeDiskBytes(const std::string& path);

// The folder of the system's shared libraries (where the C library lies); "" when not found.
std::string systemLibraryFolder();

// The version a file carries in its name, as shared libraries do ("libsqlite3.so.0"
// resolves to "libsqlite3.so.0.8.6"): four numbers joined by ".", missing ones 0
// ("0.8.6.0"). "" for a missing file or a name without version numbers.
std::string fileVersion(const std::string& path);

}  // namespace platform::system
