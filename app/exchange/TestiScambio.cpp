/*
 * Builds the texts of the CSV import and export commands. Texts in both languages pass through In,
 * which picks the Italian or English literal by the italiano flag. The per-line import diagnostics
 * are built from Italian literals only, with the line number and, where given, the offending code
 * spliced in. Most of them end with a shared tail that says the row will not be imported and asks
 * the user to press OK to go on.
 */
#include "app/exchange/TestiScambio.h"

namespace {

// Both literals become std::string here, so callers can join the results with +.
std::string In(bool italiano, const char* it, const char* en) { return italiano ? it : en; }

// These two tails differ only in the spacing before "(premere". kNonImportatoUnoSpazio serves the
// negative delta-soil message alone. Most other per-line texts use kNonImportatoPunto, directly or
// through RigaPunto; IdContaminanteNonTrovato spells its own tail.
const char* kNonImportatoPunto = " non verrà importato, verificare i dati nel file di import  (premere ok per proseguire)";
const char* kNonImportatoUnoSpazio = " non verrà importato, verificare i dati nel file di import (premere ok per proseguire)";

// Example: RigaPunto(7) gives " - il punto alla riga n. 7" followed by kNonImportatoPunto.
std::string RigaPunto(int n) { return " - il punto alla riga n. " + std::to_string(n) + kNonImportatoPunto; }

// Any value other than Punti reads as "contaminanti".
std::string Oggetto(OggettoImportato oggetto) { return oggetto == OggettoImportato::Punti ? "punti" : "contaminanti"; }

}  // namespace

std::string DomandaImportaPunti(bool italiano) {
    return In(italiano, "Confermi l'importazione dei punti dal file CSV (i punti esistenti verranno sovrascritti)",
              "Import points from file CSV (existing points will be overwritten)");
}

std::string DomandaImportaConcentrazioni(bool italiano) {
    return In(italiano,
              "Confermi l'importazione della contaminazione dal file CSV (i dati esistenti verranno sovrascritti)",
              "Import contaminations from file CSV (existing data will be overwritten)");
}

std::string ImportazioneTerminata(bool italiano) { return In(italiano, "Importazione terminata", "Import completed"); }

std::string EsportazioneTerminata(bool italiano) { return In(italiano, "Esportazione terminata", "Export completed"); }

std::string SceltaFileAnnullata(bool italiano) {
    return In(italiano, "Scelta del file annullata", "File selection cancelled");
}

std::string NienteDaEsportare(bool italiano) {
    return In(italiano, "Non ci sono dati da esportare: nessun file è stato scritto",
              "There is nothing to export: no file has been written");
}

// dettaglio is appended after the colon unchanged, in whatever language the failure text is in.
std::string EsportazioneNonRiuscita(bool italiano, const std::string& dettaglio) {
    return In(italiano, "Esportazione non riuscita, nessun file è stato scritto: ",
              "Export failed, no file has been written: ") + dettaglio;
}

// Built as prefix, path, ": ", reason and closing note. In English, path out.csv and reason R give
// "Cannot write the file out.csv: R (a file already there under this name is left as it was)".
std::string FileNonScritto(bool italiano, const std::string& percorso, const std::string& motivo) {
    return In(italiano, "Impossibile scrivere il file ", "Cannot write the file ") + percorso + ": " + motivo +
           In(italiano, " (un file già presente con questo nome resta com'era)",
              " (a file already there under this name is left as it was)");
}

std::string FileNonLetto(bool italiano, const std::string& percorso) {
    return In(italiano, "Impossibile leggere il file ", "Cannot read the file ") + percorso +
           In(italiano, ": il progetto non è stato modificato", ": the project has not been changed");
}

std::string ImportazioneInterrotta(bool italiano) {
    return In(italiano, "Importazione interrotta: il progetto non è stato modificato",
              "Import stopped: the project has not been changed");
}

std::string FileSenzaRighe(bool italiano) {
    return In(italiano, "Il file non contiene righe da importare: il progetto non è stato modificato",
              "The file holds no line to import: the project has not been changed");
}

std::string NessunaRigaValida(bool italiano) {
    return In(italiano, "Nessuna riga del file può essere importata: il progetto non è stato modificato",
              "No line of the file can be imported: the project has not been changed");
}

std::string ValoreNonValido(bool italiano, const std::string& campo, int riga, const std::string& testo) {
    return In(italiano, "Valore non valido per ", "Invalid value for ") + campo +
           In(italiano, " alla riga n. ", " at line ") + std::to_string(riga) +
           In(italiano, " del file CSV di import: \"", " of the CSV import file: \"") + testo + "\". " +
           ImportazioneInterrotta(italiano);
}

// dettaglio is wrapped in parentheses, then the sentence saying the project is unchanged follows
// in the same language.
std::string ImportazioneNonRiuscita(bool italiano, const std::string& dettaglio) {
    return In(italiano, "Importazione non riuscita (", "Import failed (") + dettaglio + "). " +
           In(italiano, "Il progetto non è stato modificato", "The project has not been changed");
}

