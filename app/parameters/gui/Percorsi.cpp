/*
 * A window for a project's exposure pathways, with a keyed tree of zones and sections on the left
 * and the group boxes for one section on the right. Clicking a node turns its key into a section
 * code and its tag into a zone code. VedoFrame then shows the site questions, one of three pathway
 * frames, or hands the ESP/TER/AMB sections to editors set through impostaEditori. Answers and
 * pathway boxes write "1" or "0" straight into the zone's DatiZona. A changed answer reruns
 * RegolaPercorsi, which resets the pathway boxes. Formula help, the schema drawings and the legend
 * strip are overlay panels placed by DisponiCoperture.
 */
#include "app/parameters/gui/Percorsi.h"

#include <algorithm>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include "app/common/ProgramState.h"
#include "app/parameters/AlberoPercorsi.h"
#include "app/parameters/DocumentiFormule.h"
#include "app/parameters/LegendeSchema.h"
#include "app/parameters/TestiPercorsi.h"
#include "app/store/ModelloProgetto.h"
#include "platform/ui/ClickLabel.h"
#include "platform/ui/HelpViewer.h"
#include "platform/ui/KeyedTree.h"
#include "platform/ui/Twips.h"

using platform::ui::KeyedTree;
using platform::ui::Twip;
using T = TestoPercorsi;

namespace {

QString Q(const std::string& testo) { return QString::fromStdString(testo); }

// Panels that cover their parent whole, and the legend strip along its foot.
const char* const kCopre = "copre";
// Marks the legend strip, which DisponiCoperture lays along the foot of the window.
const char* const kStriscia = "striscia";
// Minimum strip height in twips; a taller size hint wins.
constexpr int kAltezzaStriscia = 1155;

// Called on every resize and whenever the legend is shown. Children that are not widgets, or carry
// neither property, are left where they are.
void DisponiCoperture(QWidget* contenitore) {
    for (QObject* figlio : contenitore->children()) {
        auto* w = qobject_cast<QWidget*>(figlio);
        if (!w)
            continue;
        if (w->property(kCopre).toBool())
            w->setGeometry(contenitore->rect());
        else if (w->property(kStriscia).toBool()) {
            const int altezza = std::max(Twip(kAltezzaStriscia), w->sizeHint().height());
            // Full width and anchored to the bottom edge. In a window 600 pixels high with a
            // 90-pixel strip, the strip starts at y 510.
            w->setGeometry(0, contenitore->height() - altezza, contenitore->width(), altezza);
        }
    }
}

// Overlay panels start hidden and are not part of any layout; DisponiCoperture and mostraPannello
// size them to the whole window.
QFrame* Pannello(const char* nome, QWidget* genitore) {
    auto* f = new QFrame(genitore);
    f->setObjectName(QString::fromLatin1(nome));
    f->setProperty(kCopre, true);
    f->setFrameShape(QFrame::Panel);
    f->setAutoFillBackground(true);
    f->hide();
    return f;
}

QLabel* Titolo(const char* nome, const QString& testo, QWidget* genitore) {
    auto* l = new QLabel(testo, genitore);
    l->setObjectName(QString::fromLatin1(nome));
    l->setStyleSheet(QStringLiteral("font-weight: bold;"));
    return l;
}

// Any code other than ESP or TER goes to VedoParAmb. VedoFrame calls this only for ESP, TER and
// AMB.
void MostraEditore(EditoriParametri& editori, const std::string& sezione, int zona) {
    if (sezione == "ESP")
        editori.VedoParEsp(zona);
    else if (sezione == "TER")
        editori.VedoParTer(zona);
    else
        editori.VedoParAmb(zona);
}

// One question: its label and its "Si" / "No" options, in a group of their own.
void Domanda(QGridLayout* righe, int riga, QLabel* domanda, QRadioButton* (&opzioni)[2], const char* nomeSi,
             const char* nomeNo, bool italiano, QWidget* genitore) {
    // Element 0 is always "Si" and element 1 "No"; mostraRisposte, ControllaAbilitazioni and the
    // toggled connections rely on this order.
    opzioni[0] = new QRadioButton(Q(Testo(T::Si, italiano)), genitore);
    opzioni[0]->setObjectName(QString::fromLatin1(nomeSi));
    opzioni[1] = new QRadioButton(Q(Testo(T::No, italiano)), genitore);
    opzioni[1]->setObjectName(QString::fromLatin1(nomeNo));
    // A group of its own per question makes the two options exclusive without affecting the other
    // questions.
    auto* gruppo = new QButtonGroup(genitore);
    gruppo->addButton(opzioni[0]);
    gruppo->addButton(opzioni[1]);
    righe->addWidget(domanda, riga, 0);
    righe->addWidget(opzioni[0], riga, 1);
    righe->addWidget(opzioni[1], riga, 2);
}

}  // namespace

