#include "app/shell/gui/SelMenu.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/Testi.h"
#include "app/shell/ModoUtente.h"
#include "app/common/ProgramState.h"
#include "app/shell/TestiShell.h"
#include "app/shell/gui/Immagini.h"
#include "platform/ui/ClickLabel.h"
#include "platform/ui/Dialogs.h"

using platform::ui::ClickLabel;
using platform::ui::Dialogs;

namespace {

// A clickable panel: picture over caption; clicks on either reach the panel.
ClickLabel* pannello(QWidget* genitore, const QString& nome, const QString& didascalia, const QPixmap& immagine,
                     int sinistra) {
    auto* riquadro = new ClickLabel(QString(), genitore);
    riquadro->setObjectName(nome);
    riquadro->setGeometry(Twip(sinistra), Twip(960), Twip(2535), Twip(2355));
    riquadro->setAutoFillBackground(true);
    riquadro->setStyleSheet(QStringLiteral("background: rgb(224, 224, 224);"));
    auto* colonna = new QVBoxLayout(riquadro);
    auto* figura = new QLabel(riquadro);
    figura->setPixmap(immagine);
    figura->setAlignment(Qt::AlignCenter);
    auto* testo = new QLabel(didascalia, riquadro);
    testo->setAlignment(Qt::AlignCenter);
    testo->setStyleSheet(QStringLiteral("font-weight: bold;"));
    colonna->addWidget(figura, 1);
    colonna->addWidget(testo);
    return riquadro;
}

}  // namespace

SelMenu::SelMenu(ProgramState& stato, Dialogs& dialogs, std::string percorsoModello, QWidget* parent)
    : QWidget(parent, Qt::Window), stato_(stato), dialogs_(dialogs), percorsoModello_(std::move(percorsoModello)) {
    setObjectName(QStringLiteral("SelMenu"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(Twip(5700), Twip(3960));
    const bool it = stato_.italiano();
    setWindowTitle(it ? QStringLiteral("Impostazioni Utente") : QStringLiteral("User Preferences"));

    auto* titolo = new QLabel(it ? QStringLiteral("Selezione della modalità di utilizzo del programma")
                                 : QStringLiteral("Select program mode"),
                              this);
    titolo->setObjectName(QStringLiteral("Label1"));
    titolo->setStyleSheet(QStringLiteral("font-weight: bold;"));
    titolo->setGeometry(Twip(240), Twip(60), Twip(5295), Twip(300));
    auto* suggerimento = new QLabel(it ? QStringLiteral("Si rimanda al manuale per i dettagli sulla diversa tipologia d'uso")
                                       : QStringLiteral("Please read the manual for program mode details\""),
                                    this);
    suggerimento->setObjectName(QStringLiteral("Label5"));
    suggerimento->setGeometry(Twip(240), Twip(360), Twip(5295), Twip(240));
    auto* nota = new QLabel(it ? QStringLiteral("(La modifica avrà effetto all'apertura di un nuovo progetto)")
                               : QStringLiteral("(Change will take effect opening next project)"),
                            this);
    nota->setObjectName(QStringLiteral("Label4"));
    nota->setGeometry(Twip(240), Twip(600), Twip(5295), Twip(240));
    // The two notes are written small, so each fits its line of the fixed window.
    for (QLabel* piccola : {suggerimento, nota}) {
        QFont carattere = piccola->font();
        carattere.setPointSizeF(carattere.pointSizeF() * 0.8);
        piccola->setFont(carattere);
    }

    cornice_ = new QFrame(this);
    cornice_->setObjectName(QStringLiteral("Shape1"));
    cornice_->setStyleSheet(QStringLiteral("QFrame#Shape1 { border: 3px solid rgb(192, 0, 0); }"));
    cornice_->setAttribute(Qt::WA_TransparentForMouseEvents);
    cornice_->resize(Twip(2655), Twip(2490));

    const QSize figura(Twip(2535) - 24, Twip(2355) - 60);
    ClickLabel* semplice = pannello(this, QStringLiteral("Picture1"), it ? QStringLiteral("Caso Semplice") : QStringLiteral("Simple Case"),
                                    ImmagineCasoSemplice(figura), 240);
    ClickLabel* complesso = pannello(this, QStringLiteral("Picture2"),
                                     it ? QStringLiteral("Caso Complesso") : QStringLiteral("Complex Case"),
                                     ImmagineCasoComplesso(figura), 3000);
    connect(semplice, &ClickLabel::clicked, this, &SelMenu::scegliSemplice);
    connect(complesso, &ClickLabel::clicked, this, &SelMenu::scegliComplesso);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setGeometry(Twip(2280), Twip(3375), Twip(1140), Twip(400));
    connect(ok, &QPushButton::clicked, this, &SelMenu::conferma);

    VedoBordo();
}

void SelMenu::VedoBordo() {
    if (stato_.ModoProgramma.empty())
        stato_.ModoProgramma = "S";
    cornice_->move(Twip(stato_.casoSemplice() ? 195 : 2940), Twip(900));
}

void SelMenu::scegliSemplice() {
    stato_.ModoProgramma = "S";
    VedoBordo();
}

void SelMenu::scegliComplesso() {
    stato_.ModoProgramma = "E";
    VedoBordo();
}

void SelMenu::conferma() {
    try {
        ScriviModoUtente(percorsoModello_, stato_.ModoProgramma);
    } catch (const std::exception& e) {
        dialogs_.message(this, QString::fromStdString(Testo(TestoShell::ErroreScritturaModo, stato_.italiano(), {e.what()})),
                         QString::fromStdString(Testo(TestoComune::Attenzione, stato_.italiano())), Dialogs::Icon::Warning,
                         Dialogs::Buttons::Ok);
    }
    emit confermato();
    close();
}
