#pragma once
#include <QWidget>

#include "app/common/gui/ContestoFinestra.h"

class QFrame;

namespace platform::ui {
class ClickLabel;
}

// The user-mode dialog: simple case ("S") or complex case ("E"). A click on a
// panel changes the mode at once; OK also stores it in the template.
class SelMenu : public QWidget {
    Q_OBJECT
public:
    explicit SelMenu(const ContestoFinestra& contesto, QWidget* parent = nullptr);

    // Makes an empty mode the simple case and frames the panel of the mode.
    void VedoBordo();
    void scegliSemplice();
    void scegliComplesso();
    // `Command1`: stores the mode, shows the diagram and, in the simple case, goes back
    // to stage 99 with the menus of a new project.
    void conferma();

    QFrame* cornice() const { return cornice_; }

protected:
    // Centred on the main window when first shown.
    void showEvent(QShowEvent* event) override;

private:
    bool centrata_ = false;
    ContestoFinestra contesto_;
    QFrame* cornice_ = nullptr;
    platform::ui::ClickLabel* semplice_ = nullptr;
    platform::ui::ClickLabel* complesso_ = nullptr;
};
