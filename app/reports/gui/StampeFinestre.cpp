/*
 * Connects each window's print button to its report builder. The report is built inside Preparato
 * from snapshots of the grid texts and from the program state, then StampaReport prints it. The
 * print context combines the window's dialogs, the program's printers and the language. Printers
 * come from StampantiProgramma: a function-local QtPrinters, unless a test has installed its own
 * through UsaStampanti. The file-level pointer it checks is shared by every print call in the
 * program.
 */
#include "app/reports/gui/StampeFinestre.h"

#include "app/common/ProgramState.h"
#include "app/common/gui/ContestoFinestra.h"
#include "app/reports/ReportContaminazione.h"
#include "app/reports/ReportDatiIniziali.h"
#include "app/reports/ReportScreening.h"
#include "app/store/ModelloProgetto.h"
#include "platform/print/Printers.h"
#include "platform/ui/GridView.h"

namespace {

// This pointer is not owned; the test must keep its object alive until it passes nullptr back.
platform::print::Printers* stampantiDiProva = nullptr;

std::string S(const QString& testo) { return testo.toStdString(); }

}  // namespace

platform::print::Printers& StampantiProgramma() {
    // The system printers are constructed on the first call, even while a test's printers are in
    // use.
    static platform::print::QtPrinters delSistema;
    return stampantiDiProva ? *stampantiDiProva : delSistema;
}

void UsaStampanti(platform::print::Printers* stampanti) { stampantiDiProva = stampanti; }

// `avanzamento` is left null, so Stampa shows its own progress dialog with Cancel.
ContestoStampa ContestoStampaDi(const ContestoFinestra& contesto, QWidget* finestra) {
    return ContestoStampa{contesto.dialogs, StampantiProgramma(), contesto.stato.Lingua, finestra};
}

// Both this function and TestataDi take the project box caption and modello.CodiceArea; TestataDi
// also adds Lingua.
SitoStampa SitoStampaDi(const ContestoFinestra& contesto) {
    return SitoStampa{CasellaProgetto(contesto.stato), contesto.modello.CodiceArea};
}

TestataReport TestataDi(const ContestoFinestra& contesto) {
    return TestataReport{CasellaProgetto(contesto.stato), contesto.stato.Lingua, contesto.modello.CodiceArea};
}

// The grid is read inside Preparato under the busy pointer, after the click and before the print
// question.
bool StampaZone(const ContestoFinestra& contesto, QWidget* finestra, const QString& descrizioneArea,
                const QString& didascaliaFrame2, const platform::ui::GridView& grigliaZone) {
    return StampaReport(ContestoStampaDi(contesto, finestra), Preparato([&] {
                            return ReportZone(CasellaProgetto(contesto.stato), S(descrizioneArea),
                                              S(didascaliaFrame2), TestiGriglia(grigliaZone));
                        }));
}

// This function takes the caption before the description, the reverse of StampaZone, and hands
// them to ReportPunti in that order.
bool StampaPunti(const ContestoFinestra& contesto, QWidget* finestra, const QString& didascaliaFramePunti,
                 const QString& descrizioneArea, const platform::ui::GridView& grigliaPunti) {
    return StampaReport(ContestoStampaDi(contesto, finestra), Preparato([&] {
                            return ReportPunti(CasellaProgetto(contesto.stato), S(didascaliaFramePunti),
                                               S(descrizioneArea), TestiGriglia(grigliaPunti));
                        }));
}

bool StampaGenerale(const ContestoFinestra& contesto, QWidget* finestra, const platform::ui::GridView& grigliaRiass) {
    return StampaReport(ContestoStampaDi(contesto, finestra), Preparato([&] {
                            // The general view passes the language on its own rather than a
                            // TestataReport.
                            return ReportGenerale(CasellaProgetto(contesto.stato), contesto.stato.Lingua,
                                                  TestiGriglia(grigliaRiass));
                        }));
}

bool StampaContaminazione(const ContestoFinestra& contesto, QWidget* finestra, const std::string& codiceZonaVista,
                          const QString& didascaliaFrame1, const platform::ui::GridView& grigliaContPunto) {
    return StampaReport(ContestoStampaDi(contesto, finestra), Preparato([&] {
                            return ReportContaminazione(TestataDi(contesto), codiceZonaVista, S(didascaliaFrame1),
                                                        TestiGriglia(grigliaContPunto));
                        }));
}

// `riassuntivoGenerale` is passed unchanged; per ReportLivello1, the value 1 selects the general
// view with no zone named.
bool StampaLivello1(const ContestoFinestra& contesto, QWidget* finestra, int riassuntivoGenerale,
                    const std::string& codiceZonaVista, const QString& didascaliaFrameCont,
                    const platform::ui::GridView& grigliaContPunto) {
    return StampaReport(ContestoStampaDi(contesto, finestra), Preparato([&] {
                            return ReportLivello1(TestataDi(contesto), riassuntivoGenerale, codiceZonaVista,
                                                  S(didascaliaFrameCont), TestiGriglia(grigliaContPunto));
                        }));
}

bool StampaStatistiche(const ContestoFinestra& contesto, QWidget* finestra, const std::string& codiceZonaVista,
                       const QString& didascaliaFrameCont, const platform::ui::GridView& griglia) {
    return StampaReport(ContestoStampaDi(contesto, finestra), Preparato([&] {
                            return ReportStatistiche(TestataDi(contesto), codiceZonaVista, S(didascaliaFrameCont),
                                                     TestiGriglia(griglia));
                        }));
}
