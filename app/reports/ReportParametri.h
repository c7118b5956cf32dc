#pragma once
// The reports of the parameter summary window and of the site-characteristics panels.
#include <string>
#include <vector>

#include "app/reports/CelleGriglia.h"
#include "app/reports/SchemaStampa.h"

// The views of the parameter summary window.
inline constexpr int kVistaChimicoFisica = 3;
inline constexpr int kVistaTossicologica = 4;

// The parameter summary: the project file's full path in line 1, the zone last picked and the
// view's title in line 2, size 8, landscape for the chemical-physical view (whose last column,
// hidden in the window, stays off the body rows) and portrait for the toxicological one. A long
// table goes on to further pages, each beginning with the head row again.
ReportStampa ReportRiepilogo(const std::string& percorsoProgetto, const std::string& codiceArea,
                             const std::string& zonaRiepilogo, int tipoVista, const std::string& titoloGriglia,
                             const CelleGriglia& parametri);

// A parameter panel of the site-characteristics window (human exposure or environmental):
// its title label and the site code in line 2, portrait, size 10.
ReportStampa ReportPannelloParametri(const TestataReport& testata, const std::string& titolo,
                                     const CelleGriglia& parametri);

// The soil and aquifer panel: the unsaturated-zone table under "ZONA INSATURA" where the frame
// puts a table, then "ZONA SATURA" and the saturated-zone table below wherever the first ended.
struct ReportTerreno {
    ReportStampa insatura;   // the header lines and the first table
    TabellaStampa satura;    // its head row and body stand relative to the end of the first
};
ReportTerreno ReportZoneTerreno(const TestataReport& testata, const std::string& titolo, const CelleGriglia& insatura,
                                const CelleGriglia& satura);

// The source-area panel: landscape, size 8, a head line of its own, every grid row as body
// (the grid has no head row) from 2500, and the legend of the nine sizes in the report's language.
struct ReportSorgenti {
    ReportStampa report;
    std::vector<std::string> legenda;
};
ReportSorgenti ReportZoneSorgenti(const TestataReport& testata, const std::string& titolo,
                                  const CelleGriglia& dimensioni);

// Where a section title and its table stand in the soil and aquifer report.
inline constexpr float kXTitoloSezione = 400;
inline constexpr float kYTitoloInsatura = 1400;
inline constexpr float kSopraTitoloSatura = 400;   // below where the first table ended
inline constexpr float kSopraTestaSatura = 300;    // below the line of the title
inline constexpr float kSopraCorpoSatura = 600;    // below the top of the head row
// The legend of the source-area report stands at this x, two empty lines below the table.
inline constexpr float kXLegenda = 400;
