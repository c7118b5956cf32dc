#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/common/ProgramState.h"
#include "app/store/LeggiProgetto.h"
#include "app/store/ModelloProgetto.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "support/ProgettoAperto.h"

namespace testrischi {

using platform::db::Value;
using Colonne = std::vector<std::pair<std::string, Value>>;

// A project copied from the built template, with zones, parameters, catalogue rows and
// representative concentrations added by the test. The site is the one of the factor
// tests: an unsaturated zone all air (effective diffusion = Dair), Uair × δair = 45000.
class ProgettoRischi : public testsupport::ProgettoAperto {
public:
    ProgettoRischi() { stato.SeparatoreDecimale = '.'; }

    void inserisci(const std::string& tabella, const Colonne& colonne) {
        std::string nomi, segnaposti;
        std::vector<Value> valori;
        for (const auto& [nome, valore] : colonne) {
            nomi += (nomi.empty() ? "" : ", ") + platform::db::quote(nome);
            segnaposti += segnaposti.empty() ? "?" : ", ?";
            valori.push_back(valore);
        }
        db().execute("INSERT INTO " + platform::db::quote(tabella) + " (" + nomi + ") VALUES (" + segnaposti + ")",
                     valori);
    }

    // A zone with its Zone, ParametriEsposizioneUmana and ParametriSito rows; pathways named in
    // `attivi` are "1", the other ten "0".
    void aggiungiZona(const std::string& codice, const std::string& selDest, const std::vector<std::string>& attivi) {
        Colonne zona = {{"CodiceCatastale", codice}, {"Destinazione", selDest}, {"SelDest", selDest},
                        {"LimiteAccCanc", 1e-5}};
        for (const char* flag : {"IngSuolo", "ConDer", "InaIndPol", "InaApePol", "VapIndSuoloSup", "VapApeSuoloSup",
                                 "VapIndSuoloPro", "VapApeSuoloPro", "VapIndFalda", "VapApeFalda", "VapIndProdLib",
                                 "VapApeProdLib"})
            zona.emplace_back(flag, std::find(attivi.begin(), attivi.end(), flag) != attivi.end() ? "1" : "0");
        inserisci("Zone", zona);
        aggiungiEsposizione(codice);
        aggiungiSito(codice);
        modello.NumeroZone++;
        DatiZona z;
        z.CodiceCatastale = codice;
        z.SelDest = selDest;
        modello.ElencoZone.push_back(z);
    }

    // Adults 70 kg, children 15 kg, workers 70 kg; lifetime 70 years.
    void aggiungiEsposizione(const std::string& codice) {
        inserisci("ParametriEsposizioneUmana",
                  {{"CodiceCatastaleZona", codice},         {"PesoCorporeoAdulti", 70.0},
                   {"PesoCorporeoBambini", 15.0},           {"PesoCorporeoLavoratori", 70.0},
                   {"TassoIngestioneSuoloAdulti", 100.0},   {"TassoIngestioneSuoloBambini", 200.0},
                   {"TassoIngestioneSuoloLavoratori", 50.0}, {"FrequenzaEsposizioneAdulti", 350.0},
                   {"FrequenzaEsposizioneBambini", 350.0},  {"FrequenzaEsposizioneLavoratori", 250.0},
                   {"DurataEsposizioneAdulti", 24.0},       {"DurataEsposizioneBambini", 6.0},
                   {"DurataEsposizioneLavoratori", 25.0},   {"TassoInalazioneIndoorAdulti", 20.0},
                   {"TassoInalazioneIndoorBambini", 10.0},  {"TassoInalazioneIndoorLavoratori", 20.0},
                   {"TassoInalazioneApertoAdulti", 20.0},   {"TassoInalazioneApertoBambini", 10.0},
                   {"TassoInalazioneApertoLavoratori", 20.0}, {"FrazioneTempoInSitoAdulti", 1.0},
                   {"FrazioneTempoInSitoBambini", 1.0},     {"FrazioneTempoInSitoLavoratori", 1.0},
                   {"LunghezzaVita", 25550.0}});
    }

