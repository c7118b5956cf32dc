#pragma once
// What a window needs around it in a benchmark: scripted dialogs, a main window that never
// shows the flow diagram and the engine's components, joined in a window context over a
// project's state, model and notifier.
#include <QApplication>
#include <QWidget>

#include "app/common/gui/ContestoFinestra.h"
#include "app/common/gui/FinestraPrincipale.h"
#include "platform/component/ComponentRuntime.h"
#include "platform/ui/ScriptedDialogs.h"

namespace benchsupport {

struct SenzaDiagramma : FinestraPrincipale {
    void mostraDiagramma(bool) override {}
};

struct AttorniFinestra {
    template <typename Progetto>
    ContestoFinestra contesto(Progetto& p) {
        return {p.stato, dialogs, p.avvisi, principale, p.modello, componenti, ""};
    }

    platform::ui::ScriptedDialogs dialogs;
    SenzaDiagramma principale;
    platform::component::ComponentRuntime componenti;
};

// The window on screen at the size the window benchmarks use, its first drawing done, so
// the timed region holds only what the benchmark repeats.
inline void MostraFinestra(QWidget& finestra) {
    finestra.resize(1200, 900);
    finestra.show();
    QApplication::processEvents();
}

}  // namespace benchsupport
