#include <QApplication>

#include "app/risk/CalcolaHIFalda.h"
#include "app/risk/CalcolaRischi.h"
#include "app/shell/ProgramState.h"
#include "app/shell/ServiziProgetto.h"
#include "app/shell/gui/Avvio.h"
#include "app/shell/gui/Menu.h"
#include "app/store/LeggiProgetto.h"
#include "app/store/ModelloProgetto.h"
#include "platform/ui/Dialogs.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);

    ProgramState stato;
    ModelloProgetto modello;
    platform::ui::QtDialogs dialogs;

    ServiziProgetto servizi{
        [&modello](ProgramState& s, Notifier& n) { LeggiProgetto(s, modello, n); },
        [&modello](ProgramState& s, Notifier& n) { CalcolaRischi(s, modello, n); },
        [&modello](ProgramState& s, Notifier& n) { CalcolaHIFalda(s, modello, n); },
    };

    const std::string percorsoModello = (QCoreApplication::applicationDirPath() + "/Corvanel31.mdb").toStdString();
    Avvio avvio(stato, dialogs, servizi, percorsoModello);
    QObject::connect(&avvio, &Avvio::menuAperto, &application, [](Menu* menu) {
        QObject::connect(menu, &Menu::uscitaImmediata, [] { QCoreApplication::exit(0); });
    });
    avvio.mostra();
    return application.exec();
}
