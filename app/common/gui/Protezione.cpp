/*
 * Builds the warning shown when a protected handler fails. The localized "operation not completed"
 * text gets the cause from MotivoErrore filled in, and the exception's raw what() text goes into
 * the box's details. The second overload reads the dialogs and the language from the window's
 * context.
 */
#include "app/common/gui/Protezione.h"

#include <QString>

#include "app/common/MotivoErrore.h"
#include "app/common/ProgramState.h"
#include "app/common/Testi.h"
#include "platform/ui/Dialogs.h"

void MostraErrore(QWidget* finestra, platform::ui::Dialogs& dialogs, bool italiano, const std::exception& errore) {
    using platform::ui::Dialogs;
    const std::string testo =
        Componi(Testo(TestoComune::OperazioneNonCompletata, italiano), {MotivoErrore(errore, italiano)});
    // The raw text goes to the details, not the main text, so the user first reads the cause in
    // their own language.
    dialogs.message(finestra, QString::fromStdString(testo),
                    QString::fromStdString(Testo(TestoComune::Attenzione, italiano)), Dialogs::Icon::Warning,
                    Dialogs::Buttons::Ok, QString::fromUtf8(errore.what()));
}

void MostraErrore(QWidget* finestra, const ContestoFinestra& contesto, const std::exception& errore) {
    MostraErrore(finestra, contesto.dialogs, contesto.stato.italiano(), errore);
}
