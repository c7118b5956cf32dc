// Every export against its golden file in tests/fixtures/exchange, byte for byte as written
// to disk (Windows-1252, CR LF). The golden files were derived by hand from DatiEsempio.h.
#include <gtest/gtest.h>


#include "DatiEsempio.h"
#include "app/exchange/EsportaDati.h"
#include "app/exchange/FileRisultati.h"
#include "platform/system/TextFile.h"
#include "support/TempFolder.h"

namespace {

using namespace scambiotest;

// The text as the export writes it to disk.
std::string SuDisco(const std::optional<std::string>& testo) {
    testsupport::TempFolder cartella;
    EXPECT_TRUE(testo.has_value());
    platform::system::writeTextFile(cartella.file("x.csv"), testo.value_or(""));
    return Byte(cartella.file("x.csv"));
}

class FileGolden : public ::testing::Test {
protected:
    void SetUp() override { RiempiEsempio(p); }
    ProgettoScambio p;
};

TEST_F(FileGolden, Punti) { EXPECT_EQ(SuDisco(TestoFilePunti(p.stato)), Golden("punti.csv")); }

TEST_F(FileGolden, Concentrazioni) {
    EXPECT_EQ(SuDisco(TestoFileConcentrazioni(p.stato)), Golden("concentrazioni.csv"));
}

TEST_F(FileGolden, RisultatiDelleSeiFinestre) {
    struct Caso { FileRisultati file; const char* golden; };
    for (const Caso& c : {Caso{FileRisultati::RischiCanc, "RischiCanc.csv"},
                          Caso{FileRisultati::RischiNonCanc, "RischiNonCanc.csv"},
                          Caso{FileRisultati::RischiIdrocarburi, "RischiIdrocarburi.csv"},
                          Caso{FileRisultati::CRA, "CRA.csv"}, Caso{FileRisultati::CRAIdrocarburi, "CRAIdrocarburi.csv"},
                          Caso{FileRisultati::HIFalda, "HIFalda.csv"}}) {
        p.stato.PuntoCampioneScelto = "P1";   // an earlier search's point must not reach any row
        EXPECT_EQ(SuDisco(TestoFileRisultati(p.stato, p.modello, c.file)), Golden(c.golden)) << c.golden;
    }
}

// The decimal comma of the user's settings reaches every number, the semicolon stays.
TEST_F(FileGolden, IlSeparatoreDecimaleDelProgramma) {
    p.stato.SeparatoreDecimale = ',';
    const std::string concentrazioni = TestoFileConcentrazioni(p.stato).value();
    EXPECT_NE(concentrazioni.find("Z1;P1;9002;10;12;0,5;0,001;1E-05\r\n"), std::string::npos) << concentrazioni;
    const std::string punti = TestoFilePunti(p.stato).value();
    EXPECT_NE(punti.find("Z1;P1;1;S1;1500,5;-20,25;0,5;100;12,5;"), std::string::npos) << punti;
    const std::string cra = TestoFileRisultati(p.stato, p.modello, FileRisultati::CRA).value();
    EXPECT_NE(cra.find(";0,3;1500,5;-20,25;0,5;P1\r\n"), std::string::npos) << cra;
}

TEST(FileSenzaDati, NienteDaScrivere) {
    ProgettoScambio p;
    EXPECT_FALSE(TestoFilePunti(p.stato));
    EXPECT_FALSE(TestoFileConcentrazioni(p.stato));
    for (FileRisultati file : {FileRisultati::RischiCanc, FileRisultati::RischiNonCanc, FileRisultati::RischiIdrocarburi,
                               FileRisultati::CRA, FileRisultati::CRAIdrocarburi, FileRisultati::HIFalda})
        EXPECT_FALSE(TestoFileRisultati(p.stato, p.modello, file)) << static_cast<int>(file);
}

// Zones without result rows: heads alone are no export, so there is nothing to write (the
// window then says so and leaves any file of that name as it was).
TEST(FileSenzaDati, ZoneSenzaRisultati) {
    ProgettoScambio p;
    p.zone({"Z1"});
    for (FileRisultati file : {FileRisultati::RischiCanc, FileRisultati::RischiNonCanc, FileRisultati::RischiIdrocarburi,
                               FileRisultati::CRA, FileRisultati::CRAIdrocarburi, FileRisultati::HIFalda})
        EXPECT_FALSE(TestoFileRisultati(p.stato, p.modello, file)) << static_cast<int>(file);
}

}  // namespace
