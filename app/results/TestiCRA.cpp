/*
 * Italian and English texts of the residual concentration windows, looked up by key.
 */
#include "app/results/TestiCRA.h"

#include "app/common/Testi.h"

namespace {

using T = TestoCRA;

// One row per TestoCRA key, Italian then English. The two SopraSaturazione rows differ only in
// their Italian (calcolata, calcolate): the first serves CRA and the second CRAIdrocarburi.
constexpr RigaTesto<TestoCRA> kTesti[] = {
    {T::Residenziale, "Scenario residenziale", "Residential scenario"},
    {T::Industriale, "Scenario industriale", "Industrial scenario"},
    {T::Protezione, "Protezione della falda", "Groudwater"},
    {T::NotaRossi,
     "Le concentrazioni riportate in rosso corrispondono alle concentazioni di saturazione. Cliccando sul valore "
     "appare la CSR calcolata. Si rimanda al manuale per i dettagli",
     "Concentrations in red correspond to saturation. Click on the values the SSTL calculated will be shown. See "
     "the handbook for details"},
    {T::LegendaSS, "S.S. = CSR per il suolo superficiale (mg/Kg)", "S.S. = SSTL for shallow soil (mg/Kg soil)"},
    {T::LegendaSP, "S.P. = CSR per il suolo profondo (mg/Kg)", "D.S. = SSTL for deep soil (mg/Kg soil)"},
    {T::LegendaFalda, "Falda = CSR per la falda (mg/l)", "Groundwater = SSTL for Groundwater (mg/l)"},
    {T::LegendaEluato, "Eluato = CSR per l'eluato (mg/l)", "Leach test = SSTL for leach test (mg/l)"},
    {T::EsportaExcel, "Esporta in excel", "Export to excel"},
    {T::EsportaCsv, "Esporta CSV", "Export CSV"},
    {T::Stampa, "Stampa", "Print"},
    {T::SopraSaturazione, "CSR calcolata sopra saturazione : ", "CSR calculated (Higher than saturation): "},
    {T::SopraSaturazioneIdrocarburi, "CSR calcolate sopra saturazione : ",
     "CSR calculated (Higher than saturation): "},
};
// Checked at compile time by TabellaCompleta; a table it rejects stops the build.
static_assert(TabellaCompleta(kTesti));

}  // namespace

// Takes the key's row and language through TestoIn.
std::string Testo(TestoCRA chiave, bool italiano) { return TestoIn(kTesti, chiave, italiano); }
