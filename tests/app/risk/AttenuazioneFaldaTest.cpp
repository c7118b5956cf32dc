#include <gtest/gtest.h>

#include "app/risk/Aritmetica.h"
#include "app/risk/AttenuazioneFalda.h"
#include "app/risk/AttenuazioneLaterale.h"
#include "app/risk/AttenuazioneLisciviazione.h"

// The site and substance of the worked example of the groundwater attenuation: a surface-soil
// source of 45 m × 45 m, 10 mg/kg of an organic substance (Koc 100, H 0.2, Sol 100 mg/l,
// limit 0.01 mg/l), the point of compliance 100 m downstream in an aquifer 10 m thick.
// By hand: Kws = (0.12 + 0.2 × 0.26) / 1.7 + 0.01 × 100 = 1.10118, Cw = 10 / Kws = 9.0812,
// q = 10 × 0.01 = 0.1 m/day, u = q / 0.25 = 0.4, R = 1 + 1.7 × 0.001 × 100 / 0.25 = 1.68.

namespace {

const std::string kResidenziale = "R";

ContestoCalcolo Contesto() {
    ContestoCalcolo c;
    c.SAM = "N";
    c.FocNonSat = 0.01;
    c.AcquaNelNonSat = 0.12;
    c.AriaNelNonSat = 0.26;
    c.DenSec = 1.7;
    c.TAUR = 30;
    c.TAUI = 1;
    c.SggFal = 500;
    c.LarSorSS = c.LunSorSSWind = 4500;
    c.LarSorSP = c.LunSorSP = 2000;
    c.SpeSorSP = 200;
    c.LarSorFalda = 4500;
    c.SpeSorFalda = 200;
    c.ProfSorgSuoloProf = 2;
    return c;
}

SitoFalda Sito() {
    SitoFalda s;
    s.DispLon = 10;
    s.DispTra = 3.3;
    s.DispVer = 0.5;
    s.DistPuntoConf = 100;
    s.SpessAcqConProd = 5;
    s.FocSat = 0.001;
    s.DenSecAcq = 1.7;
    s.CondIdr = 10;
    s.GradIdr = 0.01;
    s.PorEff = 0.25;
    s.InfEff = 0.3;
    s.SpessAcq = 10;
    return s;
}

ChimicaFalda Organico() { return {1, 100, 0.08, 0.01, 100, 0.2}; }

double Rapporto(const ContestoCalcolo& c, const SitoFalda& s, const ChimicaFalda& k, TipoSorgente tipo,
                double concentrazione, double profondita = 0) {
    const std::optional<double> r = AttenuazioneFalda(c, s, k, {tipo, concentrazione, profondita, kResidenziale});
    EXPECT_TRUE(r.has_value());
    return r.value_or(-1);
}

TEST(AttenuazioneFalda, WorkedExampleSurfaceSoil) {
    EXPECT_NEAR(Rapporto(Contesto(), Sito(), Organico(), TipoSorgente::Superficiale, 10), 10.97, 0.005);
}

TEST(AttenuazioneFalda, WorkedExampleLeachingStep) {
    // L = 45 m, d = 0.8 m: dgw = √(0.0112 × 45²) + 10 × (1 − exp(−45 × 0.3 / (365 × 10 × 0.1)))
    // = 4.762 + 0.3631; LDF = 1 + 365 × 0.1 × 5.125 / 13.5; LFmb = 0.8 × 1.7 / 9 = 0.1511 is above
    // LFsw = 0.06112, so F = 1 / LDF.
    const Lisciviazione l = LisciviazioneSorgente({45, 0.8}, {0.1, 10, 0.3, 1.7, 30, 1.101});
    EXPECT_NEAR(l.dgw, 5.125, 0.0005);
    EXPECT_NEAR(l.LDF, 14.86, 0.005);
    EXPECT_NEAR(l.F, 0.06731, 0.000005);
}

TEST(AttenuazioneFalda, WorkedExampleLateralStep) {
    // P = erf(45 / (4 √(3.3 × 100))) × E, E = 1.000; X* = (10 − 5.1255)² / 0.5 = 47.52 < 100,
    // so V = erf(5.1255 / (4 √(47.52 × 0.5))) = erf(0.2629).
    const Attenuazione a = AttenuazioneLaterale({100, 10, 3.3, 0.5, 10, 0.4, 1.68}, {45, 5.1255});
    EXPECT_NEAR(a.P, 0.6189, 0.00005);
    EXPECT_NEAR(a.V, 0.2899, 0.00005);
    // Short of X* the vertical spreading still grows with the distance: erf(5.1255 / (4 √(0.5 × 40))).
    EXPECT_NEAR(AttenuazioneLaterale({40, 10, 3.3, 0.5, 10, 0.4, 1.68}, {45, 5.1255}).V, 0.3147, 0.00005);
}

TEST(AttenuazioneFalda, NoDistanceMeansNoLateralAttenuation) {
    SitoFalda s = Sito();
    s.DistPuntoConf = 0;
    // P = V = 1: the groundwater source meets the point of compliance undiluted, 2 / 0.01.
    EXPECT_DOUBLE_EQ(Rapporto(Contesto(), s, Organico(), TipoSorgente::Falda, 2), 200);
    const Attenuazione a = AttenuazioneLaterale({0, 10, 3.3, 0.5, 10, 0.4, 1.68}, {45, 2});
    EXPECT_EQ(a.P, 1);
    EXPECT_EQ(a.V, 1);
}

TEST(AttenuazioneFalda, MixingZoneThickerThanTheAquiferIsCutAndSpreadsNoFurther) {
    SitoFalda s = Sito();
    s.SpessAcq = 2;
    // dgw = 4.762 + 2 × (1 − exp(−13.5 / 73)) = 5.100 is cut to 2; LDF = 1 + 36.5 × 2 / 13.5 = 6.4074;
    // LFmb 0.1511 > LFsw 0.1417, so F = 0.156069; V = 1; 0.156069 × 9.0812 × 0.6189 / 0.01 = 87.71.
    EXPECT_NEAR(Rapporto(Contesto(), s, Organico(), TipoSorgente::Superficiale, 10), 87.71, 0.01);
    EXPECT_EQ(LisciviazioneSorgente({45, 0.8}, {0.1, 2, 0.3, 1.7, 30, 1.101}).dgw, 2);
}

TEST(AttenuazioneFalda, EluateAtOneMetreIsSurfaceSoilAndDeeperTakesTheDeepSource) {
    // 1 m: the worked example's geometry on the eluate itself, 0.5 mg/l:
    //   0.067305 × 0.28992 × 0.61887 × 0.5 / 0.01 = 0.6038.
    // 1.01 m: the deep source, 20 m × 20 m, 2 m thick: dgw = 2.1166 + 0.1630 = 2.2796,
    //   LDF = 1 + 36.5 × 2.2796 / 6 = 14.868, F = 0.067259; P = erf(20 / (4 √330)) = 0.30291;
    //   X* = 7.7204² / 0.5 = 119.2 > 100, so V = erf(2.2796 / (4 √50)) = 0.090748;
    //   0.067259 × 0.090748 × 0.30291 × 0.5 / 0.01 = 0.09244.
    EXPECT_NEAR(Rapporto(Contesto(), Sito(), Organico(), TipoSorgente::Eluato, 0.5, 1.0), 0.6038, 0.00005);
    EXPECT_NEAR(Rapporto(Contesto(), Sito(), Organico(), TipoSorgente::Eluato, 0.5, 1.01), 0.09244, 0.000005);
}

TEST(AttenuazioneFalda, EluateWithoutPositiveConcentrationHasNoValue) {
    EXPECT_FALSE(AttenuazioneFalda(Contesto(), Sito(), Organico(), {TipoSorgente::Eluato, 0, 1, kResidenziale}));
}

TEST(AttenuazioneFalda, SolubilityCapsThePoreWaterUnlessItIsZero) {
    ChimicaFalda k = Organico();
    k.Sol = 5;   // Cw 9.0812 → 5: 10.9666 × 5 / 9.0812 = 6.038
    EXPECT_NEAR(Rapporto(Contesto(), Sito(), k, TipoSorgente::Superficiale, 10), 6.038, 0.0005);
    k.Sol = 0;
    EXPECT_NEAR(Rapporto(Contesto(), Sito(), k, TipoSorgente::Superficiale, 10), 10.97, 0.005);
}

TEST(AttenuazioneFalda, SoilAttenuationOfASurfaceSource) {
    struct Caso { double SggFal; double atteso; };
    // D = SggFal / 100 − 0.2; the ratio × 0.8 / D, only while D > 0.
    for (const Caso& caso : {Caso{100, 10.97}, Caso{20, 10.97}, Caso{500, 10.9666 * 0.8 / 4.8}}) {
        ContestoCalcolo c = Contesto();
        c.SAM = "S";
        c.SggFal = caso.SggFal;
        EXPECT_NEAR(Rapporto(c, Sito(), Organico(), TipoSorgente::Superficiale, 10), caso.atteso, 0.005)
            << caso.SggFal;
    }
}

TEST(AttenuazioneFalda, SoilAttenuationOfADeepSourceOnlyAboveTheWaterTable) {
    // Deep source 45 m × 45 m, 2 m thick, at 2 m: leaching as in the worked example (LFmb 0.3778
    // > LFsw), so 10.9666 unattenuated. Water table at 5 m: D = 3, × 2 / 3 = 7.311. At 4 m the
    // source reaches it (2 + 2 ≥ 4): no correction.
    ContestoCalcolo c = Contesto();
    c.SAM = "S";
    c.LarSorSP = c.LunSorSP = 4500;
    EXPECT_NEAR(Rapporto(c, Sito(), Organico(), TipoSorgente::Profonda, 10), 7.311, 0.0005);
    c.SggFal = 400;
    EXPECT_NEAR(Rapporto(c, Sito(), Organico(), TipoSorgente::Profonda, 10), 10.97, 0.005);
}

TEST(AttenuazioneFalda, InorganicOrNonVolatileSubstancesSorbWithFocOne) {
    // foc 1 in both Kws = 0.10118 + 100 and R = 1 + 1.7 × 100 / 0.25 = 681 (E = 0.99988):
    // 0.067305 × (10 / 100.10118) × 0.28992 × 0.61887 × 0.99988 / 0.01 = 0.12063.
    ChimicaFalda inorganico = Organico();
    inorganico.Organico = 0;
    ChimicaFalda senzaDair = Organico();
    senzaDair.Dair = 0;
    for (const ChimicaFalda& k : {inorganico, senzaDair})
        EXPECT_NEAR(Rapporto(Contesto(), Sito(), k, TipoSorgente::Superficiale, 10), 0.12063, 0.000005);
}

TEST(AttenuazioneFalda, GroundwaterAndFreeProductSources) {
    // Both 45 m wide, P = 0.61887. Groundwater, 2 m thick: X* = 8² / 0.5 = 128 > 100, so
    // V = erf(2 / (4 √50)) = 0.079657; 2 × 0.61887 × 0.079657 / 0.01 = 9.859.
    // Free product, Sol 100 mg/l over SpessAcqConProd 5 m: X* = 50, V = erf(5 / (4 √25)) = 0.27633;
    // 100 × 0.61887 × 0.27633 / 0.01 = 1710.1.
    EXPECT_NEAR(Rapporto(Contesto(), Sito(), Organico(), TipoSorgente::Falda, 2), 9.859, 0.0005);
    EXPECT_NEAR(Rapporto(Contesto(), Sito(), Organico(), TipoSorgente::Prodotto, 2), 1710.1, 0.05);
}

TEST(AttenuazioneFalda, ZeroLimitGivesZeroButABadSiteStillFails) {
    ChimicaFalda k = Organico();
    k.FaldaMax = 0;
    EXPECT_EQ(Rapporto(Contesto(), Sito(), k, TipoSorgente::Superficiale, 10), 0);
    ContestoCalcolo senzaDensita = Contesto();
    senzaDensita.DenSec = std::nullopt;   // Kws comes first
    EXPECT_THROW(AttenuazioneFalda(senzaDensita, Sito(), k, {TipoSorgente::Falda, 2, 0, kResidenziale}),
                 CalcoloNonRiuscito);
}

TEST(AttenuazioneFalda, ZeroSiteParametersFailRatherThanGiveANumber) {
    struct Caso { const char* nome; Lettura SitoFalda::*campo; };
    for (const Caso& caso : {Caso{"PorEff", &SitoFalda::PorEff}, Caso{"InfEff", &SitoFalda::InfEff},
                             Caso{"DispLon", &SitoFalda::DispLon}, Caso{"CondIdr", &SitoFalda::CondIdr},
                             Caso{"SpessAcq", &SitoFalda::SpessAcq}}) {
        SitoFalda s = Sito();
        s.*caso.campo = 0;
        EXPECT_THROW(AttenuazioneFalda(Contesto(), s, Organico(), {TipoSorgente::Superficiale, 10, 0, kResidenziale}),
                     CalcoloNonRiuscito)
            << caso.nome;
    }
}

TEST(AttenuazioneFalda, IndustrialScenarioTakesTauI) {
    // TAUI 1000: LFmb = 1.36 / 300 = 0.004533 falls below LFsw, so F = LFmb:
    // 0.004533 × 9.0812 × 0.28992 × 0.61887 / 0.01 = 0.73865. The residential scenario keeps TAUR 30.
    ContestoCalcolo c = Contesto();
    c.TAUI = 1000;
    const std::string industriale = "I";
    EXPECT_NEAR(AttenuazioneFalda(c, Sito(), Organico(), {TipoSorgente::Superficiale, 10, 0, industriale}).value(),
                0.73865, 0.00005);
    EXPECT_NEAR(Rapporto(c, Sito(), Organico(), TipoSorgente::Superficiale, 10), 10.97, 0.005);
}

}  // namespace