    void aggiungiSito(const std::string& codice) {
        inserisci("ParametriSito",
                  {{"CodiceCatastaleZona", codice}, {"AriaNelNonSat", 1.0},     {"AcquaNelNonSat", 0.0},
                   {"AriaInFratture", 1.0},         {"AcquaInFratture", 0.0},   {"AriaInFrangiaCap", 1.0},
                   {"AcquaInFrangiaCap", 0.0},      {"DenSec", 1.5},            {"FocNonSat", 0.01},
                   {"VelVen", 225.0},               {"AltZonaMisc", 200.0},     {"TAUR", 25.0},
                   {"TAUI", 1.0},                   {"TassoRicAriaRes", 3.6},   {"AltEdRes", 200.0},
                   {"TassoRicAriaInd", 7.2},        {"AltEdInd", 300.0},        {"SpessFondPar", 15.0},
                   {"FrazFratt", 0.01},             {"DiffPress", 0.0},         {"PerSuo", 1e-8},
                   {"ProSup", 15.0},                {"PerSup", 4000.0},         {"AreaSup", 1e6},
                   {"Visc", 1.81e-4},               {"LarZona", 10.0},          {"SggFal", 500.0},
                   {"SpessFrangiaCap", 100.0},      {"ProfProd", 300.0},        {"ParSuoloPol", 0.5}});
    }

    // An inorganic substance with Dair 0.1, Dwat 1E-5, H 0.5, Kd 100, VP 10 mmHg, MW 100.
    void aggiungiSostanza(int id, const std::string& descrizione, const Colonne& tossicita) {
        Colonne c = {{"ID", id},          {"Descrizione", descrizione}, {"Organico", 0}, {"Dair", 0.1},
                     {"Dwat", 1e-5},      {"H", 0.5},                   {"KocKol", 100.0}, {"VaPr", 10.0},
                     {"HW", 100.0},       {"Idrocarburi", 0},           {"Cancerogeno", 0}};
        for (const auto& [nome, valore] : tossicita) {
            auto presente = std::find_if(c.begin(), c.end(), [&](const auto& p) { return p.first == nome; });
            if (presente != c.end())
                presente->second = valore;
            else
                c.emplace_back(nome, valore);
        }
        inserisci("ElencoContaminanti", c);
        LeggiElencoContaminanti(stato, modello, notifier);   // the in-memory catalogue mirrors the table
    }

    // A representative-concentration row and the contaminant's source sizes in the zone
    // (4500 cm everywhere, deep-soil thickness 2000 cm, deep source at 2 m).
    void aggiungiElaborato(const std::string& zona, int id, const std::string& tipo, int numeroStatistica,
                           const char* colonna, double valore, bool conDimensioni = true) {
        inserisci("ContaminantiElaborati", {{"CodiceCatastaleZona", zona}, {"IDContaminante", id},
                                            {"TipoCampione", tipo},      {"NumeroStatistica", numeroStatistica},
                                            {colonna, valore},          {"ProfSorgSuoloProf", 2.0},
                                            {"SoggFal", 300.0}});
        if (conDimensioni)
            inserisci("ParametriContaminanti",
                      {{"CodiceCatastaleZona", zona}, {"IDContaminante", id}, {"LarSorSS", 4500.0},
                       {"LunSorSS", 4500.0}, {"LunSorSSWind", 4500.0}, {"LarSorSP", 4500.0}, {"LunSorSP", 4500.0},
                       {"SpeSorSP", 2000.0}, {"LunSorSPWind", 4500.0}, {"LarSorFalda", 4500.0},
                       {"SpeSorFalda", 200.0}});
    }

    // An aquifer under the zone: Falda "1", the two groundwater pathway flags as given, and the
    // aquifer of the attenuation's worked example (100 m to the point of compliance, 10 m thick,
    // K 10 m/day, i 0.01, θe 0.25, Ie 0.3 m/year, αx 10, αy 3.3, αz 0.5, foc 0.001, ρs 1.7,
    // free product 5 m thick).
    void aggiungiFalda(const std::string& codice, const std::string& dilFalda, const std::string& migFaseFalda) {
        db().exec("UPDATE Zone SET Falda = ?, DilFalda = ?, MigFaseFalda = ? WHERE CodiceCatastale = ?", "1",
                  dilFalda, migFaseFalda, codice);
        db().exec("UPDATE ParametriSito SET DispLon = ?, DispTra = ?, DispVer = ?, DistPuntoConf = ?, FocSat = ?,"
                  " DenSecAcq = ?, CondIdr = ?, GradIdr = ?, PorEff = ?, InfEff = ?, SpessAcq = ?,"
                  " SpessAcqConProd = ? WHERE CodiceCatastaleZona = ?",
                  10.0, 3.3, 0.5, 100.0, 0.001, 1.7, 10.0, 0.01, 0.25, 0.3, 10.0, 5.0, codice);
        DatiZona& z = modello.ElencoZone[TrovaIndiceZona(modello, codice)];
        z.Falda = "1";
        z.DilFalda = dilFalda;
        z.MigFaseFalda = migFaseFalda;
    }

