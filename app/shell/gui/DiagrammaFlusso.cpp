/*
 * Draws the guided flow chart of the main window: a header, a painted panel of boxes, and over it
 * captions, click areas, help icons and the New and Open buttons, all placed in twips and turned
 * into pixels by Twip. Every 300 ms the timer asks the program state for each box's colour and
 * stores it in `colori_`; the inner Foglio reads those colours back through colore() when it
 * repaints. A click on a box's area emits casellaCliccata, and a click on its icon opens the help
 * pane, which covers the whole page until it is closed. Labels are kept by control name in
 * `etichette_`, so the name lookups (Label18, TitoloHelp) work once the constructor has made them.
 */
#include "app/shell/gui/DiagrammaFlusso.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <string_view>

#include "app/common/ProgramState.h"
#include "platform/ui/ClickLabel.h"
#include "platform/ui/HelpViewer.h"
#include "platform/ui/Twips.h"

using platform::ui::ClickLabel;
using platform::ui::Twip;

namespace {

// The captions by control, as the form names them.
struct Didascalia {
    // The form's control name, used both as the lookup key and as the widget's object name.
    const char* controllo;
    const char* italiano;
    const char* inglese;
};

constexpr Didascalia kDidascalie[] = {
    {"Label19", "DIAGRAMMA DI FLUSSO - MENU GUIDATO", "FLOW CHART MENU"},
    {"Label18", "PROGETTO", "PROJECT"},
    {"Command3", "NUOVO", "NEW"},
    {"Command2", "APRI", "OPEN"},
    {"Label1", "ACQUISIZIONE DATI", "Data acquisition"},
    {"Label2", "Definizione area di campionamento", "Area definition"},
    {"Label3", "Contaminazione nei punti", "Samplig point contamination"},
    {"Label4", "LIVELLO 1", "Level 1"},
    {"Label5", "Comparazione concentrazioni soglia di contaminazione", "Statutory Limits exceedences"},
    {"Label6", "PARAMETRI", "Parameters"},
    {"Label7", "Caratteristiche del sito e Percorsi di esposizione", "Land use and exposure pathways selection"},
    {"Label8", "STATISTICHE", "Statistical procedures"},
    {"Label9", "Analisi dei dati", "Data analisys criteria"},
    {"Label10", "RISULTATI", "Results"},
    {"Label11", "Rischi per sostanze cancerogene", "Carcinogenic risk estimates"},
    {"Label12", "HI per sostanze non cancerogene", "Non-Carcinogenic HI estimates"},
    {"Label13", "Hi per la falda", "HI to water resource"},
    {"Label14", "Concentrazioni Soglia di Rischio (CSR)", "SSTL Site Specific Target Levels"},
    {"Label15", "Rischi Idrocarburi", "Hydrocarbons risk estimates"},
    {"Label16", "Concentrazioni Soglia di Rischio (CSR) idrocarburi", "SSTL Site Specific Target Levels Hydrocarbons"},
    {"Label17", "Peso dei percorsi", "Charts"},
    // The help pane's own captions are Italian in both languages, as its titles are.
    {"Label20", "HELP IN LINEA", "HELP IN LINEA"},
    {"TitoloHelp", "HELP MENU ", "HELP MENU "},
    {"Label21", "Descrizione help", "Descrizione help"},
    {"Command1", "Chiudi", "Chiudi"},
};

// A linear search of the table; an unknown control gives an empty caption.
QString didascaliaIniziale(std::string_view controllo, bool italiano) {
    for (const Didascalia& d : kDidascalie)
        if (controllo == d.controllo)
            return QString::fromUtf8(italiano ? d.italiano : d.inglese);
    return QString();
}

enum class Forma { Ovale, Rettangolo, Arrotondato };

// A box of the diagram, in twips inside the panel `Picture2`.
struct Riquadro {
    // Also the index of the box's colour in `colori_`.
    Casella casella;
    Forma forma;
    // Position and size in twips inside the panel; boxes are 2475 by 675, and only the project
    // oval is taller.
    int x, y, larghezza, altezza;
    const char* etichetta;   // the caption label; null for the project oval
    const char* area;        // the click area; null for the project oval
    // The icon sits over the box's top-right corner: for Area (x 2400 to 4875, top 1920), the
    // 480-twip icon spans x 4740 to 5220 and y 1560 to 2040.
    const char* aiuto;       // the help icon and its place
    int xAiuto, yAiuto;
};

constexpr Riquadro kRiquadri[] = {
    {Casella::Progetto, Forma::Ovale, 2400, 420, 2475, 1095, nullptr, nullptr, nullptr, 0, 0},
    {Casella::Area, Forma::Rettangolo, 2400, 1920, 2475, 675, "Label2", "Image1", "Image14", 4740, 1560},
    {Casella::Contaminazione, Forma::Rettangolo, 2400, 3000, 2475, 675, "Label3", "Image2", "Image15", 4740, 2640},
    {Casella::Livello1, Forma::Rettangolo, 2400, 4080, 2475, 675, "Label5", "Image3", "Image16", 4740, 3720},
    {Casella::Percorsi, Forma::Rettangolo, 2400, 5160, 2475, 675, "Label7", "Image4", "Image17", 4740, 4800},
    {Casella::Analisi, Forma::Rettangolo, 2400, 6240, 2475, 675, "Label9", "Image6", "Image18", 4740, 5880},
    {Casella::RischiCanc, Forma::Arrotondato, 6180, 1920, 2475, 675, "Label11", "Image7", "Image19", 8520, 1560},
    {Casella::RischiNonCanc, Forma::Arrotondato, 9000, 1920, 2475, 675, "Label12", "Image9", "Image20", 11340, 1560},
    {Casella::HIFalda, Forma::Arrotondato, 6180, 3000, 2475, 675, "Label13", "Image11", "Image23", 8520, 2640},
    {Casella::CRA, Forma::Arrotondato, 9000, 3000, 2475, 675, "Label14", "Image12", "Image24", 11340, 2640},
    {Casella::RischiIdrocarburi, Forma::Arrotondato, 6180, 4620, 2475, 675, "Label15", "Image8", "Image21", 8520, 4260},
    {Casella::CRAIdrocarburi, Forma::Arrotondato, 9000, 4620, 2475, 675, "Label16", "Image10", "Image22", 11340, 4260},
    {Casella::Grafici, Forma::Arrotondato, 7680, 6240, 2475, 675, "Label17", "Image13", "Image25", 10020, 5880},
};

// Stage titles of the left column and the results' title.
struct Titolo {
    const char* controllo;
    int x, y;
    // The label's text colour, written as its name into a style sheet.
    QRgb colore;
};
constexpr Titolo kTitoli[] = {
    {"Label18", 360, 780, qRgb(0, 0, 0)},       {"Label1", 360, 2160, qRgb(192, 0, 0)},
    {"Label4", 360, 4320, qRgb(0, 128, 0)},     {"Label6", 360, 5400, qRgb(0, 128, 0)},
    {"Label8", 360, 6420, qRgb(0, 128, 0)},     {"Label10", 8400, 1080, qRgb(0, 0, 192)},
};

const QColor kSfondo(224, 224, 224);
// The page in twips: the header's 420 plus the panel's 7935 make the page height of 8355.
constexpr int kLarghezzaFoglio = 11850;
constexpr int kAltezzaFoglio = 8355;
constexpr int kAltezzaTestata = 420;

// A box's paint colour; the window-background case follows the application palette. A value
// outside the four cases is painted as the panel background.
QColor coloreDi(Colore c) {
    switch (c) {
    case Colore::Giallo: return QColor(255, 255, 0);
    case Colore::Grigio: return kSfondo;
    case Colore::Verde: return QColor(0, 255, 0);
    case Colore::SfondoFinestra: return QApplication::palette().color(QPalette::Base);
    }
    return kSfondo;
}

QPoint punto(int x, int y) { return QPoint(Twip(x), Twip(y)); }

// A 480-twip round "?" icon; the ellipse is inset 2 and 3 pixels so that the 1-pixel pen stays
// inside the pixmap.
QPixmap iconaAiuto() {
    QPixmap pixmap(Twip(480), Twip(480));
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 128), 1));
    p.setBrush(QColor(255, 255, 200));
    p.drawEllipse(pixmap.rect().adjusted(2, 2, -3, -3));
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    // The question mark is half the icon's height.
    font.setPixelSize(pixmap.height() / 2);
    p.setFont(font);
    p.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("?"));
    return pixmap;
}

