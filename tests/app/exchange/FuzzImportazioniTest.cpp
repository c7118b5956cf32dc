// Malformed files, from a seeded generator so that a failure repeats: neither import may
// crash, and each either replaces its table with exactly the lines it did not report, or
// leaves the project, file and model alike, as it was. A database that refuses a write
// halfway (a trigger on a marked value) is among the cases.
#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <set>

#include "ProgettoScambio.h"
#include "app/exchange/ImportaConcentrazioni.h"
#include "app/exchange/ImportaPunti.h"
#include "platform/system/TextFile.h"

namespace {

using namespace scambiotest;
using Stato = EsitoImportazione::Stato;

constexpr unsigned kSeme = 20261212;
constexpr int kFile = 200;

class Generatore {
public:
    explicit Generatore(unsigned seme) : caso_(seme) {}

    std::string file(bool punti) {
        std::string testo;
        const int righe = numero(0, 8);
        for (int i = 0; i < righe; ++i) {
            testo += riga(punti);
            testo += fineRiga();
        }
        return testo;
    }

private:
    int numero(int da, int a) { return std::uniform_int_distribution<int>(da, a)(caso_); }

    std::string rigaBuona(bool punti) {
        const std::string k = std::to_string(numero(1, 6));
        if (punti)
            return "Z" + std::to_string(numero(1, 2)) + ";" + (numero(0, 20) == 0 ? "BOOM" : "P" + k) + ";" + k +
                   ";S;10;20;" + std::to_string(numero(0, 3)) + ".5;100;5;;1;0;0;0;0";
        return "Z" + std::to_string(numero(1, 2)) + ";P" + std::to_string(numero(1, 3)) + ";" +
               std::to_string(9001 + numero(0, 4)) + ";" + (numero(0, 20) == 0 ? "666" : "1.5") + ";2;3;;0,5";
    }

    std::string riga(bool punti) {
        static const std::string kAlfabeto = ";;;0123456789.,-E aZzP\t'\"\xC3\xA9\xE9\x81\r\n";
        // Most lines are good or nearly so; one bad line in a file is enough to test a stop.
        std::string r = numero(0, 9) == 0 ? std::string() : rigaBuona(punti);
        const int ritocchi = numero(0, 4) == 0 ? numero(1, 4) : 0;
        for (int i = 0; i < ritocchi; ++i) {
            const char c = kAlfabeto[numero(0, static_cast<int>(kAlfabeto.size()) - 1)];
            const int dove = r.empty() ? 0 : numero(0, static_cast<int>(r.size()) - 1);
            switch (numero(0, 3)) {
            case 0: if (!r.empty()) r[dove] = c; break;
            case 1: r.insert(r.begin() + dove, c); break;
            case 2: if (!r.empty()) r.erase(r.begin() + dove); break;
            default: r.resize(dove); break;
            }
        }
        return r;
    }

    std::string fineRiga() {
        switch (numero(0, 3)) {
        case 0: return "\n";
        case 1: return "\r";
        default: return "\r\n";
        }
    }

