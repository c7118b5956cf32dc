#pragma once
#include <QObject>
#include <QPointer>
#include <memory>

#include "app/shell/gui/Programma.h"
#include "app/shell/gui/Startup.h"

class Menu;

// The program's start: the language window, then the user mode from the
// template, the main window and, when no mode is stored, the user-mode dialog.
class Avvio : public QObject {
    Q_OBJECT
public:
    explicit Avvio(Programma programma);
    ~Avvio() override;

    void mostra();
    Startup* startup() const { return startup_; }
    Menu* menu() const { return menu_.get(); }

private:
    void dopoLingua();

    Programma programma_;
    QPointer<Startup> startup_;
    std::unique_ptr<Menu> menu_;
};
