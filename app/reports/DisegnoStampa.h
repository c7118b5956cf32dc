#pragma once
// The printer report frame's drawing, with no window and no printer of its own: the header
// lines centred in Arial bold 12 (a line wider than the page starts at the left margin), the
// table's head block in bold and its body, each cell at its column's position, and a new
// page with the head block repeated when the body reaches the foot of the page. The print
// buttons run it through Stampa (reports/gui), which confirms, picks the printer and ends
// the document.
#include <string>
#include <vector>

#include "app/reports/SchemaStampa.h"

namespace platform::print {
class ReportSurface;
}

// A window's grid as the reports read it: the rows from row 0 (the head), each the texts
// of its cells from column 0.
using GrigliaTesti = std::vector<std::vector<std::string>>;

// Row 0 as the head block and rows 1 on as the body, the columns 0 to x.size() - 1 of each.
TabellaStampa TabellaDaTesti(const GrigliaTesti& griglia, std::vector<int> x, float dimensione);

// The number of columns of the grid: the longest row.
int ColonneDi(const GrigliaTesti& griglia);

// Orientation, header font and the header lines at 400, 800, 1200.
void StampaIntestazione(platform::print::ReportSurface& carta, int orientamento,
                        const std::vector<std::string>& righe);
// The table font, the head block, the body and its page breaks.
void StampaTabella(platform::print::ReportSurface& carta, const TabellaStampa& tabella);
// Header and table; the document is ended by Stampa.
void DisegnaReport(platform::print::ReportSurface& carta, const ReportStampa& report);

// Where the body goes on to a new page: once the next line would start lower than this.
float FondoPagina(const platform::print::ReportSurface& carta);
// A new page whose table continues with its head block again at the top.
void NuovaPaginaConTesta(platform::print::ReportSurface& carta, const TabellaStampa& tabella);
