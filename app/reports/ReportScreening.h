#pragma once
// The reports of the level-1 and statistics windows.
#include <string>

#include "app/reports/DisegnoStampa.h"
#include "app/reports/TestataReport.h"

// Landscape, size 8, under short column heads of its own in place of the grid's row 0. In the
// general view (`riassuntivoGenerale` 1) line 2 names no zone.
ReportStampa ReportLivello1(const TestataReport& testata, int riassuntivoGenerale, const std::string& codiceZonaVista,
                            const std::string& didascalia, const GrigliaTesti& superamenti);

// Portrait, size 10, every row and column of the grid.
ReportStampa ReportStatistiche(const TestataReport& testata, const std::string& codiceZonaVista,
                               const std::string& didascalia, const GrigliaTesti& statistiche);
