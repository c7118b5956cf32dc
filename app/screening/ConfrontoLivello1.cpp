/*
 * Applies the level-1 comparisons of point contaminant rows and group sums against their limits,
 * and derives the marks that send rows into each medium's statistics. TipoLimiteDi picks the soil
 * limit column from the land use, and ConfrontaConLimiti and ConfrontaSomma apply that column.
 * MarcheDi then combines their flags with the point's sample flags, read once by CampioniDi.
 */
#include "app/screening/ConfrontoLivello1.h"

#include "platform/numbers/EmptyAsZero.h"

std::string TipoLimiteDi(const std::string& destinazione) {
    return destinazione == "I" || destinazione == "C" ? "B" : "A";
}

void ConfrontaConLimiti(DatiContaminantePunto& r, const DatiContaminante& voce, const std::string& tipoLimite) {
    const double limiteSuolo = tipoLimite == "B" ? voce.SuoloMaxB : voce.SuoloMaxA;
    r.TipoLimite = tipoLimite;
    r.ValoreLimite = limiteSuolo;
    // The excess is stored signed, so a concentration below its limit gives a negative value: 3
    // against a limit of 5 gives -2.
    r.ValoreSuperamentoLiv1 = r.ConcSuoloSS - limiteSuolo;
    r.SuperamentoLiv1 = r.ConcSuoloSS > limiteSuolo ? 1 : 0;

    r.ValoreLimiteFalda = voce.FaldaMax;
    r.ValoreSuperamentoFalda = r.ConcFalda - voce.FaldaMax;
    // A groundwater limit of 0 keeps the flag off, though the signed difference is still stored.
    r.SuperamentoFalda = voce.FaldaMax != 0 && r.ConcFalda > voce.FaldaMax ? 1 : 0;

    // Leaching tests have no catalogue limit: any positive concentration exceeds.
    r.ValoreLimiteEluato = 0;
    r.ValoreSuperamentoEluato = r.ConcEluato;
    r.SuperamentoEluato = r.ConcEluato > 0 ? 1 : 0;
    r.ValoreLimiteEluato2mm = 0;
    r.ValoreSuperamentoEluato2mm = r.ConcEluato2mm;
    r.SuperamentoEluato2mm = r.ConcEluato2mm > 0 ? 1 : 0;
}

SuperamentoSomma ConfrontaSomma(const SommaGruppo& s, const std::string& tipoLimite) {
    const double limiteSuolo = tipoLimite == "B" ? s.LimiteSuoloB : s.LimiteSuoloA;
    // Unlike in ConfrontaConLimiti, a groundwater limit of 0 is not skipped here: any positive sum
    // exceeds it.
    return {s.ConcSuolo > limiteSuolo, s.ConcFalda > s.LimiteFalda};
}

namespace {

// A sample flag counts when its text reads as the number 1.
bool Campionato(const std::string& flag) { return platform::numbers::emptyAsZero(flag) == 1.0; }

}  // namespace

CampioniPunto CampioniDi(const DatiPunto& punto) {
    return {Campionato(punto.CampioneSuolo), Campionato(punto.CampioneFalda)};
}

MarcheStatistiche MarcheDi(const DatiContaminantePunto& r, const CampioniPunto& campioni) {
    const bool gruppo = r.SuperamentoGruppo == 1;
    MarcheStatistiche m;
    m.Suoli = (r.SuperamentoLiv1 == 1 || gruppo) && campioni.suolo;
    // Groundwater also needs a positive concentration, so a group excess alone cannot mark a zero
    // row; the leaching rows below need no sample flag, only a positive concentration.
    m.Falda = (r.SuperamentoFalda == 1 || gruppo) && campioni.falda && r.ConcFalda > 0;
    m.Eluato = (r.SuperamentoEluato == 1 || gruppo) && r.ConcEluato > 0;
    m.Eluato2mm = (r.SuperamentoEluato2mm == 1 || gruppo) && r.ConcEluato2mm > 0;
    return m;
}
