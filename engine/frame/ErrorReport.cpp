// The error report. Labels pad to a column of 20 characters; a rule is 64 "=". The machine
// section keeps the labels of the platform the report was designed on: on Linux the
// "Windows" lines tell the system's name, the kernel's version and the root volume, and the
// disk lines give the free space of the volume holding each folder (Linux names a volume by
// any path on it). The three run-time rows of [File Versions] name the C++ run time, SQLite
// and the Qt widgets the engine's dialog runs on.
#include "engine/frame/ErrorReport.h"

#include <cstdio>
#include <filesystem>
#include <string_view>

#include "engine/frame/CErr_Vexo.h"
#include "engine/frame/SystemServices.h"
#include "engine/frame/Version.h"
#include "platform/numbers/Format.h"
#include "platform/system/TextFile.h"

namespace engine {

namespace {

// The product name used in the title line, the Product Name row and the heading above App EXE.
constexpr const char* kProductTitle = "Kestrova";
// Every line ends in CR LF on every platform.
constexpr const char* kLineEnd = "\r\n";

// One row of [File Versions]: the label already padded, and a path starting with a slash that is
// appended to its folder.
struct Component {
    const char* label;
    const char* file;  // under the system folder, or the common-files folder for DAO
};

constexpr Component kComponents[] = {
    {"asycfilt.dll Ver  : ", "/asycfilt.dll"},
    {"comcat.dll Ver    : ", "/comcat.dll"},
    {"Comctl32.OCX Ver  : ", "/comctl32.ocx"},
    {"ctl3d32.dll Ver   : ", "/ctl3d32.dll"},
    {"DAO350.dll Ver    : ", "/Microsoft Shared/DAO/DAO350.dll"},
    {"glu32.dll Ver     : ", "/glu32.dll"},
    {"msjet35.dll Ver   : ", "/msjet35.dll"},
    {"msjter35.dll Ver  : ", "/msjter35.dll"},
    {"msmapi32.ocx Ver  : ", "/msmapi32.ocx"},
    {"libstdc++.so.6 Ver: ", "/libstdc++.so.6"},
    {"msvcrt40.dll Ver  : ", "/msvcrt40.dll"},
    {"oleaut32.dll Ver  : ", "/oleaut32.dll"},
    {"olepro32.dll Ver  : ", "/olepro32.dll"},
    {"Opengl32.dll Ver  : ", "/Opengl32.dll"},
    {"riched32.dll Ver  : ", "/riched32.dll"},
    {"richtx32.ocx Ver  : ", "/richtx32.ocx"},
    {"stdole2.tlb Ver   : ", "/stdole2.tlb"},
    {"tabctl32.ocx Ver  : ", "/tabctl32.ocx"},
    {"libsqlite3.so.0 Ver: ", "/libsqlite3.so.0"},
    {"libQt6Widgets.so.6 Ver: ", "/libQt6Widgets.so.6"},
};
// The index of the DAO350 row, the only row read from the common-files folder; reordering
// kComponents means updating it.
constexpr std::size_t kDaoRow = 4;

// Accumulates the report text line by line, adding the CR LF line end after each line.
class Lines {
public:
    // With no argument it writes a blank line.
    void add(std::string_view line = {}) {
        text_ += line;
        text_ += kLineEnd;
    }
    void add(std::string_view label, const std::string& value) {
        text_ += label;
        text_ += value;
        text_ += kLineEnd;
    }
    // Moves the text out, so call it once, at the end.
    std::string take() { return std::move(text_); }

private:
    std::string text_;
};

std::string rule() { return std::string(64, '='); }

// Whole numbers grouped in threes; 0 gives nothing, -1 gives "-1".
std::string grouped(double value, char separator) {
    return platform::numbers::formatPattern(value, "###,###,###,###,###", separator);
}

void addStack(Lines& lines, const CErr_Vexo& handler) {
    lines.add("Procedure Stack");
    lines.add("---------------");
    // Walks levels 0 through MaxItems() + 2 and skips empty slots; each name is indented two
    // spaces per level, so level 3 holding Run gives 03, then six spaces, then Run.
    for (int level = 0; level <= handler.MaxItems() + 2; ++level) {
        const std::string& name = handler.slot(level);
        if (name.empty())
            continue;
        char number[16];
        std::snprintf(number, sizeof number, "%02d", level);
        lines.add(number + std::string(static_cast<std::size_t>(2 * level), ' ') + name);
    }
}

void addSystem(Lines& lines, SystemReadouts& system, const std::string& appFolder) {
    // The machine's separator is fetched once and passed to every grouped number below.
    const char separator = system.decimalSeparator();
    const auto kernel = system.kernel();
    const auto memory = system.memory();
    // Kept in a local because it serves both the Windows Directory row and the free space of its
    // volume.
    const std::string windowsDirectory = system.WindowsDirectory();
    lines.add("[System Information]");
    lines.add("Windows Type      : ", system.systemName());
    lines.add("Windows Version   : ", std::to_string(kernel.major) + "." + std::to_string(kernel.minor));
    lines.add("Windows Build     : ", std::to_string(kernel.patch & 0x7FFF) + " " + kernel.release);
    lines.add("Windows Directory : ", windowsDirectory);
    lines.add("System Directory  : ", system.SystemDirectory());
    // Free space is asked for the volume holding each folder: the Windows directory and the
    // engine's folder.
    lines.add("Win Disk Space    : ", grouped(system.DiskFreeSpace(windowsDirectory), separator));
    lines.add("App Disk Space    : ", grouped(system.DiskFreeSpace(appFolder), separator));
    lines.add("Free Page File    : ", grouped(static_cast<double>(memory.availablePageFile), separator));
    lines.add("Total Physical Mem: ", grouped(static_cast<double>(memory.totalPhysical), separator));
    lines.add("Free Physical Mem : ", grouped(static_cast<double>(memory.availablePhysical), separator));
    lines.add("Display Colors    : ", grouped(system.DisplayColors(), separator));
    lines.add("DAO Version       : ", system.databaseVersion());
}

// The system and common-files folders are fetched once, before the loop, rather than once per row.
void addFileVersions(Lines& lines, SystemReadouts& system) {
    const std::string systemFolder = system.SystemDirectory();
    const std::string commonFiles = system.commonFilesFolder();
    lines.add("[File Versions]");
    for (std::size_t i = 0; i < std::size(kComponents); ++i) {
        // The DAO row becomes commonFiles + /Microsoft Shared/DAO/DAO350.dll; every other row is
        // the system folder plus its file.
        const std::string& folder = i == kDaoRow ? commonFiles : systemFolder;
        lines.add(kComponents[i].label, system.GetFileVersion(folder + kComponents[i].file));
    }
}

}  // namespace

std::string ComposeErrorReport(const CErr_Vexo& handler, SystemReadouts& system) {
    // For an engine file /opt/k/bin/engine.so, App EXE shows engine and App Path shows /opt/k/bin.
    const std::filesystem::path engineFile(system.engineFile());
    const std::string appFolder = engineFile.parent_path().string();
    Lines lines;
    lines.add(std::string(kProductTitle) + " ERROR INFORMATION");
    lines.add(rule());
    lines.add("Please provide a description of what you were doing");
    lines.add("when the error occurred: ");
    lines.add();
    lines.add();
    lines.add(rule());
    lines.add(rule());
    lines.add("Product Name      : ", kProductTitle);
    lines.add("Product Version   : ", std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
                                          std::to_string(kVersionRevision));
    lines.add("Date              : ", system.now());
    lines.add();
    lines.add(kProductTitle);
    lines.add("App EXE           : ", engineFile.stem().string());
    lines.add("App Path          : ", appFolder);
    lines.add("Workgroup Path    : ", system.workgroupPath());
    lines.add("Error String      : ", handler.ErrorDescription());
    lines.add("Error Number      : ", std::to_string(handler.ErrorNumber()));
    lines.add("Error Procedure   : ", handler.ErrorProcedure());
    lines.add();
    addStack(lines, handler);
    lines.add();
    // The scenario row and its blank line appear only for a nonzero scenario number.
    if (handler.ScenarioNumber() != 0) {
        lines.add("Scenario Number: ", std::to_string(handler.ScenarioNumber()));
        lines.add();
    }
    lines.add();
    lines.add();
    addSystem(lines, system, appFolder);
    lines.add();
    lines.add();
    addFileVersions(lines, system);
    // Current Operation comes last, after the file versions, and only when it is set.
    if (!handler.CurrentOperation().empty())
        lines.add("Current Operation: ", handler.CurrentOperation());
    return lines.take();
}

// Removing with an error_code means that neither a missing old report nor a failed removal throws.
std::string WriteErrorReport(const CErr_Vexo& handler, SystemReadouts& system, const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    std::string text = ComposeErrorReport(handler, system);
    // Only std::exception failures from the write are swallowed; anything else still reaches the
    // caller.
    try {
        // The file gets one CR LF more than the returned text.
        platform::system::writeTextFile(path, text + kLineEnd);
    } catch (const std::exception&) {
        // The handler goes on to show the error; the dialog still offers the text for mail.
    }
    return text;
}

}  // namespace engine
