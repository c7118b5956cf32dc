#pragma once
// The printer report frame: the confirmation, the header lines centred in Arial bold 12 (a
// line wider than the page starts at the left margin), the table's head block in bold and
// its body, each cell at its column's position, a new page with the head block repeated
// when the body reaches the foot of the page, and the end of the document. Without a
// printer the user picks a PDF file to print to; a print that fails is told, never dropped.
#include <functional>
#include <string>
#include <vector>

#include "app/reports/SchemaStampa.h"

class QWidget;

namespace platform::print {
class Printers;
class ReportSurface;
}  // namespace platform::print

namespace platform::ui {
class Dialogs;
class GridView;
}  // namespace platform::ui

// The grid's row 0 as the head block and rows 1 to Rows - 1 as the body, the columns
// 0 to x.size() - 1 of each, read at this moment.
TabellaStampa TabellaDaGriglia(const platform::ui::GridView& griglia, std::vector<int> x, float dimensione);

// Orientation, header font and the header lines at 400, 800, 1200.
void StampaIntestazione(platform::print::ReportSurface& carta, int orientamento,
                        const std::vector<std::string>& righe);
// The table font, the head block, the body and its page breaks.
void StampaTabella(platform::print::ReportSurface& carta, const TabellaStampa& tabella);
// Header and table; the document is ended by Stampa.
void DisegnaReport(platform::print::ReportSurface& carta, const ReportStampa& report);

struct ContestoStampa {
    platform::ui::Dialogs& dialogs;
    platform::print::Printers& stampanti;
    std::string lingua;              // `Lingua`: Italian when "IT" in capitals
    QWidget* finestra = nullptr;     // parent of the message boxes
};

// A print button: asks for confirmation, then prints with `disegna` on the default printer
// or, where there is none, on a PDF file the user picks, and ends the document. True when
// the report was printed; a failure has then been told to the user.
bool Stampa(const ContestoStampa& contesto, const std::function<void(platform::print::ReportSurface&)>& disegna);
bool StampaReport(const ContestoStampa& contesto, const ReportStampa& report);
