#pragma once
#include <QObject>
#include <QPointer>
#include <memory>
#include <string>

#include "app/shell/ServiziProgetto.h"

class Menu;
#include "app/shell/gui/Startup.h"
struct ProgramState;

namespace platform::ui {
class Dialogs;
}

// The program's start: the language window, then the user mode from the
// template, the main window and, when no mode is stored, the user-mode dialog.
class Avvio : public QObject {
    Q_OBJECT
public:
    Avvio(ProgramState& stato, platform::ui::Dialogs& dialogs, ServiziProgetto servizi, std::string percorsoModello);
    ~Avvio() override;

    void mostra();
    Startup* startup() const { return startup_; }
    Menu* menu() const { return menu_.get(); }

signals:
    void menuAperto(Menu* menu);

private:
    void dopoLingua();

    ProgramState& stato_;
    platform::ui::Dialogs& dialogs_;
    ServiziProgetto servizi_;
    std::string percorsoModello_;
    QPointer<Startup> startup_;
    std::unique_ptr<Menu> menu_;
};
