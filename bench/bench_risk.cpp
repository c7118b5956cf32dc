// CalcolaRischi on a synthetic project of 20 zones × N representative rows, against the
// bare cost of inserting as many result rows through platform/db in one transaction.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/risk/CalcolaRischi.h"
#include "platform/db/Database.h"
#include "support/ProgettoSintetico.h"

namespace {

using benchsupport::kZone;
using platform::db::Value;

// Fixture for one benchmark run: a copy of the model file and a project state opened on it. It
// also holds the in-memory model that CalcolaRischi reads alongside the database. Members are
// constructed in declaration order, so copia already exists when the constructor opens its path.
struct Progetto {
    // The whole setup runs in one transaction. Each zone gets its own row in Zone,
    // ParametriEsposizioneUmana, ParametriSito and ParametriContaminanti, plus righePerZona
    // concentration rows, all for a single substance.
    explicit Progetto(int righePerZona) {
        stato.DatabaseProgetto = platform::db::Database::open(copia.percorso());
        stato.Lingua = "IT";
        auto& db = stato.DatabaseProgetto;
        platform::db::Transaction tx(db);
        // The lowest ID among the non-hydrocarbon contaminants. The same substance is used in
        // every zone and every row below.
        const Value sostanza = db.scalar("SELECT min(ID) FROM ElencoContaminanti WHERE Idrocarburi = 0");
        // The substance is marked non-carcinogenic and given both TDI values, the kind of result
        // that BM_InserimentoRighe writes into RischiNonCancerogeniSS.
        db.exec("UPDATE ElencoContaminanti SET Cancerogeno = 0, TDIIng = 0.01, TDIinal = 0.02 WHERE ID = ?",
                sostanza);
        for (int z = 1; z <= kZone; ++z) {
            const std::string codice = "Z" + std::to_string(z);
            db.exec("INSERT INTO Zone (CodiceCatastale, SelDest, IngSuolo, ConDer, InaIndPol, InaApePol, "
                    "VapIndSuoloSup, VapApeSuoloSup) VALUES (?, 'R', '1', '1', '1', '1', '1', '1')",
                    codice);
            // The bound zone code becomes the first column, followed by every column of the
            // defaults row. This relies on the target's columns being the zone code and then the
            // defaults' columns in the same order.
            db.exec("INSERT INTO ParametriEsposizioneUmana SELECT ?, * FROM DefaultParametriEsposizioneUmana",
                    codice);
            db.exec("INSERT INTO ParametriSito (CodiceCatastaleZona) VALUES (?)", codice);
            db.exec("UPDATE ParametriSito SET DenSec = 1.7, FocNonSat = 0.01, AriaNelNonSat = 0.2, "
                    "AcquaNelNonSat = 0.1, AriaInFratture = 0.26, AcquaInFratture = 0.12, VelVen = 225, "
                    "AltZonaMisc = 200, TAUR = 25, TAUI = 25, TassoRicAriaRes = 0.5, AltEdRes = 200, "
                    "TassoRicAriaInd = 0.83, AltEdInd = 300, SpessFondPar = 15, FrazFratt = 0.01, "
                    "PerSuo = 1e-8, ProSup = 15, PerSup = 3400, AreaSup = 700000, Visc = 1.81e-4, "
                    "ParSuoloPol = 0.5 WHERE CodiceCatastaleZona = ?",
                    codice);
            db.exec("INSERT INTO ParametriContaminanti (CodiceCatastaleZona, IDContaminante, LarSorSS, LunSorSS) "
                    "VALUES (?, ?, 4500, 4500)",
                    codice, sostanza);
            // Every row differs only in Max, which runs 1.0, 2.0, … For example, an argument of
            // 200 gives Max 1 to 200 in each zone.
            for (int r = 0; r < righePerZona; ++r)
                db.exec("INSERT INTO ContaminantiElaborati (CodiceCatastaleZona, IDContaminante, TipoCampione, "
                        "NumeroStatistica, Max) VALUES (?, ?, 'S', 1, ?)",
                        codice, sostanza, 1.0 + r);
            // The model gets one entry per zone carrying only its code, pushed in zone order, and
            // its zone count is set after the loop.
            DatiZona dati;
            dati.CodiceCatastale = codice;
            modello.ElencoZone.push_back(dati);
        }
        modello.NumeroZone = kZone;
        // Nothing above is visible to CalcolaRischi until this commit.
        tx.commit();
    }
    benchsupport::CopiaModello copia{"bench_rischi"};   // first, so the file outlives the connection to it
    ProgramState stato;
    ModelloProgetto modello;
};

// The fixture is built outside the timed loop, so only CalcolaRischi is measured. Items are zones
// × rows per zone, for example 20 × 3200 = 64,000 per iteration.
void BM_CalcolaRischi(benchmark::State& state) {
    Progetto p(static_cast<int>(state.range(0)));
    benchsupport::NessunAvviso notifier;
    for (auto _ : state)
        CalcolaRischi(p.stato, p.modello, notifier);
    state.SetItemsProcessed(state.iterations() * kZone * state.range(0));
}

// The same number of non-carcinogenic rows, 46 columns each, in one transaction.
void BM_InserimentoRighe(benchmark::State& state) {
    // With 0 rows per zone, only the database and its zones are used here.
    Progetto p(0);
    auto& db = p.stato.DatabaseProgetto;
    std::string colonne = "CodiceCatastaleZona, IDContaminante, DescrizioneContaminante", segnaposti = "?, ?, ?";
    std::vector<Value> valori = {"Z1", 1, "Sostanza"};
    // 12 prefixes × 3 receptors add 36 numeric columns, each bound to 1.5e-3. The column names and
    // the placeholders grow in step.
    for (const char* prefisso : {"IngSuo", "ConDer", "PolInd", "PolApe", "VapIndSS", "VapApeSS", "VapIndSP",
                                 "VapApeSP", "VapIndFalda", "VapApeFalda", "VapIndPro", "VapApePro"})
        for (const char* recettore : {"Bam", "Adu", "Lav"}) {
            colonne += std::string(", ") + prefisso + recettore;
            segnaposti += ", ?";
            valori.emplace_back(1.5e-3);
        }
    colonne += ", RischioBam, RischioAdu, RischioLav";
    segnaposti += ", ?, ?, ?";
    // The three risk columns are bound as text, not as numbers.
    valori.insert(valori.end(), {"1.23E-02", "1.23E-02", "1.23E-02"});
    const std::string sql = "INSERT INTO RischiNonCancerogeniSS (" + colonne + ") VALUES (" + segnaposti + ")";
    // Matches the row count that BM_CalcolaRischi reports per iteration.
    const long righe = kZone * state.range(0);
    for (auto _ : state) {
        platform::db::Transaction tx(db);
        // The table is emptied inside each iteration's transaction, so it doesn't grow from one
        // iteration to the next.
        db.execute("DELETE FROM RischiNonCancerogeniSS");
        for (long i = 0; i < righe; ++i)
            db.execute(sql, valori);
        tx.commit();
    }
    state.SetItemsProcessed(state.iterations() * righe);
}

// 200 and 3200 rows per zone.
BENCHMARK(BM_CalcolaRischi)->Arg(200)->Arg(3200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InserimentoRighe)->Arg(200)->Arg(3200)->Unit(benchmark::kMillisecond);

}  // namespace
