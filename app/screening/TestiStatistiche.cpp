/*
 * Supplies the statistics window's texts from a constexpr table of key, Italian and English, read
 * through TestoIn. It also maps the sample-type codes to their column-2 text and their caption,
 * and maps a column-2 text back to its code. Three parallel arrays share positions: the index
 * Posto finds for a code selects the same type in each array.
 */
#include "app/screening/TestiStatistiche.h"

#include "app/common/Testi.h"

namespace {

using T = TestoStatistiche;

// PercentileMancante keeps %1 for the percent, to be replaced by its user. CorniceZona ends in a
// space so the zone's description can follow it directly.
constexpr RigaTesto<TestoStatistiche> kTesti[] = {
    {T::Titolo, "Analisi statistica dei dati", "Statistical procedures"},
    {T::Label1, "STRUTTURA DELL'AREA DI INTERESSE", "General Area"},
    {T::Frame1, "CRITERI STATISTICI APPLICABILI", "Statistical criteria"},
    {T::Label2, "Contaminante :", "Contaminant"},
    {T::Label3, "Criterio statistico : ", "Statistical criteria :"},
    {T::Label4, "Tipo campione :", "Sample type"},
    {T::SelMedia, "Media", "Mean"},
    {T::SelMassimo, "Massimo", "Max"},
    {T::SelLimite, "Limite di confidenza sulla media", "Confidence interval"},
    {T::Label5, "Selezione dei parametri della zona :", "Zone parameters selection :"},
    {T::Label6, "Prof. di campionamento acque di falda :", "Groundwater sampling depth :"},
    {T::Label7, "Prof. sorgente suolo superficiale :", "Depth to contamination s.s. :"},
    {T::Label8, "Prof. sorgente suolo profondo :", "Depth to contamination d.s. :"},
    {T::Label13, "Profondità della falda :", "Depth to groundwater"},
    {T::Label14, "Punto utilizzato :", "Point used :"},
    {T::Label15, "Suolo = mg/Kg   Falda = mg/l   Eluato = mg/l",
     "Soil = mg/Kg   Groundwater = mg/l   Leach test = mg/l"},
    {T::Command2, "Esporta in excel", "Export to excel"},
    {T::Label16, "CALCOLA RISCHIO", "CALCULATE RISK"},
    {T::Command13, "Stampa", "Print"},
    {T::FrameCont, "RISULTATO DELLE STATISTICHE ", "Statistical results"},
    {T::CorniceZona, "RISULTATO DELLE STATISTICHE : ZONA ", "STATISTICAL RESULTS : ZONE "},
    {T::TestaCAS, "CAS", "CAS"},
    {T::TestaDescrizione, "Descrizione", "Description"},
    {T::TestaTipo, "Tipo Camp.", "Saple Type"},
    {T::TestaCampioni, "N.campioni", "N.of samples"},
    {T::TestaMedia, "Media", "Mean"},
    {T::TestaMassimo, "Massimo", "Max"},
    {T::TestaPercentile, "Percentile", "Percentile"},
    {T::TestaLimite, "Limite confidenza", "Confidence interval"},
    {T::CampioneS, "S.Sup", "S.Soil"},
    {T::CampioneP, "S.Pro", "D.Soil"},
    {T::CampioneF, "Falda", "G.Water"},
    {T::CampioneE, "Eluato", "L.T."},
    {T::Campione2, "Eluato>2mm", "L.T.>2mm"},
    {T::TipoS, "Suolo superficiale", "Shallow Soil"},
    {T::TipoP, "Suolo profondo", "Deep Soil"},
    {T::TipoF, "Falda", "Groundwater"},
    {T::TipoE, "Eluato", "Leach Test"},
    {T::Tipo2, "Eluato > 2mm", "Leach Test > 2mm"},
    {T::AvvisoPercentile, "Selezionare il tipo di percentile da utilizzare", "Select percentile type"},
    {T::PercentileMancante, "Il percentile %1 non è disponibile per questo contaminante: la riga resta invariata.",
     "Percentile %1 is not available for this contaminant: the row is unchanged."},
};
// The table is checked at compile time by TabellaCompleta, so a table that fails that check does
// not build.
static_assert(TabellaCompleta(kTesti));

}  // namespace

std::string Testo(TestoStatistiche chiave, bool italiano) { return TestoIn(kTesti, chiave, italiano); }

namespace {

// kCodici, kColonna2 and kDidascalie must keep the same order and length. The bound 5 in Posto and
// in CodiceTipoCampione is that length, so a new sample type needs all three arrays and both loops
// extended.
constexpr const char* kCodici[] = {"S", "P", "F", "E", "2"};
constexpr T kColonna2[] = {T::CampioneS, T::CampioneP, T::CampioneF, T::CampioneE, T::Campione2};
constexpr T kDidascalie[] = {T::TipoS, T::TipoP, T::TipoF, T::TipoE, T::Tipo2};

// The comparison is exact and case-sensitive, so "s" is not found and gives -1.
int Posto(const std::string& codice) {
    for (int i = 0; i < 5; ++i)
        if (codice == kCodici[i])
            return i;
    return -1;
}

}  // namespace

// "F" gives "Falda" in Italian and "G.Water" in English; an unknown code gives an empty text.
std::string TestoTipoCampione(const std::string& codice, bool italiano) {
    const int i = Posto(codice);
    return i < 0 ? "" : Testo(kColonna2[i], italiano);
}

// This reverses TestoTipoCampione only within one language: "Falda" with italiano false gives
// empty, because the English text is "G.Water". The five texts of each language differ, so at most
// one of them matches.
std::string CodiceTipoCampione(const std::string& testo, bool italiano) {
    for (int i = 0; i < 5; ++i)
        if (testo == Testo(kColonna2[i], italiano))
            return kCodici[i];
    return "";
}

// "P" gives "Suolo profondo" in Italian and "Deep Soil" in English; an unknown code gives an empty
// text.
std::string DidascaliaTipoCampione(const std::string& codice, bool italiano) {
    const int i = Posto(codice);
    return i < 0 ? "" : Testo(kDidascalie[i], italiano);
}