QFont arial(double punti, bool grassetto, bool sottolineato = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(punti);
    font.setBold(grassetto);
    font.setUnderline(sottolineato);
    return font;
}

}  // namespace

// The panel `Picture2`: boxes, connectors and separators painted in the colours the
// timer gave them; the labels, click areas and icons lie over it as children.
class DiagrammaFlusso::Foglio : public QWidget {
public:
    // `diagramma` must outlive the panel; it is its parent's owner and supplies the box colours.
    Foglio(const DiagrammaFlusso& diagramma, QWidget* parent) : QWidget(parent), diagramma_(diagramma) {
        setObjectName(QStringLiteral("Picture2"));
        setAutoFillBackground(true);
        QPalette sfondo = palette();
        sfondo.setColor(QPalette::Window, kSfondo);
        setPalette(sfondo);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 1));
        // The chain of steps, and the line from the data analysis up to the results.
        constexpr int kCatena[][2] = {{1500, 1920}, {2580, 3000}, {3660, 4080}, {4740, 5160}, {5820, 6240}};
        for (const auto& tratto : kCatena)
            p.drawLine(punto(3600, tratto[0]), punto(3600, tratto[1]));
        // From the data-analysis box's bottom (6240 + 675 = 6915) down, left along the column at
        // 5640, up to 1140, then right to the arrow's tip at 6660.
        p.drawPolyline(QPolygon({punto(3600, 6915), punto(3600, 7500), punto(5640, 7500), punto(5640, 1140),
                                 punto(6660, 1140)}));
        // The two short strokes back from the tip form the arrowhead.
        p.drawLine(punto(6660, 1140), punto(6480, 1260));
        p.drawLine(punto(6660, 1140), punto(6480, 1020));
        p.setPen(QPen(QColor(192, 192, 192), 1));
        // Grey separators between the rows of result boxes.
        p.drawLine(punto(6120, 4140), punto(11520, 4140));
        p.drawLine(punto(6180, 5820), punto(11580, 5820));

        // The boxes are painted after the lines, so their fills cover the line ends.
        p.setPen(QPen(Qt::black, 1));
        for (const Riquadro& r : kRiquadri) {
            p.setBrush(diagramma_.colore(r.casella));
            const QRect rett(Twip(r.x), Twip(r.y), Twip(r.larghezza), Twip(r.altezza));
            switch (r.forma) {
            case Forma::Ovale: p.drawEllipse(rett); break;
            case Forma::Rettangolo: p.drawRect(rett); break;
            // Corner radii are in pixels, not twips.
            case Forma::Arrotondato: p.drawRoundedRect(rett, 10, 10); break;
            }
        }
    }

