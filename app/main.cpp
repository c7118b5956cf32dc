#include <QApplication>

#include "app/common/ProgramState.h"
#include "app/shell/ServiziDelProgramma.h"
#include "app/shell/gui/Avvio.h"
#include "app/shell/gui/Menu.h"
#include "app/store/ModelloProgetto.h"
#include "platform/ui/Dialogs.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);

    ProgramState stato;
    ModelloProgetto modello;
    platform::ui::QtDialogs dialogs;

    const ServiziProgetto servizi = ServiziDelProgramma(modello);
    const std::string percorsoModello = (QCoreApplication::applicationDirPath() + "/Corvanel31.mdb").toStdString();
    Avvio avvio(stato, dialogs, servizi, percorsoModello);
    QObject::connect(&avvio, &Avvio::menuAperto, &application, [](Menu* menu) {
        QObject::connect(menu, &Menu::uscitaImmediata, [] { QCoreApplication::exit(0); });
    });
    avvio.mostra();
    return application.exec();
}
