/*
 * Checks the two closing lists that ListaChiusura draws from CatalogoFinestre, one for each member
 * flag of RigaCatalogo. nomi turns the Finestra values into their names, so a mismatch prints
 * readable lists.
 */
#include "app/shell/gui/CatalogoFinestre.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> nomi(const std::vector<Finestra>& finestre) {
    std::vector<std::string> testi;
    for (Finestra f : finestre)
        testi.push_back(NomeFinestra(f));
    return testi;
}

}  // namespace

// The two lists as the main window's operations give them, in their order.
TEST(CatalogoFinestre, ClosingListsInTheirOrder) {
    const Catalogo& catalogo = CatalogoFinestre();
    // The lists differ in members and order. The inChiudiForm list has SelMenu but no
    // Contaminanti, and the inScaricaTutto list the reverse. Shared windows such as DatiIniziali
    // and ContNeiPunti come in opposite order, so each list is compared exactly.
    EXPECT_EQ(nomi(ListaChiusura(catalogo, &RigaCatalogo::inChiudiForm)),
              (std::vector<std::string>{"DatiIniziali", "ContNeiPunti", "Livello1", "Percorsi", "Sito", "Riepilogo",
                                        "Statistiche", "RischiCanc", "RischiNonCanc", "HIFalda", "CRA",
                                        "RischiIdrocarburi", "CRAIdrocarburi", "Grafici", "Info", "InfoUK",
                                        "SelMenu"}));
    EXPECT_EQ(nomi(ListaChiusura(catalogo, &RigaCatalogo::inScaricaTutto)),
              (std::vector<std::string>{"Contaminanti", "ContNeiPunti", "CRA", "DatiIniziali", "Grafici", "HIFalda",
                                        "Info", "InfoUK", "Livello1", "Percorsi", "Riepilogo", "RischiCanc",
                                        "RischiNonCanc", "Sito", "Statistiche", "CRAIdrocarburi",
                                        "RischiIdrocarburi"}));
}
