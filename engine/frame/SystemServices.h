#pragma once
#include <cstdint>
#include <string>

#include "platform/system/SystemInfo.h"

namespace engine {

class EngineUi;

// The engine's own file: the library, or the program the engine is linked into.
std::string EngineFile();
// The folder of the engine's own file, ending in "/".
std::string GetAppPath();

// The number of colours of a screen of that many bits per pixel: 2 to that power, and -1
// for 32 bits, whose count does not fit; 0 without a screen or for a depth that fits nothing.
std::int32_t DisplayColorsOfDepth(int bitsPerPixel);

// What the error report reads of the machine and the engine's installation. MachineReadouts
// asks the system; tests answer with fixed values. A fact that is not available reads as its
// failure value: "" for texts, 0 for figures, -1 for disk space.
class SystemReadouts {
public:
    virtual ~SystemReadouts() = default;
    virtual std::string now() = 0;  // the date, then the time, as the user's locale writes them
    virtual std::string engineFile() = 0;
    virtual std::string systemName() = 0;                     // stands for the Windows type
    virtual platform::system::KernelInfo kernel() = 0;       // the version, build and additional text
    virtual std::string WindowsDirectory() = 0;               // the folder the system lies in
    virtual std::string SystemDirectory() = 0;                // the system's libraries
    virtual double DiskFreeSpace(const std::string& path) = 0;
    virtual platform::system::MemoryStatus memory() = 0;
    virtual std::int32_t DisplayColors() = 0;
    virtual std::string workgroupPath() = 0;                  // the database engine's SystemDB
    virtual std::string databaseVersion() = 0;                // the database engine's Version
    virtual std::string commonFilesFolder() = 0;
    virtual std::string GetFileVersion(const std::string& path) = 0;
    virtual char decimalSeparator() = 0;                      // the thousands mark is the other one
};

// The read-outs of this machine; the screen is asked through the engine's user interface.
class MachineReadouts final : public SystemReadouts {
public:
    explicit MachineReadouts(EngineUi& ui) : ui_(ui) {}
    std::string now() override;
    std::string engineFile() override { return EngineFile(); }
    std::string systemName() override;
    platform::system::KernelInfo kernel() override { return platform::system::kernelInfo(); }
    std::string WindowsDirectory() override { return "/"; }
    std::string SystemDirectory() override { return platform::system::systemLibraryFolder(); }
    double DiskFreeSpace(const std::string& path) override { return platform::system::freeDiskBytes(path); }
    platform::system::MemoryStatus memory() override { return platform::system::memoryStatus(); }
    std::int32_t DisplayColors() override;
    std::string workgroupPath() override { return {}; }  // SQLite keeps no workgroup file
    std::string databaseVersion() override;
    std::string commonFilesFolder() override;
    std::string GetFileVersion(const std::string& path) override { return platform::system::fileVersion(path); }
    char decimalSeparator() override;

private:
    EngineUi& ui_;
};

}  // namespace engine
