/*
 * Produces the shell's title bar and message texts in Italian or English, filling their "%1", "%2"
 * places with the values given. Testo looks up the key's row for the chosen language and composes
 * it. TestoRifiuto builds on Testo and adds the "stays open" sentence when a project is open.
 */
#include "app/shell/TestiShell.h"

#include "app/common/Testi.h"

namespace {

// One row per TestoShell key, giving the Italian text and then the English one; the Italian
// ErroreScritturaModo text is two adjacent literals joined by the compiler into one string.
constexpr RigaTesto<TestoShell> kTesti[] = {
    {TestoShell::TitoloAllAvvio, "Corvanel Ver 3.1 - Progetto corrente :  nessuno",
     "Corvanel Ver 3.1 - Current project :  none"},
    {TestoShell::TitoloProgetto, "Corvanel Ver 3.1 - Progetto corrente : %1",
     "Corvanel Ver 3.1 - current project : %1"},
    {TestoShell::TitoloProgettoAperto, "Corvanel 3.1 - Progetto corrente : %1",
     "Corvanel Ver 3.1 - current project : %1"},
    {TestoShell::TitoloSenzaProgetto, "Corvanel Ver 3.1 - Progetto corrente : nessuno",
     "Corvanel Ver 3.1 - current project : none"},
    {TestoShell::NessunProgetto, " nessuno", " none"},
    {TestoShell::DomandaUscita, "Confermi l'uscita dal programma ?", "Are you sure you want to exit ?"},
    {TestoShell::RifiutoCasoComplesso,
     "Database creato in modalità Caso Complesso, passare alla modalità Complesso per aprire questo progetto",
     "This project was created in COMPLEX CASE, switch to COMPLEX MODE in order to open it"},
    {TestoShell::ErroreFileMancante, "File non trovato: %1", "File not found: %1"},
    {TestoShell::ErroreNonProgetto, "Il file %1 non è un database di progetto di Corvanel.",
     "The file %1 is not a Corvanel project database."},
    {TestoShell::ErroreModello, "Impossibile leggere il database modello dei progetti: %1.",
     "The project template database cannot be read: %1."},
    {TestoShell::ErroreNomeModello,
     "Il database modello dei progetti non può diventare un progetto: scegliere un altro nome.",
     "The project template database cannot become a project: choose another name."},
    {TestoShell::ErroreProgettoChiuso, "Impossibile aprire il progetto %1: %2.\nNessun progetto è aperto.",
     "The project %1 could not be opened: %2.\nNo project is open."},
    {TestoShell::ErroreApertura, "Impossibile aprire il progetto %1: %2.", "The project %1 could not be opened: %2."},
    {TestoShell::ErroreSalvataggio,
     "Impossibile salvare il progetto come %1: %2.\nIl progetto corrente resta aperto.",
     "The project could not be saved as %1: %2.\nThe current project stays open."},
    {TestoShell::ErroreCalcolo, "Errore nel calcolo dei risultati del progetto: %1.",
     "Error while computing the project results: %1."},
    {TestoShell::ErroreFileModello,
     "Il file %1 è il database modello dei progetti e non può essere usato come progetto: scegliere un altro file.",
     "The file %1 is the project template database and cannot be used as a project: choose another file."},
    {TestoShell::ErroreSolaLettura, "Impossibile aprire il progetto %1 perché non può essere modificato: %2.",
     "The project %1 cannot be opened because it cannot be changed: %2."},
    {TestoShell::ErroreDestinazione, "Impossibile scrivere il progetto %1: %2.",
     "The project %1 cannot be written: %2."},
    {TestoShell::ProgettoRestaAperto, "Il progetto corrente resta aperto.", "The current project stays open."},
    {TestoShell::ErroreLetturaModo, "Impossibile leggere la modalità di utilizzo dal database modello: %1.",
     "The program mode cannot be read from the template database: %1."},
    {TestoShell::ErroreScritturaModo,
     "Impossibile registrare la modalità di utilizzo nel database modello: %1.\n"
     "La scelta vale solo fino alla chiusura del programma.",
     "The program mode cannot be stored in the template database: %1.\nThe choice holds only until the program ends."},
    {TestoShell::AvanzamentoApertura, "Apertura del progetto: passi completati %1 di %2",
     "Opening the project: steps done %1 of %2"},
};
// Checked at compile time: a table that TabellaCompleta rejects stops the build, so a new
// TestoShell key needs its row here.
static_assert(TabellaCompleta(kTesti));

}  // namespace

std::string Testo(TestoShell chiave, bool italiano, std::initializer_list<std::string_view> valori) {
    // TestoIn picks the row's text for the language, and Componi puts `valori` into its places;
    // for example, ErroreFileMancante with {"a.mdb"} in English gives "File not found: a.mdb".
    return Componi(TestoIn(kTesti, chiave, italiano), valori);
}

std::string TestoRifiuto(TestoShell chiave, bool italiano, bool progettoAperto,
                         std::initializer_list<std::string_view> valori) {
    std::string testo = Testo(chiave, italiano, valori);
    // The extra sentence goes on a new line after the filled text; for example, ErroreDestinazione
    // in English with an open project ends in ": <reason>.\nThe current project stays open.".
    if (progettoAperto)
        testo += "\n" + Testo(TestoShell::ProgettoRestaAperto, italiano);
    return testo;
}
