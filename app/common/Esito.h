#pragma once
#include <stdexcept>
#include <string>

#include "app/common/ProgramState.h"

// Result texts of the data-entry operations: "OK", or a five-character code
// followed at once by the message in the user's language.
inline const std::string kOK = "OK";

inline std::string Esito(const ProgramState& stato, const char* italiano, const char* inglese) {
    return stato.italiano() ? italiano : inglese;
}

// A database failure is no input's fault, so its code names no field.
std::string EsitoErroreDatabase(const ProgramState& stato, const std::string& dettaglio);

// A project beyond what the model holds (zones, points, rows, group numbers).
class ErroreCapacita : public std::runtime_error {
public:
    ErroreCapacita(const std::string& italiano, const std::string& inglese)
        : std::runtime_error(inglese), italiano_(italiano) {}
    std::string testo(bool italiano) const { return italiano ? italiano_ : what(); }
    std::string testo(const ProgramState& stato) const { return testo(stato.italiano()); }

private:
    std::string italiano_;
};

// A load that meets a project beyond the capacities: the limit passed, in both languages.
ErroreCapacita CapacitaSuperata(const std::string& italiano, const std::string& inglese);

// The text of a capacity refusal at data entry; its code names no field either.
std::string EsitoCapacita(const ProgramState& stato, const std::string& italiano, const std::string& inglese);
