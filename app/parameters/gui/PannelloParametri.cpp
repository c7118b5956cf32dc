/*
 * Gives the parameter panels a frame that covers its parent while shown, plus the shared texts,
 * decimal separator and database, and the warnings every panel gives. Panels call mostra to
 * appear, casellaLeggibile when a box is left, rifiuta on a save's outcome, and scritturaFallita
 * or letturaFallita on a database error.
 */
#include "app/parameters/gui/PannelloParametri.h"

#include <QEvent>
#include <QLineEdit>

#include "app/common/MotivoErrore.h"
#include "app/common/ProgramState.h"
#include "app/common/Testi.h"
#include "platform/numbers/Parse.h"
#include "platform/ui/Dialogs.h"

using platform::ui::Dialogs;

PannelloParametri::PannelloParametri(const ContestoFinestra& contesto, const char* nome, QWidget* genitore)
    : QFrame(genitore), contesto_(contesto) {
    setObjectName(QString::fromLatin1(nome));
    setAutoFillBackground(true);
    setFrameShape(QFrame::StyledPanel);
    hide();
    // Without a parent no filter is installed, and the panel follows no size.
    if (genitore)
        genitore->installEventFilter(this);
}

bool PannelloParametri::eventFilter(QObject* oggetto, QEvent* evento) {
    // Each resize of the parent is followed, even while the panel is hidden; the event is passed
    // on through the base filter, not consumed.
    if (oggetto == parentWidget() && evento->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QFrame::eventFilter(oggetto, evento);
}

void PannelloParametri::mostra() {
    // The constructor sets no geometry, so the first show takes the parent's size here; raise puts
    // the panel over its siblings.
    if (parentWidget())
        setGeometry(parentWidget()->rect());
    show();
    raise();
}

QString PannelloParametri::testo(TestoParametri chiave, std::initializer_list<std::string_view> valori) const {
    return QString::fromStdString(Testo(chiave, contesto_.stato.italiano(), valori));
}

bool PannelloParametri::rifiuta(const EsitoSalvataggio& esito, const std::function<PostoValore(int)>& posto) {
    // Only a NonNumero outcome is refused; every other outcome counts as written and returns true.
    if (esito.tipo != EsitoSalvataggio::Tipo::NonNumero)
        return true;
    const PostoValore dove = posto(esito.posizione);
    contesto_.dialogs.message(this,
                              testo(TestoParametri::NonNumero, {esito.testo, dove.riga.trimmed().toStdString(),
                                                                dove.campo.trimmed().toStdString()}),
                              QString::fromStdString(Testo(TestoComune::Attenzione, contesto_.stato.italiano())),
                              Dialogs::Icon::Warning);
    return false;
}

bool PannelloParametri::casellaLeggibile(QLineEdit* casella, const QString& riga, const QString& campo) {
    const std::string testoCasella = casella->text().toStdString();
    // An empty box counts as readable; any other text must parse as a number with the project's
    // decimal separator.
    if (testoCasella.empty() || platform::numbers::parseNumber(testoCasella, separatore()))
        return true;
    contesto_.dialogs.message(this,
                              testo(TestoParametri::NonNumeroCasella, {testoCasella, riga.trimmed().toStdString(),
                                                                       campo.trimmed().toStdString()}),
                              QString::fromStdString(Testo(TestoComune::Attenzione, contesto_.stato.italiano())),
                              Dialogs::Icon::Warning);
    // The focus goes back to the box, so the user corrects it before choosing another cell.
    casella->setFocus();
    return false;
}

bool PannelloParametri::scritturaFallita(const std::exception& errore) {
    const std::string motivo = MotivoOTesto(errore, contesto_.stato.italiano());
    contesto_.dialogs.message(this, testo(TestoParametri::ScritturaFallita, {motivo}),
                              QString::fromStdString(Testo(TestoComune::Attenzione, contesto_.stato.italiano())),
                              Dialogs::Icon::Warning);
    // This always returns false, so a save can return this call's result directly.
    return false;
}

void PannelloParametri::letturaFallita(const std::exception& errore) {
    const std::string motivo = MotivoOTesto(errore, contesto_.stato.italiano());
    contesto_.dialogs.message(this, testo(TestoParametri::LetturaFallita, {motivo}),
                              QString::fromStdString(Testo(TestoComune::Attenzione, contesto_.stato.italiano())),
                              Dialogs::Icon::Warning);
}
