#include "app/results/CelleRisultati.h"

// Builds a row of empty cells; with `colonne` at 0 the text is dropped.
RigaRisultato RigaConTesto(int colonne, const std::string& testo) {
    RigaRisultato riga(static_cast<std::size_t>(colonne));
    if (!riga.empty())
        riga[0].testo = testo;
    return riga;
}
