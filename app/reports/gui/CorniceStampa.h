#pragma once
// The printer report frame around its drawing (DisegnoStampa): the confirmation, the
// printer, and the end of the document. Without a printer the user picks a PDF file to
// print to; a print that fails is told, never dropped.
#include <functional>
#include <string>
#include <vector>

#include "app/reports/DisegnoStampa.h"
#include "platform/ui/WaitCursor.h"

class QWidget;

namespace platform::print {
class Printers;
class ReportSurface;
}  // namespace platform::print

namespace platform::system {
class Progress;
}  // namespace platform::system

namespace platform::ui {
class Dialogs;
class GridView;
}  // namespace platform::ui

// The texts of every cell of the grid, read at this moment.
GrigliaTesti TestiGriglia(const platform::ui::GridView& griglia);
// The grid's row 0 as the head block and rows 1 to Rows - 1 as the body, the columns
// 0 to x.size() - 1 of each, read at this moment.
TabellaStampa TabellaDaGriglia(const platform::ui::GridView& griglia, std::vector<int> x, float dimensione);

struct ContestoStampa {
    platform::ui::Dialogs& dialogs;
    platform::print::Printers& stampanti;
    std::string lingua;              // `Lingua`: Italian when "IT" in capitals
    QWidget* finestra = nullptr;     // parent of the message boxes
    // Told of every page; none: a progress dialog with Cancel that shows once the print runs long.
    platform::system::Progress* avanzamento = nullptr;
};

// A print button: asks for confirmation, then prints with `disegna` on the default printer
// or, where there is none, on a PDF file the user picks, and ends the document. True when
// the report was printed; a failure has then been told to the user. A print cancelled in its
// progress dialog is dropped whole: nothing reaches the printer, a PDF file of that name is left
// as it was, and nothing is told.
bool Stampa(const ContestoStampa& contesto, const std::function<void(platform::print::ReportSurface&)>& disegna);
bool StampaReport(const ContestoStampa& contesto, const ReportStampa& report);

// What `costruisci` makes of a window before the print question, made under the busy pointer:
// reading a large grid takes a moment after the click. The pointer is back before the question.
template <typename Costruzione>
auto Preparato(Costruzione&& costruisci) {
    const platform::ui::WaitCursor attesa;
    return costruisci();
}
