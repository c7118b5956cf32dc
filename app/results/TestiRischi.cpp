/*
 * Italian and English texts of the risk windows and of their limits panel, looked up by
 * TestoRischi key.
 */
#include "app/results/TestiRischi.h"

#include "app/common/Testi.h"

namespace {

using T = TestoRischi;

// Rows run in groups: pathway names; per-medium risk and HI headings, stored in capitals; medium
// names; totals and the short medium names that go with them; area totals; the carcinogenic
// window's title and buttons; the sample-type options; the zone filter with residents and workers;
// the non-carcinogenic window's title, its child and adult options and its per-receptor titles;
// then the limits panel's title, headings, tooltip and close button.
constexpr RigaTesto<TestoRischi> kTesti[] = {
    {T::IngSuo, "Ingestione di suolo", "Soil ingestion"},
    {T::ConDer, "Contatto dermico", "Dermal contact"},
    {T::PolInd, "Polvere indoor", "Indoor dust"},
    {T::PolApe, "Polvere all'aperto", "Outdoor dust"},
    {T::VapIndSS, "Vapori indoor suolo sup", "Indoor vapours from shallow soil"},
    {T::VapApeSS, "Vapori all'aperto suolo sup", "Outdoor vapours from shallow soil"},
    {T::VapIndSP, "Vapori indoor suolo pro", "Indoor vapours from deep soil"},
    {T::VapApeSP, "Vapori all'aperto suolo pro", "Outdoor vapours from deep soil"},
    {T::VapIndFalda, "Vapori indoor dalla Falda", "Indoor vapours from Groundwater"},
    {T::VapApeFalda, "Vapori all'aperto dalla Falda", "Outoor vapours from Groundwater"},
    {T::VapIndPro, "Vapori indoor dal prodotto", "Indoor vapours from free product"},
    {T::VapApePro, "Vapori all'aperto dal prodotto", "Outdoor vapours from free product"},
    {T::RischioSS, "RISCHIO DAL SUOLO SUPERFICIALE", "RISK FROM SHALLOW SOIL"},
    {T::RischioSP, "RISCHIO DAL SUOLO PROFONDO", "RISK FROM DEEP SOIL"},
    {T::RischioFalda, "RISCHIO DALLA FALDA", "RISK FROM GROUNDWATER"},
    {T::RischioProdotto, "RISCHIO DAL PRODOTTO", "RISK FROM FREE PRODUCT"},
    {T::HISS, "HI DAL SUOLO SUPERFICIALE", "HI FROM SHALLOW SOIL"},
    {T::HISP, "HI DAL SUOLO PROFONDO", "HI FROM DEEP SOIL"},
    {T::HIFalda, "HI DALLA FALDA", "HI FROM GROUNDWATER"},
    {T::HIProdotto, "HI DAL PRODOTTO", "HI FROM FREE PRODUCT"},
    {T::MezzoSS, "SUOLO SUPERFICIALE", "SHALLOW SOIL"},
    {T::MezzoSP, "SUOLO PROFONDO", "DEEP SOIL"},
    {T::MezzoFalda, "FALDA", "GROUNDWATER"},
    {T::TotaleRischi, "TOTALE RISCHI", "TOT RISK"},
    {T::TotaleHI, "TOTALE HI", "TOTAL HI"},
    {T::TotSuoloSup, "Suolo Sup", "Shallow Soil"},
    {T::TotSuoloPro, "Suolo Pro", "Deep Soil"},
    {T::TotFalda, "Falda", "Groundwater"},
    {T::TotProdotto, "Prodotto", "Product"},
    {T::AreaRischi, "RISCHI TOTALI DELL'AREA", "TOTAL RISK FROM AREA"},
    {T::AreaHI, "TOTALE HI DELL'AREA", "TOTAL HI FROM AREA"},
    {T::TitoloCanc, "RISCHI PER SOSTANZE CANCEROGENE", "Risks for contaminant"},
    {T::LimitiRischi, "Limiti accettabilità dei rischi", "Risk limits"},
    {T::EsportaCsv, "Esporta CSV", "Export CSV"},
    {T::Stampa, "Stampa", "Print"},
    {T::EsportaExcel, "Esporta in excel", "Export to Excel"},
    {T::TipoCampione, "Tipo campione :", "Sample type"},
    {T::SelSS, "Suolo Superficiale", "Shallow soil"},
    {T::SelSP, "Suolo Profondo", "Deep soil"},
    {T::SelF, "Falda", "Groundwater"},
    {T::VisualizzaZone, "Visualizza zone con :", "View zone with :"},
    {T::Residenti, "Residenti", "Resident"},
    {T::Lavoratori, "Lavoratori", "Workers"},
    {T::TitoloNonCanc, "HI PER SOSTANZE NON CANCEROGENE", "HI for contaminant"},
    {T::Visualizzazione, "Visualizzazione :", "View HI for :"},
    {T::Bambini, "Bambini", "Childs"},
    {T::Adulti, "Adulti", "Adult"},
    {T::TitoloBambini, "HI per sostanze non cancerogene : BAMBINI", "HI for contaminant : CHILDS"},
    {T::TitoloAdulti, "HI per sostanze non cancerogene : ADULTI", "HI for contaminant : ADULT"},
    {T::TitoloLavoratori, "HI per sostanze non cancerogene : LAVORATORI", "HI for contaminant : WORKERS"},
    {T::TitoloLimiti, "LIMITI DI ACCETTABILITA' DEI RISCHI PER LE VARIE ZONE", "Risk limits for zones"},
    {T::LimiteZona, "LIMITE DELLA ZONA", "Zone limit"},
    {T::SuggerimentoLimiti, "Cliccare su di una zona per modificarne il limite di acettabilità",
     "Click on a zone to modify limit"},
    {T::Chiudi, "Chiudi", "Close"},
    {T::CodZona, "Cod Zona", "Zone Code"},
    {T::Limite, "Limite", "Limit"},
};
// Checked at compile time by TabellaCompleta; a table it rejects stops the build.
static_assert(TabellaCompleta(kTesti));

}  // namespace

// Takes the key's row and language through TestoIn.
std::string Testo(TestoRischi chiave, bool italiano) { return TestoIn(kTesti, chiave, italiano); }
