#pragma once
// The spreadsheet export frame: the header block (A1 the project file, A3 the site, A5 the
// table's title, all red) and the grid copied cell by cell from sheet row 7, each cell in
// text format so it stays exactly as the grid shows it, the widths set from the grid's head
// row and every row below it left-aligned; then the workbook is shown. The standard exports
// differ only in the data of EsportazioniFoglio; the exports with layouts of their own
// use the pieces.
#include <string>

#include "app/exchange/EsportazioniFoglio.h"
#include "platform/sheet/SheetModel.h"

class QWidget;

namespace platform::ui {
class DesktopOpener;
class Dialogs;
class GridView;
}  // namespace platform::ui

// The first sheet row of the grid.
inline constexpr int kPrimaRigaGriglia = 7;

// A1, A3 and A5 with their red font; "@" first when `inFormatoTesto`.
void ScriviIntestazioneFoglio(platform::sheet::SheetModel& foglio, const IntestazioneFoglio& intestazione,
                              const std::string& titolo, bool inFormatoTesto);

// The whole sheet of a standard export of `griglia`, read at this moment.
platform::sheet::SheetModel FoglioDaGriglia(EsportazioneFoglio esportazione, const platform::ui::GridView& griglia,
                                            const IntestazioneFoglio& intestazione, const std::string& lingua);

struct ContestoFoglio {
    platform::ui::Dialogs& dialogs;
    platform::ui::DesktopOpener& apritore;
    std::string lingua;              // "IT" Italian, anything else English
    char separatore = '.';           // the program's decimal separator
    QWidget* finestra = nullptr;     // parent of the message boxes
};

// Writes the workbook to the temporary folder, opens it with the desktop's spreadsheet
// program and says where it is; a workbook that cannot be written is reported.
// True when it was written.
bool MostraFoglio(const platform::sheet::SheetModel& foglio, const ContestoFoglio& contesto);

// A standard export's button: the sheet of the grid, shown.
bool EsportaFoglio(EsportazioneFoglio esportazione, const platform::ui::GridView& griglia,
                   const IntestazioneFoglio& intestazione, const ContestoFoglio& contesto);