private:
    const DiagrammaFlusso& diagramma_;
};

DiagrammaFlusso::DiagrammaFlusso(ProgramState& stato, const QString& cartellaAiuto, QWidget* parent)
    : QWidget(parent), stato_(stato), cartellaAiuto_(cartellaAiuto) {
    // The outer background is a darker grey than the panel, so the page stands out.
    setObjectName(QStringLiteral("Picture1"));
    setAutoFillBackground(true);
    QPalette sfondo = palette();
    sfondo.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(sfondo);
    // Every box starts in the panel colour until a timer tick gives it its own.
    colori_.fill(kSfondo);

    // The header and the panel at their design size, centred in the main window.
    auto* pagina = new QWidget(this);
    pagina->setFixedSize(Twip(kLarghezzaFoglio), Twip(kAltezzaFoglio));
    auto* disposizione = new QVBoxLayout(this);
    disposizione->setContentsMargins(8, 8, 8, 8);
    // The page keeps its fixed size; the stretch below keeps it at the top as the window grows.
    disposizione->addWidget(pagina, 0, Qt::AlignHCenter | Qt::AlignTop);
    disposizione->addStretch(1);

    QLabel* testata = etichetta(pagina, "Label19", 0, 0, 11835, kAltezzaTestata);
    testata->setFont(arial(14.25, true));
    testata->setAlignment(Qt::AlignCenter);
    testata->setFrameShape(QFrame::Box);
    testata->setAutoFillBackground(true);
    testata->setStyleSheet(QStringLiteral("color: rgb(255,255,0); background: rgb(0,0,64); border: 1px solid black;"));

    foglio_ = new Foglio(*this, pagina);
    // The panel sits just under the 420-twip header and fills the rest of the page.
    foglio_->setGeometry(0, Twip(kAltezzaTestata), Twip(11835), Twip(7935));

    for (const Titolo& t : kTitoli) {
        // The project title is narrower than the stage titles.
        QLabel* titolo = etichetta(foglio_, t.controllo, t.x, t.y, t.controllo == std::string_view("Label18") ? 1980 : 2400, 240);
        titolo->setFont(arial(8.25, true));
        titolo->setStyleSheet(QStringLiteral("color: %1;").arg(QColor(t.colore).name()));
    }
    // The project box text can be long, so it wraps.
    etichette_.value(QStringLiteral("Label18"))->setWordWrap(true);

    nuovo_ = new QPushButton(didascaliaIniziale("Command3", stato_.italiano()), foglio_);
    nuovo_->setObjectName(QStringLiteral("Command3"));
    // The height is 255 twips plus 4 pixels.
    nuovo_->setGeometry(Twip(2640), Twip(840), Twip(915), Twip(255) + 4);
    apri_ = new QPushButton(didascaliaIniziale("Command2", stato_.italiano()), foglio_);
    apri_->setObjectName(QStringLiteral("Command2"));
    apri_->setGeometry(Twip(3720), Twip(840), Twip(915), Twip(255) + 4);
    for (QPushButton* b : {nuovo_, apri_})
        b->setFont(arial(7.5, true));
    connect(nuovo_, &QPushButton::clicked, this, &DiagrammaFlusso::nuovoProgetto);
    connect(apri_, &QPushButton::clicked, this, &DiagrammaFlusso::apriProgetto);

    const QPixmap aiuto = iconaAiuto();
    for (const Riquadro& r : kRiquadri) {
        if (!r.etichetta)
            continue;
        // The caption is inset 30 twips on each side and 15 at the top and bottom of its box.
        QLabel* testo = etichetta(foglio_, r.etichetta, r.x + 30, r.y + 15, r.larghezza - 60, r.altezza - 30);
        testo->setAlignment(Qt::AlignCenter);
        testo->setWordWrap(true);
        testo->setFont(arial(8, false));

        // The click area covers its box and lies over the caption.
        auto* area = new ClickLabel(QString(), foglio_);
        area->setObjectName(QString::fromLatin1(r.area));
        // The area reaches 60 twips beyond the box on each side and 120 above and below it (2475 +
        // 120 = 2595, 675 + 240 = 915). Made after the caption, it lies above it and takes its
        // clicks.
        area->setGeometry(Twip(r.x - 60), Twip(r.y - 120), Twip(2595), Twip(915));
        area->setCursor(Qt::PointingHandCursor);
        const Casella casella = r.casella;
        // The box is captured by value; the loop's reference does not outlive the iteration.
        connect(area, &ClickLabel::clicked, this, [this, casella] { emit casellaCliccata(casella); });

        auto* icona = new ClickLabel(QString(), foglio_);
        icona->setObjectName(QString::fromLatin1(r.aiuto));
        icona->setPixmap(aiuto);
        icona->setToolTip(QStringLiteral("Help"));
        icona->setGeometry(Twip(r.xAiuto), Twip(r.yAiuto), Twip(480), Twip(480));
        icona->setCursor(Qt::PointingHandCursor);
        connect(icona, &ClickLabel::clicked, this, [this, casella] { mostraAiuto(casella); });
    }
    // The icons and the buttons of the project oval stay above the click areas.
    for (ClickLabel* icona : foglio_->findChildren<ClickLabel*>())
        if (!icona->toolTip().isEmpty())
            icona->raise();
    nuovo_->raise();
    apri_->raise();

    // The help pane covers the header and the panel, hidden until an icon asks for it.
    frameHelp_ = new QFrame(pagina);
    frameHelp_->setObjectName(QStringLiteral("FrameHelp"));
    frameHelp_->setGeometry(0, 0, Twip(kLarghezzaFoglio), Twip(kAltezzaFoglio));
    frameHelp_->setAutoFillBackground(true);
    QPalette bianco = frameHelp_->palette();
    bianco.setColor(QPalette::Window, Qt::white);
    frameHelp_->setPalette(bianco);
    QLabel* barra = etichetta(frameHelp_, "Label20", 0, 0, 11835, kAltezzaTestata);
    barra->setFont(arial(14.25, true));
    barra->setAlignment(Qt::AlignCenter);
    barra->setAutoFillBackground(true);
    // The pane's bar takes the header's look.
    barra->setStyleSheet(testata->styleSheet());
    QLabel* titoloAiuto = etichetta(frameHelp_, "TitoloHelp", 60, 480, 11655, 360);
    titoloAiuto->setFont(arial(14.25, true, true));
    titoloAiuto->setStyleSheet(QStringLiteral("color: rgb(0,0,192);"));
    etichetta(frameHelp_, "Label21", 60, 870, 4000, 300)->setFont(arial(12, true));
    rt1_ = new platform::ui::HelpViewer(cartellaAiuto_, frameHelp_);
    rt1_->setObjectName(QStringLiteral("RT1"));
    rt1_->setGeometry(Twip(60), Twip(1200), Twip(11655), Twip(6480));
    // Its caption is the Italian one in both languages.
    chiudi_ = new QPushButton(didascaliaIniziale("Command1", true), frameHelp_);
    chiudi_->setObjectName(QStringLiteral("Command1"));
    chiudi_->setGeometry(Twip(10140), Twip(7740), Twip(1515), Twip(435));
    connect(chiudi_, &QPushButton::clicked, this, &DiagrammaFlusso::chiudiAiuto);
    // Esc closes the pane as its button does; the pane takes the focus when it opens.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), frameHelp_);
    // The shortcut fires only while the focus is inside the pane, which is why mostraAiuto gives
    // the focus to the viewer.
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, this, &DiagrammaFlusso::chiudiAiuto);
    frameHelp_->hide();

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(300);
    connect(timer1_, &QTimer::timeout, this, &DiagrammaFlusso::Timer1_Timer);
    // Runs for the whole life of the widget.
    timer1_->start();
}

