#include <gtest/gtest.h>

#include <cmath>

#include "app/risk/Aritmetica.h"
#include "app/risk/Esposizione.h"
#include "app/risk/Scelte.h"

namespace {

TEST(EsposizioneIngestioneSuolo, WorkedExampleAndBodyWeightZeroFails) {
    // 100 mg/kg × 350 d/y × 100 mg/d × 1E-6 / (70 kg × 365 d) = 3.5 / 25550 = 1.36986E-4
    EXPECT_NEAR(EsposizioneIngestioneSuolo(100, 350, 100, 70), 1.36986e-4, 1e-9);
    EXPECT_THROW(EsposizioneIngestioneSuolo(100, 350, 100, 0), CalcoloNonRiuscito);
}

TEST(EsposizioneContattoDermico, ProductOfAllFactors) {
    // 100 × 5000 cm2 × 0.5 × 0.2 mg/cm2 × 0.1 = 5000; × 1E-6 × 350 = 1.75; / (70 × 365) = 1.75 / 25550
    EXPECT_NEAR(EsposizioneContattoDermico(100, 5000, 0.5, 0.2, 0.1, 350, 70), 6.8493151e-5, 1e-12);
}

ContestoCalcolo ContestoPolveri() {
    ContestoCalcolo c;
    c.LarSorSS = 4500;   // cm
    c.VelVen = 225;      // cm/s
    c.AltZonaMisc = 200; // cm
    return c;
}

TEST(EsposizionePolveri, EmissionFactorTimesInhaledAir) {
    // PEF = (0.5 × 4500 × 1000 / (225 × 200)) × 6.9E-14 = 50 × 6.9E-14 = 3.45E-12
    // outdoor: 3.45E-12 × 20 m3/d × 365 × 1 / (70 × 365) × 100 = 3.45E-12 × 20 / 70 × 100
    const ContestoCalcolo c = ContestoPolveri();
    const double aperto = 3.45e-12 * 20 / 70 * 100;
    EXPECT_NEAR(EsposizionePolveriAperto(c, 100, 20, 365, 0.5, 1, 70), aperto, 1e-22);
    // indoor: the same with the indoor rate, times the indoor fraction 0.4
    EXPECT_NEAR(EsposizionePolveriIndoor(c, 100, 0.4, 20, 365, 0.5, 1, 70), aperto * 0.4, 1e-22);
}

TEST(EsposizionePolveri, NoWindFails) {
    ContestoCalcolo c = ContestoPolveri();
    c.VelVen.reset();
    EXPECT_THROW(EsposizionePolveriAperto(c, 100, 20, 365, 0.5, 1, 70), CalcoloNonRiuscito);
}

// An unsaturated zone and capillary fringe all air, so that every diffusion coefficient is
// Dair = 0.1 cm2/s; no pressure difference (diffusion only through the cracks).
ContestoCalcolo ContestoFalda() {
    ContestoCalcolo c;
    c.AriaNelNonSat = 1;
    c.AcquaNelNonSat = 0;
    c.AriaInFratture = 1;
    c.AriaInFrangiaCap = 1;
    c.VelVen = 225;
    c.AltZonaMisc = 200;
    c.LarSorFalda = 4500;
    c.TassoRicAriaRes = 3.6;   // ER × Lb = 0.001 × 200 = 0.2
    c.AltEdRes = 200;
    c.TassoRicAriaInd = 7.2;   // ER × Lb = 0.002 × 300 = 0.6
    c.AltEdInd = 300;
    c.SpessFondPar = 15;
    c.FrazFratt = 0.01;
    c.DiffPress = 0;
    c.PerSuo = 1e-8;
    c.ProSup = 15;
    c.PerSup = 4000;
    c.AreaSup = 1e6;
    c.Visc = 1.81e-4;
    return c;
}

TEST(EsposizioneVapori, AirConcentrationTimesInhaledAirOfTheReceptor) {
    const ContestoCalcolo c = ContestoFalda();
    // Worker: 20 m3/d × 250 d/y × 1 / (70 kg × 365) = 0.195695; 1 mg/l at 300 cm, fringe 100 cm.
    // outdoor: 1 × 0.5 × 1000 / (1 + 45000 × 300 / (4500 × 0.1)) = 500 / 30001 → 3.26147E-3
    EXPECT_NEAR(EsposizioneVapApeFalda(c, 20, 250, 1, 70, 1, 300, 100, 0.1, 1e-5, 0.5), 3.26147e-3, 1e-8);
    // indoor, A = (0.1 / 300) / (ER × Lb), crack term (0.1 / 300) / ((0.1 / 15) × 0.01) = 5:
    //   class 1: 0.5 × 1.66667E-3 × 1000 / 6.0016667 = 0.138850 → 2.71723E-2
    //   class 2: 0.5 × 5.55556E-4 × 1000 / 6.0005556 = 4.62920E-2 → 9.05910E-3
    struct Caso { int classe; double atteso; };
    for (const Caso& k : {Caso{1, 2.71723e-2}, Caso{2, 9.05910e-3}})
        EXPECT_NEAR(EsposizioneVapIndFalda(c, k.classe, 20, 250, 1, 70, 1, 300, 100, 0.1, 1e-5, 0.5) / k.atteso, 1.0,
                    1e-5)
            << k.classe;
}

TEST(EsposizioneProdotto, NoDiffusionInAirGivesZeroWhateverTheRest) {
    const ContestoCalcolo vuoto;   // every other input would fail
    EXPECT_EQ(EsposizioneVapApeProdotto(vuoto, 20, 350, 1, 0, 0, 1e6, 100, 0, 0, 0), 0);
    EXPECT_EQ(EsposizioneVapIndProdotto(vuoto, 1, 20, 350, 1, 0, 0, 1e6, 100, 0, 0, 0), 0);
}

TEST(Scelte, MinimoDiversoDaZero) {
    struct Caso { double a, b, atteso; };
    for (const Caso& c : {Caso{0, 5, 5}, Caso{5, 0, 5}, Caso{0, 0, 0}, Caso{3, 5, 3}, Caso{5, 3, 3}})
        EXPECT_EQ(MinimoDiversoDaZero(c.a, c.b), c.atteso) << c.a << ", " << c.b;
}

TEST(Scelte, MaggioreTakesTheSecondOnATie) {
    EXPECT_EQ(Maggiore(3, 2), 3);
    EXPECT_EQ(Maggiore(2, 3), 3);
    EXPECT_EQ(Maggiore(2, 2), 2);
    // 0 and -0 compare equal: the second comes back, sign and all.
    EXPECT_TRUE(std::signbit(Maggiore(0.0, -0.0)));
}

}  // namespace
