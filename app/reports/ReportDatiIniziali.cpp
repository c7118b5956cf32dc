/*
 * Builds the three reports of the site data window as ReportStampa values for the drawing code to
 * print. Each one sets the orientation and the header lines, then makes a table from the window's
 * grid, with report-specific column positions and font size.
 */
#include "app/reports/ReportDatiIniziali.h"

#include "app/common/IntestazioneDocumenti.h"

ReportStampa ReportZone(const std::string& casellaProgetto, const std::string& descrizioneArea,
                        const std::string& didascaliaZone, const GrigliaTesti& zone) {
    ReportStampa report;
    report.orientamento = kVerticale;
    report.intestazione = {RigaFile(casellaProgetto), "AREA : " + descrizioneArea + " - " + didascaliaZone};
    // Four positions, so only grid columns 0 to 3 are printed.
    report.tabella = TabellaDaTesti(zone, {800, 2500, 4500, 9000}, 10);
    return report;
}

ReportStampa ReportPunti(const std::string& casellaProgetto, const std::string& didascaliaPunti,
                         const std::string& descrizioneArea, const GrigliaTesti& punti) {
    ReportStampa report;
    report.orientamento = kOrizzontale;
    report.intestazione = {RigaFile(casellaProgetto), didascaliaPunti + " - AREA : " + descrizioneArea};
    // PosizioniColonne is given the grid's column count less two. Each body row's first cell is
    // then replaced by its 1-based index: body row r = 0 prints " 1 ", and r = 4 prints " 5 ".
    // Empty rows still use up a number.
    report.tabella = TabellaDaTesti(punti, PosizioniColonne(ColonneDi(punti) - 2, 400, {400, 2000, 1300}), 10);
    // Printed as the printer prints a number: a blank on either side of the digits.
    for (std::size_t r = 0; r < report.tabella.corpo.size(); ++r)
        if (!report.tabella.corpo[r].celle.empty())
            report.tabella.corpo[r].celle[0] = " " + std::to_string(r + 1) + " ";
    return report;
}

ReportStampa ReportGenerale(const std::string& casellaProgetto, const std::string& lingua,
                            const GrigliaTesti& riassunto) {
    ReportStampa report;
    report.orientamento = kOrizzontale;
    report.intestazione = {RigaFile(casellaProgetto), StampaInItaliano(lingua) ? "Report generale" : "General summary"};
    report.tabella = TabellaDaTesti(riassunto, PosizioniColonne(ColonneDi(riassunto), 400, {5000, 1000}), 8);
    // This is assigned after TabellaDaTesti, so it overrides whatever font that function set.
    report.tabella.carattere = "Arial";
    return report;
}
