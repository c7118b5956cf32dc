#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "app/risk/ContestoCalcolo.h"
#include "platform/db/Value.h"

// The exposure parameters of one receptor (ParametriEsposizioneUmana, suffix Adulti,
// Bambini or Lavoratori).
struct Recettore {
    Lettura PesoCorporeo, TassoIngestioneSuolo, FrequenzaEsposizione, DurataEsposizione;
    Lettura SuperficiePelle, FrazionePelle, TassoInalazioneIndoor, TassoInalazioneAperto, FrazioneTempoInSito;
};

struct ParametriEsposizione {
    Recettore Adulti, Bambini, Lavoratori;
    Lettura LunghezzaVita;   // days
    Lettura CaricoSuoloSuPelle, FrazionePolvereIndoor;
};

// The ParametriSito columns the pathways read beyond the context.
struct SitoPercorsi {
    Lettura ParSuoloPol, SpessFrangiaCap, ProfProd;
};

// One catalogue row, in the language of the run.
struct Sostanza {
    std::int64_t ID = 0;
    std::string Descrizione;
    // Routing codes; empty when the column cannot be read, so that no test on them holds.
    Lettura Cancerogeno, Idrocarburi;
    // Copied as they stand into the hydrocarbon rows.
    platform::db::Value CopiaIdrocarburi, GruppoIdrocarburi, TipoIdrocarburi, ClasseIdrocarburi;
    Lettura Organico;   // leading number of the flag's text; empty only for an empty flag
    Lettura SFIng, TDIIng, SFinal, TDIinal;
    // The catalogue holds no tolerable daily intake for the route (an empty cell): the route
    // has no hazard quotient at all, which is no failure.
    bool SenzaTDIIng = false, SenzaTDIinal = false;
    Lettura Dabsi, Dair, Dwat, H, KocKol, Sol, VaPr, HW;
};

// Everything one row's pathways read: the frame prepares it, the blocks only read it.
struct IngressiRiga {
    const ContestoCalcolo& contesto;
    const ParametriEsposizione& esposizione;
    const SitoPercorsi& sito;
    const Sostanza& sostanza;
    const std::string& tipoCampione;
    double concentrazione;
    Lettura soggFal;            // cm, of the row
    const std::string& scenario;
    bool prodottoLibero;        // a point of the zone has LNAPL "1"
};

// A result column: empty (pathway off, another medium, no free product), a number, a value
// that cannot be computed, which is stored empty and reported, never as 0, or a hazard
// quotient of a route without a tolerable daily intake, stored empty and not reported.
struct CellaRischio {
    enum class Stato { Vuota, Numero, NonCalcolabile, SenzaTossicita };
    Stato stato = Stato::Vuota;
    double numero = 0;
};

// The five columns of one pathway: hazard quotients of children, adults and workers, and the
// carcinogenic risks of residents and workers. The hydrocarbon row copies the first three.
struct EsitoPercorso {
    CellaRischio Bam, Adu, Lav, Res, LavCanc;
};

enum class Mezzo { SuoloSuperficiale, SuoloProfondo, Falda };
enum class Via { Orale, Inalazione };   // SFIng/TDIIng or SFinal/TDIinal

// Exposure of one receptor; raises CalcoloNonRiuscito when it cannot be computed.
using FunzioneEsposizione = double (*)(const IngressiRiga&, const Recettore&, int classeEdificio);

struct DefinizionePercorso {
    const char* flag;          // the Zone column that switches it on
    const char* prefisso;      // of its result columns
    const char* tipoCampione;  // the only TipoCampione whose rows fill it
    Mezzo mezzo;
    Via via;
    bool prodottoLibero;       // shown only where the zone has free product; in no total
    FunzioneEsposizione esposizione;
};

inline constexpr int kNumeroPercorsi = 12;
using EsitiRiga = std::array<EsitoPercorso, kNumeroPercorsi>;

// The twelve pathways in the order the computation runs them.
std::span<const DefinizionePercorso, kNumeroPercorsi> Percorsi();

// The pathway block: gates, the three exposures, risks and hazard quotients.
EsitoPercorso EseguiPercorso(const DefinizionePercorso& p, bool attivo, const IngressiRiga& r);