QLabel* DiagrammaFlusso::etichetta(QWidget* dove, const char* controllo, int x, int y, int larghezza, int altezza) {
    const QString nome = QString::fromLatin1(controllo);
    // The caption comes from the table in the run's language; controls missing from it start
    // empty.
    auto* label = new QLabel(didascaliaIniziale(controllo, stato_.italiano()), dove);
    label->setObjectName(nome);
    label->setGeometry(Twip(x), Twip(y), Twip(larghezza), Twip(altezza));
    // Registered by name for the later lookups and for didascalia.
    etichette_.insert(nome, label);
    return label;
}

void DiagrammaFlusso::Timer1_Timer() {
    // The program state takes its tick before the colours are read.
    BattitoDiagramma(stato_);
    for (const Riquadro& r : kRiquadri)
        if (const auto c = ColoreCasella(stato_, r.casella))
            colori_[static_cast<size_t>(r.casella)] = coloreDi(*c);
    // A single repaint of the panel after all the colours are set.
    foglio_->update();
}

QColor DiagrammaFlusso::colore(Casella casella) const { return colori_[static_cast<size_t>(casella)]; }

void DiagrammaFlusso::mostraAiuto(Casella casella) {
    // Boxes without a help document open nothing.
    const auto documento = AiutoDellaCasella(casella);
    if (!documento)
        return;
    etichette_.value(QStringLiteral("TitoloHelp"))->setText(QString::fromUtf8(documento->titolo));
    // The document file depends on the run's language, while the title above does not.
    documento_ = QString::fromStdString(FileAiuto(*documento, stato_.italiano()));
    // A document that cannot be read leaves the pane empty but open, under its title.
    if (!rt1_->showDocument(documento_))
        documento_.clear();
    frameHelp_->show();
    frameHelp_->raise();
    rt1_->setFocus();
}

void DiagrammaFlusso::chiudiAiuto() { frameHelp_->hide(); }

// isHidden reports the pane's own state, even while the diagram itself is not on screen.
bool DiagrammaFlusso::aiutoVisibile() const { return !frameHelp_->isHidden(); }

void DiagrammaFlusso::setCasellaProgetto(const QString& testo) { etichette_.value(QStringLiteral("Label18"))->setText(testo); }

QString DiagrammaFlusso::casellaProgetto() const { return etichette_.value(QStringLiteral("Label18"))->text(); }

// The buttons are not kept in `etichette_`, so they are matched by name first; any other unknown
// name gives an empty caption.
QString DiagrammaFlusso::didascalia(const QString& controllo) const {
    if (controllo == QLatin1String("Command3"))
        return nuovo_->text();
    if (controllo == QLatin1String("Command2"))
        return apri_->text();
    if (controllo == QLatin1String("Command1"))
        return chiudi_->text();
    const QLabel* label = etichette_.value(controllo);
    return label ? label->text() : QString();
}
