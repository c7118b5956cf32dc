/*
 * Builds the start-up tool window: a title picture, a line of invitation and a group box holding
 * one flag and one name per language. Each of the four clickable labels calls scegliLingua with
 * its language code. The first choice titles the group box in that language, stores the code in
 * ProgramState::Lingua, sets scelta_, emits linguaScelta and closes the window. closeEvent refuses
 * every close until scelta_ is set, so the window only goes away through a choice. The constructor
 * also records the system decimal separator in the program state.
 */
#include "app/shell/gui/Startup.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QGridLayout>
#include <QLabel>

#include "app/common/ProgramState.h"
#include "app/common/Testi.h"
#include "app/shell/gui/Immagini.h"
#include "platform/numbers/Separator.h"
#include "platform/ui/ClickLabel.h"
#include "platform/ui/Twips.h"

using platform::ui::ClickLabel;
using platform::ui::Twip;

namespace {

// Each row holds one caption's Italian and English text; TestoIn picks one of them by the run's
// language.
enum class Didascalia { FrameLingua, Fine };
constexpr RigaTesto<Didascalia> kDidascalie[] = {
    {Didascalia::FrameLingua, "SELEZIONE LINGUA", "LANGUAGE SELECT"},
};
static_assert(TabellaCompleta(kDidascalie));

// The label is given a parent, so Qt deletes it together with that parent.
QLabel* centrata(const QString& testo, QWidget* genitore) {
    auto* label = new QLabel(testo, genitore);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

Startup::Startup(ProgramState& stato, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), stato_(stato) {
    setObjectName(QStringLiteral("STARTUP"));
    setWindowTitle(QStringLiteral("Corvanel 3.1"));
    setFixedSize(Twip(11460), Twip(4710));
    move(Twip(375), Twip(1785));
    // Without auto-fill the palette's Window colour would not be painted behind the child widgets.
    setAutoFillBackground(true);
    QPalette grigio = palette();
    grigio.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(grigio);

    auto* griglia = new QGridLayout(this);
    auto* titolo = new QLabel(this);
    titolo->setPixmap(ImmagineTitolo(QSize(Twip(7200), Twip(1500))));
    titolo->setAlignment(Qt::AlignCenter);
    griglia->addWidget(titolo, 0, 0, 1, 2);
    griglia->addWidget(centrata(QStringLiteral("Ver. 3.1 - Ott. 2006"), this), 1, 0, 1, 2);
    auto* invito = centrata(QStringLiteral("SELEZIONARE LA  LINGUA - SELECT A LANGUAGE "), this);
    invito->setStyleSheet(QStringLiteral("font-weight: bold;"));
    griglia->addWidget(invito, 2, 0, 1, 2);

    frameLingua_ = new QGroupBox(this);
    frameLingua_->setObjectName(QStringLiteral("FrameLingua"));
    auto* lingue = new QGridLayout(frameLingua_);
    // Object names of the flag and the name label, index 0 for Italian and index 1 for English.
    const std::pair<const char*, const char*> voci[] = {{"Picture5", "Label4"}, {"Picture6", "Label3"}};
    for (int i = 0; i < 2; ++i) {
        const bool italiano = i == 0;
        // The code is captured by value in the lambdas below, so it outlives this loop iteration.
        const QString codice = italiano ? QStringLiteral("IT") : QStringLiteral("UK");
        auto* bandiera = new ClickLabel(QString(), frameLingua_);
        bandiera->setObjectName(QString::fromLatin1(voci[i].first));
        const QSize misura(Twip(1200), Twip(780));
        bandiera->setPixmap(italiano ? BandieraItaliana(misura) : BandieraInglese(misura));
        bandiera->setCursor(Qt::PointingHandCursor);
        bandiera->setFocusPolicy(Qt::StrongFocus);
        bandiera->setLineWidth(2);
        // StrongFocus lets the flag take focus, so the Italian flag starts focused.
        if (italiano)
            bandiera->setFocus();
        auto* nome = new ClickLabel(italiano ? QStringLiteral("Italiano") : QStringLiteral("English"), frameLingua_);
        nome->setObjectName(QString::fromLatin1(voci[i].second));
        nome->setCursor(Qt::PointingHandCursor);
        lingue->addWidget(bandiera, 0, i, Qt::AlignCenter);
        lingue->addWidget(nome, 1, i, Qt::AlignCenter);
        // The flag and its name both lead to the same choice.
        for (ClickLabel* scelta : {bandiera, nome})
            connect(scelta, &ClickLabel::clicked, this, [this, codice] { scegliLingua(codice); });
    }
    griglia->addWidget(frameLingua_, 3, 0, 1, 2, Qt::AlignHCenter);

    // Read from the system at start-up; ControllaPunto later reads numbers with this separator.
    stato_.SeparatoreDecimale = platform::numbers::decimalSeparator();
}

void Startup::scegliLingua(const QString& codice) {
    // A repeated call, such as a second click before the window has closed, does nothing, so
    // linguaScelta is emitted at most once.
    if (scelta_)
        return;
    // Any code other than "IT" is taken as English.
    const bool italiano = codice == QLatin1String("IT");
    frameLingua_->setTitle(QString::fromUtf8(TestoIn(kDidascalie, Didascalia::FrameLingua, italiano)));
    stato_.Lingua = codice.toStdString();
    // scelta_ must be true before close(), because closeEvent accepts only then; emitting first
    // lets the receiver open the main window while this one still stands.
    scelta_ = true;
    emit linguaScelta();
    close();
}

// Ignores every close request that arrives before a language has been chosen.
void Startup::closeEvent(QCloseEvent* event) {
    if (scelta_)
        event->accept();
    else
        event->ignore();
}
