/*
 * Tests CalcolaValoriCRA, which turns a row's concentration, acceptable risk and per-medium hazard
 * and risk sums into admissible concentrations per column. It caps each value at saturation or
 * solubility and keeps the uncapped value as a flag. Caso holds a default request: sample "S", 10
 * mg/kg, risk 1E-5, the same sums in every medium and a groundwater ratio of 2. Calcola passes
 * that request with a stub ratio function that records which source kind was asked. Riempite lists
 * the columns holding anything other than exactly zero.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/risk/Aritmetica.h"
#include "app/risk/CRA.h"

// A substance with Sol 100 mg/l, H 0.2, Koc 100 on the worked example's unsaturated zone
// (foc 0.01, ρb 1.7, θw 0.12, θa 0.26): Csat = (100 / 1.7) × (1.7 × 0.01 × 100 + 0.12 + 0.2 × 0.26)
// = 58.8235 × 1.872 = 110.117647058824 mg/kg. Acceptable risk 1E-5.

namespace {

// Only the unsaturated-zone values used by the saturation concentration are set; every other field
// keeps its default.
ContestoCalcolo Contesto() {
    ContestoCalcolo c;
    c.FocNonSat = 0.01;
    c.DenSec = 1.7;
    c.AcquaNelNonSat = 0.12;
    c.AriaNelNonSat = 0.26;
    return c;
}

// Organico 1 makes the saturation use the context's foc 0.01, whereas an inorganic substance uses
// foc 1.
Sostanza Carcinogena() {
    Sostanza s;
    s.Sol = 100;
    s.H = 0.2;
    s.KocKol = 100;
    s.Organico = 1;
    s.Cancerogeno = 2;   // both a risk and a hazard
    s.Idrocarburi = 0;
    return s;
}

// The argument order is children's, adults' and workers' hazard, then residents' and workers'
// risk.
SommeMezzo Somme(double HIBam, double HIAdu, double HILav, double RischioRes, double RischioLav) {
    return {HIBam, HIAdu, HILav, RischioRes, RischioLav};
}

// Every medium with the same sums: children 2, adults 0.5, workers 0.25, residents 1E-4, workers 1E-6.
SommeRiga SommeOvunque() {
    // The same sums go to all three media, so any sample type finds numbers in its own medium.
    const SommeMezzo m = Somme(2, 0.5, 0.25, 1e-4, 1e-6);
    return {m, m, m};
}

// Asks the groundwater ratio of a fixed value and records the kinds asked.
struct RapportoFisso {
    std::optional<double> valore;
    std::vector<TipoSorgente> chiesti;
    // The function captures this, so the RapportoFisso must outlive every call; Calcola keeps it
    // alive for the whole computation.
    RapportoFalda funzione() {
        return [this](TipoSorgente t) {
            chiesti.push_back(t);
            return valore;
        };
    }
};

// With these defaults the groundwater-protection value is 10 / 2 = 5, which is also what the
// eluate case below expects.
struct Caso {
    std::string tipo = "S";
    double C = 10;
    Lettura TR = 1e-5;
    SommeRiga somme = SommeOvunque();
    Sostanza sostanza = Carcinogena();
    bool dilFalda = true;
    bool migFaseFalda = true;
    std::optional<double> rapporto = 2.0;
};

// A caller's RapportoFisso has its value overwritten by the case's ratio, so from the caller it
// only supplies the record of kinds asked.
ValoriCRA Calcola(const Caso& c, RapportoFisso* fisso = nullptr) {
    RapportoFisso proprio{c.rapporto, {}};
    RapportoFisso& r = fisso ? *fisso : proprio;
    r.valore = c.rapporto;
    const RapportoFalda f = r.funzione();
    const ContestoCalcolo contesto = Contesto();
    return CalcolaValoriCRA({c.tipo, c.C, c.TR, c.somme, contesto, c.sostanza, c.dilFalda, c.migFaseFalda, f});
}

// An empty optional compares unequal to 0.0, so an empty column is listed too. The expected lists
// below therefore also prove that every other column holds exactly zero.
std::vector<ColonnaCRA> Riempite(const ValoriCRA& v) {
    std::vector<ColonnaCRA> colonne;
    for (int i = 0; i < kColonneCRA; ++i)
        if (v[i].valore != 0.0)
            colonne.push_back(static_cast<ColonnaCRA>(i));
    return colonne;
}

// "S" gives SSRes 1, SSInd 40 and FaldaSuolo 5. "E" and "2" both fill only the eluate column, and
// lowercase "s" fills nothing.
TEST(CRA, EachSampleTypeFillsOnlyItsColumns) {
    struct Atteso { const char* tipo; std::vector<ColonnaCRA> colonne; };
    for (const Atteso& a : {Atteso{"S", {SSRes, SSInd, FaldaSuolo}}, Atteso{"P", {SPRes, SPInd, FaldaSuolo}},
                            Atteso{"F", {FaldaRes, FaldaInd, FaldaFalda}}, Atteso{"E", {FaldaEluato}},
                            Atteso{"2", {FaldaEluato}}, Atteso{"s", {}}}) {
        Caso c;
        c.tipo = a.tipo;
        EXPECT_EQ(Riempite(Calcola(c)), a.colonne) << a.tipo;
    }
}

TEST(CRA, ReceptorTargetsTakeTheSmallerOfHazardAndRisk) {
    // Residents: HI = larger of 2 and 0.5 → 10 / 2 = 5; risk 10 × 1E-5 / 1E-4 = 1 → 1.
    // Workers: 10 / 0.25 = 40; 10 × 1E-5 / 1E-6 = 100 → 40.
    const ValoriCRA v = Calcola(Caso{});
    EXPECT_DOUBLE_EQ(*v[SSRes].valore, 1);
    EXPECT_DOUBLE_EQ(*v[SSInd].valore, 40);
    // Adults more exposed than children: the residents follow the adults, 10 / 4 = 2.5.
    Caso adulti;
    adulti.tipo = "P";
    // With no residents' risk, residents go by the hazard alone.
    adulti.somme.SP = Somme(2, 4, 0.25, 0, 1e-6);
    EXPECT_DOUBLE_EQ(*Calcola(adulti)[SPRes].valore, 2.5);
}

// A non-carcinogen gives residents 10 / 2 = 5. Without hazard, workers get 10 × 1E-5 / 1E-6 = 100.
// With all sums zero the column holds 0, not empty.
TEST(CRA, WithoutRiskTheHazardAloneAndWithoutHazardTheRiskAlone) {
    Caso nonCancerogeno;
    nonCancerogeno.somme.SS = Somme(2, 0.5, 0.25, 0, 0);
    EXPECT_DOUBLE_EQ(*Calcola(nonCancerogeno)[SSRes].valore, 5);
    Caso senzaPericolo;
    senzaPericolo.somme.SS = Somme(0, 0, 0, 1e-4, 1e-6);
    EXPECT_DOUBLE_EQ(*Calcola(senzaPericolo)[SSInd].valore, 100);
    Caso nulla;
    nulla.somme.SS = Somme(0, 0, 0, 0, 0);
    EXPECT_EQ(Calcola(nulla)[SSRes].valore, 0.0);
}

TEST(CRA, AValueAboveSaturationIsCappedAndFlagged) {
    // Workers: 10 / 0.001 = 10000 > Csat: the column holds Csat, SatCampo4 the value.
    Caso c;
    c.somme.SS = Somme(2, 0.5, 0.001, 0, 0);
    const ValoriCRA v = Calcola(c);
    EXPECT_DOUBLE_EQ(*v[SSInd].valore, 110.117647058824);
    EXPECT_DOUBLE_EQ(v[SSInd].saturazione, 10000);
    EXPECT_EQ(v[SSRes].saturazione, 0);   // 5 is below saturation
    // Groundwater is capped at the solubility: 10 / 0.001 = 10000 > 100 mg/l.
    Caso falda;
    // Groundwater has no Csat, and the solubility of 100 mg/l is its cap.
    falda.tipo = "F";
    falda.somme.Falda = Somme(2, 0.5, 0.001, 0, 0);
    EXPECT_DOUBLE_EQ(*Calcola(falda)[FaldaInd].valore, 100);
    EXPECT_DOUBLE_EQ(Calcola(falda)[FaldaInd].saturazione, 10000);
}

TEST(CRA, InorganicSaturationTakesFocOne) {
    // (100 / 1.7) × (1.7 × 1 × 100 + 0.12 + 0.052) = 170.172 × 58.8235 = 10010.1176470588
    Sostanza s = Carcinogena();
    s.Organico = 0;
    EXPECT_NEAR(ConcentrazioneSaturazione(Contesto(), s), 10010.1176470588, 1e-9);
}

// Zero solubility makes Csat 999999999, so a worker value of 1E7 stays below it and carries no
// flag.
TEST(CRA, ZeroSolubilityMeansNoLimitNeverAZeroCap) {
    Caso suolo;
    suolo.sostanza.Sol = 0;
    suolo.somme.SS = Somme(2, 0.5, 1e-6, 0, 0);   // workers 10 / 1E-6 = 1E7
    EXPECT_EQ(ConcentrazioneSaturazione(Contesto(), suolo.sostanza), 999999999);
    EXPECT_DOUBLE_EQ(*Calcola(suolo)[SSInd].valore, 1e7);
    EXPECT_EQ(Calcola(suolo)[SSInd].saturazione, 0);
    // Csat 999999999 still caps the soil: workers 10 / 1E-9 = 1E10.
    Caso oltre = suolo;
    oltre.somme.SS = Somme(2, 0.5, 1e-9, 0, 0);
    EXPECT_DOUBLE_EQ(*Calcola(oltre)[SSInd].valore, 999999999);
    EXPECT_DOUBLE_EQ(Calcola(oltre)[SSInd].saturazione, 1e10);
    // Groundwater with Sol 0 has no cap at all: workers keep 1E7, and the protection value 10 /
    // 1E-3 = 10000 is unflagged.
    Caso falda = suolo;
    falda.tipo = "F";
    falda.somme.Falda = suolo.somme.SS;
    falda.rapporto = 1e-3;   // 10 / 1E-3 = 10000
    const ValoriCRA v = Calcola(falda);
    EXPECT_DOUBLE_EQ(*v[FaldaInd].valore, 1e7);
    EXPECT_DOUBLE_EQ(*v[FaldaFalda].valore, 10000);
    EXPECT_EQ(v[FaldaFalda].saturazione, 0);
}

TEST(CRA, GroundwaterProtectionUsesTheRatioRoundedToThreeDigits) {
    struct Atteso { double rapporto; double valore; };
    // 10.97 → "1.10E+01" → 10 / 11.0; 4 and 4.004 both → "4.00E+00" → 10 / 4 = 2.5.
    for (const Atteso& a : {Atteso{10.97, 0.909090909090909}, Atteso{4, 2.5}, Atteso{4.004, 2.5}}) {
        Caso c;
        c.rapporto = a.rapporto;
        // The default case is surface soil, so the ratio drives FaldaSuolo.
        EXPECT_DOUBLE_EQ(*Calcola(c)[FaldaSuolo].valore, a.valore) << a.rapporto;
    }
}

TEST(CRA, GroundwaterProtectionAboveItsCap) {
    // 10 / 0.01 = 1000 > Csat 110.12 for soil; > Sol 100 for groundwater; no cap for the eluate.
    struct Atteso { const char* tipo; ColonnaCRA colonna; double valore; double saturazione; };
    // The eluate column is neither capped nor flagged, so it keeps the full 1000.
    for (const Atteso& a : {Atteso{"S", FaldaSuolo, 110.117647058824, 1000}, Atteso{"F", FaldaFalda, 100, 1000},
                            Atteso{"E", FaldaEluato, 1000, 0}}) {
        Caso c;
        c.tipo = a.tipo;
        c.rapporto = 0.01;
        const ValoriCRA v = Calcola(c);
        EXPECT_DOUBLE_EQ(*v[a.colonna].valore, a.valore) << a.tipo;
        EXPECT_DOUBLE_EQ(v[a.colonna].saturazione, a.saturazione) << a.tipo;
    }
}

TEST(CRA, SwitchedOffPathwaysEmptyTheGroundwaterValueButKeepItsFlag) {
    // 10 / 0.01 = 1000: above Csat 110.12 for soil and above Sol 100 for groundwater.
    struct Atteso { const char* tipo; bool dilFalda, migFaseFalda; ColonnaCRA colonna; TipoSorgente sorgente; };
    for (const Atteso& a : {Atteso{"S", false, true, FaldaSuolo, TipoSorgente::Superficiale},
                            Atteso{"P", false, true, FaldaSuolo, TipoSorgente::Profonda},
                            Atteso{"F", true, false, FaldaFalda, TipoSorgente::Falda}}) {
        Caso c;
        c.tipo = a.tipo;
        c.dilFalda = a.dilFalda;
        c.migFaseFalda = a.migFaseFalda;
        c.rapporto = 0.01;
        RapportoFisso chiesto;
        const ValoriCRA v = Calcola(c, &chiesto);
        EXPECT_EQ(v[a.colonna].valore, 0.0) << a.tipo;
        EXPECT_DOUBLE_EQ(v[a.colonna].saturazione, 1000) << a.tipo;
        // The ratio is still asked exactly once for a switched-off pathway, since the flag needs
        // the value it would have had.
        EXPECT_EQ(chiesto.chiesti, std::vector<TipoSorgente>{a.sorgente}) << a.tipo;
    }
    // Below its cap the switched-off column holds 0 and no flag; a failed ratio is no value either.
    Caso sottoTetto;
    sottoTetto.dilFalda = false;
    EXPECT_EQ(Calcola(sottoTetto)[FaldaSuolo].valore, 0.0);
    EXPECT_EQ(Calcola(sottoTetto)[FaldaSuolo].saturazione, 0);
    Caso fallito;
    fallito.dilFalda = false;
    fallito.rapporto = 0.0;   // 1 / 0
    // A switched-off pathway holds 0 even when its ratio fails, whereas a switched-on one is left
    // empty, as the next test shows.
    EXPECT_EQ(Calcola(fallito)[FaldaSuolo].valore, 0.0);
    Caso eluato;
    eluato.tipo = "2";
    eluato.dilFalda = eluato.migFaseFalda = false;
    RapportoFisso eluatoChiesto;
    // The eluate ignores both switches: 10 / 2 = 5.
    EXPECT_DOUBLE_EQ(*Calcola(eluato, &eluatoChiesto)[FaldaEluato].valore, 5);
    EXPECT_EQ(eluatoChiesto.chiesti, std::vector<TipoSorgente>{TipoSorgente::Eluato});
}

// Each sample type asks the ratio for its own source kind, and asks it once.
TEST(CRA, TheRatioOfTheRowsSourceKind) {
    struct Atteso { const char* tipo; TipoSorgente sorgente; };
    for (const Atteso& a : {Atteso{"S", TipoSorgente::Superficiale}, Atteso{"P", TipoSorgente::Profonda},
                            Atteso{"F", TipoSorgente::Falda}, Atteso{"E", TipoSorgente::Eluato}}) {
        Caso c;
        c.tipo = a.tipo;
        RapportoFisso r;
        Calcola(c, &r);
        EXPECT_EQ(r.chiesti, std::vector<TipoSorgente>{a.sorgente}) << a.tipo;
    }
}

TEST(CRA, NoGroundwaterLimitGivesZeroButAFailedRatioLeavesTheColumnEmpty) {
    Caso senzaLimite;
    // No ratio value means no groundwater limit, and that gives 0. A zero ratio gives 1 / 0 and
    // leaves the column empty.
    senzaLimite.rapporto = std::nullopt;
    EXPECT_EQ(Calcola(senzaLimite)[FaldaSuolo].valore, 0.0);
    Caso zero;
    zero.rapporto = 0.0;   // 1 / 0
    EXPECT_FALSE(Calcola(zero)[FaldaSuolo].valore);
    Caso fallito;
    const RapportoFalda lancia = [](TipoSorgente) -> std::optional<double> { throw CalcoloNonRiuscito("PorEff 0"); };
    const ContestoCalcolo contesto = Contesto();
    // A CalcoloNonRiuscito thrown by the ratio empties only the groundwater column; the residents
    // still get 1.
    const ValoriCRA v = CalcolaValoriCRA({fallito.tipo, fallito.C, fallito.TR, fallito.somme, contesto,
                                          fallito.sostanza, true, true, lancia});
    EXPECT_FALSE(v[FaldaSuolo].valore);
    EXPECT_DOUBLE_EQ(*v[SSRes].valore, 1);   // the other columns are unaffected
}

// A missing acceptable risk empties the residents' column, since their risk target needs it.
TEST(CRA, UncomputableInputsLeaveTheReceptorColumnEmptyNotZero) {
    Caso senzaRischioAccettabile;
    senzaRischioAccettabile.TR = std::nullopt;
    EXPECT_FALSE(Calcola(senzaRischioAccettabile)[SSRes].valore);
    Caso sommaFallita;
    sommaFallita.somme.SS.HIAdu = std::nullopt;
    // A missing adults' hazard sum empties only the residents' column, while workers keep 10 /
    // 0.25 = 40.
    const ValoriCRA v = Calcola(sommaFallita);
    EXPECT_FALSE(v[SSRes].valore);
    EXPECT_DOUBLE_EQ(*v[SSInd].valore, 40);
    Caso senzaDensita;
    senzaDensita.somme.SS = Somme(2, 0.5, 0.25, 0, 0);
    ContestoCalcolo c = Contesto();
    c.DenSec = 0;   // Csat cannot be computed, so the cap is unknown
    const RapportoFalda r = [](TipoSorgente) { return std::optional<double>(2.0); };
    EXPECT_FALSE(CalcolaValoriCRA({"S", 10, 1e-5, senzaDensita.somme, c, senzaDensita.sostanza, true, true, r})[SSRes]
                     .valore);
}

// A missing sum matters only when the substance's type uses it. A non-carcinogen without risk sums
// gets 10 / 2 = 5. A carcinogen without hazard sums gets the risk target 10 × 1E-5 / 1E-4 = 1. A
// hydrocarbon fraction marked carcinogenic but without risk sums falls back to its hazard, 5.
TEST(CRA, ASumTheTablesDoNotShowCountsOnlyWhenItIsANumber) {
    // A non-carcinogen without slope factor: its risk sums cannot be computed and are not shown.
    Caso c;
    c.sostanza.Cancerogeno = 0;
    c.somme.SS.RischioRes = c.somme.SS.RischioLav = std::nullopt;
    EXPECT_DOUBLE_EQ(*Calcola(c)[SSRes].valore, 5);
    // A carcinogen without tolerable intake, and a hydrocarbon fraction without slope factor.
    Caso cancerogeno;
    cancerogeno.sostanza.Cancerogeno = 1;
    cancerogeno.somme.SS.HIBam = cancerogeno.somme.SS.HIAdu = std::nullopt;
    EXPECT_DOUBLE_EQ(*Calcola(cancerogeno)[SSRes].valore, 1);
    Caso frazione = c;
    frazione.sostanza.Cancerogeno = 1;
    frazione.sostanza.Idrocarburi = 2;
    EXPECT_DOUBLE_EQ(*Calcola(frazione)[SSRes].valore, 5);
}

// A zero concentration gives 0 and no flag in every column. This holds even with a zero ratio and
// a missing children's sum, which would otherwise empty columns.
TEST(CRA, ZeroConcentrationGivesZeroEverywhere) {
    Caso c;
    c.C = 0;
    c.rapporto = 0.0;
    c.somme.SS.HIBam = std::nullopt;
    for (const ValoreCRA& v : Calcola(c)) {
        EXPECT_EQ(v.valore, 0.0);
        EXPECT_EQ(v.saturazione, 0);
    }
}

}  // namespace
