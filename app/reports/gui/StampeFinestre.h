#pragma once
// The print buttons of the windows: each is one call here, which reads what the report needs
// from the window's controls and the program's state at the click and prints it on the frame.
#include <QString>
#include <string>

#include "app/reports/ReportRisultati.h"
#include "app/reports/TestataReport.h"
#include "app/common/gui/CasellaProgetto.h"
#include "app/reports/gui/CorniceStampa.h"

struct ContestoFinestra;
struct ProgramState;

namespace platform::print {
class Printers;
}

// The printers every print button uses: the system's, unless a test has put its own.
platform::print::Printers& StampantiProgramma();
// nullptr gives the system's back.
void UsaStampanti(platform::print::Printers* stampanti);

ContestoStampa ContestoStampaDi(const ContestoFinestra& contesto, QWidget* finestra);
// The site lines of the result reports: the project box's caption and the site code.
SitoStampa SitoStampaDi(const ContestoFinestra& contesto);
TestataReport TestataDi(const ContestoFinestra& contesto);

// DatiIniziali: Command12 (zones), Command13 (points), Command16 (general view).
bool StampaZone(const ContestoFinestra& contesto, QWidget* finestra, const QString& descrizioneArea,
                const QString& didascaliaFrame2, const platform::ui::GridView& grigliaZone);
bool StampaPunti(const ContestoFinestra& contesto, QWidget* finestra, const QString& didascaliaFramePunti,
                 const QString& descrizioneArea, const platform::ui::GridView& grigliaPunti);
bool StampaGenerale(const ContestoFinestra& contesto, QWidget* finestra, const platform::ui::GridView& grigliaRiass);
// ContNeiPunti: Command13.
bool StampaContaminazione(const ContestoFinestra& contesto, QWidget* finestra, const std::string& codiceZonaVista,
                          const QString& didascaliaFrame1, const platform::ui::GridView& grigliaContPunto);
// Livello1: Command13.
bool StampaLivello1(const ContestoFinestra& contesto, QWidget* finestra, int riassuntivoGenerale,
                    const std::string& codiceZonaVista, const QString& didascaliaFrameCont,
                    const platform::ui::GridView& grigliaContPunto);
// Statistiche: Command13.
bool StampaStatistiche(const ContestoFinestra& contesto, QWidget* finestra, const std::string& codiceZonaVista,
                       const QString& didascaliaFrameCont, const platform::ui::GridView& griglia);
