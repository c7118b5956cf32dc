#include <QApplication>

#include "app/common/ProgramState.h"
#include "app/shell/ServiziDelProgramma.h"
#include "app/shell/gui/Avvio.h"
#include "app/store/ModelloProgetto.h"
#include "platform/component/ComponentRuntime.h"
#include "platform/ui/Dialogs.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);

    ProgramState stato;
    ModelloProgetto modello;
    platform::ui::QtDialogs dialogs;
    platform::component::ComponentRuntime componenti;

    const std::string percorsoModello = (QCoreApplication::applicationDirPath() + "/Corvanel31.mdb").toStdString();
    Avvio avvio({stato, dialogs, modello, componenti, ServiziDelProgramma(modello), percorsoModello});
    avvio.mostra();
    return application.exec();
}
