#include "app/risk/CRA.h"

#include "app/risk/Aritmetica.h"
#include "app/risk/Scelte.h"
#include "platform/numbers/EmptyAsZero.h"

namespace numbers = platform::numbers;

namespace {

enum class Tetto { Saturazione, Solubilita };

struct ColonnaRecettore {
    ColonnaCRA colonna;
    const char* tipoCampione;
    Mezzo mezzo;
    bool residenti;
    Tetto tetto;
};

constexpr ColonnaRecettore kColonneRecettore[] = {
    {SSRes, "S", Mezzo::SuoloSuperficiale, true, Tetto::Saturazione},
    {SPRes, "P", Mezzo::SuoloProfondo, true, Tetto::Saturazione},
    {FaldaRes, "F", Mezzo::Falda, true, Tetto::Solubilita},
    {SSInd, "S", Mezzo::SuoloSuperficiale, false, Tetto::Saturazione},
    {SPInd, "P", Mezzo::SuoloProfondo, false, Tetto::Saturazione},
    {FaldaInd, "F", Mezzo::Falda, false, Tetto::Solubilita},
};

// Which sums the row's risk tables show, routed as the risk rows are: a hydrocarbon fraction
// shows hazard quotients, any other substance risks when Cancerogeno is not 0 and hazard
// quotients when it is not 1.
struct SommeMostrate {
    bool HI;
    bool rischio;
};

SommeMostrate MostrateDi(const Sostanza& s) {
    const bool idrocarburo = s.Idrocarburi && *s.Idrocarburi != 0;
    const Lettura& c = s.Cancerogeno;
    return {idrocarburo || (c && *c != 1), !idrocarburo && c && *c != 0};
}

// A shown sum that cannot be computed leaves the target uncomputable; a sum the tables do not
// show (a missing slope factor of a non-carcinogen) counts only when it is a number.
double Somma(const std::optional<double>& somma, bool mostrata) {
    if (somma)
        return *somma;
    if (mostrata)
        throw CalcoloNonRiuscito("somma non calcolabile");
    return 0;
}

// Stored with 15 significant digits, as every number the risk engine writes.
double Quindici(double valore) {
    const std::optional<double> v = numbers::emptyAsZero(valore);
    if (!v)
        throw CalcoloNonRiuscito("valore non memorizzabile");
    return *v;
}

std::optional<double> TettoDi(const IngressiCRA& in, Tetto tetto) {
    if (tetto == Tetto::Saturazione)
        return ConcentrazioneSaturazione(in.contesto, in.sostanza);
    const double sol = Zero(in.sostanza.Sol);
    return sol > 0 ? std::optional<double>(sol) : std::nullopt;
}

ValoreCRA ConTetto(double valore, const std::optional<double>& tetto) {
    if (valore == 0)
        return {};
    if (tetto && valore > *tetto)
        return {Quindici(*tetto), Quindici(valore)};
    return {Quindici(valore), 0};
}

// Without an acceptable risk a carcinogenic target cannot be set: leaving it out would let
// the hazard index alone decide and hide the cancer risk.
double ObiettivoRecettore(const IngressiCRA& in, double HI, double R) {
    const double C = in.concentrazione;
    const double Cnc = HI != 0 ? C * Dividi(1, HI) : 0;
    if (R == 0)
        return Cnc;
    const double TR = Zero(in.rischioAccettabile);
    if (!(TR > 0))
        throw CalcoloNonRiuscito("rischio accettabile mancante");
    return MinimoDiversoDaZero(Cnc, C * Dividi(TR, R));
}

// A medium without any hazard index (no pathway with a tolerable daily intake) has no hazard
// target: the risk alone sets the column, and without a risk the column stays empty.
ValoreCRA ColonnaDelRecettore(const IngressiCRA& in, const ColonnaRecettore& col) {
    const SommeMezzo& s = in.somme.di(col.mezzo);
    const SommeMostrate m = MostrateDi(in.sostanza);
    const bool senzaIndice = m.HI && s.senzaTossicita;
    const double HI = senzaIndice ? 0
                      : col.residenti ? Maggiore(Somma(s.HIBam, m.HI), Somma(s.HIAdu, m.HI))
                                      : Somma(s.HILav, m.HI);
    const double R = Somma(col.residenti ? s.RischioRes : s.RischioLav, m.rischio);
    if (senzaIndice && R == 0)
        return {std::nullopt, 0, true};
    return ConTetto(Finito(ObiettivoRecettore(in, HI, R)), TettoDi(in, col.tetto));
}

struct ColonnaProtezione {
    ColonnaCRA colonna;
    TipoSorgente sorgente;
    bool attiva;
    std::optional<Tetto> tetto;
};

std::optional<ColonnaProtezione> ProtezioneDi(const IngressiCRA& in) {
    const std::string& t = in.tipoCampione;
    if (t == "S")
        return ColonnaProtezione{FaldaSuolo, TipoSorgente::Superficiale, in.dilFalda, Tetto::Saturazione};
    if (t == "P")
        return ColonnaProtezione{FaldaSuolo, TipoSorgente::Profonda, in.dilFalda, Tetto::Saturazione};
    if (t == "F")
        return ColonnaProtezione{FaldaFalda, TipoSorgente::Falda, in.migFaseFalda, Tetto::Solubilita};
    if (t == "E" || t == "2")
        return ColonnaProtezione{FaldaEluato, TipoSorgente::Eluato, true, std::nullopt};
    return std::nullopt;
}

// The eluate has no saturation cap, so its SatCampo stays 0 and nothing shows as saturated.
ValoreCRA ColonnaDiProtezione(const IngressiCRA& in, const ColonnaProtezione& col) {
    const std::optional<double> rapporto = in.rapporto(col.sorgente);
    if (!rapporto)
        return {};
    const double valore = Finito(in.concentrazione * Dividi(1, RapportoArrotondato(*rapporto)));
    if (!col.tetto)
        return {Quindici(valore), 0};
    return ConTetto(valore, TettoDi(in, *col.tetto));
}

template <typename Calcolo>
ValoreCRA SeCalcolabile(Calcolo calcolo) {
    try {
        return calcolo();
    } catch (const CalcoloNonRiuscito&) {
        return {std::nullopt, 0};
    }
}

}  // namespace

