/*
 * Adds up one row's pathway cells into totals per medium. CalcolaSomme runs SommeDi once per
 * medium, and each call walks the pathway table and the row's results by the same index. Sums are
 * optionals, so one non-computable cell empties that whole total.
 */
#include "app/risk/SommeRischio.h"

namespace {

using Valore = std::optional<double>;

// Vuota and SenzaTossicita both count 0; only NonCalcolabile yields no value.
Valore Termine(const CellaRischio& c) {
    switch (c.stato) {
    case CellaRischio::Stato::Numero: return c.numero;
    case CellaRischio::Stato::NonCalcolabile: return std::nullopt;
    case CellaRischio::Stato::Vuota:
    case CellaRischio::Stato::SenzaTossicita: break;
    }
    return 0.0;
}

bool HaQuoziente(const EsitoPercorso& e) {
    for (const CellaRischio* c : {&e.Bam, &e.Adu, &e.Lav})
        if (c->stato == CellaRischio::Stato::Numero || c->stato == CellaRischio::Stato::NonCalcolabile)
            return true;
    return false;
}

// Once empty, a partial sum stays empty: cells 1e-6, NonCalcolabile, 2e-6 give no total, not 3e-6.
Valore Somma(const Valore& parziale, const CellaRischio& c) {
    const Valore t = Termine(c);
    if (!parziale || !t)
        return std::nullopt;
    return *parziale + *t;
}

SommeMezzo SommeDi(Mezzo mezzo, const EsitiRiga& esiti) {
    SommeMezzo s{0.0, 0.0, 0.0, 0.0, 0.0};
    bool conQuoziente = false;
    bool senzaTossicita = false;
    for (int i = 0; i < kNumeroPercorsi; ++i) {
        const DefinizionePercorso& p = Percorsi()[i];
        if (p.mezzo != mezzo || p.prodottoLibero)
            continue;
        const EsitoPercorso& e = esiti[i];
        conQuoziente = conQuoziente || HaQuoziente(e);
        // Only the adult cell is checked for a missing TDI.
        senzaTossicita = senzaTossicita || e.Adu.stato == CellaRischio::Stato::SenzaTossicita;
        s.HIBam = Somma(s.HIBam, e.Bam);
        s.HIAdu = Somma(s.HIAdu, e.Adu);
        s.HILav = Somma(s.HILav, e.Lav);
        s.RischioRes = Somma(s.RischioRes, e.Res);
        s.RischioLav = Somma(s.RischioLav, e.LavCanc);
    }
    // Indices are emptied only when some pathway lacked a TDI and none had a quotient that was a
    // number or non-computable.
    if (senzaTossicita && !conQuoziente) {
        s.HIBam = s.HIAdu = s.HILav = std::nullopt;
        s.senzaTossicita = true;
    }
    return s;
}

}  // namespace

const SommeMezzo& SommeRiga::di(Mezzo m) const {
    switch (m) {
    case Mezzo::SuoloProfondo: return SP;
    case Mezzo::Falda: return Falda;
    case Mezzo::SuoloSuperficiale: break;
    }
    // SuoloSuperficiale, and any value not listed, returns SS.
    return SS;
}

SommeRiga CalcolaSomme(const EsitiRiga& esiti) {
    return {SommeDi(Mezzo::SuoloSuperficiale, esiti), SommeDi(Mezzo::SuoloProfondo, esiti),
            SommeDi(Mezzo::Falda, esiti)};
}
