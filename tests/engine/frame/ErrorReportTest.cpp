// The error report: its exact layout from fixed read-outs, the file it replaces, and the
// engine writing it only when errors are shown.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "RecordingUi.h"
#include "ScenarioFixture.h"
#include "engine/frame/CErr_Vexo.h"
#include "engine/frame/ErrorReport.h"
#include "engine/frame/Kestrova.h"
#include "engine/frame/ProcedureScope.h"
#include "engine/frame/SystemServices.h"
#include "platform/component/ComError.h"
#include "platform/component/ComPtr.h"
#include "platform/component/Variant.h"
#include "platform/system/TextFile.h"
#include "support/TempFolder.h"

namespace {

using engine::CErr_Vexo;
using engine::EngineError;
using platform::component::Variant;

// Fixed answers, and the paths the report asked about.
class FakeReadouts final : public engine::SystemReadouts {
public:
    // A fixed SystemReadouts and a redirected WriteErrorReport hook let the tests compare the
    // composed error report with a golden text byte for byte. Three nested guardedRoutine calls
    // fail in the innermost, which gives the handler a procedure stack and an error. The handler
    // then composes the report from its own state and the readouts, and writes it to its
    // destination. Other tests check this machine's readouts by pattern, colour counts, the app
    // path, and whether the engine object writes the report depending on ShowErrors. This map
    // gives free space by path, and a path not in it reads as -1.
    std::map<std::string, double> freeSpace{{"/", 52613349376.0}, {"/opt/corvanel/bin", 0.0}};
    // Versions are keyed by full path. Only these three have an answer, so every other file
    // version line ends empty.
    std::map<std::string, std::string> versions{
        {"/usr/lib/x86_64-linux-gnu/libstdc++.so.6", "6.0.30.0"},
        {"/usr/lib/x86_64-linux-gnu/libsqlite3.so.0", "0.8.6.0"},
        {"/usr/lib/x86_64-linux-gnu/libQt6Widgets.so.6", "6.4.2.0"}};
    // Records each path the report asks about, in order, so tests can count the lookups and check
    // how paths are built.
    std::vector<std::string> versionsAsked;
    // The decimal separator the report sees. With '.' large numbers are grouped with commas, and
    // with ',' they are grouped with dots.
    char separator = '.';

    std::string now() override { return "13/05/2024 14:03:22"; }
    // The report gives its App EXE as this file's name without extension, and its App Path as the
    // folder without a trailing slash.
    std::string engineFile() override { return "/opt/corvanel/bin/libTabrine5.so"; }
    std::string systemName() override { return "Debian GNU/Linux 12 (bookworm)"; }
    // The report prints the two numbers as the version, and the third number with the release text
    // as the build.
    platform::system::KernelInfo kernel() override { return {"Linux", 6, 1, 0, "6.1.0-18-amd64"}; }
    std::string WindowsDirectory() override { return "/"; }
    std::string SystemDirectory() override { return "/usr/lib/x86_64-linux-gnu"; }
    double DiskFreeSpace(const std::string& path) override {
        const auto it = freeSpace.find(path);
        return it == freeSpace.end() ? -1 : it->second;
    }
    platform::system::MemoryStatus memory() override { return {8589934592u, 3221225472u, 1073741824u}; }
    std::int32_t DisplayColors() override { return 16777216; }
    std::string workgroupPath() override { return {}; }
    std::string databaseVersion() override { return "3.40.1"; }
    // With an empty common files folder, the path asked for one shared file starts at the root, as
    // the first test checks.
    std::string commonFilesFolder() override { return {}; }
    std::string GetFileVersion(const std::string& path) override {
        versionsAsked.push_back(path);
        const auto it = versions.find(path);
        return it == versions.end() ? std::string() : it->second;
    }
    char decimalSeparator() override { return separator; }
};

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each test gets a handler that shows no dialog, writes to a temporary ERRORS.TXT and composes
// through the fake readouts.
struct Report : ::testing::Test {
    frametest::UiLog log;
    frametest::RecordingUi ui{log};
    CErr_Vexo handler{ui};
    FakeReadouts system;
    testsupport::TempFolder folder;
    std::string path = folder.file("ERRORS.TXT");

