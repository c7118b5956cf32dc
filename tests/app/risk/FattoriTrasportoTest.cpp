#include <gtest/gtest.h>

#include "app/risk/Aritmetica.h"
#include "app/risk/FattoriTrasporto.h"

// Expected values are the formulas evaluated by hand (a calculator) on a site chosen so that
// most terms come out round: an unsaturated zone all air (θa 1, θw 0, θT 1), so that the
// effective diffusion coefficient equals Dair = 0.1 cm2/s; Dwat 1E-5, H 0.5, Koc/Kd 100 of
// an inorganic substance (foc 1, Kd 100): Ksw = 0 + 100 × 1.5 + 0.5 × 1 = 150.5.

namespace {

const Lettura kInorganico = 0.0;

ContestoCalcolo Sito() {
    ContestoCalcolo c;
    c.AriaNelNonSat = 1;
    c.AcquaNelNonSat = 0;
    c.AriaInFratture = 1;
    c.AcquaInFratture = 0;
    c.AriaInFrangiaCap = 1;
    c.AcquaInFrangiaCap = 0;
    c.DenSec = 1.5;
    c.FocNonSat = 0.01;
    c.VelVen = 225;
    c.AltZonaMisc = 200;    // Uair × δair = 45000
    c.TAUR = 25;
    c.TAUI = 1;
    c.TassoRicAriaRes = 3.6;   // 0.001 1/s
    c.AltEdRes = 200;          // ER × Lb = 0.2
    c.TassoRicAriaInd = 7.2;
    c.AltEdInd = 300;
    c.SpessFondPar = 15;
    c.FrazFratt = 0.01;
    c.DiffPress = 0;
    c.PerSuo = 1e-8;
    c.ProSup = 15;
    c.PerSup = 4000;
    c.AreaSup = 1e6;           // 2 × 15 × 4000 / (1E6 × 0.01) = 12 under the logarithm
    c.Visc = 1.81e-4;
    c.LunSorSS = 4500;
    c.LunSorSP = 4500;
    c.LunSorSPWind = 4500;
    c.SpeSorSP = 2000;
    c.LarSorFalda = 4500;
    c.ProfSorgSuoloProf = 2;   // m: Ls = 200 cm
    c.LarZona = 10;
    return c;
}

TEST(CoeffDiffEff, CrackPorositiesOverTheUnsaturatedTotal) {
    ContestoCalcolo c = Sito();
    c.AcquaInFratture = 1;
    // medium 2: 0.1 × 1 / 1 + 1E-5 × 1 / (0.5 × 1) = 0.10002; the crack total (2) is not used
    EXPECT_NEAR(CoeffDiffEff(c, MezzoDiffusione::Fratture, 0.1, 1e-5, 0.5), 0.10002, 1e-12);
    c.AriaNelNonSat = c.AcquaNelNonSat = 0.5;
    // θa = θw = 0.5, θT = 1: (0.1 + 2E-5) × 0.5^3.33 = 0.10002 × 0.0994421
    EXPECT_NEAR(CoeffDiffEff(c, MezzoDiffusione::NonSaturo, 0.1, 1e-5, 0.5), 0.00994619, 1e-8);
}

TEST(CoeffDiffEff, NeedsBothCoefficientsAndFailsOnZeroHenry) {
    const ContestoCalcolo c = Sito();
    EXPECT_EQ(CoeffDiffEff(c, MezzoDiffusione::NonSaturo, 0.1, 0, 0.5), 0);
    EXPECT_EQ(CoeffDiffEff(c, MezzoDiffusione::NonSaturo, 0, 1e-5, 0.5), 0);
    EXPECT_THROW(CoeffDiffEff(c, MezzoDiffusione::NonSaturo, 0.1, 1e-5, 0), CalcoloNonRiuscito);
}

TEST(CoeffDiffEffCapillare, SeriesOfFringeAndUnsaturatedZone) {
    ContestoCalcolo c = Sito();
    c.AriaInFrangiaCap = 0.5;
    // Dcap = 0.1 × 0.5^3.33 = 0.00994421, Dv = 0.1; 300 / (100 / Dcap + 200 / 0.1) = 300 / 12056.1
    EXPECT_NEAR(CoeffDiffEffCapillare(c, 300, 100, 0.1, 1e-5, 0.5), 0.0248837, 1e-7);
}

TEST(FattoreVolatSuolo, SurfaceSoilTakesTheMassBalanceOf80cm) {
    const ContestoCalcolo c = Sito();
    // VF1 = 300 × (0.05 / (3.14 × 25 × 31536000 × 150.5))^0.5 = 1.09901E-4
    // VF2 = 4500 × 80 × 1.5 × 1000 / (45000 × 25 × 31536000) = 1.52207E-5, the smaller; × 100
    EXPECT_NEAR(FattoreVolatSuolo(c, kInorganico, SorgenteSuolo::Superficiale, 100, 7, 0.1, 1e-5, 0.5, 100, "R"),
                1.52207e-3, 1e-8);
    ContestoCalcolo profonda = c;
    profonda.ProfSorgSuoloSup = 9;   // not read for surface soil
    EXPECT_EQ(FattoreVolatSuolo(profonda, kInorganico, SorgenteSuolo::Superficiale, 100, 7, 0.1, 1e-5, 0.5, 100, "R"),
              FattoreVolatSuolo(c, kInorganico, SorgenteSuolo::Superficiale, 100, 7, 0.1, 1e-5, 0.5, 100, "R"));
}

TEST(FattoreVolatSuolo, InfiniteSourceScalesWithTheRootOfOneOverTau) {
    const ContestoCalcolo c = Sito();
    // Kd 1E6 makes VF1 the smaller (1.10E-6 against 1.52E-5 at τ 25); "I" takes TAUI = 1, "R" TAUR = 25.
    const double residenziale =
        FattoreVolatSuolo(c, kInorganico, SorgenteSuolo::Superficiale, 1, 1, 0.1, 1e-5, 0.5, 1e6, "R");
    const double industriale =
        FattoreVolatSuolo(c, kInorganico, SorgenteSuolo::Superficiale, 1, 1, 0.1, 1e-5, 0.5, 1e6, "I");
    EXPECT_NEAR(residenziale, 1.10084e-6, 1e-10);
    EXPECT_NEAR(industriale / residenziale, 5.0, 1e-9);
}

TEST(FattoreVolatSuolo, DeepSoilUsesTheDeepConcentration) {
    const ContestoCalcolo c = Sito();
    // Ls = 200: VF1 = (1.5 / 150.5) × 500 / (1 + 45000 × 200 / (0.1 × 4500)) = 2.49157E-4
    // VF2 = 1.5 × 4500 × 2000 × 1000 / (45000 × 25 × 31536000) = 3.80518E-4; × Csp 10
    EXPECT_NEAR(FattoreVolatSuolo(c, kInorganico, SorgenteSuolo::Profonda, 999, 10, 0.1, 1e-5, 0.5, 100, "R"),
                2.49157e-3, 1e-8);
}

TEST(FattoreVolatSuolo, OrganicUsesFocAndEmptyFlagReadsInorganic) {
    const ContestoCalcolo c = Sito();
    const double inorganico =
        FattoreVolatSuolo(c, kInorganico, SorgenteSuolo::Profonda, 0, 10, 0.1, 1e-5, 0.5, 100, "R");
    EXPECT_EQ(FattoreVolatSuolo(c, std::nullopt, SorgenteSuolo::Profonda, 0, 10, 0.1, 1e-5, 0.5, 100, "R"),
              inorganico);
    // Organic: Kd = 100 × 0.01 = 1, Ksw = 2; VF1 = 0.75 × 500 / 20001 = 1.87491E-2 > VF2 3.80518E-4
    EXPECT_NEAR(FattoreVolatSuolo(c, Lettura(1), SorgenteSuolo::Profonda, 0, 10, 0.1, 1e-5, 0.5, 100, "R"),
                3.80518e-3, 1e-8);
}

TEST(FattoreVolatFalda, DilutionInTheMixingZone) {
    const ContestoCalcolo c = Sito();
    // Dws = 0.1; C × 0.5 × 1000 / (1 + 45000 × 300 / (4500 × 0.1)) = 500 / 30001 per mg/l
    EXPECT_NEAR(FattoreVolatFalda(c, 1, 300, 100, 0.1, 1e-5, 0.5), 0.0166661, 1e-7);
    EXPECT_EQ(FattoreVolatFalda(c, 1, 300, 100, 0.1, 0, 0.5), 0);
}

TEST(FattoreIntrusioneSuolo, DiffusionOnlyAgainstTheMassBalance) {
    const ContestoCalcolo c = Sito();
    // ΔP 0: A = (0.1 / 20) / 0.2 = 0.025; crack term (0.1 / 20) / ((0.1 / 15) × 0.01) = 75
    // VF = (0.5 × 1.5 / 150.5) × 0.025 × 1000 / 76.025 = 1.63873E-3 per mg/kg
    // VFmb = 1.5 × 80 × 1000 / (0.2 × τ × 31536000): 7.61035E-4 at τ 25, 1.90259E-2 at τ 1
    EXPECT_NEAR(FattoreIntrusioneSuolo(c, kInorganico, 1, SorgenteSuolo::Superficiale, 1, 0, 0.1, 1e-5, 0.5, 100, "R"),
                7.61035e-4, 1e-9);
    EXPECT_NEAR(FattoreIntrusioneSuolo(c, kInorganico, 1, SorgenteSuolo::Superficiale, 1, 0, 0.1, 1e-5, 0.5, 100, "I"),
                1.63873e-3, 1e-8);
}

TEST(FattoreIntrusioneSuolo, JohnsonEttingerWhenSoilGasFlows) {
    ContestoCalcolo c = Sito();
    c.DiffPress = 40;
    // Qs = 6.28 × 40 × 1E-8 × 4000 / (1.81E-4 × ln 12) = 22.3404; ξ = 22.3404 × 15 / 1000 = 0.335106
    // VF = (0.5 e^ξ × 1.5 / 150.5) × 0.025 × 1000 / (e^ξ + 0.025 + 1E5 / (22.3404 × 20) × (e^ξ − 1))
    //    = 1.92424E-3, below VFmb 1.90259E-2 (τ 1)
    EXPECT_NEAR(FattoreIntrusioneSuolo(c, kInorganico, 1, SorgenteSuolo::Superficiale, 1, 0, 0.1, 1e-5, 0.5, 100, "I"),
                1.92424e-3, 1e-8);
}

TEST(FattoreVolatSuolo, DeepSoilLengthsAlongTheFlowAndAlongTheWind) {
    // Lsp (LunSorSP, along the groundwater flow) is in VF1, Wvp (LunSorSPWind, along the wind) in VF2.
    struct Caso { double Lsp, Wvp, Sdsp, atteso; };
    for (const Caso& k : {
             // VF1 = (1.5 / 150.5) × 500 / (1 + 45000 × 200 / (0.1 × 9000)) = 4.98289E-4
             // VF2 = 1.5 × 4500 × 4000 × 1000 / (45000 × 25 × 31536000) = 7.61035E-4; × Csp 10
             Caso{9000, 4500, 4000, 4.98289e-3},
             // VF2 = 1.5 × 9000 × 10 × 1000 / (45000 × 25 × 31536000) = 3.80518E-6 < VF1 2.49157E-4
             Caso{4500, 9000, 10, 3.80518e-5}}) {
        ContestoCalcolo c = Sito();
        c.LunSorSP = k.Lsp;
        c.LunSorSPWind = k.Wvp;
        c.SpeSorSP = k.Sdsp;
        EXPECT_NEAR(FattoreVolatSuolo(c, kInorganico, SorgenteSuolo::Profonda, 999, 10, 0.1, 1e-5, 0.5, 100, "R") /
                        k.atteso,
                    1.0, 1e-5)
            << k.Lsp << " " << k.Wvp;
    }
}

TEST(FattoreIntrusioneSuolo, DeepSourceWithBuildingClassAndScenarioChosenApart) {
    ContestoCalcolo c = Sito();
    c.SpeSorSP = 10;   // d of the mass balance
    // Deep source: Ls = 2 m × 100 = 200 cm; crack term (0.1 / 200) / ((0.1 / 15) × 0.01) = 7.5.
    // ER × Lb: class 1 0.001 × 200 = 0.2; class 2 (7.2 / 3600) × 300 = 0.6.
    // VF = (0.5 × 1.5 / 150.5) × A × 1000 / (1 + A + 7.5), A = 0.0005 / (ER × Lb):
    //   class 1 1.46527E-3, class 2 4.88520E-4.
    // VFmb = 1.5 × 10 × 1000 / (ER × Lb × τ × 31536000):
    //   class 1 τ 25 9.51294E-5, class 2 τ 25 3.17098E-5 (both smaller); τ 1 gives VF.
    struct Caso { int classe; const char* scenario; double atteso; };
    for (const Caso& k : {Caso{1, "R", 9.51294e-5}, Caso{1, "I", 1.46527e-3}, Caso{2, "R", 3.17098e-5},
                          Caso{2, "I", 4.88520e-4}})
        EXPECT_NEAR(FattoreIntrusioneSuolo(c, kInorganico, k.classe, SorgenteSuolo::Profonda, 999, 1, 0.1, 1e-5, 0.5,
                                           100, k.scenario) /
                        k.atteso,
                    1.0, 1e-5)
            << k.classe << k.scenario;
}

TEST(FattoreIntrusioneSuolo, Failures) {
    ContestoCalcolo senzaSolaio = Sito();
    senzaSolaio.AreaSup = 0;   // Qs fails before the model is chosen, even with ΔP 0
    EXPECT_THROW(FattoreIntrusioneSuolo(senzaSolaio, kInorganico, 1, SorgenteSuolo::Superficiale, 1, 0, 0.1, 1e-5,
                                        0.5, 100, "R"),
                 CalcoloNonRiuscito);
    // An empty Organico flag is no number here, unlike the outdoor routine.
    EXPECT_THROW(FattoreIntrusioneSuolo(Sito(), std::nullopt, 1, SorgenteSuolo::Superficiale, 1, 0, 0.1, 1e-5, 0.5,
                                        100, "R"),
                 CalcoloNonRiuscito);
    EXPECT_EQ(FattoreIntrusioneSuolo(senzaSolaio, std::nullopt, 1, SorgenteSuolo::Superficiale, 1, 0, 0.1, 0, 0.5,
                                     100, "R"),
              0);
}

TEST(FattoreIntrusioneFalda, DiffusionOnly) {
    const ContestoCalcolo c = Sito();
    // A = (0.1 / 300) / 0.2 = 1.66667E-3; crack term (0.1 / 300) / (0.1 / 15 × 0.01) = 5
    // 0.5 × A × 1000 / (1 + A + 5) = 0.833333 / 6.0016667
    EXPECT_NEAR(FattoreIntrusioneFalda(c, 1, 1, 300, 100, 0.1, 1e-5, 0.5), 0.138850, 1e-6);
}

TEST(FattoreIntrusioneFalda, JohnsonEttingerWhenSoilGasFlows) {
    ContestoCalcolo c = Sito();
    c.DiffPress = 40;
    // Qs = 22.3404, ξ = 0.335106, e^ξ = 1.398089 (as for soil); Dws = 0.1, A = 1.66667E-3
    // 0.5 × e^ξ × A × 1000 / (e^ξ + A + 0.1 × 1E6 × (e^ξ − 1) / (22.3404 × 300))
    //   = 1.165074 / (1.398089 + 0.001667 + 5.939959) = 0.158740 per mg/l
    EXPECT_NEAR(FattoreIntrusioneFalda(c, 1, 1, 300, 100, 0.1, 1e-5, 0.5), 0.158740, 1e-6);
    // Qs comes before the guard: no slab area fails even without diffusion in water.
    c.AreaSup = 0;
    EXPECT_THROW(FattoreIntrusioneFalda(c, 1, 1, 300, 100, 0.1, 0, 0.5), CalcoloNonRiuscito);
}

TEST(CoeffDiffEffCapillare, NeedsBothCoefficients) {
    const ContestoCalcolo c = Sito();
    EXPECT_EQ(CoeffDiffEffCapillare(c, 300, 100, 0.1, 0, 0.5), 0);
    EXPECT_EQ(CoeffDiffEffCapillare(c, 300, 100, 0, 1e-5, 0.5), 0);
}

TEST(FattoriProdotto, SaturatedVapour) {
    const ContestoCalcolo c = Sito();
    // outdoor: (10 × 100 / 18271773) × (0.1 × 10 / (45000 × 300)) × 1E9 = 4.05402E-3 (LarZona as stored)
    EXPECT_NEAR(FattoreVolatProdotto(c, 300, 10, 100, 0.1, 1e-5, 0.5), 4.05402e-3, 1e-8);
    // indoor: 54729.2 × A / (1 + A + 5), A = 1.66667E-3: 15.1983
    EXPECT_NEAR(FattoreIntrusioneProdotto(c, 1, 300, 10, 100, 0.1, 1e-5, 0.5), 15.1983, 1e-4);
    const ContestoCalcolo vuoto;
    EXPECT_EQ(FattoreVolatProdotto(vuoto, 0, 10, 100, 0, 0, 0), 0);
    EXPECT_EQ(FattoreIntrusioneProdotto(vuoto, 1, 0, 10, 100, 0, 0, 0), 0);
}

TEST(FunzioneErrore, AbramowitzStegun) {
    struct Caso { double x, atteso; };
    for (const Caso& c : {Caso{1, 0.8427007}, Caso{-1, -0.8427007}, Caso{0.5, 0.5204999}, Caso{3, 0.9999779}})
        EXPECT_NEAR(FunzioneErrore(c.x), c.atteso, 3e-7) << c.x;
    // 1 minus the sum of the five coefficients
    EXPECT_NEAR(FunzioneErrore(0), 1e-9, 1e-12);
    EXPECT_NE(FunzioneErrore(0), 0);
}

}  // namespace
