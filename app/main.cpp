#include <QDir>
#include <QStandardPaths>
#include <exception>

#include "app/common/ProgramState.h"
#include "app/common/gui/Protezione.h"
#include "app/shell/ModelloUtente.h"
#include "app/shell/ServiziDelProgramma.h"
#include "app/shell/gui/Ambiente.h"
#include "app/shell/gui/Avvio.h"
#include "app/store/ModelloProgetto.h"
#include "platform/component/ComponentRuntime.h"
#include "platform/system/FileReplacement.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/GuardedApplication.h"

int main(int argc, char* argv[]) {
    platform::ui::GuardedApplication application(argc, argv);
    ImpostaCartellaImpostazioni(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                                QStringLiteral("/corvanel"));
    // What writes stopped by a kill or a power cut left beside their files goes at once.
    platform::system::removeStoppedWrites();

    ProgramState stato;
    ModelloProgetto modello;
    platform::ui::QtDialogs dialogs;
    platform::component::ComponentRuntime componenti;
    application.setFailureHandler(
        [&](const std::exception& errore) { MostraErrore(nullptr, dialogs, stato.italiano(), errore); });

    const std::string installato = (QCoreApplication::applicationDirPath() + "/Corvanel31.mdb").toStdString();
    std::string percorsoModello = installato;
    try {
        percorsoModello = PreparaModelloUtente(
            installato,
            (QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/corvanel").toStdString());
    } catch (const std::exception&) {
        // Without a copy of its own the user works on the installed template; reading the
        // mode from it reports what is wrong.
    }
    stato.FileModello = {installato, percorsoModello};
    Avvio avvio({stato, dialogs, modello, componenti, ServiziDelProgramma(modello, &componenti), percorsoModello});
    avvio.mostra();
    return application.exec();
}
