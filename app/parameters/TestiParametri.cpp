/*
 * Holds the Italian and English wording of the parameter panels and the parameter summary as one
 * constant table keyed by TestoParametri, and hands it out through Testo. A caller names a key and
 * a language, and Testo picks that row's text and fills its numbered places from the values given.
 * For example, Testo(TestoParametri::Tit2, false, {"A12"}) yields "AMBIENTAL PARAMETERS - ZONE :
 * A12". The table is constexpr and is checked at compile time.
 */
#include "app/parameters/TestiParametri.h"

#include "app/common/Testi.h"

namespace {

using T = TestoParametri;

// There is one row per key of TestoParametri except Fine, in the enum's own order: key, Italian
// text, English text. A key added to the enum gets its row at the same point here. The two columns
// need not say the same thing: Label5 reads "Adulti" in Italian but "Residents" in English, and
// TitoloIniziale keeps the Italian words in both.
constexpr RigaTesto<T> kTesti[] = {
    {T::Descrizione, "Descrizione", "Description"},
    {T::Simbolo, "Simbolo", "Symbol"},
    {T::Valore, "Valore", "Value"},
    {T::Chiudi, "Chiudi", "Close"},
    {T::Stampa, "Stampa", "Print"},
    {T::Esporta, "Esporta in Excel", "Export to Excel"},
    {T::InserimentoModifica, "INSERIMENTO / MODIFICA VALORE :", "INSERT / MODIFY VALUE :"},
    {T::Tit0, "PARAMETRI ESPOSIZIONE UMANA - ZONA : %1", "HUMAN EXPOSURE PARAMETERS - ZONE : %1"},
    {T::Adulti, "Adulti", "Adults"},
    {T::Bambini, "Bambini", "Childs"},
    {T::Lavoratori, "Lavoratori", "Workers"},
    {T::Frame6, "Inserimento Valori", "Insert value"},
    {T::Label5, "Adulti", "Residents"},
    {T::Label6, "Bambini", "Childrens"},
    {T::Label7, "Lavoratori", "Workers"},
    {T::Tit1, "PARAMETRI TERRENO ED ACQUIFERO - ZONA : %1", "PARAMETERS - ZONE : %1"},
    {T::Command20, "Parametri delle zone sorgenti", "Source Parameters"},
    {T::Label12, "Zona insatura", "Vadose Zone"},
    {T::Label13, "Zona satura", "Acquifer"},
    {T::UsaSAM, "Utilizza S.A.M. (Soil Attenuation Model)", "S.A.M. (Soil Attenuation Model)"},
    {T::Formule, "Formule", "Equations"},
    {T::Aiuto, "Help", "Help"},
    {T::Tit3, "PARAMETRI ZONE SORGENTI - ZONA : %1", "SOURCE AREA PARAMETERS - ZONE : %1"},
    {T::Label22, "I valori delle dimensioni delle zone sorgenti sono espressi in cm",
     "Source area parameters are reported in cm"},
    {T::Label10, "CONTAMINANTE", "Contaminant"},
    {T::Label15, "Suolo Superficiale", "S.Soil"},
    {T::Label14, "Suolo Profondo", "D.Soil"},
    {T::Label11, "Falda", "Groundwater"},
    {T::Label8,
     "I campi sono precompilati con valori di default, i calcoli del rischio saranno eseguiti solo per i composti "
     "e le matrici individuati nel livello 1",
     "Fields are filled with default values, risk assessment will be carried out for those compounds and "
     "environmental matrices exceeding D.M. 471 limits"},
    {T::Command22, "Visualizza schema aree sorgenti", "Source area Scheme"},
    {T::PulsanteLegenda, "Legenda simboli", "Meaning of parameters"},
    {T::Tit2, "PARAMETRI AMBIENTALI - ZONA : %1", "AMBIENTAL PARAMETERS - ZONE : %1"},
    {T::Frame7, "INSERIMENTO VALORE", "INSERT VALUE"},
    {T::NonNumero, "Il valore \"%1\" della riga \"%2\", campo \"%3\", non è un numero: nessun valore è stato salvato.",
     "The value \"%1\" in row \"%2\", field \"%3\", is not a number: no value was saved."},
    {T::NonNumeroCasella, "Il valore \"%1\" della riga \"%2\", campo \"%3\", non è un numero.",
     "The value \"%1\" in row \"%2\", field \"%3\", is not a number."},
    {T::ScritturaFallita, "I parametri non sono stati salvati: %1", "The parameters were not saved: %1"},
    {T::LetturaFallita, "I parametri non sono stati letti: %1", "The parameters could not be read: %1"},
    {T::Riepilogo, "Database dei parametri", "Parameters database"},
    {T::Command1, "Esporta in excel", "Export to Excel"},
    {T::StampaRiepilogo, "STAMPA", "PRINT"},
    {T::TitoloIniziale, " Riepilogo parametri", " Riepilogo parametri"},
    {T::TitoloChimicoFisici, " Parametri chimico - fisici", " Physico-Chemical Data"},
    {T::TitoloTossicologici, " Parametri tossicologici", " Toxicological Data"},
    {T::Label1, "Selezione parametri :", "Parameter selection"},
    {T::SelChi, "Parametri chimico - fisici", "Physico-Chemical Data"},
    {T::SelTos, "Parametri tossicologici", "Toxicological Data"},
    {T::Contaminante, "Contaminante", "Contaminant"},
    {T::TDIIng, "TDI ing.(mg/Kg/giorno)", "TDI ing.(mg/Kg/Day)"},
    {T::SFIng, "SF ing.(mg/Kg/giorno)^-1", "SF ing.(mg/Kg/Day)^-1"},
    {T::TDIinal, "TDI inal.(mg/Kg/giorno)", "TDI inal.(mg/Kg/Day)"},
    {T::SFinal, "SF inal(mg/Kg/giorno)^-1", "SF inal(mg/Kg/Day)^-1"},
    {T::NonTrovato, "Il contaminante con ID %1 non è stato trovato nella tabella del catalogo.",
     "The contaminant with ID %1 was not found in the catalogue table."},
    {T::NonNumeroRiepilogo, "Il valore \"%1\" di \"%2\" per %3 non è un numero: non è stato salvato.",
     "The value \"%1\" of \"%2\" for %3 is not a number: it was not saved."},
};
// The compiler evaluates this check, so a table that TabellaCompleta rejects stops the build and
// is never used unchecked.
static_assert(TabellaCompleta(kTesti));

}  // namespace

// The values default to none, so a caption without places is fetched as Testo(key, italiano).
// Componi takes the text TestoIn found for the key and language and puts the values into its
// places, %1 receiving the first.
std::string Testo(TestoParametri chiave, bool italiano, std::initializer_list<std::string_view> valori) {
    return Componi(TestoIn(kTesti, chiave, italiano), valori);
}
