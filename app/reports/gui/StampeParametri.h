#pragma once
// The print buttons of the site-characteristics window `Percorsi` and of the parameter
// summary window `Riepilogo`, one call each.
#include <QString>

#include "app/reports/ReportParametri.h"

struct ContestoFinestra;
class QWidget;

namespace platform::ui {
class GridView;
}

// Percorsi: Command26 (Tit0, GrigliaParametri) and Command29 (Tit2, GrigliaEdi).
bool StampaPannelloParametri(const ContestoFinestra& contesto, QWidget* finestra, const QString& titolo,
                             const platform::ui::GridView& griglia);
// Percorsi: Command30 (Tit1, GrigliaInsat, GrigliaSat).
bool StampaZoneTerreno(const ContestoFinestra& contesto, QWidget* finestra, const QString& titolo,
                       const platform::ui::GridView& grigliaInsat, const platform::ui::GridView& grigliaSat);
// Percorsi: Command33 (Tit3, G1).
bool StampaZoneSorgenti(const ContestoFinestra& contesto, QWidget* finestra, const QString& titolo,
                        const platform::ui::GridView& g1);
// Riepilogo: Stampa (TipoVista, TitoloGriglia, Griglia).
bool StampaRiepilogo(const ContestoFinestra& contesto, QWidget* finestra, int tipoVista, const QString& titoloGriglia,
                     const platform::ui::GridView& griglia);
