/*
 * Shows the user-mode chooser as a tool window of the main window, with two clickable picture
 * panels for the simple and complex case. A click on a panel writes "S" or "E" into the shared
 * ProgramState at once and calls VedoBordo, which moves a red frame over the panel of the current
 * mode. OK (conferma) then stores the mode in the template file, shows the diagram, resets the
 * menus in the simple case and closes the window. VedoBordo reads the panels' geometry, so the
 * layout must exist before it runs.
 */
#include "app/shell/gui/SelMenu.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "app/common/ProgramState.h"
#include "app/common/Testi.h"
#include "app/common/VociMenu.h"
#include "app/common/gui/FinestraPrincipale.h"
#include "app/shell/Accesso.h"
#include "app/shell/ModoUtente.h"
#include "app/shell/TestiShell.h"
#include "app/shell/gui/Immagini.h"
#include "platform/ui/ClickLabel.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Twips.h"

using platform::ui::ClickLabel;
using platform::ui::Dialogs;
using platform::ui::Twip;

namespace {

// Captions by control, as the form names them.
enum class Didascalia { Finestra, Label1, Label2, Label3, Label5, Label4, Fine };
// One row per control: the key, the Italian caption and the English caption, picked by TestoIn
// with the run's language. The static_assert below runs TabellaCompleta over the table at compile
// time.
constexpr RigaTesto<Didascalia> kDidascalie[] = {
    {Didascalia::Finestra, "Impostazioni Utente", "User Preferences"},
    {Didascalia::Label1, "Selezione della modalità di utilizzo del programma", "Select program mode"},
    {Didascalia::Label2, "Caso Semplice", "Simple Case"},
    {Didascalia::Label3, "Caso Complesso", "Complex Case"},
    {Didascalia::Label5, "Si rimanda al manuale per i dettagli sulla diversa tipologia d'uso",
     "Please read the manual for program mode details\""},
    {Didascalia::Label4, "(La modifica avrà effetto all'apertura di un nuovo progetto)",
     "(Change will take effect opening next project)"},
};
static_assert(TabellaCompleta(kDidascalie));

// The size of each panel: the picture is a drawing, shown at its own size.
constexpr int kLarghezzaPannello = 2535;
// Both sizes are in twips and pass through Twip to become pixels. The picture is drawn 24 pixels
// narrower and 60 lower than the panel, which leaves room for the margins and the caption.
constexpr int kAltezzaPannello = 2355;

// A clickable panel: picture over caption; clicks on either reach the panel.
ClickLabel* pannello(QWidget* genitore, const QString& nome, const QString& nomeDidascalia, const QString& didascalia,
                     const QPixmap& immagine) {
    // The ClickLabel carries no text of its own and only frames the layout below. Strong focus
    // lets Tab or a click put the focus on it, and the Enter shortcut reads that focus to tell
    // which panel is chosen.
    auto* riquadro = new ClickLabel(QString(), genitore);
    riquadro->setObjectName(nome);
    riquadro->setFixedSize(Twip(kLarghezzaPannello), Twip(kAltezzaPannello));
    riquadro->setAutoFillBackground(true);
    riquadro->setFocusPolicy(Qt::StrongFocus);
    riquadro->setLineWidth(2);
    riquadro->setStyleSheet(QStringLiteral("background: rgb(224, 224, 224);"));
    auto* colonna = new QVBoxLayout(riquadro);
    auto* figura = new QLabel(riquadro);
    figura->setPixmap(immagine);
    figura->setAlignment(Qt::AlignCenter);
    auto* testo = new QLabel(didascalia, riquadro);
    testo->setObjectName(nomeDidascalia);
    testo->setAlignment(Qt::AlignCenter);
    testo->setStyleSheet(QStringLiteral("font-weight: bold;"));
    colonna->addWidget(figura, 1);
    colonna->addWidget(testo);
    return riquadro;
}

}  // namespace

