#pragma once
// The texts of the text-file commands. The questions, completion boxes and the messages
// that say what became of the project follow the language; the per-line diagnostics of the
// two imports are Italian in both languages, as analysts know them from the files they fix.
#include <string>

inline constexpr const char* kTitoloAvviso = "Avviso";

// File choice, questions and boxes of every command. The questions are titled with the common
// "Attenzione" and ask the common overwrite question (app/common/Testi); the completion boxes
// bear the program's name (app/common/IntestazioneDocumenti).
std::string DomandaImportaPunti(bool italiano);
std::string DomandaImportaConcentrazioni(bool italiano);
std::string ImportazioneTerminata(bool italiano);
std::string EsportazioneTerminata(bool italiano);
std::string SceltaFileAnnullata(bool italiano);
std::string NienteDaEsportare(bool italiano);
std::string EsportazioneNonRiuscita(bool italiano, const std::string& dettaglio);
std::string FileNonScritto(bool italiano, const std::string& percorso, const std::string& motivo);
std::string FileNonLetto(bool italiano, const std::string& percorso);

// What an import that changed nothing says of it.
std::string ImportazioneInterrotta(bool italiano);
std::string FileSenzaRighe(bool italiano);
std::string NessunaRigaValida(bool italiano);
std::string ValoreNonValido(bool italiano, const std::string& campo, int riga, const std::string& testo);
std::string ImportazioneNonRiuscita(bool italiano, const std::string& dettaglio);

// Per-line diagnostics of the points import; n is the line number.
enum class ScartoPunto {
    ZonaNonTrovata, CodiceMancante, CampioneMancante, SondaggioMancante, XMancante, YMancante, ZMancante,
    PianoCampagnaMancante, DeltaSuoloNegativo, CodiceNonAmmesso, CampioneFuoriIntervallo, PuntoDoppio,
    ZonaPiena
};
// `codice`: column 1 for a zone not found, column 2 for a point already in its zone.
std::string MessaggioScartoPunto(ScartoPunto motivo, int n, const std::string& codice = {});

// Per-line diagnostics of the concentrations import.
std::string ZonaNonTrovataContaminante(const std::string& codiceZona, int n);
std::string PuntoNonTrovatoContaminante(const std::string& codicePunto, int n);
std::string IdContaminanteMancante(int n);
// `id`: the number read, in the general form with the program's decimal separator.
std::string IdContaminanteNonTrovato(const std::string& id, int n);
std::string PuntoPienoContaminante(int n);
// Under TitoloAttenzione, in the user's language.
std::string ContaminanteGiaPresente(bool italiano, int id);

// Whole-file messages of the imports, titled kTitoloAvviso. `oggetto` names what is imported.
enum class OggettoImportato { Punti, Contaminanti };
std::string NessunaZona(OggettoImportato oggetto);
std::string SeparatoreMancante(OggettoImportato oggetto, int n);
