#pragma once
// The reports of the parameter summary window and of the site-characteristics panels.
#include <string>
#include <vector>

#include "app/reports/DisegnoStampa.h"
#include "app/reports/TestataReport.h"

namespace platform::print {
class ReportSurface;
}

// The views of the parameter summary window.
inline constexpr int kVistaChimicoFisica = 3;
inline constexpr int kVistaTossicologica = 4;

// The parameter summary: the project file's full path in line 1, the zone last picked and the
// view's title in line 2, size 8, landscape for the chemical-physical view (whose last column,
// hidden in the window, stays off the body rows) and portrait for the toxicological one. A long
// table goes on to further pages, each beginning with the head row again.
ReportStampa ReportRiepilogo(const std::string& percorsoProgetto, const std::string& codiceArea,
                             const std::string& zonaRiepilogo, int tipoVista, const std::string& titoloGriglia,
                             const GrigliaTesti& parametri);

// A parameter panel of the site-characteristics window (human exposure or environmental):
// its title label and the site code in line 2, portrait, size 10.
ReportStampa ReportPannelloParametri(const TestataReport& testata, const std::string& titolo,
                                     const GrigliaTesti& parametri);

// The soil and aquifer panel: the unsaturated-zone table under "ZONA INSATURA" where the frame
// puts a table, then "ZONA SATURA" and the saturated-zone table below wherever the first ended.
struct ReportTerreno {
    ReportStampa insatura;   // the header lines and the first table
    TabellaStampa satura;    // its head row and body stand relative to the end of the first
};
ReportTerreno ReportZoneTerreno(const TestataReport& testata, const std::string& titolo, const GrigliaTesti& insatura,
                                const GrigliaTesti& satura);

// The source-area panel: landscape, size 8, a head line of its own, every grid row as body
// (the grid has no head row) from 2500, and the legend of the nine sizes in the report's language.
struct ReportSorgenti {
    ReportStampa report;
    std::vector<std::string> legenda;
};
ReportSorgenti ReportZoneSorgenti(const TestataReport& testata, const std::string& titolo,
                                  const GrigliaTesti& dimensioni);

// The two reports that add to the frame's single table.
void DisegnaReportTerreno(platform::print::ReportSurface& carta, const ReportTerreno& report);
void DisegnaReportSorgenti(platform::print::ReportSurface& carta, const ReportSorgenti& report);

