/*
 * Computes the groundwater ratio of one source. AttenuazioneFalda works out the soil-water
 * partition Kws first. It then sends groundwater and free-product sources to DaFalda, which
 * applies the lateral and vertical attenuation directly. It sends the three soil and eluate kinds
 * to DaLisciviazione, which runs the leaching and mixing step before the same attenuation.
 * GeometriaDi picks the source sizes, and PercorsoDi builds the flow path that both routes share.
 * Empty readings count as zero through Zero, so a missing value that reaches a divisor raises
 * CalcoloNonRiuscito through Dividi.
 */
#include "app/risk/AttenuazioneFalda.h"

#include "app/risk/Aritmetica.h"
#include "app/risk/AttenuazioneLaterale.h"
#include "app/risk/AttenuazioneLisciviazione.h"
#include "app/risk/FattoriComuni.h"
#include "platform/numbers/Format.h"

namespace {

constexpr double kSpessoreSuperficiale = 0.8;   // m, thickness of a surface-soil source
constexpr double kTettoSuperficiale = 0.2;      // m, depth of its top
constexpr double kLimiteSuperficiale = 1;       // m, an eluate down to here is surface soil

// Source sizes in the context are held in cm; this converts them to m.
double Cm(const Lettura& v) { return Zero(v) / 100; }

// Inorganic substances, and those that do not volatilise, sorb through Kd = KocKol alone.
bool SenzaCarbonioOrganico(const ChimicaFalda& k) { return k.Dair == 0 || k.Organico == 0; }

// The source of a leaching kind: concentration, width, length along the flow, thickness, depth.
struct Geometria {
    double C, W, L, d, z;
    bool superficiale;
};

// An eluate no deeper than 1 m takes the surface-soil sizes and the fixed 0.8 m thickness: depth
// 0.5 m is treated as surface, 1.2 m as deep. The eluate's depth is its own profonditaEluato; the
// soil kinds read theirs from the context.
Geometria GeometriaDi(const ContestoCalcolo& c, const SorgenteFalda& s) {
    const bool superficiale = s.tipo == TipoSorgente::Superficiale ||
                              (s.tipo == TipoSorgente::Eluato && s.profonditaEluato <= kLimiteSuperficiale);
    const double z = s.tipo == TipoSorgente::Eluato      ? s.profonditaEluato
                     : s.tipo == TipoSorgente::Profonda ? Zero(c.ProfSorgSuoloProf)
                                                        : Zero(c.ProfSorgSuoloSup);
    if (superficiale)
        return {s.concentrazione, Cm(c.LarSorSS), Cm(c.LunSorSSWind), kSpessoreSuperficiale, z, true};
    return {s.concentrazione, Cm(c.LarSorSP), Cm(c.LunSorSP), Cm(c.SpeSorSP), z, false};
}

struct Falda {
    const ContestoCalcolo& c;
    const SitoFalda& sito;
    const ChimicaFalda& chimica;
    double Kws;
};

// Retardation R = 1 + ρ·foc·KocKol/neff, with foc 1 for a substance without organic carbon, so
// KocKol acts as Kd. For example, ρ 1.7, foc 0.001, KocKol 100 and neff 0.25 give R = 1 +
// 0.17/0.25 = 1.68.
PercorsoFalda PercorsoDi(const Falda& f, double u) {
    const SitoFalda& s = f.sito;
    const double foc = SenzaCarbonioOrganico(f.chimica) ? 1 : Zero(s.FocSat);
    const double R = 1 + Dividi(Zero(s.DenSecAcq) * foc * f.chimica.KocKol, Zero(s.PorEff));
    return {Zero(s.DistPuntoConf), Zero(s.DispLon), Zero(s.DispTra), Zero(s.DispVer), Zero(s.SpessAcq), u, R};
}

// The unsaturated soil between the source and the water table thins the leachate further.
double CorrezioneSuolo(const ContestoCalcolo& c, const Geometria& g) {
    // SggFal is read in cm. A surface source's top is fixed at 0.2 m, so a water table at 2 m
    // gives 0.8/1.8 ≈ 0.44. A water table at or above that top leaves the factor 1.
    const double falda = Zero(c.SggFal) / 100;
    if (g.superficiale) {
        const double D = falda - kTettoSuperficiale;
        return D > 0 ? kSpessoreSuperficiale / D : 1;
    }
    // A deep source whose bottom, d + z, reaches the water table gets no correction.
    const double D = falda - g.z;
    return D > 0 && g.d + g.z < falda ? g.d / D : 1;
}

std::optional<double> DaLisciviazione(const Falda& f, const SorgenteFalda& s) {
    const SitoFalda& sito = f.sito;
    const Geometria g = GeometriaDi(f.c, s);
    const ChimicaFalda& k = f.chimica;
    // Pore-water concentration derived from the soil one, capped at the solubility only when Sol
    // is positive.
    double Cw = Dividi(g.C, f.Kws);
    if (k.Sol > 0 && Cw > k.Sol)
        Cw = k.Sol;
    // Darcy flux q = K·i and seepage velocity u = q/neff, both per day.
    const double q = Zero(sito.CondIdr) * Zero(sito.GradIdr);
    const double u = Dividi(q, Zero(sito.PorEff));
    const Lisciviazione l = LisciviazioneSorgente(
        {g.L, g.d}, {q, Zero(sito.SpessAcq), Zero(sito.InfEff), Zero(f.c.DenSec), TempoMedio(f.c, s.scenario), f.Kws});
    const Attenuazione a = AttenuazioneLaterale(PercorsoDi(f, u), {g.W, l.dgw});
    std::optional<double> rapporto;
    // For soil, the pore-water concentration is scaled. For an eluate, g.C is already in water and
    // enters directly. Its ratio stays empty unless C is positive and LDF·FaldaMax over V·P is
    // positive.
    if (s.tipo != TipoSorgente::Eluato)
        rapporto = Dividi(l.F * Cw * a.V * a.P, k.FaldaMax);
    else if (g.C > 0 && Dividi(l.LDF * k.FaldaMax, a.V * a.P) > 0)
        rapporto = Dividi(l.F * a.V * a.P * g.C, k.FaldaMax);
    // The unsaturated-zone correction applies only when the context's SAM is "S".
    if (rapporto && f.c.SAM == "S")
        *rapporto *= CorrezioneSuolo(f.c, g);
    return rapporto;
}

double DaFalda(const Falda& f, const SorgenteFalda& s) {
    const SitoFalda& sito = f.sito;
    const bool prodotto = s.tipo == TipoSorgente::Prodotto;
    // Free product uses the site's thickness with product and the solubility as its concentration.
    // Dissolved groundwater uses the context's source thickness, in cm.
    const double spessore = prodotto ? Zero(sito.SpessAcqConProd) : Cm(f.c.SpeSorFalda);
    const double u = Dividi(Zero(sito.CondIdr) * Zero(sito.GradIdr), Zero(sito.PorEff));
    const Attenuazione a = AttenuazioneLaterale(PercorsoDi(f, u), {Cm(f.c.LarSorFalda), spessore});
    const double C = prodotto ? f.chimica.Sol : s.concentrazione;
    return Dividi(C * a.P * a.V, f.chimica.FaldaMax);
}

}  // namespace

