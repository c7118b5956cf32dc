#pragma once
#include <string>
#include <vector>

#include "app/store/ModelloProgetto.h"
#include "support/ProgettoAperto.h"

namespace screeningtest {

// Catalogue entries of our own, so that expected values do not hang on the reference data.
// Group G (50): soil limits 25 (A) / 250 (B), groundwater 5. Group H (49): soil 1000 / 1000,
// groundwater limit left empty.
inline constexpr int kGruppoG = 50;
inline constexpr int kGruppoH = 49;
inline constexpr int kIdInG = 9101;         // soil 10 / 100, groundwater 1, group G
inline constexpr int kIdLimiteZero = 9102;  // soil 0 / 0, groundwater 0, no group
inline constexpr int kIdSolo = 9103;        // soil 10 / 100, groundwater 1, no group
inline constexpr int kIdInH = 9104;         // soil 1000 / 1000, groundwater 0, group H
inline constexpr int kIdAltoInG = 9105;     // soil 1000 / 1000, groundwater 1000, group G

// Default source sizes set by the fixture, in the order LarSorSS, LarSorSP, LunSorSP, SpeSorSP,
// LarSorFalda, SpeSorFalda, LunSorSS, LunSorSSWind, LunSorSPWind.
inline const std::vector<double> kDimensioniPredefinite = {11, 12, 13, 14, 15, 16, 17, 18, 19};

// Sample flags of a point (1 ticked).
struct Campioni {
    int suolo = 1;
    int falda = 1;
    int eluato = 1;
    int sopra2mm = 1;
};

// The five concentrations of a row, as typed.
struct Concentrazioni {
    std::string ss{}, tq{}, falda{}, eluato{}, eluato2mm{};
};

// A project made from the built template in a temporary file, open and loaded; data entered
// through the store's operations, as the windows enter it.
class ProgettoScreening : public testsupport::ProgettoAperto {
public:
    explicit ProgettoScreening(const std::string& modo = "E");

    void zona(const std::string& codice, const std::string& destinazione = "R");
    void punto(const std::string& zona, const std::string& codice, const std::string& profondita = "0.5",
               Campioni campioni = {});
    void contaminante(const std::string& zona, const std::string& punto, int id, const Concentrazioni& c);
    void sggFal(const std::string& zona, double centimetri);

    // Every row of a table, as text, in rowid order: for comparing a table before and after.
    std::vector<std::string> righe(const std::string& tabella);

    const DatiContaminantePunto& inMemoria(const std::string& zona, const std::string& punto, int id) const;
    const DatiPunto& puntoInMemoria(const std::string& zona, const std::string& punto) const;
};

}  // namespace screeningtest
