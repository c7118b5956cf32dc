#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "AperturaProgetto.h"
#include "ProgettoRischi.h"
#include "app/risk/CalcolaHIFalda.h"
#include "app/risk/CalcolaRischi.h"
#include "support/FileBloccato.h"

// A database failure while the results are rebuilt (a full disk, an I/O error, a trigger that
// refuses a row) leaves every result as it was before the run, and is told once.

namespace {

using testrischi::ProgettoRischi;

constexpr int kEntrambi = 9005;   // carcinogenic and not: rows in both kinds of risk table
constexpr int kFrazione = testrischi::kFrazione;

const std::vector<std::string> kTabelleRischi = {
    "CRA",
    "CRAIdrocarburi",
    "RischiCancerogeniSS",
    "RischiCancerogeniSP",
    "RischiCancerogeniFalda",
    "RischiNonCancerogeniSS",
    "RischiNonCancerogeniSP",
    "RischiNonCancerogeniFalda",
    "RischiIdrocarburiSS",
    "RischiIdrocarburiSP",
    "RischiIdrocarburiFalda",
};

// Two zones over an aquifer, each with a substance of both kinds and a hydrocarbon fraction in
// surface soil, deep soil and groundwater, and a leaching test: every result table gets rows.
void OgniTabella(ProgettoRischi& p) {
    p.aggiungiSostanza(kEntrambi, "Entrambi di prova",
                       {{"Cancerogeno", 2}, {"SFIng", 1.5}, {"SFinal", 0.5}, {"TDIIng", 0.01}, {"TDIinal", 0.02}});
    p.aggiungiSostanza(kFrazione, "Alifatici di prova",
                       {{"Idrocarburi", 1}, {"Cancerogeno", 1}, {"TDIIng", 0.04}, {"TDIinal", 0.05},
                        {"GruppoIdrocarburi", 3}, {"TipoIdrocarburi", "AL"}, {"ClasseIdrocarburi", "MA"}});
    for (const char* zona : {"Z1", "Z2"}) {
        p.aggiungiZona(zona, "R", {"IngSuolo", "VapApeSuoloPro", "VapApeFalda"});
        p.aggiungiFalda(zona, "1", "1");
        for (int id : {kEntrambi, kFrazione})
            for (const char* tipo : {"S", "P", "F"})
                p.aggiungiElaborato(zona, id, tipo, 1, "Max", 10);
        p.aggiungiElaborato(zona, kEntrambi, "E", 1, "Max", 0.5);
    }
    p.db().exec("UPDATE ElencoContaminanti SET FaldaMax = ?", 0.01);
    LeggiElencoContaminanti(p.stato, p.modello, p.notifier);
}

// Every row of every result table, in storage order.
std::string Contenuto(ProgettoRischi& p) {
    std::string testo;
    std::vector<std::string> tabelle = kTabelleRischi;
    tabelle.emplace_back("HIFalda");
    for (const std::string& tabella : tabelle) {
        testo += tabella + ":";
        for (auto rs = p.db().query("SELECT * FROM " + platform::db::quote(tabella) + " ORDER BY rowid"); !rs.eof();
             rs.moveNext()) {
            testo += "\n ";
            for (int i = 0; i < rs.fieldCount(); ++i)
                testo += rs[i].toText() + ";";
        }
        testo += "\n";
    }
    return testo;
}

void CalcolaTutto(ProgettoRischi& p) {
    CalcolaRischi(p.stato, p.modello, p.notifier);
    CalcolaHIFalda(p.stato, p.modello, p.notifier);
}

void Guasta(ProgettoRischi& p, const std::string& tabella, const std::string& modo) {
    p.db().execute("CREATE TRIGGER guasto BEFORE INSERT ON " + platform::db::quote(tabella) + " BEGIN SELECT RAISE(" +
                   modo + ", 'disk I/O error'); END");
}

bool Contiene(const std::string& testo, const std::string& parte) { return testo.find(parte) != std::string::npos; }

// The run was told once as not saved, and the old results stay, so do their flags and menu entries.
// Another program's hold is no fault of the program: a warning.
void NonSalvatoComePrima(ProgettoRischi& p, bool falda, const std::string& prima, bool inUso = false) {
    EXPECT_EQ(Contenuto(p), prima);
    ASSERT_EQ(p.notifier.messaggi.size(), 1u);
    const auto& m = p.notifier.messaggi[0];
    EXPECT_EQ(m.tipo, inUso ? Notifier::Tipo::Attenzione : Notifier::Tipo::Errore);
    EXPECT_EQ(m.titolo, inUso ? "Attenzione" : "Errore");
    EXPECT_TRUE(Contiene(m.testo, falda ? "Impossibile salvare il calcolo degli indici per la falda"
                                        : "Impossibile salvare il calcolo dei rischi"))
        << m.testo;
    for (int flag : {p.stato.RisultatoDisponibileCRA, p.stato.RisultatoDisponibileCRAIdrocarburi,
                     p.stato.RisultatoDisponibileRischiCanc, p.stato.RisultatoDisponibileRischiNonCanc,
                     p.stato.RisultatoDisponibileRischiIdrocarburi, p.stato.RisultatoDisponibileHIFalda})
        EXPECT_EQ(flag, 1);
    for (const char* menu : {"MenuCra", "MenuCraIdrocarburi", "MenuRischiCanc", "MenuRischiNonCanc",
                             "MenuRischiIdrocarburi", "MenuHi"})
        EXPECT_TRUE(p.notifier.menu[menu]) << menu;
}

// One fault: the table refuses every row in the given mode while the results are rebuilt.
void GuastoInScrittura(const std::string& tabella, const char* modo) {
    ProgettoRischi p;
    OgniTabella(p);
    CalcolaTutto(p);
    ASSERT_GT(p.righe(tabella), 0);
    ASSERT_TRUE(p.notifier.messaggi.empty()) << p.notifier.messaggi[0].testo;
    const std::string prima = Contenuto(p);
    // New results would differ from the old ones in every row.
    p.db().exec("UPDATE ContaminantiElaborati SET Max = Max * 2");
    Guasta(p, tabella, modo);

    const bool falda = tabella == "HIFalda";
    ASSERT_NO_THROW(falda ? CalcolaHIFalda(p.stato, p.modello, p.notifier)
                          : CalcolaRischi(p.stato, p.modello, p.notifier));

    ASSERT_NO_FATAL_FAILURE(NonSalvatoComePrima(p, falda, prima));
    EXPECT_TRUE(Contiene(p.notifier.messaggi[0].testo, "I/O error")) << p.notifier.messaggi[0].testo;
}

TEST(RisultatiNonSalvati, AFailedWriteInAnyResultTableKeepsEveryOldResultAndIsToldOnce) {
    std::vector<std::string> tabelle = kTabelleRischi;
    tabelle.emplace_back("HIFalda");
    for (const std::string& tabella : tabelle) {
        for (const char* modo : {"ABORT", "FAIL", "ROLLBACK"}) {
            SCOPED_TRACE(tabella + " " + modo);
            GuastoInScrittura(tabella, modo);
        }
    }
}

// Another program locks the file whole as a computation begins: already the look at whether a
// statistics step is under way fails. The computation tells it as its own failure, as the closing
// of the entry windows expects of it, and every result stays as it was.
TEST(RisultatiNonSalvati, AFileLockedAsTheComputationBeginsIsToldByTheComputation) {
    for (const bool falda : {false, true}) {
        SCOPED_TRACE(falda ? "HIFalda" : "Rischi");
        ProgettoRischi p;
        OgniTabella(p);
        CalcolaTutto(p);
        ASSERT_TRUE(p.notifier.messaggi.empty()) << p.notifier.messaggi[0].testo;
        const std::string prima = Contenuto(p);
        p.db().exec("UPDATE ContaminantiElaborati SET Max = Max * 2");
        {
            testsupport::FileBloccato blocco(p.db(), p.percorso, testsupport::FileBloccato::Blocco::Esclusivo);
            ASSERT_NO_THROW(falda ? CalcolaHIFalda(p.stato, p.modello, p.notifier)
                                  : CalcolaRischi(p.stato, p.modello, p.notifier));
        }
        NonSalvatoComePrima(p, falda, prima, true);
    }
}

// The failure reported by the issue: a project is opened, its risks cannot be saved. The user
// hears it once, the project stays open and the groundwater indices are still computed.
TEST(RisultatiNonSalvati, OpeningAProjectGoesOnAfterTheMessage) {
    ProgettoRischi fixture;
    OgniTabella(fixture);
    CalcolaTutto(fixture);
    const long craPrima = fixture.righe("CRA");
    fixture.db().exec("UPDATE ContaminantiElaborati SET Max = Max * 2");
    const auto indiceSuolo = [](platform::db::Database& db) {
        return db.scalar("SELECT RischioSuolo FROM HIFalda WHERE CodiceCatastaleZona = ? AND IDContaminante = ? "
                         "AND TipoCampione = ?",
                         {"Z1", kEntrambi, "S"});
    };
    const platform::db::Value indicePrima = indiceSuolo(fixture.db());
    Guasta(fixture, "RischiNonCancerogeniSP", "ROLLBACK");

    testrischi::AperturaProgetto apertura(fixture);
    ProgramState& stato = apertura.stato;
    const auto& notifier = apertura.notifier;

    ASSERT_TRUE(apertura.esito.fatto()) << apertura.esito.messaggio;
    EXPECT_EQ(stato.FaseDiagramma, ProgramState::kFaseCompleto);
    ASSERT_EQ(notifier.messaggi.size(), 1u);
    EXPECT_TRUE(Contiene(notifier.messaggi[0].testo, "Impossibile salvare il calcolo dei rischi"))
        << notifier.messaggi[0].testo;
    EXPECT_EQ(stato.DatabaseProgetto.scalar("SELECT count(*) FROM CRA").toInt(), craPrima);
    // Twice the concentration, twice the index (stored with three significant digits).
    EXPECT_NEAR(indiceSuolo(stato.DatabaseProgetto).toDouble(), 2 * indicePrima.toDouble(),
                0.01 * indicePrima.toDouble());
    EXPECT_EQ(stato.RisultatoDisponibileHIFalda, 1);
}

// Another program holds the file while the results are rebuilt: the cause is told in words, a
// sentence of its own, not in SQLite's text and statement, and the old results stay.
TEST(RisultatiNonSalvati, AFileInUseIsToldInWordsInTheUsersLanguage) {
    struct Caso { const char* lingua; bool falda; const char* atteso; };
    for (const Caso& c : {
             Caso{"IT", false, "Impossibile salvare il calcolo dei rischi: restano i risultati precedenti.\n"
                               "Il file di progetto è in uso da un altro programma: chiuderlo e ripetere il "
                               "calcolo."},
             Caso{"UK", false, "The risk computation could not be saved: the previous results stay.\n"
                               "The project file is in use by another program: close it and run the computation "
                               "again."},
             Caso{"IT", true, "Impossibile salvare il calcolo degli indici per la falda: restano i risultati "
                              "precedenti.\nIl file di progetto è in uso da un altro programma: chiuderlo e "
                              "ripetere il calcolo."},
             Caso{"UK", true, "The groundwater index computation could not be saved: the previous results stay.\n"
                              "The project file is in use by another program: close it and run the computation "
                              "again."}}) {
        SCOPED_TRACE(std::string(c.lingua) + (c.falda ? " HIFalda" : " rischi"));
        ProgettoRischi p;
        OgniTabella(p);
        CalcolaTutto(p);
        const std::string prima = Contenuto(p);
        p.stato.Lingua = c.lingua;
        {
            testsupport::FileBloccato altro(p.db(), p.percorso, testsupport::FileBloccato::Blocco::Scrittura);
            c.falda ? CalcolaHIFalda(p.stato, p.modello, p.notifier) : CalcolaRischi(p.stato, p.modello, p.notifier);
        }
        ASSERT_EQ(p.notifier.messaggi.size(), 1u);
        EXPECT_EQ(p.notifier.messaggi[0].testo, c.atteso);
        EXPECT_EQ(Contenuto(p), prima);
    }
}

// A small file system of its own, unmounted at the end; nothing when the machine does not allow it.
class DiscoPiccolo {
public:
    explicit DiscoPiccolo(const std::string& punto) : punto_(punto) {
        std::filesystem::create_directory(punto_);
        if (geteuid() != 0) {
            motivo_ = "mounting a tmpfs needs root";
            return;
        }
        if (mount("tmpfs", punto_.c_str(), "tmpfs", 0, "size=1m") != 0) {
            motivo_ = std::string("tmpfs cannot be mounted here: ") + std::strerror(errno);
            return;
        }
        montato_ = true;
    }
    ~DiscoPiccolo() {
        if (montato_)
            umount2(punto_.c_str(), MNT_DETACH);
    }
    DiscoPiccolo(const DiscoPiccolo&) = delete;
    DiscoPiccolo& operator=(const DiscoPiccolo&) = delete;

