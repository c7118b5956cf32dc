#pragma once
// The print buttons of the result windows, one call each. A window passes its grid's texts
// (TestiGriglia of its grid, read at the click), its captions and the options the report
// names; the call confirms, prints on the default printer or a PDF file the user picks,
// and tells a failure. True when the report was printed.
#include "app/reports/ReportRisultati.h"
#include "app/reports/gui/CorniceStampa.h"

// RischiCanc.Command13
bool StampaRischiCanc(const ContestoStampa& contesto, const DatiRischiCanc& dati);
// RischiNonCanc.Command13: `didascalia` is the caption of Titolo1.
bool StampaRischiNonCanc(const ContestoStampa& contesto, const DatiReportRisultato& dati);
// RischiIdrocarburi.Command13
bool StampaRischiIdrocarburi(const ContestoStampa& contesto, const DatiRischiIdrocarburi& dati);
// CRA.Command2 and CRAIdrocarburi.Command2: `didascalia` is the window's caption.
bool StampaCRA(const ContestoStampa& contesto, const DatiReportRisultato& dati);
// HIFalda.Command13: `didascalia` is the window's caption.
bool StampaHIFalda(const ContestoStampa& contesto, const DatiReportRisultato& dati);
