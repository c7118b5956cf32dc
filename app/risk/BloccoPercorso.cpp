#include <optional>

#include "app/risk/Aritmetica.h"
#include "app/risk/Percorsi.h"
#include "platform/numbers/EmptyAsZero.h"

namespace {

using Valore = std::optional<double>;   // empty: cannot be computed

Valore Esposizione(const DefinizionePercorso& p, const IngressiRiga& r, const Recettore& x, int classe) {
    try {
        return p.esposizione(r, x, classe);
    } catch (const CalcoloNonRiuscito&) {
        return std::nullopt;
    }
}

double Richiesto(const Lettura& v) {
    if (!v)
        throw CalcoloNonRiuscito("valore mancante");
    return *v;
}

double Richiesto(const Valore& v, const Lettura& durata) { return Richiesto(v) * Richiesto(durata); }

// Written through the empty-as-zero rule: 15 significant digits, a negative value fails.
CellaRischio Cella(const Valore& v) {
    const Valore scritto = v ? platform::numbers::emptyAsZero(*v) : std::nullopt;
    if (!scritto)
        return {CellaRischio::Stato::NonCalcolabile, 0};
    return {CellaRischio::Stato::Numero, *scritto};
}

// A missing or zero tolerable daily intake leaves the quotient not computable.
CellaRischio Quoziente(const Valore& esposizione, const Lettura& tdi) {
    try {
        return Cella(Dividi(Richiesto(esposizione), Richiesto(tdi)));
    } catch (const CalcoloNonRiuscito&) {
        return Cella(std::nullopt);
    }
}

// Slope factor × exposures weighted by their durations over the lifetime in years; an empty
// slope factor, duration or lifetime leaves the risk not computable.
template <typename Somma>
CellaRischio Rischio(const Lettura& sf, const Lettura& vitaGiorni, Somma esposizionePesata) {
    try {
        return Cella(Finito(Richiesto(sf) * Dividi(esposizionePesata(), Richiesto(vitaGiorni) / 365)));
    } catch (const CalcoloNonRiuscito&) {
        return Cella(std::nullopt);
    }
}

EsitoPercorso Calcola(const DefinizionePercorso& p, const IngressiRiga& r) {
    const ParametriEsposizione& e = r.esposizione;
    const Valore adu = Esposizione(p, r, e.Adulti, 1);
    const Valore bam = Esposizione(p, r, e.Bambini, 1);
    const Valore lav = Esposizione(p, r, e.Lavoratori, 2);
    const bool orale = p.via == Via::Orale;
    const Lettura& sf = orale ? r.sostanza.SFIng : r.sostanza.SFinal;
    const Lettura& tdi = orale ? r.sostanza.TDIIng : r.sostanza.TDIinal;
    const bool senzaTDI = orale ? r.sostanza.SenzaTDIIng : r.sostanza.SenzaTDIinal;
    EsitoPercorso esito;
    esito.Res = Rischio(sf, e.LunghezzaVita, [&] {
        return Richiesto(adu, e.Adulti.DurataEsposizione) + Richiesto(bam, e.Bambini.DurataEsposizione);
    });
    esito.LavCanc = Rischio(sf, e.LunghezzaVita, [&] { return Richiesto(lav, e.Lavoratori.DurataEsposizione); });
    if (senzaTDI) {
        esito.Bam = esito.Adu = esito.Lav = {CellaRischio::Stato::SenzaTossicita, 0};
        return esito;
    }
    esito.Bam = Quoziente(bam, tdi);
    esito.Adu = Quoziente(adu, tdi);
    esito.Lav = Quoziente(lav, tdi);
    return esito;
}

}  // namespace

EsitoPercorso EseguiPercorso(const DefinizionePercorso& p, bool attivo, const IngressiRiga& r) {
    EsitoPercorso esito;
    if (r.tipoCampione == p.tipoCampione && attivo)
        esito = Calcola(p, r);
    // Free-product columns stay empty in a zone without free product, whatever the medium.
    if (p.prodottoLibero && !r.prodottoLibero)
        esito = {};
    return esito;
}
