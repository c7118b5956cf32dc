#include "app/reports/ReportDatiIniziali.h"

#include "app/common/IntestazioneDocumenti.h"

ReportStampa ReportZone(const std::string& casellaProgetto, const std::string& descrizioneArea,
                        const std::string& didascaliaZone, const CelleGriglia& zone) {
    ReportStampa report;
    report.orientamento = kVerticale;
    report.intestazione = {RigaFile(casellaProgetto), "AREA : " + descrizioneArea + " - " + didascaliaZone};
    const std::vector<int> x = {800, 2500, 4500, 9000};
    report.tabella = TabellaDaCelle(zone, x, x.size(), 10);
    return report;
}

ReportStampa ReportPunti(const std::string& casellaProgetto, const std::string& didascaliaPunti,
                         const std::string& descrizioneArea, const CelleGriglia& punti) {
    ReportStampa report;
    report.orientamento = kOrizzontale;
    report.intestazione = {RigaFile(casellaProgetto), didascaliaPunti + " - AREA : " + descrizioneArea};
    const std::size_t colonne = ColonneDi(punti) > 2 ? ColonneDi(punti) - 2 : 0;
    report.tabella = TabellaDaCelle(punti, PosizioniColonne(static_cast<int>(colonne), 400, {400, 2000, 1300}),
                                    colonne, 10);
    // Printed as the printer prints a number: a blank on either side of the digits.
    for (std::size_t r = 0; r < report.tabella.corpo.size(); ++r)
        if (!report.tabella.corpo[r].celle.empty())
            report.tabella.corpo[r].celle[0] = " " + std::to_string(r + 1) + " ";
    return report;
}

ReportStampa ReportGenerale(const std::string& casellaProgetto, const std::string& lingua,
                            const CelleGriglia& riassunto) {
    ReportStampa report;
    report.orientamento = kOrizzontale;
    report.intestazione = {RigaFile(casellaProgetto), StampaInItaliano(lingua) ? "Report generale" : "General summary"};
    const std::size_t colonne = ColonneDi(riassunto);
    report.tabella = TabellaDaCelle(riassunto, PosizioniColonne(static_cast<int>(colonne), 400, {5000, 1000}),
                                    colonne, 8);
    report.tabella.carattere = "Arial";
    return report;
}
