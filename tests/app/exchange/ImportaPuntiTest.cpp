/*
 * Exercises ImportaPunti, which reads one point per line of semicolon-separated text with fifteen
 * columns and replaces every point of the project. Each test runs the import on a string built by
 * Linea and compares the notifier's messages, the returned status, the Punti rows, the derived
 * tables that must be emptied and the model's point arrays. A refused line only produces a
 * warning. A line without separators, an unreadable number, a refused write or a locked file
 * leaves database, model and stato exactly as before, which progettoComEra checks.
 */
#include "app/exchange/ImportaPunti.h"

#include <gtest/gtest.h>

#include "ProgettoScambio.h"
#include "support/FileBloccato.h"

namespace {

using namespace scambiotest;
using Stato = EsitoImportazione::Stato;

// Shared tail of each per-line rejection warning; Scarto appends it after the line number.
const std::string kT2 = " non verrà importato, verificare i dati nel file di import  (premere ok per proseguire)";

// A good line of the points file, with the given columns (numbered from 1) changed.
std::string Linea(std::initializer_list<std::pair<int, std::string>> modifiche = {}) {
    // Default values for the fifteen columns. The warnings name them as zone, point code, sample
    // number, Sondaggio, X, Y, depth Z, Piano campagna, Umidità and image file, followed by five
    // flags stored as CampioneSuolo, CampioneFalda, CampioneEluato, Eluatosopra2mm and LNAPL.
    std::vector<std::string> c = {"Z1", "P1", "1", "S1", "10", "20", "0.5", "100", "5", "", "1", "0", "0", "0", "0"};
    // Columns are numbered from 1, so {2, "P2"} replaces the point code; callers pass only columns
    // 1 to 15.
    for (const auto& [colonna, testo] : modifiche)
        c[colonna - 1] = testo;
    std::string riga;
    for (std::size_t i = 0; i < c.size(); ++i)
        riga += (i ? ";" : "") + c[i];
    return riga;
}

// Expected warning for a rejected line: the reason, then the line number counted without empty
// lines, then kT2.
std::string Scarto(const std::string& motivo, int n) {
    return motivo + " - il punto alla riga n. " + std::to_string(n) + kT2;
}

// A project with zones Z1 and Z2, an old point with a concentration, its group sum and
// results computed from it, at stage 5 with every result available.
class ImportazionePunti : public ::testing::Test {
protected:
    // Old point VECCHIO in Z1 with one concentration, a group sum and rows in seven result tables.
    // A successful import must remove them all, and a failed one must keep them.
    void SetUp() override {
        p.zone({"Z1", "Z2"});
        p.db().exec("INSERT INTO Punti (CodiceCatastaleZona, Codice, NCampione, CoordZ, CampioneSuolo, TipoSuolo) "
                    "VALUES ('Z1', 'VECCHIO', 1, 0.5, '1', 'S')");
        p.db().exec("INSERT INTO ContaminantiSelezionati (CodiceCatastaleZona, CodicePunto, IDContaminante, "
                    "ConcSuoloSS) VALUES ('Z1', 'VECCHIO', ?, 3)", kIdA);
        p.db().exec("INSERT INTO RagSup (Numero, CodiceCatastaleZona, CodicePunto, ConcSuolo) VALUES (?, 'Z1', "
                    "'VECCHIO', 3)", kGruppoA);
        for (const char* tabella : {"CRA", "CRAIdrocarburi", "RischiCancerogeniSS", "RischiNonCancerogeniFalda",
                                    "RischiIdrocarburiSP", "ContaminantiElaborati", "HIFalda"})
            p.db().execute("INSERT INTO " + db::quote(tabella) + " (CodiceCatastaleZona, IDContaminante) VALUES "
                           "('Z1', 9001)");
        p.ricarica();
        p.stato.FaseDiagramma = 5;
        // Both flags are set after ricarica; the replace test expects both reset to 0.
        p.stato.RisultatoDisponibileCRA = p.stato.RisultatoDisponibileHIFalda = 1;
    }