    std::mt19937 caso_;
};

struct Istantanea {
    std::vector<Riga> punti, concentrazioni, somme, cra;
    int fase;
    bool operator==(const Istantanea&) const = default;
};

Istantanea Fotografa(ProgettoScambio& p) {
    return {p.righe("SELECT * FROM Punti ORDER BY rowid"), p.righe("SELECT * FROM ContaminantiSelezionati ORDER BY rowid"),
            p.righe("SELECT * FROM RagSup ORDER BY rowid"), p.righe("SELECT * FROM CRA ORDER BY rowid"),
            p.stato.FaseDiagramma};
}

// The model holds what a fresh load of the file gives.
void ModelloComeIlFile(ProgettoScambio& p, const std::string& contesto) {
    ModelloProgetto letto;
    testsupport::RecordingNotifier zitto;
    LeggiProgetto(p.stato, letto, zitto);
    const ModelloProgetto& m = p.modello;
    ASSERT_EQ(m.NumeroZone, letto.NumeroZone) << contesto;
    EXPECT_EQ(m.MaxPuntiZona, letto.MaxPuntiZona) << contesto;
    for (int z = 1; z <= m.NumeroZone; ++z) {
        ASSERT_EQ(m.NumeroPuntiZona[z], letto.NumeroPuntiZona[z]) << contesto;
        for (int q = 1; q <= m.NumeroPuntiZona[z]; ++q) {
            EXPECT_EQ(m.ElencoPunti[z][q].Codice, letto.ElencoPunti[z][q].Codice) << contesto;
            EXPECT_EQ(m.ElencoPunti[z][q].CoordZ, letto.ElencoPunti[z][q].CoordZ) << contesto;
            ASSERT_EQ(m.NumeroContaminantiPunto[z][q], letto.NumeroContaminantiPunto[z][q]) << contesto;
            for (int i = 1; i <= m.NumeroContaminantiPunto[z][q]; ++i)
                EXPECT_EQ(m.ContaminantiPunto[z][q][i].IDContaminante, letto.ContaminantiPunto[z][q][i].IDContaminante)
                    << contesto;
        }
    }
}

// Lines the import reported: those its messages name, and one per repeated contaminant,
// whose message names none.
int RigheScartate(const ProgettoScambio& p) {
    static const std::regex kRiga("riga n\\. ([0-9]+)");
    std::set<std::string> numeri;
    int ripetute = 0;
    for (const std::string& testo : p.messaggi()) {
        std::smatch trovato;
        if (std::regex_search(testo, trovato, kRiga))
            numeri.insert(trovato[1]);
        else if (testo.rfind("Contaminante già presente", 0) == 0)
            ++ripetute;
    }
    return static_cast<int>(numeri.size()) + ripetute;
}

TEST(FuzzImportazioni, NessunCrolloENessunaImportazioneAMeta) {
    ProgettoScambio p;
    p.zone({"Z1", "Z2"});
    for (const char* punto : {"P1", "P2", "P3"})
        for (const char* zona : {"Z1", "Z2"})
            p.db().exec("INSERT INTO Punti (CodiceCatastaleZona, Codice, NCampione, CoordZ, TipoSuolo) "
                        "VALUES (?, ?, 1, 0.5, 'S')", zona, punto);
    p.db().execute("INSERT INTO CRA (CodiceCatastaleZona, IDContaminante) VALUES ('Z1', 9001)");
    p.db().execute("CREATE TRIGGER guasto_punti BEFORE INSERT ON Punti WHEN NEW.Codice = 'BOOM' "
                   "BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END");
    p.db().execute("CREATE TRIGGER guasto_concentrazioni BEFORE INSERT ON ContaminantiSelezionati "
                   "WHEN NEW.ConcSuoloSS = 666 BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END");
    p.ricarica();

    Generatore generatore(kSeme);
    int importati = 0, falliti = 0;
    for (int i = 0; i < kFile; ++i) {
        // Concentrations need points: every fourth file brings points back first.
        const bool punti = i % 4 == 0;
        const std::string file = platform::system::decodeText(generatore.file(punti));
        const std::string contesto = "file " + std::to_string(i) + ": " + file;
        const Istantanea prima = Fotografa(p);
        p.notifier.messaggi.clear();
        const EsitoImportazione esito = punti ? ImportaPunti(p.stato, p.modello, p.notifier, file)
                                              : ImportaConcentrazioni(p.stato, p.modello, p.notifier, file);
        ModelloComeIlFile(p, contesto);
        if (esito.stato != Stato::Importato) {
            falliti += esito.stato == Stato::Fallito;
            EXPECT_EQ(Fotografa(p), prima) << contesto;
            continue;
        }
        ++importati;
        const auto righe = static_cast<int>(RigheDaImportare(file).size());
        EXPECT_EQ(p.conta(punti ? "Punti" : "ContaminantiSelezionati"), righe - RigheScartate(p)) << contesto;
        EXPECT_EQ(p.conta("CRA"), 0) << contesto;
        EXPECT_EQ(p.stato.FaseDiagramma, punti ? 0 : 1) << contesto;
        if (punti)   // the next files need points to attach their concentrations to
            for (const char* zona : {"Z1", "Z2"})
                p.db().exec("INSERT INTO Punti (CodiceCatastaleZona, Codice, NCampione, CoordZ, TipoSuolo) "
                            "SELECT ?, 'P' || n, n, 0.5, 'S' FROM (SELECT 1 AS n UNION SELECT 2 UNION SELECT 3) "
                            "WHERE NOT EXISTS (SELECT 1 FROM Punti WHERE CodiceCatastaleZona = ? AND Codice = 'P' || n)",
                            zona, zona);
        p.db().execute("INSERT INTO CRA (CodiceCatastaleZona, IDContaminante) VALUES ('Z1', 9001)");
        p.ricarica();
    }
    // The generator must reach every outcome, or the test proves less than it says.
    EXPECT_GT(importati, kFile / 10);
    EXPECT_GT(falliti, 0);
}

}  // namespace