// Only ZonaNonTrovata and PuntoDoppio read codice; the other cases ignore it. DeltaSuoloNegativo
// writes its own " - il punto alla riga n. " instead of calling RigaPunto, because it needs the
// other tail.
std::string MessaggioScartoPunto(ScartoPunto motivo, int n, const std::string& codice) {
    switch (motivo) {
    case ScartoPunto::ZonaNonTrovata: return "Codice Zona non trovato durante import : " + codice + RigaPunto(n);
    case ScartoPunto::CodiceMancante: return "Codice Punto non specificato nel file di import" + RigaPunto(n);
    case ScartoPunto::CampioneMancante: return "N. campione non specificato nel file di import" + RigaPunto(n);
    case ScartoPunto::SondaggioMancante: return "Codice Sondaggio non specificato nel file di import" + RigaPunto(n);
    case ScartoPunto::XMancante: return "Coordinata X non specificata nel file di import" + RigaPunto(n);
    case ScartoPunto::YMancante: return "Coordinata Y non specificata nel file di import" + RigaPunto(n);
    case ScartoPunto::ZMancante:
        return "Coordinata Z, profondità di campionamento non specificata nel file di import" + RigaPunto(n);
    case ScartoPunto::PianoCampagnaMancante: return "Piano campagna non specificato nel file di import" + RigaPunto(n);
    case ScartoPunto::DeltaSuoloNegativo:
        return "Il delta suolo calcolato (Piano campagna - Profondità di campionamento) non può essere < 0 - il punto "
               "alla riga n. " + std::to_string(n) + kNonImportatoUnoSpazio;
    case ScartoPunto::CodiceNonAmmesso:
        return "Codice Punto con caratteri non ammessi (caratteri di controllo)" + RigaPunto(n);
    case ScartoPunto::CampioneFuoriIntervallo:
        return "N. campione fuori dall'intervallo ammesso (da -32768 a 32767)" + RigaPunto(n);
    case ScartoPunto::PuntoDoppio: return "Codice Punto già presente nella zona : " + codice + RigaPunto(n);
    case ScartoPunto::ZonaPiena: return "Numero massimo di punti nella zona raggiunto (1000)" + RigaPunto(n);
    }
    // Reached only for a value outside the named enumerators, such as one cast from an integer,
    // and it then yields an empty message.
    return {};
}

// The zone code comes first and the line number after, in front of the shared tail. Example:
// ("Z1", 3) gives "Codice Zona non trovato durante import : Z1 - il Contaminante alla riga n. 3"
// followed by kNonImportatoPunto.
std::string ZonaNonTrovataContaminante(const std::string& codiceZona, int n) {
    return "Codice Zona non trovato durante import : " + codiceZona + " - il Contaminante alla riga n. " +
           std::to_string(n) + kNonImportatoPunto;
}

std::string PuntoNonTrovatoContaminante(const std::string& codicePunto, int n) {
    return "Codice Punto non trovato durante import : " + codicePunto + " - il Contaminante alla riga n. " +
           std::to_string(n) + kNonImportatoPunto;
}

std::string IdContaminanteMancante(int n) {
    return "ID Contaminante non specificato nel file di import - il contaminante alla riga n. " + std::to_string(n) +
           kNonImportatoPunto;
}

// id is spliced in exactly as the caller formatted it, between "ID = " and the line number.
std::string IdContaminanteNonTrovato(const std::string& id, int n) {
    return "ID Contaminante non trovato - il contaminante ID = " + id + " alla riga n. " + std::to_string(n) +
           " non non è presente nel database di Corvanel e non verrà importato, verificare i dati nel file di "
           "import  (premere ok per proseguire)";
}

std::string PuntoPienoContaminante(int n) {
    return "Numero massimo di contaminanti nel punto raggiunto (1000) - il contaminante alla riga n. " +
           std::to_string(n) + kNonImportatoPunto;
}

// Only the Italian text carries the ID; the English one omits it.
std::string ContaminanteGiaPresente(bool italiano, int id) {
    return italiano ? "Contaminante già presente nel punto : ID = " + std::to_string(id)
                    : "Contaminant already present in this point";
}

// Italian whatever the language. Example: Punti gives "... non è possibile importare i punti".
std::string NessunaZona(OggettoImportato oggetto) {
    return "Non ci sono zone definite all'interno di Corvanel, non è possibile importare i " + Oggetto(oggetto);
}

// n is the file line number the caller passes in; the object name closes the sentence as in
// NessunaZona.
std::string SeparatoreMancante(OggettoImportato oggetto, int n) {
    return "Il separatore (;) non è stato trovato nella riga n. " + std::to_string(n) +
           " del file CSV di import, non è possibile importare i " + Oggetto(oggetto);
}
