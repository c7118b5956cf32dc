#include "app/shell/gui/Avvio.h"

#include <optional>

#include "app/common/Testi.h"
#include "app/shell/ModoUtente.h"
#include "app/common/ProgramState.h"
#include "app/shell/TestiShell.h"
#include "app/shell/gui/Menu.h"
#include "app/shell/gui/Startup.h"
#include "platform/ui/Dialogs.h"

using platform::ui::Dialogs;

Avvio::Avvio(ProgramState& stato, Dialogs& dialogs, ServiziProgetto servizi, std::string percorsoModello)
    : stato_(stato), dialogs_(dialogs), servizi_(std::move(servizi)), percorsoModello_(std::move(percorsoModello)) {
    startup_ = new Startup(stato_);
    startup_->setAttribute(Qt::WA_DeleteOnClose);
    connect(startup_, &Startup::linguaScelta, this, &Avvio::dopoLingua);
}

Avvio::~Avvio() { delete startup_.data(); }

void Avvio::mostra() { startup_->show(); }

void Avvio::dopoLingua() {
    bool modoMancante = false;
    std::string errore;
    try {
        const std::optional<std::string> modo = LeggiModoUtente(percorsoModello_);
        if (modo)
            stato_.ModoProgramma = *modo;
        modoMancante = !modo.has_value();
    } catch (const std::exception& e) {
        errore = e.what();
    }

    menu_ = std::make_unique<Menu>(stato_, dialogs_, servizi_, percorsoModello_);
    menu_->mostraDiagramma(true);
    emit menuAperto(menu_.get());
    menu_->showMaximized();
    // Without a readable template the program still runs; the mode is asked on activation.
    if (!errore.empty())
        dialogs_.message(menu_.get(), QString::fromStdString(Testo(TestoShell::ErroreLetturaModo, stato_.italiano(), {errore})),
                         QString::fromStdString(Testo(TestoComune::Attenzione, stato_.italiano())), Dialogs::Icon::Warning,
                         Dialogs::Buttons::Ok);
    if (modoMancante)
        menu_->onMenuUser();
}
