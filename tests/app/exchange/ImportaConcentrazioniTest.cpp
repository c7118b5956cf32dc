/*
 * Exercises ImportaConcentrazioni, which reads lines of zone, point, contaminant ID and five
 * concentrations separated by semicolons and replaces every stored concentration of the project.
 * Each test builds a ProgettoScambio, runs the import on a string and then compares the notifier's
 * messages, the returned EsitoImportazione and the rows of ContaminantiSelezionati, RagSup and the
 * result tables. Helpers rebuild the exact warning texts, so a line's number and its wording are
 * checked together. A run either imports, changes nothing after a warning, or fails; in the last
 * two cases progettoComEra verifies that database, model and stato are as they were.
 */
#include "app/exchange/ImportaConcentrazioni.h"

#include <gtest/gtest.h>

#include "ProgettoScambio.h"

namespace {

using namespace scambiotest;
using Stato = EsitoImportazione::Stato;

// Shared tail of the per-line rejection warnings built by Z and P and of the maximum-count
// warning; N spells out its own ending instead.
const std::string kT2 = " non verrà importato, verificare i dati nel file di import  (premere ok per proseguire)";

// Builds one import line from zone, point, ID and a concentrations field. The default "1;2;3;4;5"
// gives seven separators in all, and passing "1;;;;" leaves the last four values empty, which the
// import stores as 0.
std::string Riga8(const std::string& zona, const std::string& punto, const std::string& id,
                  const std::string& concentrazioni = "1;2;3;4;5") {
    return zona + ";" + punto + ";" + id + ";" + concentrazioni;
}

// Expected warning for a zone code not found at line n. The code appears exactly as written in the
// file, spaces included.
std::string Z(const std::string& codice, int n) {
    return "Codice Zona non trovato durante import : " + codice + " - il Contaminante alla riga n. " +
           std::to_string(n) + kT2;
}
// Expected warning for a point code not found at line n. A line with an unknown zone produces it
// too, because P1 is then not found either.
std::string P(const std::string& codice, int n) {
    return "Codice Punto non trovato durante import : " + codice + " - il Contaminante alla riga n. " +
           std::to_string(n) + kT2;
}
// Expected warning when the ID field is empty, zero or has no leading digits.
std::string M(int n) {
    return "ID Contaminante non specificato nel file di import - il contaminante alla riga n. " + std::to_string(n) + kT2;
}
// Expected warning for an ID that parses but is not in the catalog. The id shown is the number as
// read, so "8888abc" gives "8888" while "9001.5" is echoed whole.
std::string N(const std::string& id, int n) {
    return "ID Contaminante non trovato - il contaminante ID = " + id + " alla riga n. " + std::to_string(n) +
           " non non è presente nel database di Corvanel e non verrà importato, verificare i dati nel file di import"
           "  (premere ok per proseguire)";
}

// Zones Z1 (points P1 at 0.5 m and P2 at 2 m) and Z2 (point Q1), an old concentration at P1
// with its group sum and results computed from it, at stage 5.
class ImportazioneConcentrazioni : public ::testing::Test {
protected:
    void SetUp() override { Prepara(p); }

    // Static so that MessaggiRigaPerRiga and IlTitoloDiOgniAvviso can build the same project in a
    // fresh ProgettoScambio for each case. The two stato fields are set last, as the values a
    // successful import must reset and a failed one must keep.
    static void Prepara(ProgettoScambio& q) {
        q.zone({"Z1", "Z2"});
        // Depths 0.5 and 1.0 are stored with TipoSuolo "S" and 2.0 with "P". The replace test
        // expects each imported row to carry its own point's TipoSuolo.
        for (const auto& [zona, punto, profondita, tipo] :
             {std::tuple{"Z1", "P1", 0.5, "S"}, std::tuple{"Z1", "P2", 2.0, "P"}, std::tuple{"Z2", "Q1", 1.0, "S"}})
            q.db().exec("INSERT INTO Punti (CodiceCatastaleZona, Codice, CoordZ, CampioneSuolo, TipoSuolo) "
                        "VALUES (?, ?, ?, '1', ?)", zona, punto, profondita, tipo);
        // Old concentration with Idrocarburi 1. After a successful import no row keeps it, and the
        // new rows are written with 0.
        q.db().exec("INSERT INTO ContaminantiSelezionati (CodiceCatastaleZona, CodicePunto, IDContaminante, "
                    "ConcSuoloSS, Idrocarburi) VALUES ('Z1', 'P1', ?, 3, 1)", kIdA3);
        q.db().exec("INSERT INTO RagSup (Numero, CodiceCatastaleZona, CodicePunto, ConcSuolo) VALUES (?, 'Z1', 'P1', 3)",
                    kGruppoA);
        // One row per derived result table. The replace test expects all five emptied, and
        // progettoComEra checks that a refused run keeps them.
        for (const char* tabella : {"CRA", "RischiCancerogeniFalda", "RischiIdrocarburiSS", "ContaminantiElaborati",
                                    "HIFalda"})
            q.db().execute("INSERT INTO " + db::quote(tabella) + " (CodiceCatastaleZona, IDContaminante) VALUES "
                           "('Z1', 9005)");
        q.ricarica();
        q.stato.FaseDiagramma = 5;
        q.stato.RisultatoDisponibileRischiCanc = 1;
    }