    void SetUp() override {
        handler.setDisplayError(false);
        handler.setDestination(Variant(path));
        // The hook receives the handler and the destination path. Routing it through the fake
        // readouts makes every report fixed.
        handler.WriteErrorReport = [this](const CErr_Vexo& h, const std::string& to) {
            return engine::WriteErrorReport(h, system, to);
        };
    }
    // A failure in the innermost of three nested routines.
    void failThreeDeep(const std::string& description = "Division by zero") {
        // Each level pushes its name onto the handler's procedure stack. The innermost throw with
        // kErrDivisionByZero becomes the report's error string, number and procedure.
        engine::guardedRoutine(handler, "Plenora_RunScenario", 0, [&] {
            return engine::guardedRoutine(handler, "RunOneScenario", 0, [&] {
                return engine::guardedRoutine(handler, "Zelmar_Describe", 0, [&]() -> int {
                    throw EngineError(engine::kErrDivisionByZero, description, 40);
                });
            });
        });
    }
};

// The layout as the error report's table gives it, line by line.
const char* const kGolden =
    "Kestrova ERROR INFORMATION\r\n"
    "================================================================\r\n"
    "Please provide a description of what you were doing\r\n"
    "when the error occurred: \r\n"
    "\r\n"
    "\r\n"
    "================================================================\r\n"
    "================================================================\r\n"
    "Product Name      : Kestrova\r\n"
    "Product Version   : 5.0.0\r\n"
    "Date              : 13/05/2024 14:03:22\r\n"
    "\r\n"
    "Kestrova\r\n"
    "App EXE           : libTabrine5\r\n"
    "App Path          : /opt/corvanel/bin\r\n"
    "Workgroup Path    : \r\n"
    "Error String      : Division by zero\r\n"
    "Error Number      : 11\r\n"
    "Error Procedure   : Zelmar_Describe\r\n"
    "\r\n"
    "Procedure Stack\r\n"
    "---------------\r\n"
    "01  Plenora_RunScenario\r\n"
    "02    RunOneScenario\r\n"
    "03      Zelmar_Describe\r\n"
    "\r\n"
    "Scenario Number: 7\r\n"
    "\r\n"
    "\r\n"
    "\r\n"
    "[System Information]\r\n"
    "Windows Type      : Debian GNU/Linux 12 (bookworm)\r\n"
    "Windows Version   : 6.1\r\n"
    "Windows Build     : 0 6.1.0-18-amd64\r\n"
    "Windows Directory : /\r\n"
    "System Directory  : /usr/lib/x86_64-linux-gnu\r\n"
    "Win Disk Space    : 52,613,349,376\r\n"
    "App Disk Space    : \r\n"
    "Free Page File    : 1,073,741,824\r\n"
    "Total Physical Mem: 8,589,934,592\r\n"
    "Free Physical Mem : 3,221,225,472\r\n"
    "Display Colors    : 16,777,216\r\n"
    "DAO Version       : 3.40.1\r\n"
    "\r\n"
    "\r\n"
    "[File Versions]\r\n"
    "asycfilt.dll Ver  : \r\n"
    "comcat.dll Ver    : \r\n"
    "Comctl32.OCX Ver  : \r\n"
    "ctl3d32.dll Ver   : \r\n"
    "DAO350.dll Ver    : \r\n"
    "glu32.dll Ver     : \r\n"
    "msjet35.dll Ver   : \r\n"
    "msjter35.dll Ver  : \r\n"
    "msmapi32.ocx Ver  : \r\n"
    "libstdc++.so.6 Ver: 6.0.30.0\r\n"
    "msvcrt40.dll Ver  : \r\n"
    "oleaut32.dll Ver  : \r\n"
    "olepro32.dll Ver  : \r\n"
    "Opengl32.dll Ver  : \r\n"
    "riched32.dll Ver  : \r\n"
    "richtx32.ocx Ver  : \r\n"
    "stdole2.tlb Ver   : \r\n"
    "tabctl32.ocx Ver  : \r\n"
    "libsqlite3.so.0 Ver: 0.8.6.0\r\n"
    "libQt6Widgets.so.6 Ver: 6.4.2.0\r\n";

TEST_F(Report, AFailureThreeRoutinesDeepInScenarioSevenGivesTheFixedLayout) {
    handler.setScenarioNumber(7);
    failThreeDeep();
    EXPECT_EQ(handler.ErrorReport(), kGolden);
    EXPECT_EQ(contents(path), std::string(kGolden) + "\r\n");
    // There are twenty file version lines, and each is asked for once, in the order of the block.
    EXPECT_EQ(system.versionsAsked.size(), 20u);
    EXPECT_EQ(system.versionsAsked[4], "/Microsoft Shared/DAO/DAO350.dll");
    EXPECT_EQ(system.versionsAsked[0], "/usr/lib/x86_64-linux-gnu/asycfilt.dll");
}

TEST_F(Report, WithoutScenarioThreeEmptyLinesLeadToTheSystemAndTheOperationEndsIt) {
    // A comma separator turns the grouping mark into a dot. Erasing "/" makes the Win Disk Space
    // lookup miss.
    system.separator = ',';
    system.freeSpace.erase("/");
    handler.setCurrentOperation("Sorting");
    failThreeDeep();
    const std::string& text = handler.ErrorReport();
    EXPECT_EQ(text.find("Scenario Number"), std::string::npos);
    // With no scenario number, its line and blank are dropped, which leaves three empty lines
    // before the system section.
    EXPECT_NE(text.find("03      Zelmar_Describe\r\n\r\n\r\n\r\n[System Information]\r\n"), std::string::npos);
    EXPECT_NE(text.find("Win Disk Space    : -1\r\n"), std::string::npos);
    EXPECT_NE(text.find("Total Physical Mem: 8.589.934.592\r\n"), std::string::npos);
    // A current operation adds a last line after the file versions. The golden has none because no
    // operation is set there.
    const std::string ending = "libQt6Widgets.so.6 Ver: 6.4.2.0\r\nCurrent Operation: Sorting\r\n";
    EXPECT_EQ(text.substr(text.size() - ending.size()), ending);
}

TEST_F(Report, EachReportReplacesTheFileInWindows1252) {
    failThreeDeep("first failure");
    // The description is given in UTF-8. The file stores it converted to Windows-1252, as the
    // comparison with toWindows1252 checks, while ErrorReport keeps the unconverted text.
    failThreeDeep("Field \xC2\xB5g not found");
    const std::string file = contents(path);
    EXPECT_EQ(file.find("first failure"), std::string::npos);
    EXPECT_NE(file.find("Error String      : Field \xB5g not found\r\n"), std::string::npos);
    EXPECT_EQ(file, platform::system::toWindows1252(handler.ErrorReport()) + "\r\n");
}

TEST_F(Report, AMissingFolderWritesNoFileButKeepsTheText) {
    int afterEvents = 0;
    handler.AfterHandlerCalled = [&] { ++afterEvents; };
    const std::string nowhere = folder.file("missing/ERRORS.TXT");
    handler.setDestination(Variant(nowhere));
    failThreeDeep();
    EXPECT_FALSE(std::filesystem::exists(nowhere));
    EXPECT_EQ(handler.ErrorReport().rfind("Kestrova ERROR INFORMATION\r\n", 0), 0u);
    EXPECT_EQ(afterEvents, 1);
}

TEST(SystemServices, ThisMachinesReadoutsFillTheReport) {
    frametest::UiLog log;
    frametest::RecordingUi ui{log};
    CErr_Vexo handler{ui};
    // These are real readouts with the UI passed in, so the lines are checked by pattern because
    // the values vary.
    engine::MachineReadouts machine(ui);
    const std::string text = engine::ComposeErrorReport(handler, machine);
    // Each pattern must fill a whole line between CR LF pairs. The Display Colors pattern allows
    // nothing after the label, and the database version must start with 3.
    for (const char* line : {"Windows Type      : \\S.*", "Windows Version   : [1-9][0-9]*\\.[0-9]+",
                             "System Directory  : /\\S+", "Win Disk Space    : [1-9][0-9,.]*",
                             "App Disk Space    : [1-9][0-9,.]*", "Total Physical Mem: [1-9][0-9,.]*",
                             "Free Physical Mem : [1-9][0-9,.]*", "DAO Version       : 3\\.[0-9.]+",
                             "libsqlite3\\.so\\.0 Ver: [0-9]+\\.[0-9]+\\.[0-9]+\\.[0-9]+",
                             "Display Colors    : ", "Date              : \\S.*"})
        EXPECT_TRUE(std::regex_search(text, std::regex(std::string("\r\n") + line + "\r\n"))) << line << "\n" << text;
}

TEST(SystemServices, DisplayColorsFromTheScreenDepth) {
    struct Case { int bits; std::int32_t colours; };
    // 8, 16 and 24 bits give two to that power, 32 gives -1, and 0 and 31 give 0.
    for (const Case& c : {Case{8, 256}, Case{16, 65536}, Case{24, 16777216}, Case{32, -1}, Case{0, 0}, Case{31, 0}})
        EXPECT_EQ(engine::DisplayColorsOfDepth(c.bits), c.colours) << c.bits;
}

TEST(SystemServices, TheAppPathIsTheFolderOfTheEngineWithItsSlash) {
    const std::string folder = engine::GetAppPath();
    EXPECT_EQ(folder.back(), '/');
    // Joining the folder with the engine file's name rebuilds the full engine path, so the folder
    // is exactly its parent plus a slash.
    EXPECT_EQ(folder + std::filesystem::path(engine::EngineFile()).filename().string(), engine::EngineFile());
}

// The engine object writes its report only when errors are shown.
struct EngineReport : ::testing::Test {
    frametest::UiLog ui;
    platform::component::ServerLock lock;
    testsupport::TempFolder folder;
    frametest::ScenarioFixture fixture{folder.file("project.mdb")};
    std::string path = folder.file("ERRORS.TXT");
    platform::component::ComPtr<engine::Kestrova> kestrova;

