/*
 * Runs the program's start: the language window first; when it reports a choice, the Qt texts, the
 * user mode from the template, the maximised main window and then any needed dialog follow, in
 * that order.
 */
#include "app/shell/gui/Avvio.h"

#include <optional>

#include "app/common/ProgramState.h"
#include "app/common/Testi.h"
#include "app/shell/Accesso.h"
#include "app/shell/ModoUtente.h"
#include "app/shell/TestiShell.h"
#include "app/shell/gui/Ambiente.h"
#include "app/shell/gui/Menu.h"
#include "platform/ui/Dialogs.h"

using platform::ui::Dialogs;

Avvio::Avvio(Programma programma) : programma_(std::move(programma)) {
    // With WA_DeleteOnClose the window deletes itself when closed, and the QPointer `startup_`
    // then reads null.
    startup_ = new Startup(programma_.stato);
    startup_->setAttribute(Qt::WA_DeleteOnClose);
    connect(startup_, &Startup::linguaScelta, this, &Avvio::dopoLingua);
}

// After the window has closed itself, data() is null and this delete does nothing.
Avvio::~Avvio() { delete startup_.data(); }

void Avvio::mostra() { startup_->show(); }

void Avvio::dopoLingua() {
    ProgramState& stato = programma_.stato;
    CaricaTraduzioniQt(stato.italiano());
    bool modoMancante = false;
    std::string errore;
    std::string motivo;
    try {
        const std::optional<std::string> modo = LeggiModoUtente(programma_.percorsoModello);
        if (modo)
            stato.ModoProgramma = *modo;
        // Reached only when the read did not throw; on an error `modoMancante` stays false, so the
        // user-mode dialog is not opened from here.
        modoMancante = !modo.has_value();
    } catch (const std::exception& e) {
        errore = e.what();
        // `errore` keeps the raw text for the dialog's details, and `motivo` the reason worded in
        // the run's language for the message.
        motivo = MotivoErrore(e, stato.italiano());
    }

    // The main window is built whatever the read gave, so it can parent the dialogs below.
    menu_ = std::make_unique<Menu>(programma_);
    menu_->mostraDiagramma(true);
    menu_->showMaximized();
    // Without a readable template the program still runs; the mode is asked on activation.
    if (!errore.empty()) {
        const std::string messaggio = Testo(TestoShell::ErroreLetturaModo, stato.italiano(), {motivo});
        programma_.dialogs.message(menu_.get(), QString::fromStdString(messaggio),
                                   QString::fromStdString(Testo(TestoComune::Attenzione, stato.italiano())),
                                   Dialogs::Icon::Warning, Dialogs::Buttons::Ok, QString::fromStdString(errore));
    }
    // Runs only when the template was read but holds no mode.
    if (modoMancante)
        menu_->esegui(VoceMenu::MenuUser);
}
