#pragma once
#include <QWidget>
#include <string>

class QFrame;
class QLabel;
struct ProgramState;

namespace platform::ui {
class Dialogs;
}

// The user-mode dialog: simple case ("S") or complex case ("E"). A click on a
// panel changes the mode at once; OK also stores it in the template.
class SelMenu : public QWidget {
    Q_OBJECT
public:
    SelMenu(ProgramState& stato, platform::ui::Dialogs& dialogs, std::string percorsoModello,
            QWidget* parent = nullptr);

    // Makes an empty mode the simple case and frames the panel of the mode.
    void VedoBordo();
    void scegliSemplice();
    void scegliComplesso();
    // `Command1`.
    void conferma();

    QFrame* cornice() const { return cornice_; }

signals:
    void confermato();

private:
    ProgramState& stato_;
    platform::ui::Dialogs& dialogs_;
    std::string percorsoModello_;
    QFrame* cornice_ = nullptr;
};
