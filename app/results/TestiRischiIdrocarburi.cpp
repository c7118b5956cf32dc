/*
 * Maps each key of the hydrocarbon risk window to its Italian and English text through one
 * constant table, and hands that table to the shared TestoIn helper whenever a text is asked for.
 */
#include "app/results/TestiRischiIdrocarburi.h"

#include "app/common/Testi.h"

namespace {

using T = TestoRischiIdrocarburi;

// One row per key: the key, then the Italian text, then the English one. The static_assert below
// stops the build whenever TabellaCompleta returns false for this table, so a key added to
// TestoRischiIdrocarburi must be matched here before the program compiles again.
constexpr RigaTesto<TestoRischiIdrocarburi> kTesti[] = {
    {T::Titolo, "RISCHI per gli idrocarburi", "Hydrocarbon risk estimates"},
    {T::Titolo1, "RISCHI IDROCARBURI", "Hydrocarbon risks"},
    {T::Frame1, "SELEZIONE DEI PERCORSI", "Exposure pathways"},
    {T::Label1, "Visualizzazione :", "View HI for :"},
    {T::Command1, "Selezione delle zone", "Zone selection"},
    {T::Command19, "Esporta CSV", "Export CSV"},
    {T::Command13, "Stampa", "Print"},
    {T::Command2, "Esporta in excel", "Export to Excel"},
    {T::Label9, "RISCHIO", "RISK"},
    {T::SelIng, "Ingestione di suolo", "Soil ingestion"},
    {T::SelCon, "Contatto dermico", "Dermal contact"},
    {T::SelPolInd, "Polvere indoor", "Indoor dust"},
    {T::SelPolApe, "Polvere all'aperto", "Outdoor dust"},
    {T::SelVapIndSS, "Vapori indoor suolo superficiale", "Indoor vapours from shallow soil"},
    {T::SelVapApeSS, "Vapori all'aperto suolo superficiale", "Outdoor vapours from shallow soil"},
    {T::SelVapIndSP, "Vapori indoor suolo profondo", "Indoor vapours from deep soil"},
    {T::SelVapApeSP, "Vapori all'aperto suolo profondo", "Outdoor vapours from deep soil"},
    {T::SelVapIndFalda, "Vapori indoor dalla falda", "Indoor vapours from groundwater"},
    {T::SelVapApeFalda, "Vapori all'aperto dalla falda", "Outdoor vapours from groundwater"},
    {T::Option1, "Bambini", "Childs"},
    {T::Option2, "Adulti", "Adult"},
    {T::Option3, "Lavoratori", "Workers"},
    {T::TitoloBambini, "Rischi idrocarburi : BAMBINI", "Hydrocarbons Risks : CHILDS"},
    {T::TitoloAdulti, "Rischi idrocarburi : ADULTI", "Hydrocarbons Risks : ADULTS"},
    {T::TitoloLavoratori, "Rischi idrocarburi : LAVORATORI", "Hydrocarbons Risks : WORKERS"},
    {T::TestaContaminante, "Contaminante", "Contaminant"},
    {T::TestaRischio, "Rischio", "Risk"},
    {T::TestaRischioMax, "Rischio Max", "Max Risk"},
    {T::Alifatici, "ALIFATICI", "ALIPHATICS"},
    {T::Aromatici, "AROMATICI", "AROMATICS"},
};
static_assert(TabellaCompleta(kTesti));

}  // namespace

// Delegates the lookup to TestoIn with the whole table. The flag chooses between the Italian and
// the English text of the key's row, so callers never index kTesti directly.
std::string Testo(TestoRischiIdrocarburi chiave, bool italiano) { return TestoIn(kTesti, chiave, italiano); }
