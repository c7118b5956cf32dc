/*
 * Header-only helpers that write the example rows with direct SQL into the zone, point,
 * concentration, statistics and result tables, bypassing the editor operations. Byte and Golden
 * read a file's exact bytes, so exports can be compared with the golden files. RiempiEsempio
 * inserts zones first, then points, concentrations, statistics and results. It ends with
 * p.ricarica(), after every direct insert.
 */
#pragma once
// The example project of the golden files in tests/fixtures/exchange: three zones (one with
// an apostrophe, so that codes are never spliced into SQL), four points, five concentration
// rows, representative concentrations of every statistic and rows in every result table.
// The golden files were derived by hand from these rows and the file layouts.
#include <fstream>
#include <sstream>

#include "ProgettoScambio.h"

namespace scambiotest {

// A file's bytes, as written.
inline std::string Byte(const std::string& percorso) {
    // Binary mode reads line endings as they are, with no translation.
    std::ifstream in(percorso, std::ios::binary);
    std::ostringstream testo;
    testo << in.rdbuf();
    return testo.str();
}

// A golden file of tests/fixtures/exchange.
inline std::string Golden(const std::string& nome) {
    // CORVANEL_FIXTURES_DIR is a path defined at build time.
    return Byte(std::string(CORVANEL_FIXTURES_DIR) + "/exchange/" + nome);
}

inline void PuntoEsempio(ProgettoScambio& p, const Riga& campi) {
    p.db().execute("INSERT INTO Punti (CodiceCatastaleZona, Codice, NCampione, Sondaggio, CoordX, CoordY, CoordZ, "
                   "PianoCampagna, Umidita, FileImmagine, CampioneSuolo, CampioneFalda, CampioneEluato, "
                   "Eluatosopra2mm, LNAPL, TipoSuolo) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   campi);
}

inline void ConcentrazioneEsempio(ProgettoScambio& p, const Riga& campi) {
    p.db().execute("INSERT INTO ContaminantiSelezionati (CodiceCatastaleZona, CodicePunto, IDContaminante, "
                   "ConcSuoloSS, ConcSuoloTQ, ConcFalda, ConcEluato, ConcEluato2mm, Idrocarburi) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0)",
                   campi);
}

// Zone, contaminant, sample type, statistic and its value, in the column the statistic names.
inline void ElaboratoEsempio(ProgettoScambio& p, const char* zona, int id, const char* tipo, const char* statistica,
                             double valore) {
    // Only the column named by the statistic gets the value; the others get their own negative
    // number. Traced: "Media" 10 writes Max -1, Media 10, Percentile -3, LimiteConf -4; "Altro"
    // writes only the four negatives.
    p.db().exec("INSERT INTO ContaminantiElaborati (CodiceCatastaleZona, IDContaminante, TipoCampione, "
                "TipoStatistica, Max, Media, Percentile, LimiteConf) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                zona, id, tipo, statistica, std::string(statistica) == "Massimo" ? valore : -1.0,
                std::string(statistica) == "Media" ? valore : -2.0,
                std::string(statistica) == "Percentile" ? valore : -3.0,
                std::string(statistica) == "Limite conf." ? valore : -4.0);
}

// A result row with the named columns set and every other value column empty.
inline void RisultatoEsempio(ProgettoScambio& p, const std::string& tabella, const char* zona, int id,
                             const std::string& descrizione, std::initializer_list<std::pair<const char*, db::Value>> valori) {
    // Three fixed columns come first, then one quoted column and one "?" per pair. For example,
    // {{"RischioRes", 1.0}} gives four columns and four markers.
    std::string colonne = "CodiceCatastaleZona, IDContaminante, DescrizioneContaminante", segni = "?, ?, ?";
    Riga campi = {zona, id, descrizione};
    for (const auto& [colonna, valore] : valori) {
        colonne += ", " + db::quote(colonna);
        segni += ", ?";
        campi.push_back(valore);
    }
    // The table name is quoted too; values are always bound, never spliced.
    p.db().execute("INSERT INTO " + db::quote(tabella) + " (" + colonne + ") VALUES (" + segni + ")", campi);
}

inline void RiempiEsempio(ProgettoScambio& p) {
    p.zone({"Z2", "Sant'Anna", "Z1"});
    // Fields follow PuntoEsempio's column order. P2 is inserted before P1, so any ordering in the
    // output cannot come from insertion order.
    PuntoEsempio(p, {"Z1", "P2", 2, "S2", 1501.0, 21.0, 2.5, 100.0, 0.0001, "", "1", "1", "0", "0", "1", "P"});
    PuntoEsempio(p, {"Z1", "P1", 1, "S1", 1500.5, -20.25, 0.5, 100.0, 12.5, "/img/p1.png", "1", "0", "1", "0", "0", "S"});
    PuntoEsempio(p, {"Z2", "Q1", 1, "S-Q", 1e-05, 3.0, 1.0, 50.0, 0.0, "", "0", "1", "0", "0", "0", "S"});
    // Umidita and FileImmagine are null here.
    PuntoEsempio(p, {"Sant'Anna", "SA1", 7, "Sondaggio \xC3\xA8", 10.0, 20.0, 3.0, 30.0, nullptr, nullptr, "1", "0", "0",
                     "1", "0", "P"});
    // Groundwater is null for this row.
    ConcentrazioneEsempio(p, {"Z1", "P2", kIdSenzaGruppo, 1.5, 2.0, nullptr, 0.0, 0.0});
    ConcentrazioneEsempio(p, {"Z1", "P1", kIdAB, 10.0, 12.0, 0.5, 0.001, 0.00001});
    ConcentrazioneEsempio(p, {"Z1", "P1", kIdA, 0.3, 0.25, 0.0, 0.0, 0.0});
    ConcentrazioneEsempio(p, {"Sant'Anna", "SA1", kIdA, 7.0, 8.0, 0.02, 0.0, 0.0});
    ConcentrazioneEsempio(p, {"Z2", "Q1", kIdSenzaGruppo, 100.0, 90.0, 1.0, 2.0, 3.0});

    ElaboratoEsempio(p, "Z1", kIdA, "S", "Massimo", 0.3);
    ElaboratoEsempio(p, "Z1", kIdAB, "S", "Media", 10);
    ElaboratoEsempio(p, "Z1", kIdSenzaGruppo, "P", "Massimo", 1.5);
    ElaboratoEsempio(p, "Z1", kIdAB, "F", "Massimo", 0.5);           // no groundwater sample holds it
    ElaboratoEsempio(p, "Z2", kIdSenzaGruppo, "F", "Percentile", 0.9);
    ElaboratoEsempio(p, "Z2", kIdSenzaGruppo, "S", "Limite conf.", 95);
    ElaboratoEsempio(p, "Sant'Anna", kIdA, "P", "Massimo", 7);
    ElaboratoEsempio(p, "Sant'Anna", kIdA, "S", "Altro", 1);         // no statistic of the four
    ElaboratoEsempio(p, "Sant'Anna", kIdA, "P", "Media", 99);         // a second row: never read

    RisultatoEsempio(p, "RischiCancerogeniSS", "Z1", kIdA, "Sostanza 9001",
                     {{"IngSuoRes", 1e-06}, {"ConDerLav", 3e-07}, {"VapIndSSRes", 0.5}, {"VapIndSPRes", 9.0},
                      {"VapIndProRes", 0.25}, {"RischioRes", 2.5e-06}, {"RischioLav", 0.0}});
    RisultatoEsempio(p, "RischiCancerogeniSS", "Z1", kIdAB, "Sostanza 9002", {{"RischioRes", 1.0}});
    RisultatoEsempio(p, "RischiCancerogeniSP", "Z1", kIdSenzaGruppo, "Sostanza 9003",
                     {{"VapIndSPRes", 4.0}, {"VapIndSSRes", 8.0}, {"RischioLav", 5.0}});
    RisultatoEsempio(p, "RischiCancerogeniSP", "Sant'Anna", kIdA, "Sostanza \xC3\xA9", {{"RischioRes", 7.0}});
    RisultatoEsempio(p, "RischiCancerogeniFalda", "Z1", kIdAB, "Sostanza 9002",
                     {{"VapIndFaldaRes", 0.1}, {"RischioLav", 0.2}});
    RisultatoEsempio(p, "RischiCancerogeniFalda", "Z2", kIdSenzaGruppo, "Sostanza 9003", {{"VapApeFaldaLav", 6.0}});

    RisultatoEsempio(p, "RischiNonCancerogeniSS", "Z2", kIdSenzaGruppo, "Sostanza 9003",
                     {{"RischioBam", 0.5}, {"RischioAdu", 0.25}, {"RischioLav", 0.125}, {"VapApeProAdu", 2.0}});
    RisultatoEsempio(p, "RischiNonCancerogeniFalda", "Z1", kIdAB, "Sostanza 9002", {{"RischioBam", 1.0}});

    RisultatoEsempio(p, "RischiIdrocarburiSP", "Sant'Anna", kIdA, "Sostanza 9001", {{"IngSuoLav", 3.0}});

    RisultatoEsempio(p, "CRA", "Z1", kIdSenzaGruppo, "Sostanza 9003", {{"TipoCampione", "P"}, {"SSRes", 2.0}});
    RisultatoEsempio(p, "CRA", "Z1", kIdA, "Sostanza 9001",
                     {{"TipoCampione", "S"}, {"SSRes", 1.0}, {"SPRes", 2.0}, {"FaldaRes", 3.0}, {"SSInd", 4.0},
                      {"SPInd", 5.0}, {"FaldaInd", 6.0}, {"FaldaSuolo", 7.0}, {"FaldaFalda", 8.0},
                      {"FaldaEluato", 9.0}, {"SatCampo1", 10.0}});
    // A CRA row with only its sample type set, so all its values are empty.
    RisultatoEsempio(p, "CRA", "Z1", kIdA, "Sostanza 9001", {{"TipoCampione", "F"}});
    RisultatoEsempio(p, "CRA", "Sant'Anna", kIdA, "Sostanza 9001", {{"TipoCampione", "S"}, {"FaldaEluato", 0.5}});
    RisultatoEsempio(p, "CRAIdrocarburi", "Z2", kIdSenzaGruppo, "Sostanza 9003",
                     {{"TipoCampione", "F"}, {"FaldaFalda", 0.01}});
    RisultatoEsempio(p, "HIFalda", "Z1", kIdAB, "Sostanza 9002",
                     {{"TipoCampione", "F"}, {"RischioSuolo", 1.0}, {"RischioEluato", 2.0}, {"RischioFalda", 3.0},
                      {"RischioProdotto", 4.0}});
    RisultatoEsempio(p, "HIFalda", "Z2", kIdSenzaGruppo, "Sostanza 9003", {{"TipoCampione", "S"}});
    // Runs after the direct inserts, so the project is read again with every example row.
    p.ricarica();
}

}  // namespace scambiotest
