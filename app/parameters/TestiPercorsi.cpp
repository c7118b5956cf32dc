/*
 * Keeps the Italian and English captions of the site-characteristics window in one constant table
 * keyed by TestoPercorsi: its tree sections, answers, land uses, pathway boxes and viewer buttons.
 * Testo returns the text of a key in the language asked for. These captions carry no places to
 * fill, so unlike the parameter texts no values are taken.
 */
#include "app/parameters/TestiPercorsi.h"

#include "app/common/Testi.h"

namespace {

using T = TestoPercorsi;

// There is one row per key of TestoPercorsi but Fine, in the enum's order. The pathway rows follow
// the pathway table: nine from soil, then three from groundwater and three from free product. The
// groundwater and free-product boxes share their wording (indoor vapours, outdoor vapours,
// dissolved-phase migration). They still keep separate keys, so each box takes its caption from
// its own row.
constexpr RigaTesto<TestoPercorsi> kTesti[] = {
    {T::Titolo, "Caratteristiche del sito e percorsi di esposizione", "Land use and exposure pathways selection"},
    {T::Frame1, "", "PARAMETERS"},
    {T::NodoCAR, "Caratteristiche della zona", "Site characteritics"},
    {T::NodoPER, "Percorsi di esposizione", "Exposure pathways"},
    {T::NodoSUO, "Dal suolo", "From soil"},
    {T::NodoFAL, "Dalla falda", "From groundwater"},
    {T::NodoPRO, "Dal prodotto", "From free product"},
    {T::NodoINT, "Introduzione parametri", "Parameters input"},
    {T::NodoESP, "Esposizione", "Exposure"},
    {T::NodoTER, "Terreno ed acquifero", "Soil and groundwater"},
    {T::NodoAMB, "Ambientali", "Environmental"},
    {T::FrameCar, "Caratteristiche della zona", "Choose zone characteritics"},
    {T::Label2, "Il sito è completamente pavimentato ?", "Is the site completely paved ?"},
    {T::Label3, "Sono presenti spazi confinati ?", "Are there enclosed spaces on-site ?"},
    {T::FaldaSito, "C'è una falda al di sotto del sito ?", "Is there an aquifer beneath the site ?"},
    {T::Si, "Si", "Yes"},
    {T::No, "No", "No"},
    {T::FrameDest, "Destinazione d'uso selezionata", "Land use selected"},
    {T::VisSelRes, "Residenziale", "Residential"},
    {T::VisSelCom, "Commerciale", "Commercial"},
    {T::VisSelInd, "Industriale", "Industrial"},
    {T::VisSelVer, "Verde pubblico e privato", "Public and private parks"},
    {T::FramePerSuolo, "Percorsi di esposizione dal suolo", "Soil pathways"},
    {T::FramePerFalda, "Percorsi di esposizione dalla falda", "Groundwater pathways"},
    {T::FramePerProdotto, "Percorsi di esposizione dal prodotto libero", "Free product pathways"},
    {T::Formule, "Formule", "Equations"},
    {T::IngSuo, "Ingestione di suolo", "Soil ingestion"},
    {T::ConDer, "Contatto dermico", "Dermal contact"},
    {T::InaInd, "Inalazione indoor di polvere", "Dust inhalation (indoor)"},
    {T::InaApe, "Inalazione all'aperto di polvere", "Dust inhalation (outdoor)"},
    {T::VapIndSup, "Vapori indoor dal suolo superficiale", "Vapours from shallow soil (indoors)"},
    {T::VapApeSup, "Vapori all'aperto dal suolo superficiale", "Vapours from shallow soil (outdoors)"},
    {T::VapIndPro, "Vapori indoor dal suolo profondo", "Vapours from deep soil (indoors)"},
    {T::VapApePro, "Vapori all'aperto dal suolo profondo", "Vapours from deep soil (outdoors)"},
    {T::DilSuo, "Dilavamento di suolo verso la falda", "Leaching to groundwater"},
    {T::VapIndFalda, "Vapori indoor", "Indoor vapours"},
    {T::VapApeFalda, "Vapori all'aperto", "Outdoor vapours"},
    {T::MigFasFalda, "Migrazione della fase dissolta in falda", "Off-site migration of dissolved phase contamination"},
    {T::VapIndProdotto, "Vapori indoor", "Indoor vapours"},
    {T::VapApeProdotto, "Vapori all'aperto", "Outdoor vapours"},
    {T::MigFasProdotto, "Migrazione della fase dissolta in falda",
     "Off-site migration of dissolved phase contamination"},
    {T::Chiudi, "Chiudi", "Close"},
    {T::Command24, "Immagine precedente", "Previous image"},
    {T::Command25, "Immagine successiva", "Next image"},
};
// The check is evaluated while compiling, so a table TabellaCompleta turns down stops the build.
static_assert(TabellaCompleta(kTesti));

}  // namespace

// When italiano is true the Italian column is chosen, otherwise the English one. The text is
// returned as stored, with nothing composed.
std::string Testo(TestoPercorsi chiave, bool italiano) { return TestoIn(kTesti, chiave, italiano); }
