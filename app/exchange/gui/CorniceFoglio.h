#pragma once
// The spreadsheet export buttons: each gathers its window's grid texts and captions, fills
// the sheet of its export (app/exchange/FogliEsportati) and shows the workbook: written to the
// temporary folder, opened with the desktop's spreadsheet program, its place told; a
// workbook that cannot be written is reported. One call per button.
#include <QString>
#include <array>
#include <functional>
#include <string>

#include "app/common/gui/ContestoFinestra.h"
#include "app/exchange/EsportazioniFoglio.h"
#include "app/exchange/FogliEsportati.h"
#include "platform/sheet/SheetModel.h"
#include "platform/system/Progress.h"

class QWidget;

namespace platform::ui {
class DesktopOpener;
class Dialogs;
class GridView;
}  // namespace platform::ui

// The grid's texts and row marks, read at this moment; `avanzamento` is told of every row read.
GrigliaFoglio GrigliaDa(const platform::ui::GridView& griglia, platform::system::Progress* avanzamento = nullptr);

// The header of the exports that name the site record: the main window's project box (the
// open project's file name in capitals), the site's code, description and owner, and A5's
// caption. The data-entry window puts its site boxes' texts in place of the record's.
IntestazioneFoglio IntestazioneFinestra(const ContestoFinestra& contesto, const QString& didascalia = {});

// What preparing a sheet tells: reading the window's grids, then filling the sheet.
struct AvanzamentoFoglio {
    platform::system::Progress& lettura;
    platform::system::Progress& costruzione;
};

// The sheet of a standard export of `griglia`, read at this moment.
platform::sheet::SheetModel FoglioDaGriglia(EsportazioneFoglio esportazione, const platform::ui::GridView& griglia,
                                            const IntestazioneFoglio& intestazione, const std::string& lingua);
platform::sheet::SheetModel FoglioDaGriglia(EsportazioneFoglio esportazione, const platform::ui::GridView& griglia,
                                            const IntestazioneFoglio& intestazione, const std::string& lingua,
                                            const AvanzamentoFoglio& avanzamento);

struct ContestoFoglio {
    platform::ui::Dialogs& dialogs;
    platform::ui::DesktopOpener& apritore;
    std::string lingua;              // "IT" Italian, anything else English
    char separatore = '.';           // the program's decimal separator
    QWidget* finestra = nullptr;     // parent of the message boxes
    // Told of the whole export, from building the sheet to the closed file; none: a progress
    // dialog that shows once the export passes half a second.
    platform::system::Progress* avanzamento = nullptr;
};

// The window's dialogs, language and separator; its opener, or the desktop's own.
ContestoFoglio ContestoFoglioDi(const ContestoFinestra& contesto, QWidget* finestra);

// Fills the sheet with `prepara`, writes the workbook to the temporary folder, opens it with
// the desktop's spreadsheet program and says where it is; a workbook that cannot be written is
// reported. The busy pointer shows until the closing message. One progress runs from the click
// to the closed file: `prepara` tells its reading and its filling, the writer the cells and
// closing the file; the sheet is freed before the spreadsheet program starts. True when it
// was written.
bool MostraFoglio(const std::function<platform::sheet::SheetModel(const AvanzamentoFoglio&)>& prepara,
                  const ContestoFoglio& contesto);

// A standard export's button with the header it was given.
bool EsportaFoglio(EsportazioneFoglio esportazione, const platform::ui::GridView& griglia,
                   const IntestazioneFoglio& intestazione, const ContestoFoglio& contesto);

// A standard export's button that names the site record: statistics, exposure and
// environmental parameters, carcinogenic risks, hazard indices, groundwater hazard indices,
// residual concentrations. `didascalia` is the caption A5 shows.
bool EsportaFoglio(EsportazioneFoglio esportazione, const platform::ui::GridView& griglia, const QString& didascalia,
                   const ContestoFinestra& contesto, QWidget* finestra);

// The level-1 (`Command2`) and contamination (`Command1`) sheets of the view shown.
bool EsportaFoglioContaminanti(FoglioContaminanti quale, const platform::ui::GridView& griglia,
                               const VistaContaminanti& vista, const ContestoFinestra& contesto, QWidget* finestra);

// The soil and aquifer sheet (`Percorsi.Command31`): `titolo` is `Tit1`'s caption.
bool EsportaTerrenoAcquifero(const platform::ui::GridView& insatura, const platform::ui::GridView& satura,
                             const QString& titolo, const ContestoFinestra& contesto, QWidget* finestra);

// The source-area sheet (`Percorsi.Command32`): `titolo` is `Tit3`'s caption, `simboli` the
// captions of the column labels Label16, Label23, Label24, Label17, Label18, Label19, Label25,
// Label20, Label21, in this order.
bool EsportaZoneSorgenti(const platform::ui::GridView& sorgenti, const std::array<QString, 9>& simboli,
                         const QString& titolo, const ContestoFinestra& contesto, QWidget* finestra);

// The parameter summary sheet (`Riepilogo.Command1`): A1 names `stato.ZonaRiepilogo` and
// `titoloGriglia`, the caption of `TitoloGriglia`.
bool EsportaRiepilogoParametri(const platform::ui::GridView& griglia, const QString& titoloGriglia,
                               const ContestoFinestra& contesto, QWidget* finestra);

// The hydrocarbon risk sheet (`RischiIdrocarburi.Command2`): `leggere` is `Griglia2`,
// `pesanti` `Griglia`, `titolo` the caption of `Titolo1`, with the options selected.
bool EsportaRischiIdrocarburi(const platform::ui::GridView& leggere, const platform::ui::GridView& pesanti,
                              PercorsoIdrocarburi percorso, RecettoreIdrocarburi recettore, const QString& titolo,
                              const ContestoFinestra& contesto, QWidget* finestra);
