#include "app/risk/AttenuazioneLisciviazione.h"

#include "app/risk/Aritmetica.h"

namespace {

constexpr double kGiorniAnno = 365;   // K × i is per day, Ie per year
constexpr double kDispersivitaVerticale2 = 0.0112;   // 2 × 0.0056: αz = 0.0056 L

double SpessoreMiscelazione(const SorgenteLisciviazione& s, const Acquifero& a) {
    const double dispersione = Potenza(kDispersivitaVerticale2 * s.L * s.L, 0.5);
    const double infiltrazione = Esponenziale(-Dividi(s.L * a.Ie, kGiorniAnno * a.da * a.q));
    const double dgw = dispersione + a.da * (1 - infiltrazione);
    return dgw > a.da ? a.da : dgw;
}

}  // namespace

// A source leaches either for ever, limited by the dilution, or until it is empty after τ,
// limited by its mass: the mass balance applies when it gives the lower factor.
Lisciviazione LisciviazioneSorgente(const SorgenteLisciviazione& s, const Acquifero& a) {
    const double dgw = SpessoreMiscelazione(s, a);
    const double LDF = 1 + Dividi(kGiorniAnno * a.q * dgw, s.L * a.Ie);
    const double LFmb = Dividi(s.d * a.rhoB, a.tau * a.Ie);
    const double LFsw = Dividi(Dividi(1, LDF), a.Kws);
    const double F = LFmb > LFsw ? Dividi(1, LDF) : LFmb;
    return {dgw, LDF, F};
}
