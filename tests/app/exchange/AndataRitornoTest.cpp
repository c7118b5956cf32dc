// A project written to the two files and read back from them is the project it was: the
// points, the concentrations and the group sums, value for value.
#include <gtest/gtest.h>

#include "ProgettoScambio.h"
#include "app/exchange/EsportaDati.h"
#include "app/exchange/ImportaConcentrazioni.h"
#include "app/exchange/ImportaPunti.h"
#include "app/store/OperazioniContaminantiPunto.h"
#include "app/store/OperazioniPunto.h"
#include "app/store/OperazioniZona.h"

namespace {

using namespace scambiotest;
using Stato = EsitoImportazione::Stato;

// Entered through the editors' own operations, as a user would.
void Inserisci(ProgettoScambio& p) {
    for (const char* zona : {"Sant'Anna", "Z1"})
        ASSERT_EQ(AggiungiZona(p.stato, p.modello, {zona, "I", "Zona", "R", ""}), "OK");
    struct Punto { const char* zona; const char* codice; const char* x; const char* z; const char* piano; };
    for (const Punto& q : {Punto{"Z1", "P1", "1500.25", "0.5", "100"}, Punto{"Z1", "P2", "-3", "2.25", "99.5"},
                           Punto{"Sant'Anna", "A'1", "7", "1", "1"}}) {
        CampiPunto c;
        c.Codice = q.codice;
        c.Sondaggio = "S";
        c.CoordX = q.x;
        c.CoordY = "0.1";
        c.CoordZ = q.z;
        c.PianoCampagna = q.piano;
        c.Umidita = "12.5";
        // The chained assignment sets both sample flags to 1.
        c.CampioneSuolo = c.CampioneFalda = 1;
        ASSERT_EQ(AggiungiPunto(p.stato, p.modello, q.zona, c), "OK") << q.codice;
    }
    struct Misura { const char* zona; const char* punto; int id; ConcentrazioniPunto c; };
    // Sums of values that binary fractions cannot hold exactly: 0.1 + 0.2 + 0.3 in group A.
    for (const Misura& m : {Misura{"Z1", "P1", kIdA, {"0.1", "0.15", "0.01", "", ""}},
                            Misura{"Z1", "P1", kIdAB, {"0.2", "", "0.02", "0.003", "1E-07"}},
                            Misura{"Z1", "P1", kIdA2, {"0.3", "0.35", "0.03", "", ""}},
                            Misura{"Z1", "P1", kIdSenzaGruppo, {"12345.678901234", "", "", "", ""}},
                            Misura{"Z1", "P2", kIdA, {"1.1", "2.2", "3.3", "4.4", "5.5"}},
                            Misura{"Sant'Anna", "A'1", kIdAB, {"7", "8", "0.000123", "", ""}}}) {
        // The operation takes indices, so zone and point are looked up by code.
        const int z = TrovaIndiceZona(p.modello, m.zona), q = TrovaIndicePunto(p.modello, m.zona, m.punto);
        ASSERT_EQ(AggiungiContaminantePunto(p.stato, p.modello, z, q, m.id, m.c), "OK") << m.id;
    }
}

// The ORDER BY clauses make the comparison of rows independent of the order rows are stored in.
const char* kPunti = "SELECT CodiceCatastaleZona, Codice, NCampione, Sondaggio, CoordX, CoordY, CoordZ, PianoCampagna, "
                     "Umidita, FileImmagine, CampioneSuolo, CampioneFalda, CampioneEluato, Eluatosopra2mm, LNAPL, "
                     "TipoSuolo, deltasuolo FROM Punti ORDER BY CodiceCatastaleZona, Codice";
const char* kConcentrazioni = "SELECT CodiceCatastaleZona, CodicePunto, IDContaminante, ConcSuoloSS, ConcSuoloTQ, "
                              "ConcFalda, ConcEluato, ConcEluato2mm, TipoSuolo, Idrocarburi FROM "
                              "ContaminantiSelezionati ORDER BY CodiceCatastaleZona, CodicePunto, IDContaminante";
const char* kSomme = "SELECT Numero, CodiceCatastaleZona, CodicePunto, LimiteSuoloA, LimiteSuoloB, LimiteFalda, "
                     "Descrizione, DescrizioneUK, ConcSuolo, ConcFalda FROM RagSup "
                     "ORDER BY CodiceCatastaleZona, CodicePunto, Numero";

TEST(AndataRitorno, IFileRestituisconoPuntiConcentrazioniESommeEsatti) {
    // The round trip runs once with each decimal separator the project can hold.
    for (const char separatore : {'.', ','}) {
        ProgettoScambio p;
        p.stato.SeparatoreDecimale = separatore;
        Inserisci(p);
        const auto punti = p.righe(kPunti), concentrazioni = p.righe(kConcentrazioni), somme = p.righe(kSomme);
        // Five group-sum rows exist before the export, and the import must rebuild them.
        ASSERT_EQ(somme.size(), 5u);
        const std::string filePunti = TestoFilePunti(p.stato).value();
        const std::string fileConcentrazioni = TestoFileConcentrazioni(p.stato).value();

        ASSERT_EQ(ImportaPunti(p.stato, p.modello, p.notifier, filePunti).stato, Stato::Importato);
        // Importing points alone leaves RagSup empty; the sums return only with the
        // concentrations.
        EXPECT_EQ(p.conta("RagSup"), 0);
        ASSERT_EQ(ImportaConcentrazioni(p.stato, p.modello, p.notifier, fileConcentrazioni).stato, Stato::Importato);

        // The import raised no message for either separator.
        EXPECT_TRUE(p.messaggi().empty()) << separatore;
        EXPECT_EQ(p.righe(kPunti), punti) << separatore;
        EXPECT_EQ(p.righe(kConcentrazioni), concentrazioni) << separatore;
        EXPECT_EQ(p.righe(kSomme), somme) << separatore;
        // Exporting again yields the same text as the first export.
        EXPECT_EQ(TestoFileConcentrazioni(p.stato), fileConcentrazioni);
    }
}

}  // namespace
