/*
 * Builds result texts that begin with a five-character code joined straight to the message in the
 * run's language, and the bilingual error for a project beyond capacity.
 */
#include "app/common/Esito.h"

std::string EsitoErroreDatabase(const ProgramState& stato, const std::string& dettaglio) {
    return (stato.italiano() ? "ER099Errore del database, nessuna modifica salvata: "
                             : "ER099Database error, no change saved: ") + dettaglio;
}

std::string EsitoCapacita(const ProgramState& stato, const std::string& italiano, const std::string& inglese) {
    return "ER010" + (stato.italiano() ? italiano : inglese);
}

ErroreCapacita CapacitaSuperata(const std::string& italiano, const std::string& inglese) {
    // The same opening sentence leads both languages, so the limit given reads as its
    // continuation.
    return ErroreCapacita("Il progetto supera i limiti del programma: " + italiano,
                          "The project exceeds the limits of the program: " + inglese);
}
