/*
 * Supplies the level-1 window's texts and progress lines. A constexpr table pairs each
 * TestoLivello1 key with its Italian and English text, and Testo looks a key up through TestoIn.
 * The progress lines join fixed phrases of the chosen language with the two counts.
 */
#include "app/screening/TestiLivello1.h"

#include "app/common/Testi.h"

namespace {

using T = TestoLivello1;

// Each row holds a key, its Italian text and its English text. The table is checked at compile
// time by TabellaCompleta, so a table that fails that check does not build.
constexpr RigaTesto<TestoLivello1> kTesti[] = {
    {T::Titolo, "Livello 1 di analisi : Comparazione concentrazioni soglia di contaminazione",
     "Tier 1 : Statutory Limits exceedences"},
    {T::Etichetta, "PUNTI DI CAMPIONAMENTO CHE ECCEDONO LE CONCENTRAZIONI SOGLIA DI CONTAMINAZIONE",
     "Samplig points that exceede Statutory Limits"},
    {T::Riassuntivo, "Riassuntivo generale", "General report"},
    {T::Cornice, "CONTAMINANTI CHE ECCEDONO LE CSC", "Contaminants that exceede Statutory Limits"},
    {T::Stampa, "Stampa", "Print"},
    {T::Esporta, "Esporta in excel", "Export to excel"},
    {T::CorniceRiassuntivo, "CONTAMINANTI CHE ECCEDONO LE CSC : RIASSUNTIVO",
     "CONTAMINANTS EXCEEDING STATUTORY LIMITS : GENERAL VIEW"},
    {T::CornicePunto, "CONTAMINANTI CHE ECCEDONO LE CSC : PUNTO = ",
     "CONTAMINANTS EXCEEDING STATUTORY LIMITS : POINT = "},
    {T::TestaCAS, "CAS", "CAS"},
    {T::TestaDescrizione, "Descrizione", "Description"},
    {T::TestaSuolo, "Suolo mg/Kg ss", "Soil mg/Kg ss"},
    {T::TestaTipoLimite, "Tipo Limite", "Limit Type"},
    {T::TestaLimiteSuolo, "Valore Limite mg/Kg ss", "Limit Value mg/Kg ss"},
    {T::TestaSuperamentoSuolo, "Superamento mg/Kg ss", "Exceedence mg/Kg ss"},
    {T::TestaFalda, "Falda mg/l", "Groundwater mg/l"},
    {T::TestaLimiteAcqua, "Valore Limite mg/l", "Limit Value mg/l"},
    {T::TestaSuperamentoAcqua, "Superamento mg/l", "Exceedence mg/l"},
    {T::TestaEluato, "Eluato mg/l", "Leach Test mg/l"},
    {T::TestaEluato2mm, "Eluato>2mm mg/l", "Leach Test>2mm mg/l"},
    {T::LimiteResidenziale, "Res/Verde", "Res/Green"},
    {T::LimiteIndustriale, "Ind/Com", "Ind/Com"},
    {T::Gruppo, "GRUPPO", "GROUP"},
    {T::Zona, "ZONA", "ZONE"},
    {T::Punto, "PUNTO", "POINT"},
    {T::TotaleZona, " ZONA ", " ZONE "},
    {T::TotaleZone, " ZONE ", " ZONE "},
};
// This runs at compile time, so adding a key to TestoLivello1 without matching the table here
// surfaces as a build error rather than at run time.
static_assert(TabellaCompleta(kTesti));

}  // namespace

// A key is looked up in kTesti only, so the Italian and English texts for it must both be present
// in its row.
std::string Testo(TestoLivello1 chiave, bool italiano) { return TestoIn(kTesti, chiave, italiano); }

// With zone 3, totale 10 and Italian, this gives "Verifica del livello 1: zone controllate 3 di
// 10"; in English, "Level 1 check: zones checked 3 of 10".
std::string AvanzamentoVerifica(int zone, int totale, bool italiano) {
    return (italiano ? "Verifica del livello 1: zone controllate " : "Level 1 check: zones checked ") +
           std::to_string(zone) + (italiano ? " di " : " of ") + std::to_string(totale);
}

// The same pattern as AvanzamentoVerifica: zone 2 and totale 5 in English give "General summary:
// zones read 2 of 5".
std::string AvanzamentoRiassuntivo(int zone, int totale, bool italiano) {
    return (italiano ? "Riassuntivo generale: zone lette " : "General summary: zones read ") + std::to_string(zone) +
           (italiano ? " di " : " of ") + std::to_string(totale);
}