    bool montato() const { return montato_; }
    const std::string& motivo() const { return motivo_; }

    // Fills the disk but for `margine` bytes.
    void riempi(long long margine) const {
        struct statvfs s {};
        ASSERT_EQ(statvfs(punto_.c_str(), &s), 0);
        const long long libero = static_cast<long long>(s.f_bavail) * static_cast<long long>(s.f_frsize);
        std::ofstream riempitivo(punto_ + "/riempitivo", std::ios::binary);
        const std::vector<char> blocco(4096, 0);
        for (long long scritti = 0; scritti + 4096 <= libero - margine; scritti += 4096)
            riempitivo.write(blocco.data(), static_cast<std::streamsize>(blocco.size()));
        riempitivo.close();
        ASSERT_TRUE(riempitivo.good());
    }

private:
    std::string punto_;
    std::string motivo_;
    bool montato_ = false;
};

// A real full disk: the old results were small, the new ones need more room than is left.
// Skipped where a tmpfs cannot be mounted (it needs root).
TEST(RisultatiNonSalvati, AFullDiskKeepsTheOldResultsAndIsToldOnce) {
    testsupport::TempFolder cartella;
    DiscoPiccolo disco(cartella.file("disco"));
    if (!disco.montato())
        GTEST_SKIP() << disco.motivo();
    ProgettoRischi p;
    OgniTabella(p);
    CalcolaTutto(p);
    const std::string percorso = cartella.file("disco/progetto.mdb");
    p.db().backupTo(percorso);
    p.stato.DatabaseProgetto =
        platform::db::Database::open(percorso, platform::db::Database::OpenMode::ExistingProject);
    const std::string prima = Contenuto(p);
    for (int i = 0; i < 300; ++i)
        p.aggiungiElaborato("Z2", kEntrambi, "S", 1, "Max", 10 + i, false);
    ASSERT_NO_FATAL_FAILURE(disco.riempi(64 * 1024));
    // A small page cache makes SQLite write to the file during the run, as a large project would.
    p.db().execute("PRAGMA cache_size = 5");

    EXPECT_NO_THROW(CalcolaRischi(p.stato, p.modello, p.notifier));

    ASSERT_EQ(p.notifier.messaggi.size(), 1u);
    EXPECT_TRUE(Contiene(p.notifier.messaggi[0].testo, "Impossibile salvare il calcolo dei rischi"))
        << p.notifier.messaggi[0].testo;
    EXPECT_EQ(Contenuto(p), prima);
}

}  // namespace