Percorsi::Percorsi(const ContestoFinestra& contesto, QWidget* parent)
    : Percorsi(contesto, PassiChiusuraPercorsi{}, parent) {
    passi_ = PassiDelProgetto(contesto_.stato, contesto_.modello, contesto_.componenti, contesto_.notifier);
}

Percorsi::Percorsi(const ContestoFinestra& contesto, PassiChiusuraPercorsi passi, QWidget* parent)
    : QWidget(parent), contesto_(contesto), passi_(std::move(passi)), italiano_(contesto.stato.italiano()) {
    // Opening steps run first, then the widgets are built, then the tree is filled.
    AperturaPercorsi(contesto_.stato, contesto_.notifier);
    costruisci();
    VedoDati();
}

Percorsi::~Percorsi() = default;

void Percorsi::impostaEditori(std::unique_ptr<EditoriParametri> editori) { editori_ = std::move(editori); }

void Percorsi::costruisci() {
    setObjectName(QStringLiteral("Percorsi"));
    setWindowTitle(Q(Testo(T::Titolo, italiano_)));

    albero_ = new KeyedTree(this);
    albero_->setObjectName(QStringLiteral("Tree1"));
    albero_->setHeaderHidden(true);
    albero_->setMinimumWidth(Twip(5775));
    // The slot reads the tree's current item rather than the clicked one.
    connect(albero_, &QTreeWidget::itemClicked, this, [this] { clickAlbero(); });

    auto* frame1 = new QGroupBox(Q(Testo(T::Frame1, italiano_)), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setMinimumWidth(Twip(5715));
    auto* destra = new QVBoxLayout(frame1);
    destra->addWidget(costruisciRisposte(frame1));
    // Built in enum order, so each frame lands at its own index in framePercorsi_.
    for (CornicePercorso c : {CornicePercorso::Suolo, CornicePercorso::Falda, CornicePercorso::Prodotto})
        destra->addWidget(costruisciPercorsi(c, frame1));
    destra->addStretch(1);
    // Nothing shows on the right until a tree node selects a section.
    for (QGroupBox* w : {frameCar_, frameDest_, framePercorsi_[0], framePercorsi_[1], framePercorsi_[2]})
        w->hide();

    auto* righe = new QHBoxLayout(this);
    righe->setContentsMargins(Twip(120), Twip(180), Twip(120), Twip(120));
    righe->addWidget(albero_, 1);
    righe->addWidget(frame1, 1);

    // Overlays are created after the main layout and lie outside it.
    costruisciSchema(this);
    costruisciLegenda(this);
    costruisciFormule();
}

QWidget* Percorsi::costruisciRisposte(QWidget* genitore) {
    auto* contenitore = new QWidget(genitore);
    auto* colonna = new QVBoxLayout(contenitore);
    colonna->setContentsMargins(0, 0, 0, 0);

    frameCar_ = new QGroupBox(Q(Testo(T::FrameCar, italiano_)), contenitore);
    frameCar_->setObjectName(QStringLiteral("FrameCar"));
    auto* domande = new QGridLayout(frameCar_);
    const auto etichetta = [this](T chiave, const char* nome) {
        auto* l = new QLabel(Q(Testo(chiave, italiano_)), frameCar_);
        l->setObjectName(QString::fromLatin1(nome));
        l->setWordWrap(true);
        return l;
    };
    Domanda(domande, 0, etichetta(T::Label2, "Label2"), sitoPav_, "SitoPavSi", "SitoPavNo", italiano_, frameCar_);
    Domanda(domande, 1, etichetta(T::Label3, "Label3"), spaziConf_, "SpaziConfSi", "SpaziConfNo", italiano_,
            frameCar_);
    Domanda(domande, 2, etichetta(T::FaldaSito, "FaldaSito"), falda_, "FaldaSI", "FaldaNo", italiano_, frameCar_);
    domande->setColumnStretch(0, 1);
    // What a new zone holds, as the window shows before any zone.
    sitoPav_[1]->setChecked(true);
    spaziConf_[0]->setChecked(true);
    falda_[0]->setChecked(true);
    // Pairs each question's options with the DatiZona field that stores its answer.
    const struct {
        QRadioButton* const* opzioni;
        std::string DatiZona::*risposta;
    } risposte[] = {{sitoPav_, &DatiZona::SitoPav}, {spaziConf_, &DatiZona::SpaziConf}, {falda_, &DatiZona::Falda}};
    for (const auto& r : risposte)
        for (int i = 0; i < 2; ++i)
            connect(r.opzioni[i], &QRadioButton::toggled, this, [this, campo = r.risposta, si = i == 0](bool scelta) {
                if (scelta)
                    sceltaRisposta(campo, si);
            });

    frameDest_ = new QGroupBox(Q(Testo(T::FrameDest, italiano_)), contenitore);
    frameDest_->setObjectName(QStringLiteral("FrameDest"));
    auto* usi = new QVBoxLayout(frameDest_);
    const struct {
        T testo;
        const char* nome;
    } etichetteUso[] = {{T::VisSelRes, "VisSelRes"}, {T::VisSelCom, "VisSelCom"}, {T::VisSelInd, "VisSelInd"},
                        {T::VisSelVer, "VisSelVer"}};
    // Four destination labels in this fixed order; the codes in mostraRisposte follow the same
    // order.
    for (int i = 0; i < 4; ++i) {
        destinazione_[i] = new QLabel(Q(Testo(etichetteUso[i].testo, italiano_)), frameDest_);
        destinazione_[i]->setObjectName(QString::fromLatin1(etichetteUso[i].nome));
        destinazione_[i]->setStyleSheet(QStringLiteral("font-weight: bold;"));
        usi->addWidget(destinazione_[i]);
    }
    colonna->addWidget(frameCar_);
    colonna->addWidget(frameDest_);
    return contenitore;
}

QGroupBox* Percorsi::costruisciPercorsi(CornicePercorso cornice, QWidget* genitore) {
    static const struct {
        const char* nome;
        T testo;
    } kCornici[] = {{"FramePerSuolo", T::FramePerSuolo}, {"FramePerFalda", T::FramePerFalda},
                    {"FramePerProdotto", T::FramePerProdotto}};
    // The enum value indexes both kCornici and framePercorsi_, so the enum order must match this
    // table.
    const auto indice = static_cast<std::size_t>(cornice);
    auto* frame = new QGroupBox(Q(Testo(kCornici[indice].testo, italiano_)), genitore);
    frame->setObjectName(QString::fromLatin1(kCornici[indice].nome));
    auto* righe = new QGridLayout(frame);
    righe->setColumnStretch(0, 1);
    int riga = 0;
    // Boxes and buttons are indexed by the pathway's place in PercorsiEsposizione(), not by its
    // row in this frame. Each frame therefore fills only its own entries.
    for (int i = 0; i < kPercorsiEsposizione; ++i) {
        const PercorsoEsposizione& p = PercorsiEsposizione()[i];
        if (p.cornice != cornice)
            continue;
        caselle_[i] = new QCheckBox(Q(Testo(p.didascalia, italiano_)), frame);
        caselle_[i]->setObjectName(QString::fromLatin1(p.casella));
        // Every pathway starts checked until a zone's flags are shown.
        caselle_[i]->setChecked(true);
        // `clicked` comes from the user alone: what the window sets itself writes nothing.
        connect(caselle_[i], &QCheckBox::clicked, this, [this, i](bool spuntata) { sceltaPercorso(i, spuntata); });
        righe->addWidget(caselle_[i], riga, 0);
        // Pathways without a button name get no formula button, and their tasti_ entry stays null.
        if (p.pulsante) {
            tasti_[i] = new QPushButton(Q(Testo(T::Formule, italiano_)), frame);
            tasti_[i]->setObjectName(QString::fromLatin1(p.pulsante));
            tasti_[i]->setFixedWidth(Twip(1215));
            // The button's object name is copied into the slot and later chooses the formula
            // document.
            connect(tasti_[i], &QPushButton::clicked, this, [this, nome = std::string(p.pulsante)] {
                apriFormule(nome);
            });
            righe->addWidget(tasti_[i], riga, 1);
        }
        ++riga;
    }
    framePercorsi_[indice] = frame;
    return frame;
}

void Percorsi::costruisciFormule() {
    frameFormule_ = Pannello("FrameFormule", this);
    rt1_ = new platform::ui::HelpViewer(QCoreApplication::applicationDirPath(), frameFormule_);
    rt1_->setObjectName(QStringLiteral("RT1"));
    auto* chiudi = new QPushButton(Q(Testo(T::Chiudi, italiano_)), frameFormule_);
    chiudi->setObjectName(QStringLiteral("Command16"));
    chiudi->setFixedWidth(Twip(1215));
    // Closing only hides the panel; the document stays loaded until the next apriFormule.
    connect(chiudi, &QPushButton::clicked, frameFormule_, &QWidget::hide);
    auto* colonna = new QVBoxLayout(frameFormule_);
    colonna->addWidget(rt1_, 1);
    colonna->addWidget(chiudi, 0, Qt::AlignRight);
}

void Percorsi::costruisciSchema(QWidget* genitore) {
    frameSchema_ = Pannello("Framesche", genitore);
    auto* colonna = new QVBoxLayout(frameSchema_);
    // The language suffix picks the resource: drawing 2 in English is ":/site/schema2_en.png".
    const QString lingua = italiano_ ? QStringLiteral("it") : QStringLiteral("en");
    for (int i = 0; i < kDisegniSchema; ++i) {
        immagini_[i] = new QLabel(frameSchema_);
        immagini_[i]->setObjectName(QStringLiteral("Image%1").arg(i + 1));
        immagini_[i]->setPixmap(QPixmap(QStringLiteral(":/site/schema%1_%2.png").arg(i + 1).arg(lingua)));
        immagini_[i]->setScaledContents(true);   // each drawing is stretched to its box
        // The minimum size is half of 11250 by 5760 twips in each direction.
        immagini_[i]->setMinimumSize(Twip(11250) / 2, Twip(5760) / 2);
        immagini_[i]->hide();
        colonna->addWidget(immagini_[i], 1);
    }
    auto* piede = new QHBoxLayout;
    auto* precedente = new QPushButton(Q(Testo(T::Command24, italiano_)), frameSchema_);
    precedente->setObjectName(QStringLiteral("Command24"));
    precedente->setMinimumWidth(Twip(2175));
    auto* successiva = new QPushButton(Q(Testo(T::Command25, italiano_)), frameSchema_);
    successiva->setObjectName(QStringLiteral("Command25"));
    successiva->setMinimumWidth(Twip(2175));
    piede->addWidget(precedente, 0, Qt::AlignBottom);
    piede->addWidget(successiva, 0, Qt::AlignBottom);
    piede->addStretch(1);
    for (int i = 0; i < kDisegniSchema; ++i) {
        // Legend i+1 belongs to drawing i+1, and mostraDisegno shows it only with that drawing.
        legende_[i] = new QPlainTextEdit(Q(LegendaSchema(i + 1, italiano_)), frameSchema_);
        legende_[i]->setObjectName(QStringLiteral("Leg%1").arg(i + 1));
        legende_[i]->setReadOnly(true);
        legende_[i]->setFixedSize(Twip(5115), Twip(1095));
        legende_[i]->hide();
        piede->addWidget(legende_[i]);
    }
    auto* chiudi = new QPushButton(Q(Testo(T::Chiudi, italiano_)), frameSchema_);
    chiudi->setObjectName(QStringLiteral("Command23"));
    chiudi->setMinimumWidth(Twip(915));
    piede->addWidget(chiudi, 0, Qt::AlignBottom);
    colonna->addLayout(piede);
    connect(precedente, &QPushButton::clicked, this, [this] { disegnoPrecedente(); });
    connect(successiva, &QPushButton::clicked, this, [this] { disegnoSuccessivo(); });
    connect(chiudi, &QPushButton::clicked, frameSchema_, &QWidget::hide);
}

void Percorsi::costruisciLegenda(QWidget* genitore) {
    frameLegenda_ = new QFrame(genitore);
    frameLegenda_->setObjectName(QStringLiteral("FrameLegenda"));
    // Marked as a strip rather than a cover, so it takes only the foot of the window.
    frameLegenda_->setProperty(kStriscia, true);
    frameLegenda_->setFrameShape(QFrame::Panel);
    frameLegenda_->setAutoFillBackground(true);
    frameLegenda_->hide();
    auto* righe = new QGridLayout(frameLegenda_);
    righe->setVerticalSpacing(0);
    for (const VoceLegenda& v : VociLegenda()) {
        // Entries go into columns 0–2 on the left or 3–5 on the right: symbol, colon, then
        // description. Columns 2 and 5 stretch, and the close button sits in column 6.
        const int colonna = v.destra ? 3 : 0;
        righe->addWidget(Titolo("", QString::fromLatin1(v.simbolo), frameLegenda_), v.riga, colonna);
        righe->addWidget(new QLabel(QStringLiteral(":"), frameLegenda_), v.riga, colonna + 1);
        auto* descrizione = new QLabel(QString::fromUtf8(italiano_ ? v.italiano : v.inglese), frameLegenda_);
        descrizione->setObjectName(QString::fromLatin1(v.etichetta));
        righe->addWidget(descrizione, v.riga, colonna + 2);
    }
    righe->setColumnStretch(2, 1);
    righe->setColumnStretch(5, 1);
    auto* chiudi = new QPushButton(Q(Testo(T::Chiudi, italiano_)), frameLegenda_);
    chiudi->setObjectName(QStringLiteral("Command36"));
    chiudi->setFixedWidth(Twip(795));
    connect(chiudi, &QPushButton::clicked, frameLegenda_, &QWidget::hide);
    righe->addWidget(chiudi, 0, 6);
}

void Percorsi::VedoDati() {
    QStyle* stile = style();
    // Indexed by each node's icona value, which must be 0 to 5. Values 0 and 3 give no icon.
    const QIcon icone[] = {QIcon(), stile->standardIcon(QStyle::SP_DriveHDIcon),
                           stile->standardIcon(QStyle::SP_DirIcon), QIcon(),
                           stile->standardIcon(QStyle::SP_FileIcon), stile->standardIcon(QStyle::SP_DirOpenIcon)};
    for (const NodoPercorsi& n : AlberoPercorsi(contesto_.modello, italiano_))
        albero_->addNode(Q(n.genitore), Q(n.chiave), Q(n.testo), Q(n.tag), icone[n.icona]);
}

void Percorsi::clickAlbero() {
    const QTreeWidgetItem* nodo = albero_->currentItem();
    if (!nodo)
        return;
    // Nodes whose key maps to no section, such as a project or zone heading, are ignored.
    const std::optional<std::string> sezione = SezioneDelNodo(KeyedTree::key(nodo).toStdString());
    if (!sezione)
        return;
    codiceZonaCorrente_ = KeyedTree::tag(nodo).toStdString();
    // The zone number comes from the node's tag; VedoFrame drops it if it is out of range.
    numeroZonaCorrente_ = TrovaIndiceZona(contesto_.modello, codiceZonaCorrente_);
    VedoFrame(*sezione, numeroZonaCorrente_);
}

DatiZona* Percorsi::zonaCorrente() {
    // Zones are numbered 1..NumeroZone in ElencoZone, so 0 or any larger number means there is no
    // current zone.
    if (numeroZonaCorrente_ < 1 || numeroZonaCorrente_ > contesto_.modello.NumeroZone)
        return nullptr;
    return &contesto_.modello.ElencoZone[numeroZonaCorrente_];
}

void Percorsi::mostraCornici(std::initializer_list<QWidget*> visibili) {
    // Shows exactly the listed frames and hides the rest; an empty list hides all five.
    for (QGroupBox* w : {frameCar_, frameDest_, framePercorsi_[0], framePercorsi_[1], framePercorsi_[2]})
        w->setVisible(std::find(visibili.begin(), visibili.end(), w) != visibili.end());
}

void Percorsi::VedoFrame(const std::string& sezione, int zona) {
    // An out-of-range zone leaves both the display and the current zone unchanged.
    if (zona < 1 || zona > contesto_.modello.NumeroZone)
        return;
    numeroZonaCorrente_ = zona;
    codiceZonaCorrente_ = contesto_.modello.ElencoZone[zona].CodiceCatastale;
    const DatiZona& z = contesto_.modello.ElencoZone[zona];
    if (sezione == "CAR") {
        mostraCornici({frameCar_, frameDest_});
        mostraRisposte(z);
    } else if (sezione == "SUO" || sezione == "FAL" || sezione == "PRO") {
        const CornicePercorso cornice = sezione == "SUO"   ? CornicePercorso::Suolo
                                        : sezione == "FAL" ? CornicePercorso::Falda
                                                           : CornicePercorso::Prodotto;
        mostraCornici({framePercorsi_[static_cast<std::size_t>(cornice)]});
        mostraCaselle(cornice, z);
        // Only the aquifer and product frames have pathways that depend on the aquifer answer.
        if (cornice != CornicePercorso::Suolo)
            ControllaAbilitazioniIniziale();
    } else if (sezione == "ESP" || sezione == "TER" || sezione == "AMB") {
        // The editors lay their own panels over the window; without them the section shows nothing.
        mostraCornici({});
        if (editori_)
            MostraEditore(*editori_, sezione, zona);
    } else {
        mostraCornici({});
    }
    // Runs for every section, so the formula buttons always match the zone just shown.
    ControllaTastiParametri();
}

// The answers as the zone holds them; selecting them from here runs no answer action.
void Percorsi::mostraRisposte(const DatiZona& zona) {
    const struct {
        QRadioButton* const* opzioni;
        const std::string& risposta;
    } risposte[] = {{sitoPav_, zona.SitoPav}, {spaziConf_, zona.SpaziConf}, {falda_, zona.Falda}};
    for (const auto& r : risposte) {
        // Only the option being switched on is blocked; the other's toggled(false) still fires,
        // and the slot ignores it.
        QRadioButton* scelta = r.opzioni[Si(r.risposta) ? 0 : 1];
        const QSignalBlocker blocco(scelta);
        scelta->setChecked(true);
    }
    const char* const codici[] = {"R", "C", "I", "V"};   // in the order of the labels
    // The zone's destination label turns red and the others grey; a code matching none leaves all
    // four grey.
    for (int i = 0; i < 4; ++i)
        destinazione_[i]->setStyleSheet(zona.Destinazione == codici[i]
                                            ? QStringLiteral("font-weight: bold; color: rgb(255, 0, 0);")
                                            : QStringLiteral("font-weight: bold; color: rgb(192, 192, 192);"));
}

void Percorsi::mostraCaselle(CornicePercorso cornice, const DatiZona& zona) {
    for (int i = 0; i < kPercorsiEsposizione; ++i) {
        const PercorsoEsposizione& p = PercorsiEsposizione()[i];
        if (p.cornice != cornice)
            continue;
        const QSignalBlocker blocco(caselle_[i]);
        // Each box follows the zone's own flag, reached through the pathway's member pointer.
        caselle_[i]->setChecked(Si(zona.*p.flag));
    }
}

void Percorsi::mostraPannello(QWidget* pannello) {
    // Covers the parent first. For the legend, DisponiCoperture then moves it to the foot strip.
    pannello->setGeometry(pannello->parentWidget()->rect());
    if (pannello == frameLegenda_)
        DisponiCoperture(pannello->parentWidget());
    pannello->show();
    // Raised so that the panel just opened lies over any other overlay.
    pannello->raise();
}

void Percorsi::sceltaRisposta(std::string DatiZona::*risposta, bool si) {
    DatiZona* zona = zonaCorrente();
    if (!zona)
        return;
    // Stores "1" or "0" in the current zone; with no current zone the click writes nothing.
    zona->*risposta = si ? "1" : "0";
    ControllaAbilitazioni();
}

void Percorsi::sceltaPercorso(int percorso, bool spuntata) {
    DatiZona* zona = zonaCorrente();
    if (!zona)
        return;
    zona->*PercorsiEsposizione()[percorso].flag = spuntata ? "1" : "0";
    ControllaTastiParametri();
}

void Percorsi::ControllaAbilitazioni() {
    // The rule takes its input from the three "Si" options on screen, not from the zone's stored
    // answers.
    const EsitoRegola esito = RegolaPercorsi(
        {sitoPav_[0]->isChecked(), spaziConf_[0]->isChecked(), falda_[0]->isChecked()});
    // Every pathway box is overwritten, both checked and enabled state. Signals are blocked, so
    // sceltaPercorso records nothing here, and ApplicaRegola then writes the outcome into the
    // zone.
    for (int i = 0; i < kPercorsiEsposizione; ++i) {
        const QSignalBlocker blocco(caselle_[i]);
        caselle_[i]->setChecked(esito.spuntata[i]);
        caselle_[i]->setEnabled(esito.abilitata[i]);
    }
    if (DatiZona* zona = zonaCorrente())
        ApplicaRegola(*zona, esito);
    ControllaTastiParametri();
}

// A zone without an aquifer shows its aquifer pathways disabled, as they stand.
void Percorsi::ControllaAbilitazioniIniziale() {
    const DatiZona* zona = zonaCorrente();
    // With no current zone the aquifer is taken as present, so those boxes stay enabled.
    const bool conFalda = !zona || Si(zona->Falda);
    for (int i = 0; i < kPercorsiEsposizione; ++i)
        if (PercorsiEsposizione()[i].dipendeDallaFalda)
            caselle_[i]->setEnabled(conFalda);
}

void Percorsi::ControllaTastiParametri() {
    const DatiZona* zona = zonaCorrente();
    if (!zona)
        return;
    // TastiFormule decides, from the zone's flags, which pathways' formula buttons are usable.
    const std::array<bool, kPercorsiEsposizione> attivi = TastiFormule(*zona);
    for (int i = 0; i < kPercorsiEsposizione; ++i)
        if (tasti_[i])
            tasti_[i]->setEnabled(attivi[i]);
}

void Percorsi::apriFormule(const std::string& controllo) {
    // The document is chosen by button name and language and kept in documento_.
    documento_ = Q(FileFormule(controllo, italiano_));
    // A missing document leaves the pane empty; the window stays usable.
    rt1_->showDocument(documento_);
    mostraPannello(frameFormule_);
}

// Returns 0 while the schema panel is hidden, otherwise the drawing number from 1 up.
int Percorsi::disegnoMostrato() const { return frameSchema_->isHidden() ? 0 : disegno_; }

void Percorsi::mostraDisegno(int disegno) {
    disegno_ = disegno;
    for (int i = 0; i < kDisegniSchema; ++i) {
        immagini_[i]->setVisible(i + 1 == disegno);
        legende_[i]->setVisible(i + 1 == disegno);
    }
}

void Percorsi::mostraLegenda() { mostraPannello(frameLegenda_); }

void Percorsi::apriSchema() {
    // Every opening starts at drawing 1.
    mostraDisegno(1);
    mostraPannello(frameSchema_);
    // Keeps the legend above the schema when both are open.
    if (frameLegenda_->isVisible())
        frameLegenda_->raise();
}

// Wraps forward: from the last drawing N, N % N + 1 gives 1.
void Percorsi::disegnoSuccessivo() { mostraDisegno(disegno_ % kDisegniSchema + 1); }

// Wraps backward: from drawing 1, (1 + N - 2) % N + 1 gives N; from drawing 2 it gives 1.
void Percorsi::disegnoPrecedente() { mostraDisegno((disegno_ + kDisegniSchema - 2) % kDisegniSchema + 1); }

// Looks up a child by object name, trying a label, then a button's text, then a group box title.
// Returns an empty string when none matches.
QString Percorsi::didascalia(const char* controllo) const {
    const QString nome = QString::fromLatin1(controllo);
    if (const auto* l = findChild<QLabel*>(nome))
        return l->text();
    if (const auto* b = findChild<QAbstractButton*>(nome))
        return b->text();
    if (const auto* g = findChild<QGroupBox*>(nome))
        return g->title();
    return {};
}

void Percorsi::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Overlays are placed again after each resize, so they keep covering the window.
    DisponiCoperture(this);
}

void Percorsi::closeEvent(QCloseEvent* event) {
    // A panel whose values are refused keeps the window open, for them to be put right.
    if (!chiusa_ && !salvaEditAperto()) {
        event->ignore();
        return;
    }
    // `chiusa_` makes the closing steps run once; any later close is simply accepted.
    if (!chiusa_) {
        chiusa_ = true;
        PassiChiusuraPercorsi passi = passi_;
        if (editori_ && !passi.SalvaParCont)
            passi.SalvaParCont = [this] { editori_->SalvaParCont(); };
        ChiusuraPercorsi(contesto_.stato, passi, contesto_.notifier);
    }
    event->accept();
}