    void SetUp() override {
        kestrova = platform::component::ComPtr<engine::Kestrova>::adopt(
            new engine::Kestrova(lock, std::make_unique<frametest::RecordingUi>(ui)));
        kestrova->addRef();
        kestrova->errorHandler().setDestination(Variant(path));
        fixture.addScenario(5, {{"CI", platform::db::Value()}});  // fails through the error handler
        fixture.addField(5, "Conc", "X", 1);
    }
    // Scenario 5 always fails on its null CI value, so the result shows only how the failure is
    // reported.
    bool run(bool showErrors) {
        engine::RunScenarioArgs args;
        args.ScenarioNo = 5;
        args.ScenarioDb = Variant(fixture.path());
        args.ShowErrors = showErrors;
        return kestrova->RunScenario(args);
    }
};

TEST_F(EngineReport, WithoutShowErrorsNothingIsWrittenOrShown) {
    EXPECT_FALSE(run(false));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(ui.dialogs.empty());
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(EngineReport, WithShowErrorsTheDialogOffersTheReportThatWasWritten) {
    EXPECT_FALSE(run(true));
    ASSERT_EQ(ui.dialogs.size(), 1u);
    const std::string& report = ui.dialogs[0].ErrorMsgString;
    EXPECT_EQ(ui.dialogs[0].ErrorFile, path);
    EXPECT_EQ(contents(path), report + "\r\n");
    // The null value raises error 94, and the run records scenario 5 in the handler, so the report
    // carries both.
    EXPECT_NE(report.find("\r\nError Number      : 94\r\n"), std::string::npos);
    EXPECT_NE(report.find("\r\n01  Plenora_RunScenario\r\n"), std::string::npos);
    EXPECT_NE(report.find("\r\nScenario Number: 5\r\n"), std::string::npos);
}

TEST_F(EngineReport, ClosingTheDialogRaisesActionCancelledByUser) {
    ui.dialogCancels = true;
    try {
        // With dialogCancels set, the recording UI acts as if the dialog were closed, and the hook
        // turns that into a ComError.
        kestrova->errorHandler().AfterHandlerCalled();
        ADD_FAILURE() << "Close raised nothing";
    } catch (const platform::component::ComError& e) {
        EXPECT_EQ(e.code(), engine::kErrActionCancelled);
        EXPECT_EQ(e.description(), "Action Cancelled by User");
    }
    ui.dialogCancels = false;
    EXPECT_NO_THROW(kestrova->errorHandler().AfterHandlerCalled());
}

}  // namespace
