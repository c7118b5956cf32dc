/*
 * Builds the navigation tree of the site-characteristics window as a flat list of nodes with keys
 * and parent keys, and reads a clicked key back into a section code.
 */
#include "app/parameters/AlberoPercorsi.h"

#include "app/parameters/TestiPercorsi.h"

namespace {

using T = TestoPercorsi;

struct Sezione {
    const char* codice;
    const char* genitore;   // null: under the zone node
    T testo;
    int icona;
};

// Sections with a parent come after that parent, so each node is added after its parent node.
const Sezione kSezioni[] = {
    {"CAR", nullptr, T::NodoCAR, 5}, {"PER", nullptr, T::NodoPER, 5}, {"SUO", "PER", T::NodoSUO, 4},
    {"FAL", "PER", T::NodoFAL, 4},   {"PRO", "PER", T::NodoPRO, 4},   {"INT", nullptr, T::NodoINT, 5},
    {"ESP", "INT", T::NodoESP, 4},   {"TER", "INT", T::NodoTER, 4},   {"AMB", "INT", T::NodoAMB, 4},
};

}  // namespace

std::vector<NodoPercorsi> AlberoPercorsi(const ModelloProgetto& m, bool italiano) {
    std::vector<NodoPercorsi> nodi;
    nodi.push_back({"Liv0", "", m.CodiceArea + " - " + m.DescrizioneArea, "", 1});
    // Zones are read from ElencoZone at indices 1 to NumeroZone.
    for (int i = 1; i <= m.NumeroZone; ++i) {
        const DatiZona& zona = m.ElencoZone[i];
        const std::string indice = std::to_string(i);
        const std::string chiaveZona = "Liv1" + indice;
        nodi.push_back({chiaveZona, "Liv0", zona.CodiceCatastale + " - " + zona.Descrizione, zona.CodiceCatastale, 2});
        for (const Sezione& s : kSezioni)
            nodi.push_back({s.codice + indice, s.genitore ? s.genitore + indice : chiaveZona, Testo(s.testo, italiano),
                            zona.CodiceCatastale, s.icona});
    }
    return nodi;
}

std::optional<std::string> SezioneDelNodo(const std::string& chiave) {
    // The fourth character alone, read as a number: "Liv0" gives 0, every other key the first digit of an index.
    if (chiave.size() < 4 || chiave[3] == '0')
        return std::nullopt;
    return chiave.substr(0, 3);
}