    void aggiungiPunto(const std::string& zona, const std::string& codice, const std::string& lnapl) {
        inserisci("Punti", {{"CodiceCatastaleZona", zona}, {"Codice", codice}, {"LNAPL", lnapl}});
    }

    // One column of the row of a zone and contaminant.
    Value valore(const std::string& tabella, const std::string& zona, int id, const std::string& colonna) {
        return db().scalar("SELECT " + platform::db::quote(colonna) + " FROM " + platform::db::quote(tabella) +
                               " WHERE CodiceCatastaleZona = ? AND IDContaminante = ?",
                           {zona, id});
    }

    int righe(const std::string& tabella) {
        return static_cast<int>(db().scalar("SELECT count(*) FROM " + platform::db::quote(tabella)).toInt());
    }
};

inline constexpr int kCancerogeno = 9001;
inline constexpr int kNonCancerogeno = 9002;
inline constexpr int kFrazione = 9003;

// Two zones: Z1 residential with a free-product point and a row of each medium (surface soil
// of a carcinogen, deep soil and eluate of a non-carcinogen, groundwater of a hydrocarbon
// fraction); Sant'Anna industrial with one surface-soil row.
inline void DueZone(ProgettoRischi& p) {
    p.aggiungiSostanza(kCancerogeno, "Cancerogeno di prova", {{"Cancerogeno", 1}, {"SFIng", 1.5}, {"SFinal", 0.5}});
    p.aggiungiSostanza(kNonCancerogeno, "Non cancerogeno di prova", {{"TDIIng", 0.01}, {"TDIinal", 0.02}});
    p.aggiungiSostanza(kFrazione, "Alifatici di prova",
                       {{"Idrocarburi", 1}, {"Cancerogeno", 1}, {"TDIIng", 0.04}, {"TDIinal", 0.05},
                        {"GruppoIdrocarburi", 3}, {"TipoIdrocarburi", "AL"}, {"ClasseIdrocarburi", "MA"}});
    p.aggiungiZona("Z1", "R", {"IngSuolo", "VapApeSuoloPro", "VapApeFalda", "VapIndProdLib", "VapApeProdLib"});
    p.aggiungiPunto("Z1", "P1", "1");
    p.aggiungiElaborato("Z1", kCancerogeno, "S", 1, "Max", 100);
    p.aggiungiElaborato("Z1", kNonCancerogeno, "P", 2, "Media", 10);
    p.aggiungiElaborato("Z1", kFrazione, "F", 3, "Percentile", 2);
    p.aggiungiElaborato("Z1", kNonCancerogeno, "E", 1, "Max", 7);
    p.aggiungiZona("Sant'Anna", "I", {"IngSuolo", "VapApeSuoloSup", "VapIndProdLib"});
    p.aggiungiPunto("Sant'Anna", "P2", "0");
    p.aggiungiElaborato("Sant'Anna", kNonCancerogeno, "S", 1, "Max", 50);
}

// The two zones with the aquifer of aggiungiFalda under Z1 and a groundwater limit of 0.01 mg/l
// for every substance; Sant'Anna has no aquifer and its leaching pathway off.
inline void DueZoneConFalda(ProgettoRischi& p) {
    DueZone(p);
    p.aggiungiFalda("Z1", "1", "1");
    p.db().exec("UPDATE Zone SET DilFalda = ? WHERE CodiceCatastale = ?", "0", "Sant'Anna");
    p.db().exec("UPDATE ElencoContaminanti SET FaldaMax = ?", 0.01);
    LeggiElencoContaminanti(p.stato, p.modello, p.notifier);
}

}  // namespace testrischi
