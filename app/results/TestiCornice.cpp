/*
 * Texts of the result windows' frame: the selection button's captions and tooltip by key, and each
 * result window's caption by Finestra.
 */
#include "app/results/TestiCornice.h"

#include "app/common/Testi.h"

namespace {

using T = TestoCornice;

// SelezioneZone serves every window but the charts, and SelezioneZona serves the charts; the
// tooltip holds the Italian text in both languages.
constexpr RigaTesto<TestoCornice> kTesti[] = {
    {T::SelezioneZone, "Selezione delle zone", "Zone selection"},
    {T::SelezioneZona, "Selezione della zona", "Zone selection"},
    {T::SuggerimentoSelezione, "Stima del rischio espressa in termini di accettabilita' o non accettabilita'",
     "Stima del rischio espressa in termini di accettabilita' o non accettabilita'"},
};
static_assert(TabellaCompleta(kTesti));

struct Didascalia {
    Finestra finestra;
    const char* italiano;
    const char* inglese;
};

// One caption per result window; any other window gets an empty caption.
constexpr Didascalia kDidascalie[] = {
    {Finestra::RischiCanc, "Rischi per sostanze cancerogene", "Carcinogenic risk estimates"},
    {Finestra::RischiNonCanc, "HI per sostanze non cancerogene", "Non Carcinogenic risk estimates"},
    {Finestra::RischiIdrocarburi, "RISCHI per gli idrocarburi", "Hydrocarbon risk estimates"},
    {Finestra::HIFalda, "HI per la Falda", "HI to water resource"},
    {Finestra::CRA, "CSR - Concentrazioni Soglia di Rischio", "SSTL Site Specific Target Levels"},
    {Finestra::CRAIdrocarburi, "CSR - Concentrazioni Soglia di Rischio Idrocarburi",
     "SSTL - Site Specific Target Levels Hydrocarbons"},
    {Finestra::Grafici, "Grafici", "Charts"},
};

}  // namespace

std::string Testo(TestoCornice chiave, bool italiano) { return TestoIn(kTesti, chiave, italiano); }

// Searches kDidascalie in order, so the first row for the window wins.
std::string DidascaliaRisultati(Finestra finestra, bool italiano) {
    for (const Didascalia& d : kDidascalie)
        if (d.finestra == finestra)
            return italiano ? d.italiano : d.inglese;
    return {};
}
