#pragma once
#include <QString>

// What the program sets in Qt itself, apart from its windows.

// Qt's own settings (the file dialogs' history among them) go to `cartella`, the
// program's settings folder, instead of the desktop-wide QtProject.conf.
void ImpostaCartellaImpostazioni(const QString& cartella);

// Qt's own texts (standard buttons, file dialogs) in the chosen language. True when
// Italian was asked for and its translations were found; English needs none.
bool CaricaTraduzioniQt(bool italiano);
