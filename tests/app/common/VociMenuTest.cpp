/*
 * Drives the menu switching functions through a RecordingNotifier and reads back the state each
 * entry was last given. The calls run on one notifier in sequence, so each check sees the states
 * left by the calls before it.
 */
#include "app/common/VociMenu.h"

#include <gtest/gtest.h>

#include "support/RecordingNotifier.h"

TEST(VociMenu, EachGroupSwitchesItsEntries) {
    testsupport::RecordingNotifier n;
    AbilitaMenu(n);
    for (const char* voce : {"MenuSalva", "MenuChiudi", "MenuDati", "MenuLivello1", "MenuLivello2", "MenuCrit",
                             "MenuRisultati"})
        EXPECT_TRUE(n.menu.at(voce)) << voce;
    // AbilitaMenu never sends MenuContPunti, so the entry is absent rather than false.
    EXPECT_EQ(n.menu.count("MenuContPunti"), 0u);

    AbilitaMenu1(n);
    for (const char* voce : {"MenuSalva", "MenuChiudi", "MenuDati"})
        EXPECT_TRUE(n.menu.at(voce)) << voce;
    for (const char* voce : {"MenuLivello1", "MenuLivello2", "MenuCrit", "MenuRisultati", "MenuContPunti"})
        EXPECT_FALSE(n.menu.at(voce)) << voce;

    AbilitaMenu(n);
    DisabilitaMenu(n);
    for (const char* voce : {"MenuDati", "MenuLivello1", "MenuLivello2", "MenuCrit", "MenuRisultati"})
        EXPECT_FALSE(n.menu.at(voce)) << voce;
    // DisabilitaMenu leaves MenuSalva as the AbilitaMenu call before it set it.
    EXPECT_TRUE(n.menu.at("MenuSalva"));   // the file commands are not its business
}
