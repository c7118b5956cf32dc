#include "app/parameters/TestiPercorsi.h"

#include "app/common/Testi.h"

namespace {

using T = TestoPercorsi;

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
    {T::Stampa, "Stampa", "Print"},
    {T::EsportaExcel, "Esporta in Excel", "Export to Excel"},
    {T::Parametri, "PARAMETRI", "PARAMETERS"},
    {T::Frame6, "Inserimento Valori", "Insert value"},
    {T::Label5, "Adulti", "Residents"},
    {T::Label6, "Bambini", "Childrens"},
    {T::Label7, "Lavoratori", "Workers"},
    {T::Label12, "Zona insatura", "Vadose Zone"},
    {T::Label13, "Zona satura", "Acquifer"},
    {T::Label4, "INSERIMENTO / MODIFICA VALORE :", "INSERT / MODIFY VALUE :"},
    {T::UsaSAM, "Utilizza S.A.M. (Soil Attenuation Model)", "S.A.M. (Soil Attenuation Model)"},
    {T::Command20, "Parametri delle zone sorgenti", "Source Parameters"},
    {T::Aiuto, "Help", "Help"},
    {T::Label22, "I valori delle dimensioni delle zone sorgenti sono espressi in cm",
     "Source area parameters are reported in cm"},
    {T::Label10, "CONTAMINANTE", "Contaminant"},
    {T::Label15, "Suolo Superficiale", "S.Soil"},
    {T::Label14, "Suolo Profondo", "D.Soil"},
    {T::Label11, "Falda", "Groundwater"},
    {T::Label9, "INSERIMENTO / MODIFICA VALORE :", "INSERT / MODIFY VALUE :"},
    {T::Label8,
     "I campi sono precompilati con valori di default, i calcoli del rischio saranno eseguiti solo per i composti "
     "e le matrici individuati nel livello 1",
     "Fields are filled with default values, risk assessment will be carried out for those compounds and "
     "environmental matrices exceeding D.M. 471 limits"},
    {T::Command22, "Visualizza schema aree sorgenti", "Source area Scheme"},
    {T::PulsanteLegenda, "Legenda simboli", "Meaning of parameters"},
    {T::Command24, "Immagine precedente", "Previous image"},
    {T::Command25, "Immagine successiva", "Next image"},
    {T::Frame7, "INSERIMENTO VALORE", "INSERT VALUE"},
};
static_assert(TabellaCompleta(kTesti));

}  // namespace

std::string Testo(TestoPercorsi chiave, bool italiano) { return TestoIn(kTesti, chiave, italiano); }
