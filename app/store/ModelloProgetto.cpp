/*
 * Helpers over the loaded model that map zone, point and contaminant codes to their 1-based
 * indexes and back, where index 0 or an empty code means none. It also grows the point-contaminant
 * arrays so they can hold a given point.
 */
#include "app/store/ModelloProgetto.h"

namespace {

bool zonaValida(const ModelloProgetto& m, int z) { return z >= 1 && z <= m.NumeroZone; }

}  // namespace

void FaiPostoAlPunto(ModelloProgetto& m, int z, int p) {
    // The arrays only grow here: existing zones and points keep their rows, and new counts start
    // at 0.
    if (m.NumeroContaminantiPunto.size() <= static_cast<std::size_t>(z)) {
        m.NumeroContaminantiPunto.resize(z + 1);
        m.ContaminantiPunto.resize(z + 1);
    }
    if (m.NumeroContaminantiPunto[z].size() <= static_cast<std::size_t>(p)) {
        m.NumeroContaminantiPunto[z].resize(p + 1, 0);
        m.ContaminantiPunto[z].resize(p + 1);
    }
}

DatiContaminantePunto& NuovoContaminanteInMemoria(ModelloProgetto& m, int z, int p) {
    FaiPostoAlPunto(m, z, p);
    auto& righe = m.ContaminantiPunto[z][p];
    const int n = ++m.NumeroContaminantiPunto[z][p];
    righe.resize(static_cast<std::size_t>(n));
    return righe[n];
}

int TrovaIndiceZona(const ModelloProgetto& m, const std::string& codiceZona) {
    // The comparison is exact, so a code that differs only in case is not found, unlike the index
    // the loaders use; when codes are duplicated, the first zone wins.
    for (int z = 1; z <= m.NumeroZone; ++z)
        if (m.ElencoZone[z].CodiceCatastale == codiceZona)
            return z;
    return 0;
}

// An index outside the loaded zones names no zone: the empty code, never a stray read.
std::string TrovaCodiceZona(const ModelloProgetto& m, int indiceZona) {
    return zonaValida(m, indiceZona) ? m.ElencoZone[indiceZona].CodiceCatastale : std::string();
}

int TrovaIndicePunto(const ModelloProgetto& m, const std::string& codiceZona, const std::string& codicePunto) {
    const int z = TrovaIndiceZona(m, codiceZona);
    if (z == 0)
        return 0;
    for (int p = 1; p <= m.NumeroPuntiZona[z]; ++p)
        if (m.ElencoPunti[z][p].Codice == codicePunto)
            return p;
    return 0;
}

std::string TrovaCodicePunto(const ModelloProgetto& m, int indiceZona, int indicePunto) {
    // Any index outside the zone's loaded points gives the empty code rather than a read past the
    // end of the list.
    if (!zonaValida(m, indiceZona) || indicePunto < 1 || indicePunto > m.NumeroPuntiZona[indiceZona])
        return {};
    return m.ElencoPunti[indiceZona][indicePunto].Codice;
}

int TrovaIndiceContaminante(const ModelloProgetto& m, int idContaminante) {
    for (int i = 1; i <= m.NumeroContaminanti; ++i)
        if (m.CatalogoContaminanti[i].ID == idContaminante)
            return i;
    return 0;
}
