#pragma once
// The reports of the site data window: its zones, the points of the zone shown and the
// general view of the whole site.
#include <string>

#include "app/reports/DisegnoStampa.h"
#include "app/reports/TestataReport.h"

// The zones in portrait: code, internal code, description and land use. The grid's fifth
// column, the picture file that the window hides, is left out.
ReportStampa ReportZone(const std::string& casellaProgetto, const std::string& descrizioneArea,
                        const std::string& didascaliaZone, const GrigliaTesti& zone);

// The points of the zone shown in landscape, numbered 1, 2, 3 ... in the order of the grid in
// place of their sample numbers; the grid's last two columns, hidden in the window, are left out.
ReportStampa ReportPunti(const std::string& casellaProgetto, const std::string& didascaliaPunti,
                         const std::string& descrizioneArea, const GrigliaTesti& punti);

// The general view in landscape, in Arial 8 throughout.
ReportStampa ReportGenerale(const std::string& casellaProgetto, const std::string& lingua,
                            const GrigliaTesti& riassunto);
