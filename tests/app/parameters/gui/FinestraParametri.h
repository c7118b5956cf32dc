#pragma once
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QWidget>

#include "app/common/gui/ContestoFinestra.h"
#include "app/common/gui/FinestraPrincipale.h"
#include "app/parameters/ProgettoParametri.h"
#include "app/screening/Motori.h"
#include "app/store/ModelloProgetto.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/RecordingNotifier.h"

namespace parametritest {

struct PrincipaleDiProva : FinestraPrincipale {
    void mostraDiagramma(bool) override {}
};

// A parameter project with what a window of it receives: scripted dialogs, no engine.
struct ProgettoConFinestra : ProgettoParametri {
    using ProgettoParametri::ProgettoParametri;
    ContestoFinestra contesto() {
        return ContestoFinestra{stato, dialogs, notifier, principale, modello, motore.componenti, ""};
    }
    ModelloProgetto modello;
    platform::ui::ScriptedDialogs dialogs;
    testsupport::RecordingNotifier notifier;
    PrincipaleDiProva principale;
    screeningtest::SenzaMotore motore;
};

// A click on a grid's cell as the user makes it.
inline void CliccaCella(platform::ui::FlexGrid& griglia, int riga, int colonna) {
    QTableView* vista = griglia.tableView();
    const QModelIndex indice = vista->model()->index(riga, colonna);
    vista->scrollTo(indice);
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, vista->visualRect(indice).center());
}

// Empties a box as the user does: all of it selected, then backspace.
inline void Svuota(QLineEdit* casella) {
    casella->selectAll();
    QTest::keyClick(casella, Qt::Key_Backspace);
}

}  // namespace parametritest
