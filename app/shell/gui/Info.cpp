/*
 * Builds the about box in the run's language from the kDidascalie table: a fixed-size column with
 * the version line, the title picture and two lines of text. A click on the picture arrives
 * through ClickLabel::clicked, and a click on the background through mousePressEvent; both close
 * the window, which deletes itself on close.
 */
#include "app/shell/gui/Info.h"

#include <QLabel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "app/common/Testi.h"
#include "app/shell/gui/Immagini.h"
#include "platform/ui/ClickLabel.h"
#include "platform/ui/Twips.h"

using platform::ui::Twip;

namespace {

enum class Didascalia { Finestra, Label12, Label1, Label2, Fine };
// Each row holds a key with its Italian and its English text; TestoIn picks one of them by the
// italiano flag.
constexpr RigaTesto<Didascalia> kDidascalie[] = {
    {Didascalia::Finestra, "Informazioni", "Informations"},
    {Didascalia::Label12, "ver. 3.1 - Ott. 2006", "ver. 3.1 - Oct. 2006"},
    {Didascalia::Label1, "Versione 3.1 - Ottobre 2006", "Version 3.1 - Oct. 2006"},
    {Didascalia::Label2, "Parametri tossicologici aggiornati a Febbraio 2006",
     "Toxicologic parameters updated on Feb 2006"},
};
// This check runs while compiling: the build fails if TabellaCompleta rejects the table.
static_assert(TabellaCompleta(kDidascalie));

QLabel* testo(QWidget* genitore, const QString& nome, const QString& contenuto) {
    auto* label = new QLabel(contenuto, genitore);
    label->setObjectName(nome);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    // Texts take their own clicks, so only the background and the picture close the box.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

Info::Info(bool italiano, QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(italiano ? QStringLiteral("Info") : QStringLiteral("InfoUK"));
    // Each close frees the box, so every opening builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    auto didascalia = [italiano](Didascalia chiave) {
        return QString::fromUtf8(TestoIn(kDidascalie, chiave, italiano));
    };
    setWindowTitle(didascalia(Didascalia::Finestra));

    // The title drawing keeps its size; the texts stand above and below it.
    auto* figura = new platform::ui::ClickLabel(QString(), this);
    figura->setObjectName(QStringLiteral("Picture3"));
    // The size is fixed first, because the picture is then drawn at exactly that size.
    figura->setFixedSize(Twip(6015), Twip(2400));
    figura->setPixmap(ImmagineTitolo(figura->size()));
    connect(figura, &platform::ui::ClickLabel::clicked, this, &QWidget::close);

    auto* colonna = new QVBoxLayout(this);
    // The window takes its layout's size and cannot be resized.
    colonna->setSizeConstraint(QLayout::SetFixedSize);
    colonna->setContentsMargins(Twip(480), Twip(240), Twip(480), Twip(480));
    colonna->addWidget(testo(this, QStringLiteral("Label12"), didascalia(Didascalia::Label12)));
    colonna->addWidget(figura);
    colonna->addSpacing(Twip(480));
    colonna->addWidget(testo(this, QStringLiteral("Label1"), didascalia(Didascalia::Label1)));
    colonna->addSpacing(Twip(120));
    colonna->addWidget(testo(this, QStringLiteral("Label2"), didascalia(Didascalia::Label2)));
}

void Info::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

void Info::mousePressEvent(QMouseEvent* event) {
    // Only the left button closes the box; other presses are dropped and are not passed to
    // QWidget.
    if (event->button() == Qt::LeftButton)
        close();
}
