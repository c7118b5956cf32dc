/*
 * Maps each help control of the site-characteristics window to its formula document in Italian and
 * in English, through a table searched by control name.
 */
#include "app/parameters/DocumentiFormule.h"

// The table is built on the first call and lives until the program ends, so the returned reference
// and its pointers stay valid.
const std::vector<DocumentoFormule>& DocumentiFormule() {
    // Two pairs of controls share a document; indoor vapours from free product exist in Italian only.
    static const std::vector<DocumentoFormule> documenti = {
        {"Command1", "Ingestione di suolo.html", "Soil ingestion.html"},
        {"Command2", "Contatto dermico suolo.html", "Dermal contact with soil.html"},
        {"Command3", "Inalazione indoor polvere.html", "Indoor inhalation of dust from soil.html"},
        {"Command4", "Inalazione outdoor polvere.html", "Outdoor inhalation of dust from soil.html"},
        {"Command5", "Inalazione indoor di vapori suolo.html", "Indoor inhalation of vapours from soil.html"},
        {"Command6", "Inalazione outdoor vapori suolo sup.html",
         "Outdoor inhalation of vapours from surficial soil.html"},
        {"Command7", "Inalazione indoor di vapori suolo.html", "Indoor inhalation of vapours from soil.html"},
        {"Command8", "Inalazione outdoor vapori suolo prof.html",
         "Outdoor inhalation of vapours from subsurface soil.html"},
        {"Command9", "Dilavamento suolo verso falda.html", "Leaching to gw.html"},
        {"Command13", "Inalazione indoor vapori dalla falda.html", "Indoor inhalation of vapours from gw.html"},
        {"Command14", "Inalazione outdoor vapori dalla falda.html", "Outdoor vapours from gw.html"},
        {"Command15", "Migrazione della fase dissolta in falda.html",
         "Off-site migration of dissolved phase contamination.html"},
        {"Command10", "Vapori indoor da prodotto libero.html", "Vapori indoor da prodotto libero.html"},
        {"Command34", "Dilavamento suolo verso falda.html", "Leaching to gw.html"},
        {"Image14", "SAM help.html", "Eng SAM help.html"},
    };
    return documenti;
}

// A linear search where the first matching control wins. An unknown control, or a name that
// differs in case, gives an empty string.
std::string FileFormule(const std::string& controllo, bool italiano) {
    for (const DocumentoFormule& d : DocumentiFormule())
        if (controllo == d.controllo)
            return italiano ? d.italiano : d.inglese;
    return {};
}
