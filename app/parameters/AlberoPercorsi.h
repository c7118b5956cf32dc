#pragma once
#include <optional>
#include <string>
#include <vector>

#include "app/store/ModelloProgetto.h"

// The navigation tree of the site-characteristics window: the site, its zones and under
// each zone the sections of the window. Every node of a zone carries the zone's code as
// its tag, and a click finds the zone from the tag: "CAR12" and "CAR1" share a fourth
// character, so the key alone cannot tell zone 12 from zone 1.

struct NodoPercorsi {
    std::string chiave;
    std::string genitore;   // empty for the root
    std::string testo;
    std::string tag;
    int icona = 0;          // 1 site, 2 zone, 4 subsection, 5 section
};

// In the order the nodes are added, each after its parent.
std::vector<NodoPercorsi> AlberoPercorsi(const ModelloProgetto& m, bool italiano);

// What a click on a node asks for: the section code ("CAR", "SUO"…, "Liv" for a zone
// node). Nothing for the root, whose key gives no zone.
std::optional<std::string> SezioneDelNodo(const std::string& chiave);
