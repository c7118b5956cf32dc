#pragma once
#include <QString>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/shell/gui/Menu.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/TempFolder.h"

namespace testshell {

struct ComandoChiusura {
    const char* comando;
    std::function<void()> esegui;
};

// Every command of the main window that closes the open working windows before it goes on: a
// navigation, a window from the menu, New (into `nuovo.mdb` of the folder), Open (`altro`),
// Close project, Exit and the closing of the main window, each answered as the user would. For
// the tests of a window that refuses to close: the main window's closing is expected to fail.
inline std::vector<ComandoChiusura> ComandiCheChiudono(Menu& m, platform::ui::ScriptedDialogs& dialogs,
                                                       const testsupport::TempFolder& cartella,
                                                       const std::string& altro) {
    using platform::ui::Dialogs;
    return {
        {"navigazione", [&m] { m.naviga(VoceMenu::MenuParametri); }},
        {"finestra dal menu", [&m] { m.esegui(VoceMenu::MenuDiretta); }},
        {"nuovo progetto",
         [&m, &dialogs, &cartella] {
             dialogs.chooseFile(QString::fromStdString(cartella.file("nuovo.mdb")));
             m.onMenuNuovo();
         }},
        {"apri progetto",
         [&m, &dialogs, altro] {
             dialogs.chooseFile(QString::fromStdString(altro));
             m.onMenuApri();
         }},
        {"chiudi progetto", [&m] { m.onMenuChiudi(); }},
        {"uscita",
         [&m, &dialogs] {
             dialogs.answerNext(Dialogs::Answer::Yes);
             m.onMenuEsci();
         }},
        {"chiusura del programma",
         [&m, &dialogs] {
             dialogs.answerNext(Dialogs::Answer::Yes);
             EXPECT_FALSE(m.close());
         }},
    };
}

}  // namespace testshell