    EsitoImportazione importa(const std::string& testo) {
        return ImportaConcentrazioni(p.stato, p.modello, p.notifier, testo);
    }
    // Checks that a refused or failed import left the setup intact: the single old row, its group
    // sum, the result rows, model slot [1][1] (zone 1, point 1, both counted from 1) and both
    // stato values.
    void progettoComEra() {
        EXPECT_EQ(p.righe("SELECT CodicePunto, IDContaminante FROM ContaminantiSelezionati"),
                  (std::vector<Riga>{{"P1", kIdA3}}));
        EXPECT_EQ(p.righe("SELECT Numero, ConcSuolo FROM RagSup"), (std::vector<Riga>{{kGruppoA, 3.0}}));
        for (const char* tabella : {"CRA", "RischiCancerogeniFalda", "ContaminantiElaborati", "HIFalda"})
            EXPECT_EQ(p.conta(tabella), 1) << tabella;
        ASSERT_EQ(p.modello.NumeroContaminantiPunto[1][1], 1);
        EXPECT_EQ(p.modello.ContaminantiPunto[1][1][1].IDContaminante, kIdA3);
        EXPECT_EQ(p.stato.FaseDiagramma, 5);
        EXPECT_EQ(p.stato.RisultatoDisponibileRischiCanc, 1);
    }

