#pragma once
// The report of the point-contamination window: one point's contaminants or the summary of
// every zone and point, as the window shows them.
#include <string>

#include "app/reports/DisegnoStampa.h"
#include "app/reports/TestataReport.h"

// Portrait, size 8, the grid's columns but the last two (zone and point codes, hidden in the
// window). The zone and point rows of the summary print in bold, in either language.
ReportStampa ReportContaminazione(const TestataReport& testata, const std::string& codiceZonaVista,
                                  const std::string& didascalia, const GrigliaTesti& contaminanti);
