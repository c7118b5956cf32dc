/*
 * Italian and English texts of the pathway charts window: control captions, bar labels, chart
 * titles, axis names and the subtitle's zone marker.
 */
#include "app/results/TestiGrafici.h"

#include "app/common/Testi.h"

namespace {

using T = TestoGrafici;

// Rows follow the TestoGrafici keys. VapApeSSIdrocarburi differs from VapApeSS only by a dot in
// its Italian; barre puts it on the sixth bar of the hydrocarbon chart. The titles end in " : "
// because the contaminant's description is appended to them. Zona starts with three spaces because
// it follows the area description directly in the subtitle. Label4 is the text of the no-data
// panel.
constexpr RigaTesto<TestoGrafici> kTesti[] = {
    {T::Titolo, "Grafici", "Charts"},
    {T::Command1, "Selezione della zona", "Zone selection"},
    {T::Label2, "Cancerogeni :", "Carcinogenics :"},
    {T::Label3, "Non cancerogeni :", "Non Carcinogenics :"},
    {T::Label7, "Idrocarburi :", "Hydrocarbons :"},
    {T::Label5, "Contaminanti :", "Contaminants:"},
    {T::Label4, "NESSUN DATO PRESENTE PER IL CONTAMINANTE SELEZIONATO", "NO DATA FOR SELECTED CONTAMINANT"},
    {T::Label1, "Rischi per :", "Risk for:"},
    {T::SelUomo, "Uomo", "Human"},
    {T::SelFalda, "Falda", "Groundwater"},
    {T::Label6, "Tipo campione :", "Sample type :"},
    {T::SelSS, "Suolo superficiale", "Shallow soil"},
    {T::SelSP, "Suolo profondo", "Deep soil"},
    {T::SelF, "Falda", "Groundwater"},
    {T::Command2, "Stampa", "Print"},
    {T::IngSuo, "Ingestione suolo", "Soil ingestion"},
    {T::ConDer, "Contatto dermico", "Dermal contact"},
    {T::PolInd, "Polvere indoor", "Indoor dust"},
    {T::PolApe, "Polvere all'aperto", "Outdoor dust"},
    {T::VapIndSS, "Vap.ind. S.S.", "Ind.Vap. S.S."},
    {T::VapApeSS, "Vap.out S.S.", "Out.Vap. S.S."},
    {T::VapApeSSIdrocarburi, "Vap.out. S.S.", "Out.Vap. S.S."},
    {T::VapIndSP, "Vapori indoor S.P.", "Indoor Vap. from S.P."},
    {T::VapApeSP, "Vapori all'aperto S.P.", "Outdoor Vap. from S.P."},
    {T::VapIndFalda, "Vap.ind. falda", "Ind.Vap. Groundw."},
    {T::VapApeFalda, "Vap.out falda", "Out.Vap. Groundw."},
    {T::VapIndPro, "Vap.ind. prodotto", "Ind.Vap. Product"},
    {T::VapApePro, "Vap.out prodotto", "Out.Vap. Product"},
    {T::FonteSuolo, "Suolo", "Soil"},
    {T::FonteFalda, "Falda", "Groundwater"},
    {T::FonteProdotto, "Prodotto", "Product"},
    {T::FonteEluato, "Eluato", "Leach Test"},
    {T::TitoloUomo, "Rischi per l'uomo - contaminante : ", "Risk for human - contaminant : "},
    {T::TitoloIdrocarburi, "Rischi per l'uomo - idrocarburi : ", "Risk for human - hydrocarbon : "},
    {T::TitoloFalda, "Rischi per la falda - contaminante : ", "Risk for Groundwater - contaminant : "},
    {T::AsseCancerogeno, "Rischio cancerogeno", "Carcinogenic Risk"},
    {T::AsseHI, "HI", "HI"},
    {T::Zona, "   ZONA : ", "   ZONE : "},
};
// Checked at compile time by TabellaCompleta; a table it rejects stops the build.
static_assert(TabellaCompleta(kTesti));

}  // namespace

// Takes the key's row and language through TestoIn.
std::string Testo(TestoGrafici chiave, bool italiano) { return TestoIn(kTesti, chiave, italiano); }
