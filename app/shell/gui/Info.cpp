#include "app/shell/gui/Info.h"

#include <QLabel>
#include <QKeyEvent>
#include <QMouseEvent>

#include "app/common/Testi.h"
#include "app/shell/gui/Immagini.h"
#include "platform/ui/ClickLabel.h"
#include "platform/ui/Twips.h"

using platform::ui::Twip;

namespace {

enum class Didascalia { Finestra, Label12, Label1, Label2, Fine };
constexpr RigaTesto<Didascalia> kDidascalie[] = {
    {Didascalia::Finestra, "Informazioni", "Informations"},
    {Didascalia::Label12, "ver. 3.1 - Ott. 2006", "ver. 3.1 - Oct. 2006"},
    {Didascalia::Label1, "Versione 3.1 - Ottobre 2006", "Version 3.1 - Oct. 2006"},
    {Didascalia::Label2, "Parametri tossicologici aggiornati a Febbraio 2006",
     "Toxicologic parameters updated on Feb 2006"},
};
static_assert(TabellaCompleta(kDidascalie));

QLabel* testo(QWidget* genitore, const QString& nome, const QString& contenuto, int alto) {
    auto* label = new QLabel(contenuto, genitore);
    label->setObjectName(nome);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    // Texts take their own clicks, so only the background and the picture close the box.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setGeometry(Twip(240), Twip(alto), Twip(6975) - Twip(480), Twip(300));
    return label;
}

}  // namespace

Info::Info(bool italiano, QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(italiano ? QStringLiteral("Info") : QStringLiteral("InfoUK"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(Twip(6975), Twip(5715));
    auto didascalia = [italiano](Didascalia chiave) {
        return QString::fromUtf8(TestoIn(kDidascalie, chiave, italiano));
    };
    setWindowTitle(didascalia(Didascalia::Finestra));

    auto* figura = new platform::ui::ClickLabel(QString(), this);
    figura->setObjectName(QStringLiteral("Picture3"));
    figura->setGeometry(Twip(480), Twip(480), Twip(6015), Twip(2400));
    figura->setPixmap(ImmagineTitolo(figura->size()));
    connect(figura, &platform::ui::ClickLabel::clicked, this, &QWidget::close);

    QLabel* versione = testo(this, QStringLiteral("Label12"), didascalia(Didascalia::Label12), 240);
    versione->raise();
    testo(this, QStringLiteral("Label1"), didascalia(Didascalia::Label1), 3600);
    testo(this, QStringLiteral("Label2"), didascalia(Didascalia::Label2), 4080);
}

void Info::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

void Info::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        close();
}
