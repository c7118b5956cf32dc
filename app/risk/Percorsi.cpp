/*
 * Defines the table of twelve exposure pathways. Each entry pairs a Zone flag column, a
 * result-column prefix, a sample type, a medium, a route and a free-product marker with an adapter
 * function. Each adapter unpacks an IngressiRiga and a Recettore into the positional arguments of
 * one Esposizione routine, wrapping each Lettura in Zero. Percorsi() exposes the table in
 * declaration order, which is also the order of EsitiRiga entries and of result columns, so one
 * index addresses both. Only the indoor vapour adapters forward the building class; the others
 * ignore that argument.
 */
#include "app/risk/Percorsi.h"

#include "app/risk/Esposizione.h"

namespace {

// Each adapter passes a pathway's arguments, in the order its exposure routine takes them.

double IngestioneSuolo(const IngressiRiga& r, const Recettore& x, int) {
    // Passes frequency, ingestion rate and body weight, in that order, after the concentration; no
    // computation context is needed.
    return EsposizioneIngestioneSuolo(r.concentrazione, Zero(x.FrequenzaEsposizione), Zero(x.TassoIngestioneSuolo),
                                      Zero(x.PesoCorporeo));
}

// Mixes receptor values with the soil-to-skin load from the exposure parameters and the
// substance's Dabsi. The table files it under route Orale, so its risks use the oral slope factor
// and TDI.
double ContattoDermico(const IngressiRiga& r, const Recettore& x, int) {
    return EsposizioneContattoDermico(r.concentrazione, Zero(x.SuperficiePelle), Zero(x.FrazionePelle),
                                      Zero(r.esposizione.CaricoSuoloSuPelle), Zero(r.sostanza.Dabsi),
                                      Zero(x.FrequenzaEsposizione), Zero(x.PesoCorporeo));
}

// Passes the context first, then the indoor dust fraction from ParametriEsposizione and
// ParSuoloPol from the site.
double PolveriIndoor(const IngressiRiga& r, const Recettore& x, int) {
    return EsposizionePolveriIndoor(r.contesto, r.concentrazione, Zero(r.esposizione.FrazionePolvereIndoor),
                                    Zero(x.TassoInalazioneIndoor), Zero(x.FrequenzaEsposizione),
                                    Zero(r.sito.ParSuoloPol), Zero(x.FrazioneTempoInSito), Zero(x.PesoCorporeo));
}

// Mirrors PolveriIndoor, without the indoor dust fraction and with the outdoor inhalation rate.
double PolveriAperto(const IngressiRiga& r, const Recettore& x, int) {
    return EsposizionePolveriAperto(r.contesto, r.concentrazione, Zero(x.TassoInalazioneAperto),
                                    Zero(x.FrequenzaEsposizione), Zero(r.sito.ParSuoloPol),
                                    Zero(x.FrazioneTempoInSito), Zero(x.PesoCorporeo));
}

// The concentration fills two consecutive parameters of the routine. Organico is passed as read,
// not through Zero, and the scenario string comes last; the building class is forwarded.
double VapIndSuoloSup(const IngressiRiga& r, const Recettore& x, int classe) {
    const Sostanza& s = r.sostanza;
    return EsposizioneVapIndSuoloSup(r.contesto, s.Organico, classe, Zero(x.TassoInalazioneIndoor),
                                     Zero(x.FrequenzaEsposizione), Zero(x.FrazioneTempoInSito), Zero(x.PesoCorporeo),
                                     r.concentrazione, r.concentrazione, Zero(s.Dair), Zero(s.Dwat), Zero(s.H),
                                     Zero(s.KocKol), r.scenario);
}

double VapApeSuoloSup(const IngressiRiga& r, const Recettore& x, int) {
    const Sostanza& s = r.sostanza;
    return EsposizioneVapApeSuoloSup(r.contesto, s.Organico, Zero(x.TassoInalazioneAperto),
                                     Zero(x.FrequenzaEsposizione), Zero(x.FrazioneTempoInSito), Zero(x.PesoCorporeo),
                                     r.concentrazione, r.concentrazione, Zero(s.Dair), Zero(s.Dwat), Zero(s.H),
                                     Zero(s.KocKol), r.scenario);
}

// Deep-soil counterpart of VapIndSuoloSup, with the same argument order but calling
// EsposizioneVapIndSuoloProf.
double VapIndSuoloPro(const IngressiRiga& r, const Recettore& x, int classe) {
    const Sostanza& s = r.sostanza;
    return EsposizioneVapIndSuoloProf(r.contesto, s.Organico, classe, Zero(x.TassoInalazioneIndoor),
                                      Zero(x.FrequenzaEsposizione), Zero(x.FrazioneTempoInSito),
                                      Zero(x.PesoCorporeo), r.concentrazione, r.concentrazione, Zero(s.Dair),
                                      Zero(s.Dwat), Zero(s.H), Zero(s.KocKol), r.scenario);
}

double VapApeSuoloPro(const IngressiRiga& r, const Recettore& x, int) {
    const Sostanza& s = r.sostanza;
    return EsposizioneVapApeSuoloProf(r.contesto, s.Organico, Zero(x.TassoInalazioneAperto),
                                      Zero(x.FrequenzaEsposizione), Zero(x.FrazioneTempoInSito),
                                      Zero(x.PesoCorporeo), r.concentrazione, r.concentrazione, Zero(s.Dair),
                                      Zero(s.Dwat), Zero(s.H), Zero(s.KocKol), r.scenario);
}

// Groundwater routines take no Organico or KocKol. The row's soggFal and the site's capillary
// fringe thickness follow the concentration.
double VapIndFalda(const IngressiRiga& r, const Recettore& x, int classe) {
    const Sostanza& s = r.sostanza;
    return EsposizioneVapIndFalda(r.contesto, classe, Zero(x.TassoInalazioneIndoor), Zero(x.FrequenzaEsposizione),
                                  Zero(x.FrazioneTempoInSito), Zero(x.PesoCorporeo), r.concentrazione,
                                  Zero(r.soggFal), Zero(r.sito.SpessFrangiaCap), Zero(s.Dair), Zero(s.Dwat),
                                  Zero(s.H));
}

double VapApeFalda(const IngressiRiga& r, const Recettore& x, int) {
    const Sostanza& s = r.sostanza;
    return EsposizioneVapApeFalda(r.contesto, Zero(x.TassoInalazioneAperto), Zero(x.FrequenzaEsposizione),
                                  Zero(x.FrazioneTempoInSito), Zero(x.PesoCorporeo), r.concentrazione,
                                  Zero(r.soggFal), Zero(r.sito.SpessFrangiaCap), Zero(s.Dair), Zero(s.Dwat),
                                  Zero(s.H));
}

// Free product: the exposure depends on the substance and the site, not on the concentration.
double VapIndProdotto(const IngressiRiga& r, const Recettore& x, int classe) {
    // The concentration is not passed; instead the product depth, VaPr and HW come from the site
    // and the catalogue.
    const Sostanza& s = r.sostanza;
    return EsposizioneVapIndProdotto(r.contesto, classe, Zero(x.TassoInalazioneIndoor), Zero(x.FrequenzaEsposizione),
                                     Zero(x.FrazioneTempoInSito), Zero(x.PesoCorporeo), Zero(r.sito.ProfProd),
                                     Zero(s.VaPr), Zero(s.HW), Zero(s.Dair), Zero(s.Dwat), Zero(s.H));
}

double VapApeProdotto(const IngressiRiga& r, const Recettore& x, int) {
    const Sostanza& s = r.sostanza;
    return EsposizioneVapApeProdotto(r.contesto, Zero(x.TassoInalazioneAperto), Zero(x.FrequenzaEsposizione),
                                     Zero(x.FrazioneTempoInSito), Zero(x.PesoCorporeo), Zero(r.sito.ProfProd),
                                     Zero(s.VaPr), Zero(s.HW), Zero(s.Dair), Zero(s.Dwat), Zero(s.H));
}

using enum Mezzo;
using enum Via;

// The order of these rows fixes the order of results and of column groups. The fields are flag,
// prefix, TipoCampione ("S", "P" or "F"), medium, route, free product and adapter. Only the two
// last rows set prodottoLibero, so the totals leave them out.
constexpr DefinizionePercorso kPercorsi[kNumeroPercorsi] = {
    {"IngSuolo", "IngSuo", "S", SuoloSuperficiale, Orale, false, IngestioneSuolo},
    {"ConDer", "ConDer", "S", SuoloSuperficiale, Orale, false, ContattoDermico},
    {"InaIndPol", "PolInd", "S", SuoloSuperficiale, Inalazione, false, PolveriIndoor},
    {"InaApePol", "PolApe", "S", SuoloSuperficiale, Inalazione, false, PolveriAperto},
    {"VapIndSuoloSup", "VapIndSS", "S", SuoloSuperficiale, Inalazione, false, VapIndSuoloSup},
    {"VapApeSuoloSup", "VapApeSS", "S", SuoloSuperficiale, Inalazione, false, VapApeSuoloSup},
    {"VapIndSuoloPro", "VapIndSP", "P", SuoloProfondo, Inalazione, false, VapIndSuoloPro},
    {"VapApeSuoloPro", "VapApeSP", "P", SuoloProfondo, Inalazione, false, VapApeSuoloPro},
    {"VapIndFalda", "VapIndFalda", "F", Falda, Inalazione, false, VapIndFalda},
    {"VapApeFalda", "VapApeFalda", "F", Falda, Inalazione, false, VapApeFalda},
    {"VapIndProdLib", "VapIndPro", "F", Falda, Inalazione, true, VapIndProdotto},
    {"VapApeProdLib", "VapApePro", "F", Falda, Inalazione, true, VapApeProdotto},
};

}  // namespace

// The array converts to the fixed-extent span; its static storage keeps the span valid for the
// whole program.
std::span<const DefinizionePercorso, kNumeroPercorsi> Percorsi() { return kPercorsi; }