double ConcentrazioneSaturazione(const ContestoCalcolo& c, const Sostanza& s) {
    const double sol = Zero(s.Sol);
    if (!(sol > 0))
        return kSenzaSaturazione;
    const double foc = Zero(s.Organico) == 0 ? 1 : Zero(c.FocNonSat);
    const double rho = Zero(c.DenSec);
    const double ripartizione =
        rho * foc * Zero(s.KocKol) + Zero(c.AcquaNelNonSat) + Zero(s.H) * Zero(c.AriaNelNonSat);
    return Finito(Dividi(sol, rho) * ripartizione);
}

// A pathway the zone has switched off shows no groundwater-protection value, but its flag
// still tells what the value would have been against its cap.
ValoriCRA CalcolaValoriCRA(const IngressiCRA& in) {
    ValoriCRA v{};
    if (in.concentrazione == 0)
        return v;
    for (const ColonnaRecettore& col : kColonneRecettore)
        if (in.tipoCampione == col.tipoCampione)
            v[col.colonna] = SeCalcolabile([&] { return ColonnaDelRecettore(in, col); });
    const std::optional<ColonnaProtezione> protezione = ProtezioneDi(in);
    if (!protezione)
        return v;
    ValoreCRA& colonna = v[protezione->colonna];
    colonna = SeCalcolabile([&] { return ColonnaDiProtezione(in, *protezione); });
    if (!protezione->attiva)
        colonna.valore = 0.0;
    return v;
}
