#pragma once
// The printed reports of the result windows, drawn from what each window shows at the click:
// its grid's texts, its captions and the options the report names. Carcinogenic risks and
// hazard indices print their long pathway heads as short heads; the hydrocarbon risks print
// two tables, the second below wherever the first ends; the residual concentrations print a
// units row under their head row.
#include <string>
#include <vector>

#include "app/common/SceltaIdrocarburi.h"
#include "app/reports/DisegnoStampa.h"
#include "app/reports/SchemaStampa.h"

namespace platform::print {
class ReportSurface;
}

// What every result report names in its header lines 1 and 2.
struct SitoStampa {
    std::string casellaProgetto;   // the caption of the main window's project box
    std::string codiceArea;        // `CodiceArea`, the site code
};

// A window whose report prints its grid under a caption of its own: the hazard indices
// (`Titolo1`), the residual concentrations (the window's caption, `CRA` or
// `CRAIdrocarburi`) and the groundwater hazard indices (the window's caption).
struct DatiReportRisultato {
    SitoStampa sito;
    std::string didascalia;
    GrigliaTesti griglia;          // `Griglia`, row 0 the heads
};

struct DatiRischiCanc {
    SitoStampa sito;
    std::string lingua;            // `Lingua`
    std::string didascalia;        // the window's caption
    bool selResidenti = true;
    bool selLavoratori = true;
    GrigliaTesti griglia;          // `Griglia`, row 0 the heads
};

// The selected option of each group of the hydrocarbon risk window, by the controls' names.

struct DatiRischiIdrocarburi {
    SitoStampa sito;
    std::string titolo;            // `Titolo1`
    std::string codiceZonaVista;   // the zone the window last filled its grids for
    PercorsoIdrocarburi percorso = PercorsoIdrocarburi::Ingestione;
    RecettoreIdrocarburi recettore = RecettoreIdrocarburi::Bambini;
    GrigliaTesti leggeri;          // `Griglia2`, C<12
    GrigliaTesti pesanti;          // `Griglia`, C>12
};

// The short head printed for a grid head; any other head is printed as it stands.
std::string TestaBreveRischi(const std::string& testa);
std::string TestaBreveHI(const std::string& testa);
// "Residenti", "Lavoratori", both joined by " e ", or nothing (English alike).
std::string TestoRecettori(const std::string& lingua, bool residenti, bool lavoratori);

ReportStampa ReportRischiCanc(const DatiRischiCanc& dati);
ReportStampa ReportRischiNonCanc(const DatiReportRisultato& dati);
ReportStampa ReportCRA(const DatiReportRisultato& dati);      // CRA and CRAIdrocarburi alike
ReportStampa ReportHIFalda(const DatiReportRisultato& dati);
void DisegnaRischiIdrocarburi(platform::print::ReportSurface& carta, const DatiRischiIdrocarburi& dati);
