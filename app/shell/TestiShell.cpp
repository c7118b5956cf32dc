#include "app/shell/TestiShell.h"

std::string TitoloAllAvvio(bool italiano) {
    return italiano ? "Corvanel Ver 3.1 - Progetto corrente :  nessuno" : "Corvanel Ver 3.1 - Current project :  none";
}

std::string TitoloProgetto(bool italiano, ComandoFile comando, const std::string& titoloFile) {
    if (!italiano)
        return "Corvanel Ver 3.1 - current project : " + titoloFile;
    if (comando == ComandoFile::Apri)
        return "Corvanel 3.1 - Progetto corrente : " + titoloFile;
    return "Corvanel Ver 3.1 - Progetto corrente : " + titoloFile;
}

std::string TitoloSenzaProgetto(bool italiano) {
    return italiano ? "Corvanel Ver 3.1 - Progetto corrente : nessuno" : "Corvanel Ver 3.1 - current project : none";
}

std::string CasellaSenzaProgetto(bool italiano) { return italiano ? "PROGETTO" : "PROJECT"; }

std::string TitoloAttenzione(bool italiano) { return italiano ? "Attenzione" : "Warning"; }

std::string DomandaSovrascrivere(bool italiano) {
    return italiano ? "File esistente, sovrascrivere?" : "File exists, overwrite?";
}

std::string DomandaUscita(bool italiano) {
    return italiano ? "Confermi l'uscita dal programma ?" : "Are you sure you want to exit ?";
}

std::string RifiutoCasoComplesso(bool italiano) {
    return italiano ? "Database creato in modalità Caso Complesso, passare alla modalità Complesso per aprire "
                      "questo progetto"
                    : "This project was created in COMPLEX CASE, switch to COMPLEX MODE in order to open it";
}

std::string ErroreFileMancante(bool italiano, const std::string& percorso) {
    return (italiano ? "File non trovato: " : "File not found: ") + percorso;
}

std::string ErroreNonProgetto(bool italiano, const std::string& percorso) {
    return italiano ? "Il file " + percorso + " non è un database di progetto di Corvanel."
                    : "The file " + percorso + " is not a Corvanel project database.";
}

std::string ErroreModello(bool italiano, const std::string& dettaglio) {
    return italiano ? "Impossibile leggere il database modello dei progetti: " + dettaglio
                    : "The project template database cannot be read: " + dettaglio;
}

std::string ErroreNomeModello(bool italiano) {
    return italiano ? "Il database modello dei progetti non può diventare un progetto: scegliere un altro nome."
                    : "The project template database cannot become a project: choose another name.";
}

std::string ErroreProgettoChiuso(bool italiano, const std::string& percorso, const std::string& dettaglio) {
    return italiano ? "Impossibile aprire il progetto " + percorso + ": " + dettaglio + "\nNessun progetto è aperto."
                    : "The project " + percorso + " could not be opened: " + dettaglio + "\nNo project is open.";
}

std::string ErroreSalvataggio(bool italiano, const std::string& percorso, const std::string& dettaglio) {
    return italiano ? "Impossibile salvare il progetto come " + percorso + ": " + dettaglio +
                          "\nIl progetto corrente resta aperto."
                    : "The project could not be saved as " + percorso + ": " + dettaglio +
                          "\nThe current project stays open.";
}

std::string ErroreCalcolo(bool italiano, const std::string& dettaglio) {
    return italiano ? "Errore nel calcolo dei risultati del progetto: " + dettaglio
                    : "Error while computing the project results: " + dettaglio;
}

std::string ErroreLetturaModo(bool italiano, const std::string& dettaglio) {
    return italiano ? "Impossibile leggere la modalità di utilizzo dal database modello: " + dettaglio
                    : "The program mode cannot be read from the template database: " + dettaglio;
}

std::string ErroreScritturaModo(bool italiano, const std::string& dettaglio) {
    return italiano ? "Impossibile registrare la modalità di utilizzo nel database modello: " + dettaglio +
                          "\nLa scelta vale solo fino alla chiusura del programma."
                    : "The program mode cannot be stored in the template database: " + dettaglio +
                          "\nThe choice holds only until the program ends.";
}
