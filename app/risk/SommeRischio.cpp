#include "app/risk/SommeRischio.h"

namespace {

using Valore = std::optional<double>;

Valore Termine(const CellaRischio& c) {
    switch (c.stato) {
    case CellaRischio::Stato::Numero: return c.numero;
    case CellaRischio::Stato::NonCalcolabile: return std::nullopt;
    case CellaRischio::Stato::Vuota: break;
    }
    return 0.0;
}

Valore Somma(const Valore& parziale, const CellaRischio& c) {
    const Valore t = Termine(c);
    if (!parziale || !t)
        return std::nullopt;
    return *parziale + *t;
}

SommeMezzo SommeDi(Mezzo mezzo, const EsitiRiga& esiti) {
    SommeMezzo s{0.0, 0.0, 0.0, 0.0, 0.0};
    for (int i = 0; i < kNumeroPercorsi; ++i) {
        const DefinizionePercorso& p = Percorsi()[i];
        if (p.mezzo != mezzo || p.prodottoLibero)
            continue;
        const EsitoPercorso& e = esiti[i];
        s.HIBam = Somma(s.HIBam, e.Bam);
        s.HIAdu = Somma(s.HIAdu, e.Adu);
        s.HILav = Somma(s.HILav, e.Lav);
        s.RischioRes = Somma(s.RischioRes, e.Res);
        s.RischioLav = Somma(s.RischioLav, e.LavCanc);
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
    return SS;
}

SommeRiga CalcolaSomme(const EsitiRiga& esiti) {
    return {SommeDi(Mezzo::SuoloSuperficiale, esiti), SommeDi(Mezzo::SuoloProfondo, esiti),
            SommeDi(Mezzo::Falda, esiti)};
}
