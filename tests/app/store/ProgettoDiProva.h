#pragma once
#include <string>
#include <vector>

#include "support/ProgettoAperto.h"

namespace storetest {

// Test catalogue entries added to the template copy, with groups 49 and 50 of our own,
// so that the expected sums do not hang on the reference data.
inline constexpr int kGruppoA = 50;   // limits 5 / 50 / 0.5
inline constexpr int kGruppoB = 49;   // limits 7 / 70 / 0.7
inline constexpr int kIdInA = 9001;        // group A only
inline constexpr int kIdInAeB = 9002;      // groups A and B
inline constexpr int kIdSenzaGruppo = 9003;
inline constexpr int kIdInA2 = 9004;       // group A only
inline constexpr int kIdInA3 = 9005;       // group A only

// A project made from the built template in a temporary file, open and loaded.
class ProgettoDiProva : public testsupport::ProgettoAperto {
public:
    explicit ProgettoDiProva(const std::string& lingua = "IT", const std::string& modo = "E");

    // Adds a zone of land use "R" and asserts "OK".
    void zona(const std::string& codice);
    // Adds a soil point at the given depth and asserts "OK".
    void punto(const std::string& zona, const std::string& codice, const std::string& profondita = "0.5");
    // Adds a contaminant with its dry-matter soil and groundwater concentrations; asserts "OK".
    void contaminante(const std::string& zona, const std::string& punto, int id, const std::string& suolo,
                      const std::string& falda = "");

    // Makes the next write to `tabella` fail, as a full disk or a locked file would.
    void guastaScritture(const std::string& tabella, const std::string& evento = "INSERT");
};

}  // namespace storetest