    ProgettoScambio p;
};

// Each case starts from a fresh project, so messages and rows do not carry over from one case to
// the next.
TEST_F(ImportazioneConcentrazioni, MessaggiRigaPerRiga) {
    struct Caso {
        const char* nome;
        std::string file;
        std::vector<std::string> messaggi;
        std::vector<Riga> importate;   // point, ID
    };
    // In the fourth case, "", "0" and "parola" count as missing, "8888abc" and "9001.5" count as
    // unknown, and " 9001x" is read as 9001 and imported. Empty lines are skipped in the
    // numbering. The last case shows that zone, point and duplicate matching ignore letter case
    // and that the duplicate warning carries no line number.
    const Caso casi[] = {
        {"righe buone", Riga8("Z1", "P1", "9001") + "\r\n" + Riga8("Z2", "Q1", "9003"), {}, {{"P1", 9001}, {"Q1", 9003}}},
        {"zona sconosciuta: anche il punto non si trova", Riga8("ZX", "P1", "9001") + "\r\n" + Riga8("Z1", "P1", "9001"),
         {Z("ZX", 1), P("P1", 1)}, {{"P1", 9001}}},
        {"punto sconosciuto, spazi che contano", Riga8("Z1", "PX", "9001") + "\r\n" + Riga8(" Z1", "P1 ", "9001"),
         {P("PX", 1), Z(" Z1", 2), P("P1 ", 2)}, {}},
        {"numero mancante o fuori catalogo",
         Riga8("Z1", "P1", "") + "\r\n" + Riga8("Z1", "P1", "0") + "\r\n" + Riga8("Z1", "P1", "parola") + "\r\n" +
             Riga8("Z1", "P1", "8888abc") + "\r\n" + Riga8("Z1", "P1", "9001.5") + "\r\n" + Riga8("Z1", "P1", " 9001x"),
         {M(1), M(2), M(3), N("8888", 4), N("9001.5", 5)}, {{"P1", 9001}}},
        {"le righe vuote non si contano", "\r\n" + Riga8("Z1", "P1", "8001") + "\r\n\r\n" + Riga8("Z1", "P1", "8002"),
         {N("8001", 1), N("8002", 2)}, {}},
        {"lo stesso contaminante due volte nel punto, lettere a parte",
         Riga8("Z1", "P1", "9001", "1;;;;") + "\r\n" + Riga8("z1", "p1", "9001", "2;;;;") + "\r\n" +
             Riga8("Z1", "P2", "9001"),
         {"Contaminante già presente nel punto : ID = 9001"}, {{"P1", 9001}, {"P2", 9001}}},
    };
    for (const Caso& c : casi) {
        ProgettoScambio nuovo;
        Prepara(nuovo);
        const EsitoImportazione esito = ImportaConcentrazioni(nuovo.stato, nuovo.modello, nuovo.notifier, c.file);
        // With no line imported the status is NienteCambiato. Any accepted line makes it
        // Importato, even if other lines were refused.
        EXPECT_EQ(esito.stato, c.importate.empty() ? Stato::NienteCambiato : Stato::Importato) << c.nome;
        // A run that imports nothing ends with a closing notice after its per-line warnings. That
        // notice is dropped here so that only the per-line warnings are compared.
        if (c.importate.empty() && !nuovo.messaggi().empty())
            nuovo.notifier.messaggi.pop_back();   // "Nessuna riga del file può essere importata…"
        EXPECT_EQ(nuovo.messaggi(), c.messaggi) << c.nome;
        if (!c.importate.empty()) {
            EXPECT_EQ(nuovo.righe("SELECT CodicePunto, IDContaminante FROM ContaminantiSelezionati ORDER BY rowid"),
                      c.importate)
                << c.nome;
        }
    }
}

TEST_F(ImportazioneConcentrazioni, IlTitoloDiOgniAvviso) {
    importa(Riga8("ZX", "P1", "9001") + "\r\n" + Riga8("Z1", "P1", "9001") + "\r\n" + Riga8("Z1", "P1", "9001"));
    ASSERT_EQ(p.notifier.messaggi.size(), 3u);
    EXPECT_EQ(p.notifier.messaggi[0].titolo, "Corvanel 3.1");
    EXPECT_EQ(p.notifier.messaggi[2].titolo, "Attenzione");

    ProgettoScambio inglese("UK");
    Prepara(inglese);
    ImportaConcentrazioni(inglese.stato, inglese.modello, inglese.notifier,
                          Riga8("ZX", "P1", "9001") + "\r\n" + Riga8("Z1", "P1", "9001") + "\r\n" + Riga8("Z1", "P1", "9001"));
    EXPECT_EQ(inglese.messaggi(), (std::vector<std::string>{Z("ZX", 1), P("P1", 1),
                                                            "Contaminant already present in this point"}));
    EXPECT_EQ(inglese.notifier.messaggi[2].titolo, "Warning");
}

// Four lines replace the single old concentration. "z1";"p1" matches Z1/P1, "1.5" and "0,5" are
// both read as decimals, empty fields become 0, and TipoSuolo is copied from the point, so P2's
// row gets "P".
TEST_F(ImportazioneConcentrazioni, IlFileSostituisceLeConcentrazioniEIRisultatiSpariscono) {
    const auto esito = importa(Riga8("z1", "p1", "9001", "1;1.5;3;;") + "\r\n" + Riga8("Z1", "P1", "9002", "10;;0,5;;") +
                               "\r\n" + Riga8("Z1", "P2", "9001", "2;;;;") + "\r\n" + Riga8("Z2", "Q1", "9003"));
    ASSERT_EQ(esito.stato, Stato::Importato);
    EXPECT_TRUE(p.messaggi().empty());
    // Rows follow file order. The RagSup sums checked next fit 9001 and 9002 both counting in
    // group A at P1 (soil 1 + 10 = 11, water 3 + 0.5 = 3.5), with group B holding only 9002's 10
    // and 0.5, and no group row for Q1.
    EXPECT_EQ(p.righe("SELECT CodiceCatastaleZona, CodicePunto, IDContaminante, ConcSuoloSS, ConcSuoloTQ, ConcFalda, "
                      "ConcEluato, ConcEluato2mm, TipoSuolo, Idrocarburi FROM ContaminantiSelezionati ORDER BY rowid"),
              (std::vector<Riga>{{"Z1", "P1", 9001, 1.0, 1.5, 3.0, 0.0, 0.0, "S", 0},
                                 {"Z1", "P1", 9002, 10.0, 0.0, 0.5, 0.0, 0.0, "S", 0},
                                 {"Z1", "P2", 9001, 2.0, 0.0, 0.0, 0.0, 0.0, "P", 0},
                                 {"Z2", "Q1", 9003, 1.0, 2.0, 3.0, 4.0, 5.0, "S", 0}}));
    // The old sum of P1 is gone; the new ones hold only what the file brought.
    EXPECT_EQ(p.righe("SELECT Numero, CodiceCatastaleZona, CodicePunto, LimiteSuoloA, LimiteSuoloB, LimiteFalda, "
                      "Descrizione, DescrizioneUK, ConcSuolo, ConcFalda FROM RagSup ORDER BY rowid"),
              (std::vector<Riga>{{kGruppoA, "Z1", "P1", 5.0, 50.0, 0.5, "Gruppo A", "Group A", 11.0, 3.5},
                                 {kGruppoB, "Z1", "P1", 7.0, 70.0, 0.7, "Gruppo B", "Group B", 10.0, 0.5},
                                 {kGruppoA, "Z1", "P2", 5.0, 50.0, 0.5, "Gruppo A", "Group A", 2.0, 0.0}}));
    // Results computed from the old data are deleted, while Punti keeps its three points.
    for (const char* tabella : {"CRA", "RischiCancerogeniFalda", "RischiIdrocarburiSS", "ContaminantiElaborati", "HIFalda"})
        EXPECT_EQ(p.conta(tabella), 0) << tabella;
    EXPECT_EQ(p.conta("Punti"), 3);

    // The stage drops back to 1, the risk results become unavailable, and their menus are switched
    // off.
    EXPECT_EQ(p.stato.FaseDiagramma, 1);
    EXPECT_EQ(p.stato.RisultatoDisponibileRischiCanc, 0);
    EXPECT_FALSE(p.notifier.menu.at("MenuRischiCanc"));
    EXPECT_FALSE(p.notifier.menu.at("MenuHi"));
    // The model follows the new rows: two contaminants at Z1/P1, the second with ConcFalda 0.5
    // read from "0,5", and one at Z2/Q1.
    ASSERT_EQ(p.modello.NumeroContaminantiPunto[1][1], 2);
    EXPECT_EQ(p.modello.ContaminantiPunto[1][1][2].ConcFalda, 0.5);
    EXPECT_EQ(p.modello.NumeroContaminantiPunto[2][1], 1);
}

// The third line holds only spaces. Unlike an empty line it is counted, and lacking separators it
// stops the whole import, so the two good lines before it are not written either.
TEST_F(ImportazioneConcentrazioni, UnaRigaSenzaSetteSeparatoriNonCambiaNiente) {
    EXPECT_EQ(importa(Riga8("Z1", "P1", "9001") + "\r\n" + Riga8("Z1", "P1", "9002") + "\r\n   ").stato,
              Stato::NienteCambiato);
    EXPECT_EQ(p.messaggi(), (std::vector<std::string>{
                                "Il separatore (;) non è stato trovato nella riga n. 3 del file CSV di import, non è "
                                "possibile importare i contaminanti",
                                "Importazione interrotta: il progetto non è stato modificato"}));
    progettoComEra();
}

TEST_F(ImportazioneConcentrazioni, UnaConcentrazioneIllegibileFermaLImportazione) {
    struct Caso { std::string riga; std::string errore; };
    const std::string fine = ". Importazione interrotta: il progetto non è stato modificato";
    for (const Caso& c :
         {Caso{Riga8("Z1", "P1", "9002", "x;;;;"),
               "Valore non valido per la concentrazione nel suolo (sostanza secca) alla riga n. 2 del file CSV di "
               "import: \"x\"" + fine},
          Caso{Riga8("ZX", "P1", "9002", "1;-2;;;"),
               "Valore non valido per la concentrazione nel suolo (tal quale) alla riga n. 2 del file CSV di import: "
               "\"-2\"" + fine},
          Caso{Riga8("Z1", "P1", "9002", "1;2;3;4;5;6"),
               "Valore non valido per la concentrazione nell'eluato sopra 2 mm alla riga n. 2 del file CSV di import: "
               "\"5;6\"" + fine}}) {
        // Reuses the fixture across cases, which works only because each failing run must leave
        // the project unchanged.
        const auto esito = importa(Riga8("Z1", "P1", "9001") + "\r\n" + c.riga + "\r\n" + Riga8("Z1", "P2", "9001"));
        EXPECT_EQ(esito.stato, Stato::Fallito);
        EXPECT_EQ(esito.errore, c.errore);
        progettoComEra();
    }
}

// Empty and blank-only texts give the "no lines" notice. A text whose only line has an unknown ID
// first warns for that line and then gives the "no line can be imported" notice. Messages
// accumulate across the three calls.
TEST_F(ImportazioneConcentrazioni, SenzaRigheValideOSenzaZoneNonCambiaNiente) {
    EXPECT_EQ(importa("").stato, Stato::NienteCambiato);
    EXPECT_EQ(importa("\r\n\r\n").stato, Stato::NienteCambiato);
    EXPECT_EQ(importa(Riga8("Z1", "P1", "8001")).stato, Stato::NienteCambiato);
    EXPECT_EQ(p.messaggi(),
              (std::vector<std::string>{"Il file non contiene righe da importare: il progetto non è stato modificato",
                                        "Il file non contiene righe da importare: il progetto non è stato modificato",
                                        N("8001", 1),
                                        "Nessuna riga del file può essere importata: il progetto non è stato modificato"}));
    progettoComEra();

    // A project with no zones is refused with one notice and no per-line warning.
    ProgettoScambio senzaZone;
    EXPECT_EQ(ImportaConcentrazioni(senzaZone.stato, senzaZone.modello, senzaZone.notifier, Riga8("Z1", "P1", "9001")).stato,
              Stato::NienteCambiato);
    EXPECT_EQ(senzaZone.messaggi(), std::vector<std::string>{"Non ci sono zone definite all'interno di Corvanel, non è "
                                                             "possibile importare i contaminanti"});
}

// guastaScritture makes writes of ID 9003 fail, so the second line is refused by the database. The
// whole run is undone, and the SQLite error text appears in esito.errore.
TEST_F(ImportazioneConcentrazioni, UnaScritturaRifiutataTornaIndietroDelTutto) {
    p.guastaScritture("ContaminantiSelezionati", "NEW.IDContaminante = 9003");
    const auto esito = importa(Riga8("Z1", "P1", "9001") + "\r\n" + Riga8("Z2", "Q1", "9003"));
    EXPECT_EQ(esito.stato, Stato::Fallito);
    EXPECT_NE(esito.errore.find("disk I/O error"), std::string::npos) << esito.errore;
    progettoComEra();
}

// Adds 1001 new IDs to both catalogs and reloads so that they are known, then imports them all at
// P2. The 1001st line is refused with its own warning while the run still counts as Importato, and
// the total of 1000 rows also shows that the old P1 row was dropped.
TEST_F(ImportazioneConcentrazioni, UnPuntoTieneAlPiuMilleContaminanti) {
    std::string file;
    for (int id = 20001; id <= 21001; ++id) {
        for (const char* tabella : {"ElencoContaminanti", "ElencoContaminantiUK"})
            p.db().exec("INSERT INTO " + db::quote(tabella) + " (ID, Descrizione, ordinamento) VALUES (?, 'x', ?)", id, id);
        file += Riga8("Z1", "P2", std::to_string(id)) + "\r\n";
    }
    p.ricarica();
    EXPECT_EQ(importa(file).stato, Stato::Importato);
    EXPECT_EQ(p.messaggi(), std::vector<std::string>{"Numero massimo di contaminanti nel punto raggiunto (1000) - il "
                                                     "contaminante alla riga n. 1001" + kT2});
    EXPECT_EQ(p.conta("ContaminantiSelezionati"), 1000);
}

}  // namespace
