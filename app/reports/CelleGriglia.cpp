/*
 * Turns a grid of texts into print rows and a print table. Cella gives an empty string for any
 * position outside the grid, so rows shorter than the column count asked for are padded with empty
 * cells. TabellaDaCelle takes row 0 as the head and the rows after it as the body.
 */
#include "app/reports/CelleGriglia.h"

namespace {

RigaStampa rigaDa(const CelleGriglia& griglia, std::size_t r, std::size_t colonne) {
    RigaStampa riga;
    for (std::size_t c = 0; c < colonne; ++c)
        riga.celle.push_back(Cella(griglia, r, c));
    return riga;
}

}  // namespace

// Only row 0 is counted; an empty grid gives 0.
std::size_t ColonneDi(const CelleGriglia& griglia) { return griglia.empty() ? 0 : griglia[0].size(); }

const std::string& Cella(const CelleGriglia& griglia, std::size_t riga, std::size_t colonna) {
    // A static string, so the reference returned for a missing cell stays valid after the call.
    static const std::string vuota;
    if (riga >= griglia.size() || colonna >= griglia[riga].size())
        return vuota;
    return griglia[riga][colonna];
}

std::vector<RigaStampa> RigheDa(const CelleGriglia& griglia, std::size_t primaRiga, std::size_t colonne) {
    std::vector<RigaStampa> righe;
    for (std::size_t r = primaRiga; r < griglia.size(); ++r)
        righe.push_back(rigaDa(griglia, r, colonne));
    return righe;
}

TabellaStampa TabellaDaCelle(const CelleGriglia& griglia, std::vector<int> x, std::size_t colonne, float dimensione) {
    TabellaStampa tabella;
    tabella.x = std::move(x);
    tabella.dimensione = dimensione;
    if (!griglia.empty())
        tabella.testa.push_back(rigaDa(griglia, 0, colonne));
    tabella.corpo = RigheDa(griglia, 1, colonne);
    return tabella;
}
