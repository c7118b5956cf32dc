/*
 * Italian and English texts of the groundwater hazard index window: buttons, sample-type and view
 * options, column headings, acceptability words, the S.A.M. state and the zone's hydrocarbon HI
 * rows.
 */
#include "app/results/TestiHIFalda.h"

#include "app/common/Testi.h"

namespace {

using T = TestoHIFalda;

// The Tipo rows repeat the Sel captions, except that Tipo2's English is longer than Sel2's; their
// capitals head the rows of each sample type. The tooltip holds the Italian text in both
// languages. RigaMadep and RigaTph are stored in capitals already.
constexpr RigaTesto<TestoHIFalda> kTesti[] = {
    {T::Titolo, "HI per la Falda", "HI to water resource"},
    {T::Command1, "Selezione delle zone", "Zone selection"},
    {T::Command1Suggerimento, "Stima del rischio espressa in termini di accettabilita' o non accettabilita'",
     "Stima del rischio espressa in termini di accettabilita' o non accettabilita'"},
    {T::Command13, "Stampa", "Print"},
    {T::Command19, "Esporta CSV", "Export CSV"},
    {T::Command5, "Esporta in excel", "Export to Excel"},
    {T::Label2, "Tipo campione :", "Sample type:"},
    {T::SelSS, "Suolo Superficiale", "Shallow soil"},
    {T::SelSP, "Suolo Profondo", "Deep soil"},
    {T::SelF, "Falda", "Groundwater"},
    {T::SelE, "Eluato", "Leach Test"},
    {T::Sel2, "Eluato > 2mm", "L.T. > 2mm"},
    {T::Label1, "Visualizzazione :", "View :"},
    {T::Option1, "HI", "HI"},
    {T::Option2, "Accettabilità", "Indicator"},
    {T::Testa1, "Rischio dal suolo", "Risk from soil"},
    {T::Testa2, "Rischio dall'eluato", "Risk from leach test"},
    {T::Testa3, "Rischio dalla falda", "Risk from groundwater"},
    {T::Testa4, "Rischio dal prodotto", "Risk from free product"},
    {T::TipoS, "Suolo Superficiale", "Shallow soil"},
    {T::TipoP, "Suolo Profondo", "Deep soil"},
    {T::TipoF, "Falda", "Groundwater"},
    {T::TipoE, "Eluato", "Leach Test"},
    {T::Tipo2, "Eluato > 2mm", "Leach Test > 2mm"},
    {T::Accettabile, "Accettabile", "Acceptable"},
    {T::NonAccettabile, "Non Accettabile", "Not Acceptable"},
    {T::SamAttivo, "(S.A.M. ATTIVO)", "(S.A.M. ACTIVE)"},
    {T::SamNonAttivo, "(S.A.M. NON ATTIVO)", "(S.A.M. NOT ACTIVE)"},
    {T::RigaMadep, "HI IDROCARBURI DELLA ZONA (MADEP)", "HYDROCARBONS HI FROM ZONE (MADEP)"},
    {T::RigaTph, "HI IDROCARBURI DELLA ZONA (TPH)", "HYDROCARBONS HI FROM ZONE (TPH)"},
};
// Checked at compile time by TabellaCompleta; a table it rejects stops the build.
static_assert(TabellaCompleta(kTesti));

}  // namespace

// Takes the key's row and language through TestoIn.
std::string Testo(TestoHIFalda chiave, bool italiano) { return TestoIn(kTesti, chiave, italiano); }