SelMenu::SelMenu(const ContestoFinestra& contesto, QWidget* parent)
    // A tool window of the main window: above it, never behind it, and not modal.
    : QWidget(parent, Qt::Tool), contesto_(contesto) {
    setObjectName(QStringLiteral("SelMenu"));
    setAttribute(Qt::WA_DeleteOnClose);
    const bool it = contesto_.stato.italiano();
    auto testo = [it](Didascalia chiave) { return QString::fromUtf8(TestoIn(kDidascalie, chiave, it)); };
    setWindowTitle(testo(Didascalia::Finestra));

    auto* titolo = new QLabel(testo(Didascalia::Label1), this);
    titolo->setObjectName(QStringLiteral("Label1"));
    titolo->setStyleSheet(QStringLiteral("font-weight: bold;"));
    auto* suggerimento = new QLabel(testo(Didascalia::Label5), this);
    suggerimento->setObjectName(QStringLiteral("Label5"));
    auto* nota = new QLabel(testo(Didascalia::Label4), this);
    nota->setObjectName(QStringLiteral("Label4"));
    // The two notes are written small, as hints under the title.
    for (QLabel* piccola : {suggerimento, nota}) {
        QFont carattere = piccola->font();
        carattere.setPointSizeF(carattere.pointSizeF() * 0.8);
        piccola->setFont(carattere);
    }

    const QSize figura(Twip(kLarghezzaPannello) - 24, Twip(kAltezzaPannello) - 60);
    semplice_ = pannello(this, QStringLiteral("Picture1"), QStringLiteral("Label2"), testo(Didascalia::Label2),
                         ImmagineCasoSemplice(figura));
    complesso_ = pannello(this, QStringLiteral("Picture2"), QStringLiteral("Label3"), testo(Didascalia::Label3),
                          ImmagineCasoComplesso(figura));
    // Focus starts on the panel of the current mode, and an empty mode counts as simple. An
    // immediate Enter therefore confirms the mode already in force instead of switching it.
    const bool semplicePrima = contesto_.stato.ModoProgramma.empty() || contesto_.stato.casoSemplice();
    (semplicePrima ? semplice_ : complesso_)->setFocus();
    connect(semplice_, &ClickLabel::clicked, this, &SelMenu::scegliSemplice);
    connect(complesso_, &ClickLabel::clicked, this, &SelMenu::scegliComplesso);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setFixedSize(Twip(1140), Twip(400));
    connect(ok, &QPushButton::clicked, this, &SelMenu::conferma);
    // Enter is OK, for the panel that has the focus when one has it; Esc is the close box.
    for (const Qt::Key tasto : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* invio = new QShortcut(QKeySequence(tasto), this);
        // The shortcuts act only while the focus is inside this window. With the focus on OK or on
        // a label, neither panel is chosen again and Enter only confirms.
        invio->setContext(Qt::WidgetWithChildrenShortcut);
        connect(invio, &QShortcut::activated, this, [this] {
            if (focusWidget() == semplice_)
                scegliSemplice();
            else if (focusWidget() == complesso_)
                scegliComplesso();
            conferma();
        });
    }
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, this, &QWidget::close);

    // Title and notes, the two panels side by side, the button centred under them.
    auto* colonna = new QVBoxLayout(this);
    // The window takes the layout's own size and cannot be resized, so the frame placed from the
    // panels' geometry stays where it belongs.
    colonna->setSizeConstraint(QLayout::SetFixedSize);
    for (QLabel* riga : {titolo, suggerimento, nota})
        colonna->addWidget(riga);
    colonna->addSpacing(Twip(240));
    auto* pannelli = new QHBoxLayout;
    pannelli->setSpacing(Twip(225));
    pannelli->addWidget(semplice_);
    pannelli->addWidget(complesso_);
    colonna->addLayout(pannelli);
    colonna->addSpacing(Twip(60));
    colonna->addWidget(ok, 0, Qt::AlignHCenter);

    // The red frame around the chosen panel lies over the panels, outside the layout.
    cornice_ = new QFrame(this);
    cornice_->setObjectName(QStringLiteral("Shape1"));
    cornice_->setStyleSheet(QStringLiteral("QFrame#Shape1 { border: 3px solid rgb(192, 0, 0); }"));
    // Clicks pass through the frame to the panel under it. Without this, the frame's area would
    // swallow the clicks meant for its own panel.
    cornice_->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Runs last because it needs both panels in the layout. It also turns an empty mode into "S",
    // so the frame always lands on a panel.
    VedoBordo();
}

void SelMenu::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only the first show is centred, and later shows keep wherever the user moved the window.
    if (centrata_ || !parentWidget())
        return;
    centrata_ = true;
    const QRect sopra = parentWidget()->frameGeometry();
    // With a main window framed around the centre (600, 400) and a chooser of 400 by 300 pixels,
    // the top-left corner goes to (400, 250).
    move(sopra.center() - QPoint(width() / 2, height() / 2));
}

void SelMenu::VedoBordo() {
    ProgramState& stato = contesto_.stato;
    if (stato.ModoProgramma.empty())
        stato.ModoProgramma = "S";
    // Before the first show the panels have no geometry yet. Activating the layout places them
    // now, so the frame covers the right panel.
    layout()->activate();   // the panels' places come from the layout
    const QWidget* scelto = stato.casoSemplice() ? semplice_ : complesso_;
    // The frame reaches 45 twips left of the panel, 60 above it and 75 past its right and bottom
    // edges. It is then raised so that no panel hides it.
    cornice_->setGeometry(scelto->geometry().adjusted(-Twip(45), -Twip(60), Twip(75), Twip(75)));
    cornice_->raise();
}

// A click changes the shared mode straight away, without OK. Closing with Esc leaves the new mode
// in the state but does not write it to the template file.
void SelMenu::scegliSemplice() {
    contesto_.stato.ModoProgramma = "S";
    VedoBordo();
}

void SelMenu::scegliComplesso() {
    contesto_.stato.ModoProgramma = "E";
    VedoBordo();
}

void SelMenu::conferma() {
    ProgramState& stato = contesto_.stato;
    try {
        // A failed write is reported in a warning with the exception text as its detail, but the
        // command goes on: the diagram is shown and the window still closes.
        ScriviModoUtente(contesto_.percorsoModello, stato.ModoProgramma);
    } catch (const std::exception& e) {
        const std::string messaggio =
            Testo(TestoShell::ErroreScritturaModo, stato.italiano(), {MotivoErrore(e, stato.italiano())});
        contesto_.dialogs.message(this, QString::fromStdString(messaggio),
                                  QString::fromStdString(Testo(TestoComune::Attenzione, stato.italiano())),
                                  Dialogs::Icon::Warning, Dialogs::Buttons::Ok, QString::fromStdString(e.what()));
    }
    contesto_.principale.mostraDiagramma(true);
    if (stato.casoSemplice()) {
        // Only the simple case resets the diagram stage; in the complex case the stage and the
        // menus stay as they were.
        stato.FaseDiagramma = ProgramState::kFaseNessunProgetto;
        // With no project open there is nothing for the project menus to act on.
        if (stato.progettoAperto())
            AbilitaMenu1(contesto_.notifier);
        else
            DisabilitaMenu(contesto_.notifier);
    }
    close();
}
