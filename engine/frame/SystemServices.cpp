// The engine's operating-system services on Linux, over platform/system: the engine's own
// file, the machine's read-outs for the error report, and the display's colour count.
#include "engine/frame/SystemServices.h"

#include <ctime>
#include <filesystem>

#include "engine/frame/CProgramSettings.h"
#include "engine/frame/EngineUi.h"
#include "platform/db/Database.h"
#include "platform/numbers/Separator.h"
#include "platform/system/Folders.h"

namespace engine {

std::string EngineFile() { return platform::system::modulePathOf(reinterpret_cast<const void*>(&EngineFile)); }

std::string GetAppPath() {
    std::string folder = std::filesystem::path(EngineFile()).parent_path().string();
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

std::int32_t DisplayColorsOfDepth(int bitsPerPixel) {
    if (bitsPerPixel == 32)
        return -1;
    if (bitsPerPixel <= 0 || bitsPerPixel > 30)
        return 0;
    return std::int32_t{1} << bitsPerPixel;
}

std::string MachineReadouts::now() {
    const std::time_t clock = std::time(nullptr);
    std::tm local{};
    char text[128] = {};
    if (!localtime_r(&clock, &local) || std::strftime(text, sizeof text, "%x %X", &local) == 0)
        return {};
    return text;
}

std::string MachineReadouts::systemName() {
    std::string name = platform::system::osReleaseName();
    return name.empty() ? platform::system::kernelInfo().name : name;
}

std::int32_t MachineReadouts::DisplayColors() { return DisplayColorsOfDepth(ui_.screenDepth()); }

std::string MachineReadouts::databaseVersion() { return platform::db::engineVersion(); }

// Where the shared components of the installation lie, as the installer recorded it.
std::string MachineReadouts::commonFilesFolder() {
    CProgramSettings settings;
    settings.RegBase = "Microsoft";
    settings.Program = "Windows";
    settings.Section = "CurrentVersion";
    return settings.ReadEntry("CommonFilesDir", "");
}

char MachineReadouts::decimalSeparator() { return platform::numbers::decimalSeparator(); }

}  // namespace engine
