#pragma once
#include <string>
#include <vector>

#include "app/common/ProgramState.h"

// The nodes of the hydrocarbon editor's two fraction trees, without a widget: roots by
// type, scheme nodes, one node per catalogue fraction and its five concentrations.
struct NodoFrazione {
    std::string genitore;   // empty for a root
    std::string chiave;
    std::string testo;
    std::string etichetta;
    int immagine = 0;       // 1 root, 2 scheme, 3 fraction, 0 concentration
};

// The codes of the five concentration nodes in their order, with their unit texts.
inline constexpr const char* kCodiciConcentrazione[5] = {"SS", "TQ", "FA", "EL", "E2"};
inline constexpr const char* kUnitaConcentrazione[5] = {" mg/Kg S.S.", " mg/Kg T.Q.", " mg/l Falda", " mg/l Eluato",
                                                        " mg/l Eluato>2 mm"};

// The tree of catalogue `Idrocarburi` 1 (C>12) or 2 (C<12), in the order the nodes are
// added, with the point's stored values in the general text of a double.
std::vector<NodoFrazione> NodiAlberoIdrocarburi(ProgramState& stato, int idrocarburi, const std::string& codiceZona,
                                                const std::string& codicePunto);