    EsitoImportazione importa(const std::string& testo) {
        return ImportaPunti(p.stato, p.modello, p.notifier, testo);
    }
    // Point codes in insertion order, which for an import is the file's line order.
    std::vector<std::string> codici() {
        std::vector<std::string> c;
        for (const auto& r : p.righe("SELECT Codice FROM Punti ORDER BY rowid"))
            c.push_back(r[0].toText());
        return c;
    }
    // The old point and everything computed from it are still there.
    void progettoComEra() {
        EXPECT_EQ(codici(), std::vector<std::string>{"VECCHIO"});
        for (const char* tabella : {"ContaminantiSelezionati", "RagSup", "CRA", "HIFalda", "ContaminantiElaborati"})
            EXPECT_EQ(p.conta(tabella), 1) << tabella;
        // Model indices start at 1: zone 1 holds one point, and it is VECCHIO.
        EXPECT_EQ(p.modello.NumeroPuntiZona[1], 1);
        EXPECT_EQ(p.modello.ElencoPunti[1][1].Codice, "VECCHIO");
        EXPECT_EQ(p.stato.FaseDiagramma, 5);
        EXPECT_EQ(p.stato.RisultatoDisponibileCRA, 1);
    }

    ProgettoScambio p;
};

// Each case uses a fresh project with zones Z1 and Z2 and no points. Every case has at least one
// accepted line, hence the status Importato.
TEST_F(ImportazionePunti, MessaggiRigaPerRiga) {
    struct Caso {
        const char* nome;
        std::string file;
        std::vector<std::string> messaggi;
        std::vector<std::string> importati;
    };
    // The delta is Piano campagna minus depth. A line whose Piano campagna is missing also gets
    // this warning, as the third line of the "valori mancanti" case shows.
    const std::string delta = "Il delta suolo calcolato (Piano campagna - Profondità di campionamento) non può essere "
                              "< 0 - il punto alla riga n. ";
    // Case traces: a zone miss and an empty code on one line give two warnings, X "0" and depth
    // "0" count as not specified, sample "b12" counts as missing but "12b" is read as 12, and
    // Piano campagna 0 above depth 2 gives a delta of -2. "s1" repeats "S1" in Z1 regardless of
    // case but is accepted in Z2, 40000 exceeds the 16-bit range while 32767 fits, a tab in the
    // code is refused, and LF, CR and CRLF all end a line.
    const Caso casi[] = {
        {"righe buone", Linea() + "\r\n" + Linea({{2, "P2"}, {3, "2"}}), {}, {"P1", "P2"}},
        {"zona sconosciuta e codice vuoto, poi una riga buona",
         Linea({{1, "ZX"}, {2, ""}}) + "\r\n" + Linea(),
         {Scarto("Codice Zona non trovato durante import : ZX", 1), Scarto("Codice Punto non specificato nel file di import", 1)},
         {"P1"}},
        {"le righe vuote non si contano", "\r\n\r\n" + Linea({{4, ""}}) + "\r\n\r\n" + Linea({{5, "0"}}) + "\r\n" + Linea(),
         {Scarto("Codice Sondaggio non specificato nel file di import", 1),
          Scarto("Coordinata X non specificata nel file di import", 2)},
         {"P1"}},
        {"valori mancanti",
         Linea({{6, ""}}) + "\r\n" + Linea({{7, "0"}}) + "\r\n" + Linea({{8, ""}}) + "\r\n" + Linea({{3, "b12"}}) +
             "\r\n" + Linea({{2, "P12"}, {3, "12b"}}),
         {Scarto("Coordinata Y non specificata nel file di import", 1),
          Scarto("Coordinata Z, profondità di campionamento non specificata nel file di import", 2),
          Scarto("Piano campagna non specificato nel file di import", 3),
          delta + "3 non verrà importato, verificare i dati nel file di import (premere ok per proseguire)",
          Scarto("N. campione non specificato nel file di import", 4)},
         {"P12"}},
        {"piano campagna 0 sotto una profondità di 2 m", Linea({{8, "0"}, {7, "2"}}) + "\r\n" + Linea({{2, "P2"}}),
         {delta + "1 non verrà importato, verificare i dati nel file di import (premere ok per proseguire)"},
         {"P2"}},
        {"lo stesso codice due volte in una zona, lettere a parte",
         Linea({{2, "S1"}}) + "\r\n" + Linea({{2, "s1"}, {3, "2"}}) + "\r\n" + Linea({{1, "Z2"}, {2, "S1"}}),
         {Scarto("Codice Punto già presente nella zona : s1", 2)},
         {"S1", "S1"}},
        {"numero di campione oltre i 16 bit", Linea({{3, "40000"}}) + "\r\n" + Linea({{2, "P2"}, {3, "32767"}}),
         {Scarto("N. campione fuori dall'intervallo ammesso (da -32768 a 32767)", 1)},
         {"P2"}},
        {"un carattere di controllo nel codice", Linea({{2, "P\t1"}}) + "\r\n" + Linea({{2, "P2"}}),
         {Scarto("Codice Punto con caratteri non ammessi (caratteri di controllo)", 1)},
         {"P2"}},
        {"fine riga LF e CR", Linea() + "\n" + Linea({{2, "P2"}}) + "\r" + Linea({{2, "P3"}}), {}, {"P1", "P2", "P3"}},
    };
    for (const Caso& c : casi) {
        ProgettoScambio nuovo;
        nuovo.zone({"Z1", "Z2"});
        const EsitoImportazione esito = ImportaPunti(nuovo.stato, nuovo.modello, nuovo.notifier, c.file);
        EXPECT_EQ(esito.stato, Stato::Importato) << c.nome;
        EXPECT_EQ(nuovo.messaggi(), c.messaggi) << c.nome;
        // Every per-line warning carries the title "Corvanel 3.1".
        for (const auto& m : nuovo.notifier.messaggi)
            EXPECT_EQ(m.titolo, "Corvanel 3.1") << c.nome;
        std::vector<std::string> importati;
        for (const auto& r : nuovo.righe("SELECT Codice FROM Punti ORDER BY rowid"))
            importati.push_back(r[0].toText());
        EXPECT_EQ(importati, c.importati) << c.nome;
    }
}

// Depths 0.5 and 1.01 give TipoSuolo "S" and "P". deltasuolo is Piano campagna minus depth: 100 −
// 0.5 = 99.5 and 100 − 1.01 = 98.99. Zone "z1" is matched to Z1, "-10,5" reads as -10.5, and an
// empty Umidità reads as 0.
TEST_F(ImportazionePunti, IlFileSostituisceIPuntiESvuotaCioCheNeDiscende) {
    const auto esito = importa(Linea({{1, "z1"}, {5, "-10,5"}, {9, ""}, {10, "/foto/p1.png"}, {11, "1 "},
                                      {12, "1"}, {15, "1;0;1"}}) +
                               "\r\n" + Linea({{1, "Z2"}, {2, "Q1"}, {3, "3"}, {7, "1.01"}, {13, "1"}, {14, "1"}}));
    ASSERT_EQ(esito.stato, Stato::Importato);
    EXPECT_TRUE(p.messaggi().empty());
    const auto punti = p.righe(
        "SELECT CodiceCatastaleZona, Codice, NCampione, Sondaggio, CoordX, CoordY, CoordZ, PianoCampagna, TipoSuolo, "
        "deltasuolo, Umidita, FileImmagine, CampioneSuolo, CampioneFalda, CampioneEluato, Eluatosopra2mm, LNAPL, "
        "SuperamentoLiv1, SuperamentoFalda, SuperamentoEluato, SuperamentoEluato2mm FROM Punti ORDER BY rowid");
    // The four Superamento columns do not come from the file and are expected to be 0.
    ASSERT_EQ(punti.size(), 2u);
    // The zone's own code; a flag with a blank, and one followed by more fields, read "0".
    EXPECT_EQ(punti[0], (Riga{"Z1", "P1", 1, "S1", -10.5, 20.0, 0.5, 100.0, "S", 99.5, 0.0, "/foto/p1.png", "0", "1",
                              "0", "0", "0", 0, 0, 0, 0}));
    EXPECT_EQ(punti[1], (Riga{"Z2", "Q1", 3, "S1", 10.0, 20.0, 1.01, 100.0, "P", 98.99, 5.0, "", "1", "0", "1", "1",
                              "0", 0, 0, 0, 0}));
    // Every table built from the old points is emptied, while both zones stay.
    for (const char* tabella : {"ContaminantiSelezionati", "RagSup", "CRA", "CRAIdrocarburi", "RischiCancerogeniSS",
                                "RischiNonCancerogeniFalda", "RischiIdrocarburiSP", "ContaminantiElaborati", "HIFalda"})
        EXPECT_EQ(p.conta(tabella), 0) << tabella;
    EXPECT_EQ(p.conta("Zone"), 2);

    // The stage goes back to 0, one step below the concentration import's 1, and both result flags
    // drop to 0.
    EXPECT_EQ(p.stato.FaseDiagramma, 0);
    EXPECT_EQ(p.stato.RisultatoDisponibileCRA, 0);
    EXPECT_EQ(p.stato.RisultatoDisponibileHIFalda, 0);
    // A menu that was never notified counts as true here, so each of the six must have been sent
    // explicitly as disabled.
    for (const char* menu : {"MenuRischiCanc", "MenuRischiNonCanc", "MenuRischiIdrocarburi", "MenuCra",
                             "MenuCraIdrocarburi", "MenuHi"})
        EXPECT_EQ(p.notifier.menu.count(menu) ? p.notifier.menu[menu] : true, false) << menu;

    // The model follows the file.
    EXPECT_EQ(p.modello.MaxPuntiZona, 2);
    // Zone 1 holds only P1 with its imported X, Q1 in zone 2 carries "P", and P1 has no
    // contaminants because the concentrations were dropped.
    ASSERT_EQ(p.modello.NumeroPuntiZona[1], 1);
    EXPECT_EQ(p.modello.ElencoPunti[1][1].Codice, "P1");
    EXPECT_EQ(p.modello.ElencoPunti[1][1].CoordX, -10.5);
    EXPECT_EQ(p.modello.ElencoPunti[2][1].TipoSuolo, "P");
    EXPECT_EQ(p.modello.NumeroContaminantiPunto[1][1], 0);
}

TEST_F(ImportazionePunti, UnaRigaSenzaSeparatoriNonCambiaNiente) {
    const auto esito = importa(Linea() + "\r\n\r\n" + Linea({{1, "ZX"}}) + "\r\nZ1;P3;3;S3");
    EXPECT_EQ(esito.stato, Stato::NienteCambiato);
    EXPECT_EQ(p.messaggi(),
              (std::vector<std::string>{
                  Scarto("Codice Zona non trovato durante import : ZX", 2),
                  "Il separatore (;) non è stato trovato nella riga n. 3 del file CSV di import, non è possibile "
                  "importare i punti",
                  "Importazione interrotta: il progetto non è stato modificato"}));
    // The separator notice has the title "Avviso", unlike the "Corvanel 3.1" per-line warnings.
    EXPECT_EQ(p.notifier.messaggi[1].titolo, "Avviso");
    progettoComEra();
}

TEST_F(ImportazionePunti, UnNumeroIllegibileFermaLImportazioneSenzaCambiareNiente) {
    struct Caso { std::string riga; std::string errore; };
    for (const Caso& c : {Caso{Linea({{5, "abc"}}), "Valore non valido per Coordinata X alla riga n. 2 del file CSV di "
                                                    "import: \"abc\". Importazione interrotta: il progetto non è stato "
                                                    "modificato"},
                          Caso{Linea({{7, "-1"}}), "Valore non valido per Profondità di campionamento (Z) alla riga n. 2 "
                                                   "del file CSV di import: \"-1\". Importazione interrotta: il progetto "
                                                   "non è stato modificato"},
                          Caso{Linea({{9, "5%"}}), "Valore non valido per Umidità alla riga n. 2 del file CSV di import: "
                                                   "\"5%\". Importazione interrotta: il progetto non è stato "
                                                   "modificato"}}) {
        const auto esito = importa(Linea({{2, "P0"}}) + "\r\n" + c.riga + "\r\n" + Linea({{2, "P9"}}));
        EXPECT_EQ(esito.stato, Stato::Fallito);
        EXPECT_EQ(esito.errore, c.errore);
        progettoComEra();
    }
}

TEST_F(ImportazionePunti, UnFileSenzaRigheValideNonCambiaNiente) {
    struct Caso { std::string file; std::vector<std::string> messaggi; };
    const std::string vuoto = "Il file non contiene righe da importare: il progetto non è stato modificato";
    for (const Caso& c : {Caso{"", {vuoto}}, Caso{"\r\n\n\r\n", {vuoto}},
                          Caso{Linea({{1, "ZX"}}),
                               {Scarto("Codice Zona non trovato durante import : ZX", 1),
                                "Nessuna riga del file può essere importata: il progetto non è stato modificato"}}}) {
        // The fixture project is reused, so the previous case's messages are cleared. Its data
        // needs no reset because each case must leave it unchanged.
        p.notifier.messaggi.clear();
        EXPECT_EQ(importa(c.file).stato, Stato::NienteCambiato);
        EXPECT_EQ(p.messaggi(), c.messaggi);
        progettoComEra();
    }
}

// Without zones, the existing point stays and one notice titled "Avviso" is given, with no
// per-line warnings.
TEST_F(ImportazionePunti, UnProgettoSenzaZoneTieneISuoiPunti) {
    ProgettoScambio senzaZone;
    senzaZone.db().exec("INSERT INTO Punti (CodiceCatastaleZona, Codice) VALUES ('Z1', 'P1')");
    EXPECT_EQ(ImportaPunti(senzaZone.stato, senzaZone.modello, senzaZone.notifier, Linea()).stato, Stato::NienteCambiato);
    ASSERT_EQ(senzaZone.notifier.messaggi.size(), 1u);
    EXPECT_EQ(senzaZone.notifier.messaggi[0].testo,
              "Non ci sono zone definite all'interno di Corvanel, non è possibile importare i punti");
    EXPECT_EQ(senzaZone.notifier.messaggi[0].titolo, "Avviso");
    EXPECT_EQ(senzaZone.conta("Punti"), 1);
}

// A write the database refuses halfway leaves the old points and their results in the file
// and in the model.
TEST_F(ImportazionePunti, UnaScritturaRifiutataTornaIndietroDelTutto) {
    // Writes of code P3 fail, so the database refuses the third line after the first two. The
    // error keeps SQLite's text and adds the unchanged-project sentence, and no menu is touched.
    p.guastaScritture("Punti", "NEW.Codice = 'P3'");
    const auto esito = importa(Linea() + "\r\n" + Linea({{2, "P2"}}) + "\r\n" + Linea({{2, "P3"}}));
    EXPECT_EQ(esito.stato, Stato::Fallito);
    EXPECT_NE(esito.errore.find("disk I/O error"), std::string::npos) << esito.errore;
    EXPECT_NE(esito.errore.find("Il progetto non è stato modificato"), std::string::npos) << esito.errore;
    progettoComEra();
    EXPECT_TRUE(p.notifier.menu.empty());
}

// Another program holds the file: the cause in words, not SQLite's text and statement.
TEST_F(ImportazionePunti, UnFileInUsoSiDiceAParoleENonCambiaNiente) {
    // Each language gets its own wording of the locked-file error.
    struct Caso { const char* lingua; const char* atteso; };
    for (const Caso& c : {Caso{"IT", "Importazione non riuscita (il file è in uso da un altro programma). "
                                     "Il progetto non è stato modificato"},
                          Caso{"UK", "Import failed (the file is in use by another program). "
                                     "The project has not been changed"}}) {
        p.stato.Lingua = c.lingua;
        // FileBloccato holds a write lock on the file at p.percorso during the import. It is
        // released right after, so the checks and the next case run without it.
        testsupport::FileBloccato altro(p.db(), p.percorso, testsupport::FileBloccato::Blocco::Scrittura);
        const auto esito = importa(Linea() + "\r\n" + Linea({{2, "P2"}}));
        altro.rilascia();
        EXPECT_EQ(esito.stato, Stato::Fallito);
        EXPECT_EQ(esito.errore, c.atteso);
        progettoComEra();
    }
}

// 1001 distinct codes and sample numbers go into Z1. The 1001st line is refused with the limit
// warning, the run is still Importato, and the count of 1000 also shows that VECCHIO was replaced.
TEST_F(ImportazionePunti, UnaZonaTieneAlPiuMillePunti) {
    std::string file;
    for (int i = 1; i <= 1001; ++i)
        file += Linea({{2, "P" + std::to_string(i)}, {3, std::to_string(i)}}) + "\r\n";
    EXPECT_EQ(importa(file).stato, Stato::Importato);
    EXPECT_EQ(p.messaggi(), std::vector<std::string>{Scarto("Numero massimo di punti nella zona raggiunto (1000)", 1001)});
    EXPECT_EQ(p.conta("Punti"), 1000);
    EXPECT_EQ(p.modello.NumeroPuntiZona[1], 1000);
}

}  // namespace
