/*
 * Holds the Italian and English captions and messages of the contamination window and its
 * concentration dialog, one row per TestoContaminazione key, and looks them up by key and
 * language. Lookup goes through TestoIn on the constexpr table. Componi then fills the "%1", "%2"…
 * places with the values given, in their order. A static_assert checks the table with
 * TabellaCompleta when the program is built.
 */
#include "app/entry/TestiContaminazione.h"

#include "app/common/Testi.h"

namespace {

using T = TestoContaminazione;

// Each row pairs a key with its Italian text, then its English one. Control captions are keyed by
// the control's name, such as Command18 or Col0. TitoloPunto takes four values, while
// DomandaElimina, EliminazioneFallita, ContaminantiPerPunto and NonNumero take one each. Col2 to
// Col6 follow the concentration order used elsewhere: soil s.s., soil t.q., groundwater, leach
// test, and leach test above 2 mm.
constexpr RigaTesto<T> kTesti[] = {
    {T::Finestra, "Contaminazioni ritrovate nei punti di campionamento", "Samplig points contaminations"},
    {T::Frame1, "CONTAMINANTI RITROVATI NEL PUNTO DI CAMPIONAMENTO", "Detected contaminations in samplig points"},
    {T::Command18, "Importa CSV", "Import CSV"},
    {T::Command3, "Esporta  CSV", "Export CSV"},
    {T::Command2, "Riassuntivo", "General"},
    {T::Command13, "Stampa", "Print"},
    {T::Command1, "Esporta in excel", "Export to Excel"},
    {T::CmdIdrocarburi, "Idrocarburi", "Hydrocarbons"},
    {T::CmdAggiungi, "Inserisci", "Add"},
    {T::CmdModifica, "Modifica", "Modify"},
    {T::CmdElimina, "Elimina", "Delete"},
    {T::Annulla, "Annulla", "Quit"},
    {T::AvvisoModifica, "Selezionare il contaminante da modificare con il mouse",
     "Select contaminant to be modified with mouse"},
    {T::AvvisoElimina, "Selezionare il contaminante da eliminare con il mouse",
     "Select contaminant to be deleted with mouse"},
    {T::TitoloPunto, "CONTAMINANTI RITROVATI NEL PUNTO DI CAMPIONAMENTO: %1 ( X=%2 / Y=%3 / Z=%4 )",
     "CONTAMINANTS IN SAMPLING POINT: %1 ( X=%2 / Y=%3 / Z=%4 )"},
    {T::TitoloRiassuntivo, "CONTAMINAZIONI NEI PUNTI : RIASSUNTIVO", "CONTAMINANTS IN SAMPLING POINTS : GENERAL VIEW"},
    {T::Zona, "ZONA", "ZONE"},
    {T::Punto, "PUNTO", "POINT"},
    {T::DomandaElimina, "Confermi la cancellazione del contaminante %1 ?", "Delete contaminant %1 ?"},
    {T::EliminazioneFallita, "Il contaminante non è stato eliminato: %1", "The contaminant was not deleted: %1"},
    {T::Col0, "CAS", "CAS"},
    {T::Col1, "Descrizione", "Description"},
    {T::Col2, "Suolo SS (mg/kg ss)", "Soil SS (mg/kg ss)"},
    {T::Col3, "Suolo TQ (mg/kg tq)", "Soil TQ (mg/kg tq)"},
    {T::Col4, "Falda (mg/l)", "Groundwater (mg/l)"},
    {T::Col5, "Eluato (mg/l)", "Leach Test (mg/l)"},
    {T::Col6, "Eluato>2mm (mg/l)", "Leach T.>2mm (mg/l)"},
    {T::Contaminanti, "Contaminanti", "Contaminants"},
    {T::ContaminantiPerPunto, "Contaminanti per il punto : %1", "Contaminants for point : %1"},
    {T::Avviso,
     "Per procedere nell'analisi di rischio la concentrazione in tal quale deve essere specificata nella relativa "
     "casella, o deve essere calcolata in via teorica dal sistema premendo il tasto 'CALCOLA T.Q.'",
     "In order to proceed with risk analisi, T.Q. concentration must be specified in the appropriate field, or "
     "calculated by the system using 'SET T.Q.' button"},
    {T::OrdinaPer, "Ordina per :", "Order by :"},
    {T::Visualizza, "Visualizza :", "View :"},
    {T::OrdNome, "Nome", "Name"},
    {T::Ord471, "D.M. 471", "D.M. 471"},
    {T::OrdCas, "CAS", "CAS"},
    {T::VisTutti, "Tutti", "All"},
    {T::VisSet1, "Organici", "Organic"},
    {T::VisSet2, "Inorganici", "Inorganic"},
    {T::Inserimento, "Inserimento concentrazioni", "Concentrations"},
    {T::SuoloSS, "Suolo s.s. :", "Soil s.s. :"},
    {T::SuoloTQ, "Suolo t.q.:", "Soil t.q. :"},
    {T::Falda, "Falda :", "Groundwater :"},
    {T::Eluato, "Eluato :", "Leach Test:"},
    {T::Eluato2, "Eluato > 2 mm :", "L.Test > 2mm:"},
    {T::UnitaSS, "mg/kg s.s.", "mg/kg s.s."},
    {T::UnitaTQ, "mg/kg t.q.", "mg/kg t.q."},
    {T::UnitaLitro, "mg/l", "mg/l"},
    {T::CalcolaTQ, "Calcola t.q.", "Set t.q."},
    {T::AnnullaDialogo, "Annulla", "Quit"},
    {T::Conferma, "Conferma", "OK"},
    {T::TQOltreSS, "Attenzione, la concentrazione del Suolo T.Q. non può essere maggiore di quella del Suolo S.S.",
     "Concentration soil TQ must not exceed concentration Soil S.S."},
    {T::TQMancante,
     "Attenzione, manca la concentrazione del Suolo T.Q.: scriverla nella relativa casella o premere "
     "\"Calcola t.q.\". Senza di essa il rischio del suolo sarebbe calcolato da 0.",
     "Concentration soil TQ is missing: type it in its box or press \"Set t.q.\". Without it the soil risk "
     "would be computed from 0."},
    {T::NonNumero, "Il valore di \"%1\" non è un numero.", "The value of \"%1\" is not a number."},
    {T::NessunValore, "Nessun valore inserito: le concentrazioni del contaminante non sono state modificate.",
     "No value was typed: the concentrations of the contaminant were not changed."},
};
// Evaluated at compile time because kTesti is constexpr: a table that TabellaCompleta rejects does
// not build.
static_assert(TabellaCompleta(kTesti));

}  // namespace

// Picks the text for the key and language, then substitutes the values; TitoloPunto with {"S1/2",
// "10", "20", "2"} ends in ": S1/2 ( X=10 / Y=20 / Z=2 )".
std::string Testo(TestoContaminazione chiave, bool italiano, std::initializer_list<std::string_view> valori) {
    return Componi(TestoIn(kTesti, chiave, italiano), valori);
}
