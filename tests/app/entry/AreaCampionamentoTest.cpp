/*
 * Tests the sampling area helpers on small models built here. Punto makes a point whose sample
 * kind follows its groundwater flag. ZonaConPunti makes a one-zone model holding those points. The
 * cases cover the moisture cap, point codes, point counts, the zone lookup by code, the depth
 * check, destination words and the summary rows.
 */
#include "app/entry/AreaCampionamento.h"

#include <gtest/gtest.h>

namespace {

DatiPunto Punto(const std::string& codice, double z, const std::string& tipoSuolo, const std::string& falda) {
    DatiPunto p;
    p.Codice = codice;
    p.CoordZ = z;
    p.TipoSuolo = tipoSuolo;
    p.CampioneFalda = falda;
    // A groundwater point is never also a soil sample, and both eluate flags stay 0.
    p.CampioneSuolo = falda == "1" ? "0" : "1";
    p.CampioneEluato = "0";
    p.Eluatosopra2mm = "0";
    return p;
}

ModelloProgetto ZonaConPunti(const std::vector<DatiPunto>& punti) {
    ModelloProgetto m;
    m.NumeroZone = 1;
    DatiZona zona;
    zona.CodiceCatastale = "Z1";
    zona.Descrizione = "Discarica";
    m.ElencoZone.push_back(zona);
    for (const DatiPunto& p : punti)
        m.ElencoPunti[1].push_back(p);
    m.NumeroPuntiZona[1] = static_cast<int>(punti.size());
    return m;
}

TEST(LimiteUmidita, CapsAtNinetyNinePointNineInTheProgramsSeparator) {
    struct Caso {
        const char* testo;
        char sep;
        const char* atteso;
    };
    // The cap follows the separator passed: 100 and 250 become 99,9 and 99.9. The value 99,95
    // passes unchanged. A text that is not a number, such as a lone or doubled comma, is also
    // capped. A trailing separator is kept after 5, but 100, is still capped. Empty stays empty.
    const Caso casi[] = {
        {"", ',', ""},          {"99", ',', "99"},    {"99,95", ',', "99,95"}, {"100", ',', "99,9"},
        {",", ',', "99,9"},     {"1,,5", ',', "99,9"}, {"250", '.', "99.9"},   {"0.5", '.', "0.5"},
        {"5,", ',', "5,"},      {"100,", ',', "99,9"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(LimiteUmidita(c.testo, c.sep), c.atteso) << c.testo;
}

TEST(CodicePunto, JoinsSurveyAndDepthAsTyped) {
    EXPECT_EQ(CodicePunto("S1", "2,5"), "S1/2,5");
    EXPECT_EQ(CodicePunto("S1", "1,50"), "S1/1,50");
    // Nothing is trimmed or checked: the two texts are joined by a slash even when both are empty.
    EXPECT_EQ(CodicePunto("", ""), "/");
}

TEST(ContaPunti, ADepthOfOneIsSurfaceAndAGroundwaterPointCountsOnlyAsGroundwater) {
    // Traced: A at depth 1 and D at 0.2 are surface and B at 3 is deep. C is marked as groundwater
    // and counts only there, giving 2, 1 and 1.
    const ModelloProgetto m = ZonaConPunti({Punto("A", 1, "S", "0"), Punto("B", 3, "P", "0"),
                                            Punto("C", 0.5, "S", "1"), Punto("D", 0.2, "S", "0")});
    const ConteggiPunti conta = ContaPunti(m, 1);
    EXPECT_EQ(conta.superficiali, 2);
    EXPECT_EQ(conta.profondi, 1);
    EXPECT_EQ(conta.falda, 1);
}

TEST(UltimaZonaConCodice, TakesTheLastOfTwinCodesAndZeroWhenNone) {
    ModelloProgetto m = ZonaConPunti({});
    DatiZona gemella;
    gemella.CodiceCatastale = "Z1";
    m.ElencoZone.push_back(gemella);
    m.NumeroZone = 2;
    // Two zones share the code Z1 and the later one, index 2, is returned. The match is
    // case-sensitive, so z1 finds nothing and gives 0.
    EXPECT_EQ(UltimaZonaConCodice(m, "Z1"), 2);
    EXPECT_EQ(UltimaZonaConCodice(m, "z1"), 0);
}

TEST(ControlloProfonditaSemplice, SurfaceUpToOneMetreDeepBeyondGroundwaterFree) {
    struct Caso {
        const char* z;
        const char* tipo;
        const char* atteso;
    };
    // Up to 1 m the sample must be S and beyond it P, while F passes at any depth. An empty Z asks
    // for a value.
    const Caso casi[] = {
        {"", "S", "Attenzione, inserire il valore di Z "},
        {"1", "S", ""},
        {"1", "P", "Attenzione, il campione deve essere di suolo profondo (Z > 1m)"},
        {"1,5", "S", "Attenzione, il campione deve essere di suolo superficiale (Z <= 1m)"},
        {"1,5", "P", ""},
        {"7", "F", ""},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(ControlloProfonditaSemplice(c.z, c.tipo, ','), c.atteso) << c.z << " " << c.tipo;
}

TEST(TestoDestinazione, ItalianGreenIsVerdeNotTheOptionCaption) {
    EXPECT_EQ(TestoDestinazione("V", true), "Verde");
    EXPECT_EQ(TestoDestinazione("V", false), "Green");
    EXPECT_EQ(TestoDestinazione("C", false), "Commercial");
}

// Collects the first cell of each summary row, so that row texts can be compared in one go.
std::vector<std::string> Colonna0(const std::vector<RigaRiassunto>& righe) {
    std::vector<std::string> testi;
    for (const RigaRiassunto& r : righe)
        testi.push_back(r.celle.at(0));
    return testi;
}

TEST(RigheRiassunto, AProjectWithoutZonesEndsAfterTheZoneTitle) {
    // With no zones the rows stop after the ZONE title and its blank line. Rows 1 and 7 are
    // titles, and a detail row such as the code is not.
    const auto righe = RigheRiassunto(ModelloProgetto{}, "A1", "Sito", "Comune", {}, true, ',');
    EXPECT_EQ(Colonna0(righe), (std::vector<std::string>{"", "AREA", "", "   Codice : A1", "   Descrizione : Sito",
                                                         "   Proprietario : Comune", "", "ZONE", ""}));
    EXPECT_TRUE(righe[1].titolo);
    EXPECT_TRUE(righe[7].titolo);
    EXPECT_FALSE(righe[3].titolo);
}

TEST(RigheRiassunto, ZoneLinesThenEachZonesPointsOrNessunPunto) {
    ModelloProgetto m = ZonaConPunti({Punto("S1/0,5", 0.5, "S", "0")});
    DatiZona vuota;
    vuota.CodiceCatastale = "Z2";
    vuota.Descrizione = "Parco";
    m.ElencoZone.push_back(vuota);
    m.NumeroZone = 2;
    const auto righe = RigheRiassunto(m, "", "", "", {{"Z1", "I1", "Discarica", "Green"}, {"Z2", "I2", "Parco", "Green"}},
                                      false, ',');
    const auto testi = Colonna0(righe);
    // The first nine rows are the area block, with empty texts here, so the zone lines start at
    // index 9.
    const std::vector<std::string> coda(testi.begin() + 9, testi.end());
    // Each zone's heading runs straight into its description with no space. A zone without points
    // gets Nessun punto in place of point lines.
    EXPECT_EQ(coda, (std::vector<std::string>{"   Z1 - I1 - Discarica - Green", "   Z2 - I2 - Parco - Green", "",
                                              "ZONE POINTSDiscarica", "", "   1  -  S1/0,5", "", "ZONE POINTSParco", "",
                                              "Nessun punto"}));
    // Index 9+5 is Z1's point row. It holds ten cells, with the depth written as 0,5 and the two
    // flag cells 6 and 7 read as 1 and 0.
    const RigaRiassunto& punto = righe[9 + 5];
    ASSERT_EQ(punto.celle.size(), 10u);
    EXPECT_EQ(punto.celle[3], "0,5");
    EXPECT_EQ(punto.celle[6], "1");
    EXPECT_EQ(punto.celle[7], "0");
    EXPECT_TRUE(righe[9 + 3].titolo);
}

}  // namespace