double ProfonditaEluato(const Lettura& profSorgSuoloSup, const Lettura& profSorgSuoloProf) {
    return Zero(profSorgSuoloProf) > 0 ? Zero(profSorgSuoloProf) : Zero(profSorgSuoloSup);
}

double RapportoArrotondato(double rapporto) {
    const std::optional<double> v = platform::numbers::scientificValue(rapporto);
    if (!v)
        throw CalcoloNonRiuscito("rapporto non numerico");
    return *v;
}

ChimicaFalda ChimicaDi(const DatiContaminante& voce) {
    return {static_cast<double>(voce.Organico), voce.Sol, voce.Dair, voce.FaldaMax, voce.KocKol, voce.H};
}

std::optional<double> AttenuazioneFalda(const ContestoCalcolo& c, const SitoFalda& sito, const ChimicaFalda& chimica,
                                        const SorgenteFalda& sorgente) {
    // Kws = (θw + H·θa)/ρ + foc·KocKol. It is computed, and can throw on a zero DenSec, before the
    // FaldaMax shortcut returns 0.
    const double foc = SenzaCarbonioOrganico(chimica) ? 1 : Zero(c.FocNonSat);
    const double Kws = Dividi(Zero(c.AcquaNelNonSat) + chimica.H * Zero(c.AriaNelNonSat), Zero(c.DenSec)) +
                       foc * chimica.KocKol;
    if (chimica.FaldaMax == 0)
        return 0.0;
    const Falda f{c, sito, chimica, Kws};
    switch (sorgente.tipo) {
    case TipoSorgente::Falda:
    case TipoSorgente::Prodotto: return Finito(DaFalda(f, sorgente));
    case TipoSorgente::Superficiale:
    case TipoSorgente::Profonda:
    case TipoSorgente::Eluato: break;
    }
    const std::optional<double> rapporto = DaLisciviazione(f, sorgente);
    // Finito rejects a ratio that overflowed; an empty ratio passes through unchanged.
    return rapporto ? std::optional<double>(Finito(*rapporto)) : std::nullopt;
}
