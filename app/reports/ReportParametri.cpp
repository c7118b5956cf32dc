#include "app/reports/ReportParametri.h"

#include "app/common/IntestazioneDocumenti.h"

namespace {

// The panels' column positions: 400, 6400 and then 1400 apart.
std::vector<int> PosizioniPannello(std::size_t colonne) {
    return PosizioniColonne(static_cast<int>(colonne), 400, {6000, 1400});
}

std::string RigaTitoloArea(const TestataReport& testata, const std::string& titolo) {
    return titolo + " - AREA : " + testata.codiceArea;
}

TabellaStampa TabellaPannello(const CelleGriglia& parametri) {
    const std::size_t colonne = ColonneDi(parametri);
    return TabellaDaCelle(parametri, PosizioniPannello(colonne), colonne, 10);
}

const std::vector<std::string> kTesteSorgenti = {"Contaminante", "Wss (cm)",  "Wvs (cm)",  "Lss (cm)",  "Wsp (cm)",
                                                 "Lsp (cm)",     "Sdsp (cm)", "Wvp (cm)", "Sw-w (cm)", "Sd-w (cm)"};

const std::vector<std::string> kLegendaItaliano = {
    "Wss = Larghezza della sorgente in suolo superficiale (cm)",
    "Wvs = Lunghezza della sorgente nella direzione del vento dominante nel suolo superficiale (cm)",
    "Lss = Lunghezza della sorgente nella direzione della falda nel suolo superficiale (cm)",
    "Wsp = Larghezza della sorgente in suolo profondo (cm)",
    "Lsp = Lunghezza della sorgente in suolo profondo nella direzione della falda  (cm)",
    "Sdsp = Spessore della sorgente in suolo profondo (cm)",
    "Wvp = Lunghezza della sorgente nel Suolo Profondo in direzione del vento dominante  (cm)",
    "Sw-w = Larghezza della sorgente in falda  (cm)",
    "Sd-w = Spessore della sorgente in falda  (cm)"};
const std::vector<std::string> kLegendaInglese = {
    "Wss = Source width in s.s. (cm)",
    "Wvs = Source length in the direction of the main wind s.s. (cm)",
    "Lss = Source length in the direction of groundwater flow s.s. (cm)",
    "Wsp = Source width in d.s. (cm)",
    "Lsp = Source length in the direction of groundwater flow d.s. (cm)",
    "Sdsp = Source tickness in d.s. (cm)",
    "Wvp = Source length in the direction of the main wind d.s. (cm)",
    "Sw-w = Source width in groundwater (cm)",
    "Sd-w = Source tickness in groundwater (cm)"};

}  // namespace

ReportStampa ReportRiepilogo(const std::string& percorsoProgetto, const std::string& codiceArea,
                             const std::string& zonaRiepilogo, int tipoVista, const std::string& titoloGriglia,
                             const CelleGriglia& parametri) {
    const bool chimicoFisica = tipoVista == kVistaChimicoFisica;
    ReportStampa report;
    report.orientamento = chimicoFisica ? kOrizzontale : kVerticale;
    report.intestazione = {"FILE : " + percorsoProgetto,
                           "AREA : " + codiceArea + "   " + zonaRiepilogo + " - " + titoloGriglia};
    const std::size_t colonne = ColonneDi(parametri);
    const std::vector<int> x = chimicoFisica ? PosizioniColonne(static_cast<int>(colonne), 400, {3000, 1000, 1000, 1200})
                                             : PosizioniColonne(static_cast<int>(colonne), 400, {3000, 2000});
    report.tabella = TabellaDaCelle(parametri, x, colonne, 8);
    // The chemical-physical view's last column holds whether Kd may be edited: the window
    // hides it and only its empty head is printed.
    if (chimicoFisica && colonne > 0)
        for (RigaStampa& riga : report.tabella.corpo)
            riga.celle.resize(colonne - 1);
    return report;
}

ReportStampa ReportPannelloParametri(const TestataReport& testata, const std::string& titolo,
                                     const CelleGriglia& parametri) {
    ReportStampa report;
    report.orientamento = kVerticale;
    report.intestazione = {RigaFile(testata.casellaProgetto), RigaTitoloArea(testata, titolo)};
    report.tabella = TabellaPannello(parametri);
    return report;
}

ReportTerreno ReportZoneTerreno(const TestataReport& testata, const std::string& titolo, const CelleGriglia& insatura,
                                const CelleGriglia& satura) {
    ReportTerreno terreno;
    terreno.insatura = ReportPannelloParametri(testata, titolo, insatura);
    terreno.satura = TabellaPannello(satura);
    return terreno;
}

ReportSorgenti ReportZoneSorgenti(const TestataReport& testata, const std::string& titolo,
                                  const CelleGriglia& dimensioni) {
    ReportSorgenti sorgenti;
    ReportStampa& report = sorgenti.report;
    report.orientamento = kOrizzontale;
    report.intestazione = {RigaFile(testata.casellaProgetto), RigaTitoloArea(testata, titolo)};
    const std::size_t colonne = kTesteSorgenti.size();
    report.tabella.x = PosizioniColonne(static_cast<int>(colonne), 400, {2500, 1400});
    report.tabella.dimensione = 8;
    report.tabella.testa = {RigaStampa{kTesteSorgenti}};
    report.tabella.yCorpo = 2500;
    report.tabella.corpo = RigheDa(dimensioni, 0, colonne);
    sorgenti.legenda = StampaInItaliano(testata.lingua) ? kLegendaItaliano : kLegendaInglese;
    return sorgenti;
}
