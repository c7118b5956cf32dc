/*
 * Lets the user enter a site's general data, its zones and the points of each zone, writing each
 * entry through the store functions into the shared project model and redrawing the grids from
 * that model. The constructor builds a stack of three pages: the entry page, a summary grid and a
 * picture view. The entry page holds two smaller stacks, each switching between a grid (zones,
 * points) and its edit frame. Each edit runs by a one-letter mode: "A" opens the frame empty,
 * while "M" and "E" turn the whole program's pointer into a crosshair and wait for a grid click,
 * which either fills the frame or deletes after a question. A confirm calls the store, shows a
 * refusal by its code and focuses the box at fault; salvaEditAperto and closeEvent confirm any
 * frame still open and changed before the window goes.
 */
#include "app/entry/gui/DatiIniziali.h"

#include <QApplication>
#include <algorithm>
#include <functional>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "app/common/Esito.h"
#include "app/common/Notifier.h"
#include "app/common/ProgramState.h"
#include "app/common/VociMenu.h"
#include "app/common/gui/FinestraPrincipale.h"
#include "app/entry/gui/TestiDatiIniziali.h"
#include "app/exchange/gui/ComandiFileTesto.h"
#include "app/exchange/gui/CorniceFoglio.h"
#include "app/reports/gui/StampeFinestre.h"
#include "app/store/AreaERisposte.h"
#include "app/store/OperazioniPunto.h"
#include "app/store/OperazioniZona.h"
#include "platform/numbers/Parse.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/NumericKeyFilter.h"
#include "platform/ui/WaitCursor.h"

using platform::ui::Dialogs;
using platform::ui::FlexGrid;
using platform::ui::NumericKeyFilter;

namespace {

// kRosso marks the selected zone row and the title rows of the summary; kNero puts every other
// zone row back to plain.
const QColor kRosso(255, 0, 0);
const QColor kNero(0, 0, 0);

// Q and S carry text between the Qt widgets and the store functions, which take std::string; both
// conversions go through UTF-8.
QString Q(const std::string& testo) { return QString::fromStdString(testo); }
std::string S(const QString& testo) { return testo.toStdString(); }

// The pick modes use the crosshair as the pointer of the whole program.
bool Croce() {
    // Only the top override cursor counts. A wait cursor or any other shape on top reads as "no
    // crosshair", and clickZona then ignores the click instead of selecting a row.
    const QCursor* cursore = QApplication::overrideCursor();
    return cursore && cursore->shape() == Qt::CrossCursor;
}
// The crosshair is pushed at most once and popped at most once, so repeated calls never stack it
// and a single restore clears it. If another override cursor sits above it, a call with false does
// nothing, because Croce then reads false.
void PuntatoreCroce(bool croce) {
    if (croce && !Croce())
        QApplication::setOverrideCursor(Qt::CrossCursor);
    else if (!croce && Croce())
        QApplication::restoreOverrideCursor();
}

// The object name matters: didascalie looks widgets up by it to set their texts, and the
// constructor hides the simple case's labels by it.
QLabel* Etichetta(QWidget* genitore, const char* nome) {
    auto* l = new QLabel(genitore);
    l->setObjectName(QString::fromLatin1(nome));
    return l;
}
// The cap applies to typing: 20 characters for codes and numbers, 100 for descriptions, 41 for the
// point code, 150 for picture paths, as the callers pass.
QLineEdit* Casella(QWidget* genitore, const char* nome, int lunghezza) {
    auto* e = new QLineEdit(genitore);
    e->setObjectName(QString::fromLatin1(nome));
    e->setMaxLength(lunghezza);
    return e;
}
QPushButton* Bottone(QWidget* genitore, const char* nome) {
    auto* b = new QPushButton(genitore);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

// Appends a row cell by cell, so a tab inside a text stays in its cell.
template <typename Celle>
void AggiungiRiga(FlexGrid* griglia, const Celle& celle) {
    // Row 0 is the fixed head row, so the old row count is the index of the new row. Cells go into
    // columns 0, 1, 2… in the order the container yields them.
    const int riga = griglia->rows();
    griglia->setRows(riga + 1);
    int c = 0;
    for (const auto& cella : celle)
        griglia->setTextMatrix(riga, c++, Q(cella));
}

// Used only on the zone and point grids. The summary grid keeps the default font.
void FontGriglia(FlexGrid* griglia) {
    QFont carattere(QStringLiteral("Small Fonts"));
    carattere.setPointSize(7);
    griglia->tableView()->setFont(carattere);
}

// The window's three sheets name the site as its boxes show it, stored or not.
void EsportaFoglioArea(DatiIniziali& finestra, const ContestoFinestra& contesto, EsportazioneFoglio esportazione,
                       const platform::ui::GridView& griglia, const QString& didascalia = {}) {
    // The site fields come from the three boxes and not from the model, so text typed but not yet
    // saved on focus-out still heads the sheet.
    IntestazioneFoglio intestazione = IntestazioneFinestra(contesto, didascalia);
    intestazione.codiceSito = S(finestra.CodiceAreaGenerale()->text());
    intestazione.descrizioneSito = S(finestra.DescrizioneAreaGenerale()->text());
    intestazione.proprietarioSito = S(finestra.ProprietarioAreaGenerale()->text());
    EsportaFoglio(esportazione, griglia, intestazione, ContestoFoglioDi(contesto, &finestra));
}

}  // namespace

// sep_ is copied once from the state. The numeric filters, parsing and point rows of this window
// keep that separator for its whole life.
DatiIniziali::DatiIniziali(const ContestoFinestra& contesto, QWidget* parent)
    : QWidget(parent), contesto_(contesto), sep_(contesto.stato.SeparatoreDecimale) {
    setObjectName(QStringLiteral("DatiIniziali"));
    // Closing deletes the window, so the destructor runs and the crosshair is dropped after
    // closeEvent.
    setAttribute(Qt::WA_DeleteOnClose);
    costruisci();
    // Loading, in the order the window has always followed.
    const bool semplice = contesto_.stato.casoSemplice();
    // The simple case swaps the general insert button for three typed ones (surface, deep,
    // groundwater); any other case shows only the general one.
    cmdAggiungiPunto_->setVisible(!semplice);
    for (QPushButton* b : {cmdAggiungiSup_, cmdAggiungiPro_, cmdAggiungiFal_})
        b->setVisible(semplice);
    // The diagram stays hidden while this window is open; closeEvent shows it again.
    contesto_.principale.mostraDiagramma(false);
    didascalie();
    // Without X, Y and the sampling box, their captions and unit labels go too. Label10/15,
    // Label9/16 and Label14/18 are the labels of rows 2, 3 and 6 in costruisciEditPunto.
    if (semplice)
        for (const char* nome : {"Label10", "Label9", "Label15", "Label16", "Label14", "Label18"})
            if (auto* l = frameEditPunto_->findChild<QLabel*>(QString::fromLatin1(nome)))
                l->hide();
    if (semplice) {
        for (QLineEdit* e : {editX_, editY_, editPCamp_})
            e->hide();
        // The frame's spare height goes below the boxes shown: the empty rows of the hidden
        // ones would otherwise take it, as gaps between them.
        if (auto* righe = qobject_cast<QGridLayout*>(frameEditPunto_->layout()))
            righe->setRowStretch(6, 1);
    }
    FontGriglia(grigliaZone_);
    FontGriglia(grigliaPunti_);
    // VedoDati fills the site boxes and the zone grid and leaves the point grid with its head
    // only. In the simple case, which aggiungiZona holds to one zone, that zone's points are shown
    // at once.
    VedoDati();
    if (semplice && grigliaZone_->rows() > 1)
        VedoPunti(grigliaZone_->textMatrix(1, 0));
}

// A pick mode left on would otherwise leave the crosshair over the whole program after the window
// is gone.
DatiIniziali::~DatiIniziali() { PuntatoreCroce(false); }

// Read-only views of the three grids, handed to the print and sheet functions.
const platform::ui::GridView& DatiIniziali::GrigliaZone() const { return grigliaZone_->view(); }
const platform::ui::GridView& DatiIniziali::GrigliaPunti() const { return grigliaPunti_->view(); }
const platform::ui::GridView& DatiIniziali::GrigliaRiass() const { return grigliaRiass_->view(); }

// The key picks the entry of kTestiDatiIniziali in Italian or not, as the program state says at
// the time of the call.
QString DatiIniziali::t(TestoDI chiave) const {
    return QString::fromUtf8(TestoIn(kTestiDatiIniziali, chiave, contesto_.stato.italiano()));
}

// The same lookup, then Componi fills the text with the two values in order; altro may be empty
// when only one is needed.
QString DatiIniziali::t(TestoDI chiave, const QString& valore, const QString& altro) const {
    const std::string v = S(valore);
    const std::string a = S(altro);
    return Q(Componi(TestoIn(kTestiDatiIniziali, chiave, contesto_.stato.italiano()), {v, a}));
}

// ---- Layout ----

void DatiIniziali::costruisci() {
    // The top stack holds the entry page, the summary and the picture, in that order. Only one is
    // shown at a time, so the summary and the picture cover the entry frames while open.
    sopra_ = new QStackedWidget(this);
    auto* tutto = new QVBoxLayout(this);
    tutto->addWidget(sopra_);

    principale_ = new QWidget(sopra_);
    auto* colonna = new QVBoxLayout(principale_);
    colonna->addWidget(costruisciArea());
    // Each stack has its grid frame as page 0 and its edit frame as page 1. The stretch factors 2
    // and 3 share the height between zones and points.
    pilaZone_ = new QStackedWidget(principale_);
    pilaZone_->addWidget(costruisciZone());
    pilaZone_->addWidget(costruisciEditZona());
    colonna->addWidget(pilaZone_, 2);
    pilaPunti_ = new QStackedWidget(principale_);
    pilaPunti_->addWidget(costruisciPunti());
    pilaPunti_->addWidget(costruisciEditPunto());
    colonna->addWidget(pilaPunti_, 3);
    colonna->addStretch(0);

    sopra_->addWidget(principale_);
    sopra_->addWidget(costruisciRiassunto());
    sopra_->addWidget(costruisciImmagine());
    sopra_->setCurrentWidget(principale_);
}

QWidget* DatiIniziali::costruisciArea() {
    // The three site boxes are watched by eventFilter: losing the focus saves the site through
    // salvaArea.
    frame1_ = new QGroupBox(this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    auto* griglia = new QGridLayout(frame1_);
    label2_ = Etichetta(frame1_, "Label2");
    label1_ = Etichetta(frame1_, "Label1");
    label3_ = Etichetta(frame1_, "Label3");
    codiceArea_ = Casella(frame1_, "CodiceAreaGenerale", 20);
    descrizioneArea_ = Casella(frame1_, "DescrizioneAreaGenerale", 100);
    proprietarioArea_ = Casella(frame1_, "ProprietarioAreaGenerale", 100);
    command14_ = Bottone(frame1_, "Command14");
    griglia->addWidget(label2_, 0, 0);
    griglia->addWidget(codiceArea_, 0, 1);
    griglia->addWidget(command14_, 0, 3, Qt::AlignRight);
    griglia->addWidget(label1_, 1, 0);
    griglia->addWidget(descrizioneArea_, 1, 1, 1, 3);
    griglia->addWidget(label3_, 2, 0);
    griglia->addWidget(proprietarioArea_, 2, 1, 1, 3);
    griglia->setColumnStretch(2, 1);
    for (QLineEdit* e : {codiceArea_, descrizioneArea_, proprietarioArea_})
        e->installEventFilter(this);
    // The summary is built fresh on every press, from the zone grid and the model.
    connect(command14_, &QPushButton::clicked, this, &DatiIniziali::VedoRiassuntivo);
    return frame1_;
}

QWidget* DatiIniziali::costruisciZone() {
    frame2_ = new QGroupBox(this);
    frame2_->setObjectName(QStringLiteral("Frame2"));
    auto* colonna = new QVBoxLayout(frame2_);
    auto* testa = new QHBoxLayout;
    testa->addStretch(1);
    command12_ = Bottone(frame2_, "Command12");
    command10_ = Bottone(frame2_, "Command10");
    // The print takes the site description from its box and the frame title as the heading.
    connect(command12_, &QPushButton::clicked, this,
            [this] { StampaZone(contesto_, this, descrizioneArea_->text(), frame2_->title(), GrigliaZone()); });
    connect(command10_, &QPushButton::clicked, this,
            [this] { EsportaFoglioArea(*this, contesto_, EsportazioneFoglio::Zone, GrigliaZone()); });
    testa->addWidget(command12_);
    testa->addWidget(command10_);
    colonna->addLayout(testa);
    grigliaZone_ = new FlexGrid(frame2_);
    grigliaZone_->setObjectName(QStringLiteral("GrigliaZone"));
    colonna->addWidget(grigliaZone_, 1);
    auto* piede = new QHBoxLayout;
    // The prompt line, shown only while a zone pick mode waits for a click.
    avvisoZona_ = Etichetta(frame2_, "AvvisoZona");
    avvisoZona_->hide();
    cmdAggiungiZona_ = Bottone(frame2_, "CmdAggiungiZona");
    cmdModificaZona_ = Bottone(frame2_, "CmdModificaZona");
    cmdEliminaZona_ = Bottone(frame2_, "CmdEliminaZona");
    piede->addWidget(avvisoZona_, 1);
    piede->addWidget(cmdAggiungiZona_);
    piede->addWidget(cmdModificaZona_);
    piede->addWidget(cmdEliminaZona_);
    colonna->addLayout(piede);
    connect(cmdAggiungiZona_, &QPushButton::clicked, this, &DatiIniziali::aggiungiZona);
    // Each button toggles its pick mode. Pressed again, it cancels; the other button switches mode
    // directly.
    connect(cmdModificaZona_, &QPushButton::clicked, this, [this] { pickZona(false); });
    connect(cmdEliminaZona_, &QPushButton::clicked, this, [this] { pickZona(true); });
    // The table view gives model rows, where row 0 is the head; clickZona ignores it.
    connect(grigliaZone_->tableView(), &QTableView::clicked, this,
            [this](const QModelIndex& indice) { clickZona(indice.row()); });
    return frame2_;
}

QWidget* DatiIniziali::costruisciEditZona() {
    frameEditZona_ = new QGroupBox(this);
    frameEditZona_->setObjectName(QStringLiteral("FrameEditZona"));
    // The selector names the frame, so the dark red bold title does not spread to the boxes and
    // buttons inside.
    frameEditZona_->setStyleSheet(QStringLiteral("QGroupBox#FrameEditZona { color: rgb(128, 0, 0); font-weight: bold; }"));
    auto* g = new QGridLayout(frameEditZona_);
    editCodiceZona_ = Casella(frameEditZona_, "EditCodiceCatastaleZona", 20);
    editCodiceInternoZona_ = Casella(frameEditZona_, "EditCodiceInternoZona", 20);
    editDescrizioneZona_ = Casella(frameEditZona_, "EditDescrizioneZona", 100);
    fileImmagineZona_ = Casella(frameEditZona_, "FileImmagineZona", 150);
    g->addWidget(Etichetta(frameEditZona_, "Label4"), 0, 0);
    g->addWidget(editCodiceZona_, 0, 1);
    g->addWidget(Etichetta(frameEditZona_, "Label5"), 0, 2);
    g->addWidget(editCodiceInternoZona_, 0, 3);
    g->addWidget(Etichetta(frameEditZona_, "Label6"), 1, 0);
    g->addWidget(editDescrizioneZona_, 1, 1, 1, 3);
    g->addWidget(Etichetta(frameEditZona_, "Label7"), 2, 0);
    auto* opzioni = new QHBoxLayout;
    // The position of each option is the key: destinazioneScelta and clickZona both map positions
    // 0–3 to the codes R, V, I, C.
    const char* nomi[4] = {"SelDestZonaR", "SelDestZonaV", "SelDestZonaI", "SelDestZonaC"};
    for (int i = 0; i < 4; ++i) {
        selDest_[i] = new QRadioButton(frameEditZona_);
        selDest_[i]->setObjectName(QString::fromLatin1(nomi[i]));
        opzioni->addWidget(selDest_[i]);
    }
    g->addLayout(opzioni, 2, 1, 1, 3);
    g->addWidget(Etichetta(frameEditZona_, "Label20"), 3, 0);
    auto* file = new QHBoxLayout;
    file->addWidget(fileImmagineZona_, 1);
    auto* scegli = Bottone(frameEditZona_, "Command5");
    auto* vedi = Bottone(frameEditZona_, "Command6");
    file->addWidget(scegli);
    file->addWidget(vedi);
    g->addLayout(file, 3, 1, 1, 3);
    auto* bottoni = new QHBoxLayout;
    bottoni->addStretch(1);
    auto* conferma = Bottone(frameEditZona_, "Command2");
    auto* annulla = Bottone(frameEditZona_, "Command1");
    bottoni->addWidget(conferma);
    bottoni->addWidget(annulla);
    g->addLayout(bottoni, 4, 0, 1, 4);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    // eventFilter turns Enter in these boxes into a move to the next field.
    for (QLineEdit* e : {editCodiceZona_, editCodiceInternoZona_, editDescrizioneZona_})
        e->installEventFilter(this);
    connect(conferma, &QPushButton::clicked, this, &DatiIniziali::confermaZona);
    connect(annulla, &QPushButton::clicked, this, &DatiIniziali::annullaZona);
    // Filter 0 selects the zone file description, 1 the point one.
    connect(scegli, &QPushButton::clicked, this, [this] { scegliImmagine(fileImmagineZona_, 0); });
    connect(vedi, &QPushButton::clicked, this, [this] {
        mostraImmagine(fileImmagineZona_, t(TestoDI::TitoloImmagineZona, editDescrizioneZona_->text()));
    });
    // With this context the shortcut fires only while the focus is inside this frame, so Escape in
    // the point frame does not cancel a zone entry.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), frameEditZona_);
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, this, &DatiIniziali::annullaZona);
    return frameEditZona_;
}

QWidget* DatiIniziali::costruisciPunti() {
    framePunti_ = new QGroupBox(this);
    framePunti_->setObjectName(QStringLiteral("FramePunti"));
    auto* colonna = new QVBoxLayout(framePunti_);
    auto* testa = new QHBoxLayout;
    testa->addStretch(1);
    auto* importa = Bottone(framePunti_, "Command18");
    auto* esporta = Bottone(framePunti_, "Command19");
    auto* stampa = Bottone(framePunti_, "Command13");
    auto* excel = Bottone(framePunti_, "Command11");
    connect(stampa, &QPushButton::clicked, this, [this] {
        StampaPunti(contesto_, this, framePunti_->title(), descrizioneArea_->text(), GrigliaPunti());
    });
    connect(excel, &QPushButton::clicked, this, [this] {
        EsportaFoglioArea(*this, contesto_, EsportazioneFoglio::Punti, GrigliaPunti(), framePunti_->title());
    });
    for (QPushButton* b : {importa, esporta, stampa, excel})
        testa->addWidget(b);
    connect(importa, &QPushButton::clicked, this, [this] {
        // The imported points belong to no zone shown: the head row stays alone until one is.
        if (ImportaPuntiCsv(contesto_, this))
            grigliaPunti_->setRows(1);
    });
    connect(esporta, &QPushButton::clicked, this, [this] { EsportaPuntiCsv(contesto_, this); });
    colonna->addLayout(testa);
    grigliaPunti_ = new FlexGrid(framePunti_);
    grigliaPunti_->setObjectName(QStringLiteral("GrigliaPunti"));
    colonna->addWidget(grigliaPunti_, 1);
    auto* piede = new QHBoxLayout;
    avvisoPunto_ = Etichetta(framePunti_, "AvvisoPunto");
    avvisoPunto_->hide();
    // Every point button starts disabled; VedoPunti enables them once a zone is shown.
    cmdAggiungiPunto_ = Bottone(framePunti_, "CmdAggiungiPunto");
    cmdAggiungiSup_ = Bottone(framePunti_, "CmdAggiungiSup");
    cmdAggiungiPro_ = Bottone(framePunti_, "CmdAggiungiPro");
    cmdAggiungiFal_ = Bottone(framePunti_, "CmdAggiungiFal");
    cmdModificaPunto_ = Bottone(framePunti_, "CmdModificaPunto");
    cmdEliminaPunto_ = Bottone(framePunti_, "CmdEliminaPunto");
    piede->addWidget(avvisoPunto_, 1);
    for (QPushButton* b : {cmdAggiungiPunto_, cmdAggiungiSup_, cmdAggiungiPro_, cmdAggiungiFal_, cmdModificaPunto_,
                           cmdEliminaPunto_}) {
        b->setEnabled(false);
        piede->addWidget(b);
    }
    colonna->addLayout(piede);
    // The letter passed here becomes tipoPunto_, which sets the pre-checked type and, in the
    // simple case, the depth check at confirm.
    connect(cmdAggiungiSup_, &QPushButton::clicked, this, [this] { aggiungiPuntoTipo(QStringLiteral("S")); });
    connect(cmdAggiungiPro_, &QPushButton::clicked, this, [this] { aggiungiPuntoTipo(QStringLiteral("P")); });
    connect(cmdAggiungiFal_, &QPushButton::clicked, this, [this] { aggiungiPuntoTipo(QStringLiteral("F")); });
    connect(cmdAggiungiPunto_, &QPushButton::clicked, this, &DatiIniziali::aggiungiPunto);
    connect(cmdModificaPunto_, &QPushButton::clicked, this, [this] { pickPunto(false); });
    connect(cmdEliminaPunto_, &QPushButton::clicked, this, [this] { pickPunto(true); });
    connect(grigliaPunti_->tableView(), &QTableView::clicked, this,
            [this](const QModelIndex& indice) { clickPunto(indice.row()); });
    return framePunti_;
}

QWidget* DatiIniziali::costruisciEditPunto() {
    frameEditPunto_ = new QGroupBox(this);
    frameEditPunto_->setObjectName(QStringLiteral("FrameEditPunto"));
    frameEditPunto_->setStyleSheet(
        QStringLiteral("QGroupBox#FrameEditPunto { color: rgb(128, 0, 0); font-weight: bold; }"));
    auto* g = new QGridLayout(frameEditPunto_);
    QWidget* f = frameEditPunto_;
    editCodicePunto_ = Casella(f, "EditCodicePunto", 41);
    // The box shows what rifaiCodicePunto builds from the survey and Z boxes.
    editCodicePunto_->setReadOnly(true);
    // The code is built, never typed: the box hands the focus on.
    editCodicePunto_->setFocusPolicy(Qt::NoFocus);
    editCodicePunto_->setStyleSheet(QStringLiteral("background: rgb(224, 224, 224);"));
    editSondaggio_ = Casella(f, "EditSondaggioPunto", 20);
    editX_ = Casella(f, "EditXPunto", 20);
    editY_ = Casella(f, "EditYPunto", 20);
    editZ_ = Casella(f, "EditZPunto", 20);
    editUmidita_ = Casella(f, "EditUmiditaPunto", 20);
    editPCamp_ = Casella(f, "EditPCampPunto", 20);
    fileImmaginePunto_ = Casella(f, "FileImmaginePunto", 150);
    // The filter limits the keys only. A text such as two separators can still pass, which is why
    // confermaPunto runs numeriLeggibili first.
    for (QLineEdit* numero : {editX_, editY_, editZ_, editPCamp_, editUmidita_})
        NumericKeyFilter::install(numero, NumericKeyFilter::Mode::Decimal, QChar::fromLatin1(sep_));
    // Humidity also goes through eventFilter on key release, where LimiteUmidita caps the value as
    // typed.
    editUmidita_->installEventFilter(this);

    // Column 0 holds the caption, 1 the box and 2 the unit; column 3 is kept for the type
    // checkboxes.
    auto riga = [&](int r, const char* etichetta, QLineEdit* box, const char* unita) {
        g->addWidget(Etichetta(f, etichetta), r, 0);
        g->addWidget(box, r, 1);
        if (unita)
            g->addWidget(Etichetta(f, unita), r, 2);
    };
    riga(0, "Label11", editCodicePunto_, nullptr);
    riga(1, "Label22", editSondaggio_, nullptr);
    riga(2, "Label10", editX_, "Label15");
    riga(3, "Label9", editY_, "Label16");
    riga(4, "Label12", editZ_, "Label17");
    riga(5, "Label8", editUmidita_, "Label19");
    riga(6, "Label14", editPCamp_, "Label18");

    auto* tipi = new QVBoxLayout;
    tipi->addWidget(Etichetta(f, "Label13"));
    auto spunta = [&](const char* nome) {
        auto* c = new QCheckBox(f);
        c->setObjectName(QString::fromLatin1(nome));
        tipi->addWidget(c);
        return c;
    };
    selSuolo_ = spunta("SelPuntoSuolo");
    selFalda_ = spunta("SelPuntoFalda");
    selEluato_ = spunta("SelPuntoEluato");
    selEluato2mm_ = spunta("SelPuntoEluatoSopra2mm");
    selLNAPL_ = spunta("SelPuntoLNAPL");
    tipi->addStretch(1);
    // The type column spans the seven box rows 0–6, next to them.
    g->addLayout(tipi, 0, 3, 7, 1);

    g->addWidget(Etichetta(f, "Label21"), 7, 0);
    auto* file = new QHBoxLayout;
    file->addWidget(fileImmaginePunto_, 1);
    auto* scegli = Bottone(f, "Command9");
    auto* vedi = Bottone(f, "Command8");
    file->addWidget(scegli);
    file->addWidget(vedi);
    g->addLayout(file, 7, 1, 1, 3);
    auto* bottoni = new QHBoxLayout;
    bottoni->addStretch(1);
    auto* conferma = Bottone(f, "Command3");
    auto* annulla = Bottone(f, "Command4");
    bottoni->addWidget(conferma);
    bottoni->addWidget(annulla);
    g->addLayout(bottoni, 8, 0, 1, 4);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);

    // The point code follows every change of the survey or Z box. Clearing the boxes also fires
    // these signals.
    connect(editSondaggio_, &QLineEdit::textChanged, this, &DatiIniziali::rifaiCodicePunto);
    connect(editZ_, &QLineEdit::textChanged, this, &DatiIniziali::rifaiCodicePunto);
    connect(conferma, &QPushButton::clicked, this, &DatiIniziali::confermaPunto);
    connect(annulla, &QPushButton::clicked, this, &DatiIniziali::annullaPunto);
    connect(scegli, &QPushButton::clicked, this, [this] { scegliImmagine(fileImmaginePunto_, 1); });
    connect(vedi, &QPushButton::clicked, this, [this] {
        mostraImmagine(fileImmaginePunto_, t(TestoDI::TitoloImmaginePunto, editCodicePunto_->text()));
    });
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), frameEditPunto_);
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, this, &DatiIniziali::annullaPunto);
    return frameEditPunto_;
}

QWidget* DatiIniziali::costruisciRiassunto() {
    frameRiass_ = new QWidget(this);
    frameRiass_->setObjectName(QStringLiteral("FrameRiass"));
    auto* colonna = new QVBoxLayout(frameRiass_);
    auto* titolo = Etichetta(frameRiass_, "Label23");
    titolo->setAlignment(Qt::AlignCenter);
    titolo->setStyleSheet(QStringLiteral("font-weight: bold;"));
    colonna->addWidget(titolo);
    grigliaRiass_ = new FlexGrid(frameRiass_);
    grigliaRiass_->setObjectName(QStringLiteral("GrigliaRiass"));
    colonna->addWidget(grigliaRiass_, 1);
    auto* piede = new QHBoxLayout;
    auto* stampa = Bottone(frameRiass_, "Command16");
    auto* esporta = Bottone(frameRiass_, "Command17");
    auto* chiudi = Bottone(frameRiass_, "Command15");
    connect(stampa, &QPushButton::clicked, this, [this] { StampaGenerale(contesto_, this, GrigliaRiass()); });
    connect(esporta, &QPushButton::clicked, this,
            [this] { EsportaFoglioArea(*this, contesto_, EsportazioneFoglio::RiepilogoGenerale, GrigliaRiass()); });
    piede->addWidget(stampa);
    piede->addWidget(esporta);
    piede->addStretch(1);
    piede->addWidget(chiudi);
    colonna->addLayout(piede);
    connect(chiudi, &QPushButton::clicked, this, [this] { sopra_->setCurrentWidget(principale_); });
    return frameRiass_;
}

QWidget* DatiIniziali::costruisciImmagine() {
    frameImmagine_ = new QWidget(this);
    frameImmagine_->setObjectName(QStringLiteral("FrameImmagine"));
    auto* colonna = new QVBoxLayout(frameImmagine_);
    titoloImmagine_ = Etichetta(frameImmagine_, "TitoloImmagine");
    titoloImmagine_->setAlignment(Qt::AlignCenter);
    titoloImmagine_->setFrameShape(QFrame::Box);
    titoloImmagine_->setStyleSheet(QStringLiteral("font-weight: bold;"));
    colonna->addWidget(titoloImmagine_);
    immagine_ = Etichetta(frameImmagine_, "Immagine");
    // With an Ignored size policy and scaled contents, the picture stretches to the space the
    // label gets. A large image never makes the window grow to its own size.
    immagine_->setScaledContents(true);
    immagine_->setMinimumSize(1, 1);
    immagine_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    colonna->addWidget(immagine_, 1);
    auto* chiudi = Bottone(frameImmagine_, "Command7");
    colonna->addWidget(chiudi, 0, Qt::AlignRight);
    // The close button always returns to the entry page. The edit frame that opened the picture is
    // still the current page of its own stack.
    connect(chiudi, &QPushButton::clicked, this, [this] {
        // Back to whichever entry frame opened the picture.
        sopra_->setCurrentWidget(principale_);
    });
    return frameImmagine_;
}

// Frame titles are set directly. Every other text is found by object name; a name not found, or a
// widget that is neither label nor button, is skipped.
void DatiIniziali::didascalie() {
    setWindowTitle(t(TestoDI::Finestra));
    frame1_->setTitle(t(TestoDI::Frame1));
    frame2_->setTitle(t(TestoDI::Frame2));
    framePunti_->setTitle(t(TestoDI::FramePunti));
    struct Voce {
        const char* nome;
        TestoDI chiave;
    };
    static constexpr Voce voci[] = {
        {"Label2", TestoDI::Label2}, {"Label1", TestoDI::Label1}, {"Label3", TestoDI::Label3},
        {"Command14", TestoDI::Command14}, {"CmdAggiungiZona", TestoDI::Inserisci},
        {"CmdModificaZona", TestoDI::Modifica}, {"CmdEliminaZona", TestoDI::Elimina},
        {"Label4", TestoDI::Label4}, {"Label5", TestoDI::Label5}, {"Label6", TestoDI::Label6},
        {"Label7", TestoDI::Label7}, {"Label20", TestoDI::Label20}, {"SelDestZonaR", TestoDI::SelR},
        {"SelDestZonaV", TestoDI::SelV}, {"SelDestZonaI", TestoDI::SelI}, {"SelDestZonaC", TestoDI::SelC},
        {"Command2", TestoDI::Conferma}, {"Command1", TestoDI::Annulla}, {"Command5", TestoDI::Scegli},
        {"Command6", TestoDI::Visualizza}, {"Command10", TestoDI::EsportaExcel}, {"Command12", TestoDI::Stampa},
        {"CmdAggiungiPunto", TestoDI::Inserisci}, {"CmdAggiungiSup", TestoDI::AggiungiSup},
        {"CmdAggiungiPro", TestoDI::AggiungiPro}, {"CmdAggiungiFal", TestoDI::AggiungiFal},
        {"CmdModificaPunto", TestoDI::Modifica}, {"CmdEliminaPunto", TestoDI::Elimina},
        {"Command18", TestoDI::Command18}, {"Command19", TestoDI::Command19}, {"Command13", TestoDI::Stampa},
        {"Command11", TestoDI::EsportaExcel}, {"Label11", TestoDI::Label11}, {"Label22", TestoDI::Label22},
        {"Label10", TestoDI::Label10}, {"Label9", TestoDI::Label9}, {"Label12", TestoDI::Label12},
        {"Label8", TestoDI::Label8}, {"Label14", TestoDI::Label14}, {"Label15", TestoDI::Metri},
        {"Label16", TestoDI::Metri}, {"Label17", TestoDI::Metri}, {"Label18", TestoDI::Label18},
        {"Label19", TestoDI::Percento}, {"Label13", TestoDI::Label13}, {"SelPuntoSuolo", TestoDI::Suolo},
        {"SelPuntoFalda", TestoDI::Falda}, {"SelPuntoEluato", TestoDI::Eluato},
        {"SelPuntoEluatoSopra2mm", TestoDI::Eluato2mm}, {"SelPuntoLNAPL", TestoDI::LNAPL},
        {"Label21", TestoDI::Label21}, {"Command9", TestoDI::Scegli}, {"Command8", TestoDI::Visualizza},
        {"Command3", TestoDI::Conferma}, {"Command4", TestoDI::Annulla}, {"Label23", TestoDI::Label23},
        {"Command16", TestoDI::Command16}, {"Command17", TestoDI::Command17}, {"Command15", TestoDI::Command15},
        {"Command7", TestoDI::Command7},
    };
    for (const Voce& v : voci) {
        QWidget* w = findChild<QWidget*>(QString::fromLatin1(v.nome));
        if (auto* l = qobject_cast<QLabel*>(w))
            l->setText(t(v.chiave));
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            b->setText(t(v.chiave));
    }
}

// ---- Grids ----

void DatiIniziali::SettaGrigliaZone() {
    // Every call resets the grid to its head row. Column 4 has no heading and width 1, but holds
    // the picture file that clickZona reads back.
    FlexGrid* g = grigliaZone_;
    g->setCols(5);
    g->setRows(1);
    g->setFixedRows(1);
    g->setFixedCols(0);
    // The four visible widths are taken in the grid's own units.
    const int larghezze[5] = {1900, 1900, 5300, 1900, 1};
    const TestoDI teste[4] = {TestoDI::ColZona0, TestoDI::ColZona1, TestoDI::ColZona2, TestoDI::ColZona3};
    for (int c = 0; c < 5; ++c) {
        g->setColWidth(c, larghezze[c]);
        g->setTextMatrix(0, c, c < 4 ? t(teste[c]) : QString());
        if (c < 4)
            g->setColAlignment(c, platform::ui::kAlignLeftCenter);
    }
    g->setColMayCut(2);
}

void DatiIniziali::SettaGrigliaPunti() {
    FlexGrid* g = grigliaPunti_;
    g->setCols(14);
    g->setRows(1);
    g->setFixedRows(1);
    g->setFixedCols(0);
    // Column 0 and columns 12–13 get width 1. Columns 12 and 13 hold the picture file and the
    // survey, which clickPunto reads back.
    const int larghezze[14] = {1, 2050, 1100, 1100, 1100, 1100, 800, 700, 700, 700, 700, 700, 1, 1};
    for (int c = 0; c < 14; ++c) {
        g->setColWidth(c, larghezze[c]);
        // Headings rely on the TestoDI keys for the point columns being consecutive from
        // ColPunto0: column c takes ColPunto0 + c, for the first 12 columns.
        g->setTextMatrix(0, c, c < 12 ? t(static_cast<TestoDI>(static_cast<int>(TestoDI::ColPunto0) + c)) : QString());
        if (c < 12)
            g->setColAlignment(c, platform::ui::kAlignLeftCenter);
    }
}

void DatiIniziali::SettaGrigliaRiass() {
    FlexGrid* g = grigliaRiass_;
    g->setCols(10);
    g->setRows(1);
    g->setFixedRows(1);
    g->setFixedCols(0);
    // Headings come from ColRiass0 + c for all ten columns. Widths are set for columns 0–4 only;
    // the rest keep the grid's default.
    for (int c = 0; c < 10; ++c) {
        g->setTextMatrix(0, c, t(static_cast<TestoDI>(static_cast<int>(TestoDI::ColRiass0) + c)));
        if (c == 0)
            g->setColWidth(c, 4000);
        else if (c <= 4)
            g->setColWidth(c, 1000);
    }
    g->setColAlignment(0, platform::ui::kAlignLeftCenter);
    g->setColMayCut(0);
}

// Site boxes and zone list come straight from the model. A call after a store write therefore
// shows the reloaded data.
void DatiIniziali::VedoDati() {
    const ModelloProgetto& m = contesto_.modello;
    codiceArea_->setText(Q(m.CodiceArea));
    descrizioneArea_->setText(Q(m.DescrizioneArea));
    proprietarioArea_->setText(Q(m.ProprietarioArea));
    SettaGrigliaZone();
    const bool zone = m.NumeroZone > 0;
    cmdModificaZona_->setEnabled(zone);
    cmdEliminaZona_->setEnabled(zone);
    // The model numbers zones from 1, so grid row r shows zone r. clickZona relies on this when it
    // reads the destination from ElencoZone[riga].
    for (int z = 1; z <= m.NumeroZone; ++z)
        AggiungiRiga(grigliaZone_, RigaZona(m.ElencoZone[z], contesto_.stato.italiano()));
    // No zone is selected after a reload, so the point grid is left with its head row.
    SettaGrigliaPunti();
}

// An empty code does nothing. A code not in the model warns and clears codiceZonaCorrente_, so
// both insert buttons then refuse with "select a zone".
void DatiIniziali::VedoPunti(const QString& codiceZona) {
    if (codiceZona.isEmpty())
        return;
    const ModelloProgetto& m = contesto_.modello;
    // 0 means no zone has this code; zones are numbered from 1.
    const int z = UltimaZonaConCodice(m, S(codiceZona));
    if (z == 0) {
        avviso(t(TestoDI::ZonaNonTrovata, codiceZona), Q(Testo(TestoComune::Attenzione, contesto_.stato.italiano())));
        codiceZonaCorrente_.clear();
        return;
    }
    framePunti_->setTitle(t(TestoDI::FramePuntiZona, codiceZona));
    // All four insert buttons are enabled first. The typed ones are narrowed again at the end by
    // the counts.
    for (QPushButton* b : {cmdAggiungiPunto_, cmdAggiungiSup_, cmdAggiungiPro_, cmdAggiungiFal_})
        b->setEnabled(true);
    const bool punti = m.NumeroPuntiZona[z] > 0;
    cmdEliminaPunto_->setEnabled(punti);
    cmdModificaPunto_->setEnabled(punti);
    // The points menu opens once a shown zone has a point. FaseDiagramma only moves from 0 to 1
    // here and is never lowered.
    if (punti) {
        contesto_.notifier.abilitaMenu(VoceMenu::MenuContPunti, true);
        if (contesto_.stato.FaseDiagramma == 0)
            contesto_.stato.FaseDiagramma = 1;
    }
    codiceZonaCorrente_ = codiceZona;
    SettaGrigliaPunti();
    for (int i = 1; i <= m.NumeroPuntiZona[z]; ++i)
        AggiungiRiga(grigliaPunti_, RigaPunto(m.ElencoPunti[z][i], sep_));
    // Each typed insert button stays enabled only while its zone has no point of that type. For
    // example, counts of 1 surface, 0 deep and 0 groundwater leave only the deep and groundwater
    // buttons on.
    conteggi_ = ContaPunti(m, z);
    cmdAggiungiSup_->setEnabled(conteggi_.superficiali == 0);
    cmdAggiungiPro_->setEnabled(conteggi_.profondi == 0);
    cmdAggiungiFal_->setEnabled(conteggi_.falda == 0);
}

void DatiIniziali::VedoRiassuntivo() {
    // A site of many points fills the summary for seconds.
    const platform::ui::WaitCursor attesa;
    SettaGrigliaRiass();
    std::vector<std::array<std::string, 4>> zone;
    // The summary takes zone code, internal code, description and destination from the zone grid
    // rows as shown, starting after the head row.
    for (int r = 1; r < grigliaZone_->rows(); ++r)
        zone.push_back({S(grigliaZone_->textMatrix(r, 0)), S(grigliaZone_->textMatrix(r, 1)),
                        S(grigliaZone_->textMatrix(r, 2)), S(grigliaZone_->textMatrix(r, 3))});
    const auto righe = RigheRiassunto(contesto_.modello, S(codiceArea_->text()), S(descrizioneArea_->text()),
                                      S(proprietarioArea_->text()), zone, contesto_.stato.italiano(), sep_);
    for (const RigaRiassunto& riga : righe) {
        AggiungiRiga(grigliaRiass_, riga.celle);
        // Title rows get their first cell bold and red. The last row added is always rows() - 1.
        if (riga.titolo) {
            const int r = grigliaRiass_->rows() - 1;
            grigliaRiass_->setCellFontBold(r, 0, true);
            grigliaRiass_->setCellForeColor(r, 0, kRosso);
        }
    }
    sopra_->setCurrentWidget(frameRiass_);
    platform::ui::WaitCursor::runQueuedWork();
}

// ---- Common ----

void DatiIniziali::avviso(const QString& testo, const QString& titolo) {
    contesto_.dialogs.message(this, testo, titolo, Dialogs::Icon::Warning, Dialogs::Buttons::Ok);
}

bool DatiIniziali::conferma(const QString& domanda) {
    return contesto_.dialogs.message(this, domanda, Q(Testo(TestoComune::Attenzione, contesto_.stato.italiano())),
                                     Dialogs::Icon::Question, Dialogs::Buttons::YesNo) == Dialogs::Answer::Yes;
}

// A store answer other than kOK is shown from its sixth character on. The std::min keeps substr in
// range when the answer is shorter than five characters.
void DatiIniziali::salvaArea() {
    const std::string esito = SalvaArea(contesto_.stato, contesto_.modello, S(codiceArea_->text()),
                                        S(descrizioneArea_->text()), S(proprietarioArea_->text()));
    if (esito != kOK)
        avviso(Q(esito.substr(std::min<std::size_t>(5, esito.size()))),
               Q(Testo(TestoComune::Attenzione, contesto_.stato.italiano())));
}

bool DatiIniziali::eventFilter(QObject* watched, QEvent* event) {
    // Returning false lets the focus move on as usual; the save happens on every focus-out of the
    // three boxes, changed or not.
    if (event->type() == QEvent::FocusOut &&
        (watched == codiceArea_ || watched == descrizioneArea_ || watched == proprietarioArea_)) {
        salvaArea();
        return false;
    }
    if (event->type() == QEvent::KeyRelease && watched == editUmidita_) {
        // The text is rewritten only when LimiteUmidita changes it. An unchanged text keeps its
        // cursor.
        const QString limitata = Q(LimiteUmidita(S(editUmidita_->text()), sep_));
        if (limitata != editUmidita_->text())
            editUmidita_->setText(limitata);
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        const int tasto = static_cast<QKeyEvent*>(event)->key();
        if (tasto != Qt::Key_Return && tasto != Qt::Key_Enter)
            return false;
        // Enter in the cadastral code goes to the internal code, and from there to the
        // description, with the cursor at the end. Returning true consumes the key.
        if (watched == editCodiceZona_ || watched == editCodiceInternoZona_) {
            QLineEdit* prossima = watched == editCodiceZona_ ? editCodiceInternoZona_ : editDescrizioneZona_;
            prossima->setFocus();
            prossima->end(false);
            return true;
        }
        // Enter in the description moves to the first destination option.
        if (watched == editDescrizioneZona_) {
            selDest_[0]->setFocus();
            return true;
        }
    }
    // Every other event, including keys other than Enter, goes on to the base handler.
    return QWidget::eventFilter(watched, event);
}

// The open frames are settled first and the site is saved after. The crosshair is dropped and the
// diagram is shown again only when the close goes through.
void DatiIniziali::closeEvent(QCloseEvent* event) {
    // An entry frame left open is saved as its Conferma would; a refused entry keeps the window.
    if (!salvaEditAperto()) {
        event->ignore();
        return;
    }
    salvaArea();
    PuntatoreCroce(false);
    contesto_.principale.mostraDiagramma(true);
    QWidget::closeEvent(event);
}

// The zone frame as five strings. Comparing it with zonaAperta_ tells whether anything changed
// since the frame opened.
QStringList DatiIniziali::contenutoZona() const {
    return {editCodiceZona_->text(), editCodiceInternoZona_->text(), editDescrizioneZona_->text(),
            destinazioneScelta(), fileImmagineZona_->text()};
}

// Seven texts, then the five type checkboxes as "1" or "0", in a fixed order. puntoAperto_ must be
// taken with this same function for the comparison to hold.
QStringList DatiIniziali::contenutoPunto() const {
    QStringList contenuto;
    for (QLineEdit* e : {editSondaggio_, editX_, editY_, editZ_, editPCamp_, editUmidita_, fileImmaginePunto_})
        contenuto << e->text();
    for (QCheckBox* c : {selSuolo_, selFalda_, selEluato_, selEluato2mm_, selLNAPL_})
        contenuto << (c->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    return contenuto;
}

// Zones come before points. A frame not shown is skipped; an unchanged frame is cancelled; a
// changed one is confirmed. A refusal returns false at once and leaves the point frame as it was.
// Example: the zone frame is untouched and the point frame has X "1,,2". The zone frame is
// cancelled, numeriLeggibili refuses the point, false comes back, and the window stays.
bool DatiIniziali::salvaEditAperto() {
    struct Frame {
        QStackedWidget* pila;
        QWidget* frame;
        QStringList contenuto;
        // A reference to the member, so the comparison uses the snapshot as it stands when
        // salvaEditAperto runs.
        const QStringList& aperto;
        std::function<bool()> conferma;
        std::function<void()> annulla;
    };
    const Frame frames[] = {
        {pilaZone_, frameEditZona_, contenutoZona(), zonaAperta_, [this] { return confermaZona(); },
         [this] { annullaZona(); }},
        {pilaPunti_, frameEditPunto_, contenutoPunto(), puntoAperto_, [this] { return confermaPunto(); },
         [this] { annullaPunto(); }},
    };
    for (const Frame& f : frames) {
        if (f.pila->currentWidget() != f.frame)
            continue;
        if (f.contenuto == f.aperto) {
            f.annulla();
            continue;
        }
        // The frame in view for its refusal, should a picture or the summary cover it.
        sopra_->setCurrentWidget(principale_);
        if (!f.conferma())
            return false;
    }
    return true;
}

// ---- Zones ----

QString DatiIniziali::destinazioneScelta() const {
    const char* codici[4] = {"R", "V", "I", "C"};
    for (int i = 0; i < 4; ++i)
        if (selDest_[i]->isChecked())
            return QString::fromLatin1(codici[i]);
    return {};
}

// Auto-exclusive radio buttons cannot all be unchecked by setChecked(false), hence the two passes.
void DatiIniziali::PulisciFrameEditZona() {
    for (QLineEdit* e : {editCodiceZona_, fileImmagineZona_, editCodiceInternoZona_, editDescrizioneZona_})
        e->clear();
    // Options of one group switch off together only with the group's exclusivity lifted.
    for (QRadioButton* r : selDest_)
        r->setAutoExclusive(false);
    for (QRadioButton* r : selDest_) {
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
}

// The simple case refuses a second zone. The snapshot is taken after the frame is cleared, so an
// untouched new frame counts as unchanged and is cancelled on close.
void DatiIniziali::aggiungiZona() {
    if (contesto_.stato.casoSemplice() && grigliaZone_->rows() > 1) {
        contesto_.dialogs.message(this, t(TestoDI::UnaZona), Q(Testo(TestoComune::Attenzione, contesto_.stato.italiano())),
                                  Dialogs::Icon::Warning, Dialogs::Buttons::Ok);
        return;
    }
    avvisoZona_->hide();
    PuntatoreCroce(false);
    tipoEditZona_ = QStringLiteral("A");
    cmdEliminaZona_->setText(t(TestoDI::Elimina));
    cmdModificaZona_->setText(t(TestoDI::Modifica));
    frameEditZona_->setTitle(t(TestoDI::TitoloInserisciZona));
    PulisciFrameEditZona();
    pilaZone_->setCurrentWidget(frameEditZona_);
    zonaAperta_ = contenutoZona();
    editCodiceZona_->setFocus();
}

// Example: with no mode, Modify sets "M", reads Annulla, shows the prompt and sets the crosshair.
// Pressed again with "M", it clears the mode and the pointer. Pressing Delete during "M" switches
// straight to "E", and Modify gets its own text back above.
void DatiIniziali::pickZona(bool elimina) {
    const QString lettera = elimina ? QStringLiteral("E") : QStringLiteral("M");
    QPushButton* questo = elimina ? cmdEliminaZona_ : cmdModificaZona_;
    QPushButton* altro = elimina ? cmdModificaZona_ : cmdEliminaZona_;
    altro->setText(t(elimina ? TestoDI::Modifica : TestoDI::Elimina));
    if (tipoEditZona_ != lettera) {
        questo->setText(t(TestoDI::Annulla));
        avvisoZona_->setText(t(elimina ? TestoDI::PromptEliminaZona : TestoDI::PromptModificaZona));
        tipoEditZona_ = lettera;
        PuntatoreCroce(true);
        avvisoZona_->show();
    } else {
        tipoEditZona_.clear();
        questo->setText(t(elimina ? TestoDI::Elimina : TestoDI::Modifica));
        PuntatoreCroce(false);
        avvisoZona_->hide();
    }
}

// With no override cursor, a click selects the row and shows its points. With any other override,
// it is ignored. With the crosshair, the zone mode decides; an empty mode, as while a point pick
// waits, does nothing.
void DatiIniziali::clickZona(int riga) {
    if (riga < 1)
        return;
    if (!QApplication::overrideCursor()) {
        for (int r = 1; r < grigliaZone_->rows(); ++r)
            for (int c = 0; c < 4; ++c) {
                grigliaZone_->setCellForeColor(r, c, r == riga ? kRosso : kNero);
                grigliaZone_->setCellFontBold(r, c, r == riga);
            }
        grigliaZone_->setRow(riga);
        VedoPunti(grigliaZone_->textMatrix(riga, 0));
        return;
    }
    if (!Croce())
        return;
    const QString codice = grigliaZone_->textMatrix(riga, 0);
    if (tipoEditZona_ == QLatin1String("E")) {
        if (!conferma(t(TestoDI::DomandaZona, codice)))
            return;
        const std::string esito = EliminaZona(contesto_.stato, contesto_.modello, S(codice));
        if (esito != kOK) {
            avviso(Q(esito.substr(std::min<std::size_t>(5, esito.size()))),
                   Q(Testo(TestoComune::Attenzione, contesto_.stato.italiano())));
            return;
        }
        // With one data row left, the grid goes back to its head row alone; otherwise the clicked
        // row is removed.
        if (grigliaZone_->rows() == 2)
            grigliaZone_->setRows(1);
        else
            grigliaZone_->removeItem(riga);
        tipoEditZona_.clear();
        cmdEliminaZona_->setText(t(TestoDI::Elimina));
        PuntatoreCroce(false);
        avvisoZona_->hide();
        if (grigliaZone_->rows() == 1) {
            cmdModificaZona_->setEnabled(false);
            cmdEliminaZona_->setEnabled(false);
        }
        // The point grid is emptied after any zone deletion.
        SettaGrigliaPunti();
    } else if (tipoEditZona_ == QLatin1String("M")) {
        PuntatoreCroce(false);
        frameEditZona_->setTitle(t(TestoDI::TitoloModificaZona));
        codiceZonaInModifica_ = codice;
        const ModelloProgetto& m = contesto_.modello;
        // The destination comes from the model by row number. A row past the model's zones gives
        // no destination and no option checked.
        const std::string destinazione = riga <= m.NumeroZone ? m.ElencoZone[riga].Destinazione : std::string();
        const char* codici[4] = {"R", "V", "I", "C"};
        PulisciFrameEditZona();
        editCodiceZona_->setText(codice);
        editCodiceInternoZona_->setText(grigliaZone_->textMatrix(riga, 1));
        editDescrizioneZona_->setText(grigliaZone_->textMatrix(riga, 2));
        fileImmagineZona_->setText(grigliaZone_->textMatrix(riga, 4));
        for (int i = 0; i < 4; ++i)
            if (destinazione == codici[i])
                selDest_[i]->setChecked(true);
        pilaZone_->setCurrentWidget(frameEditZona_);
        // The snapshot is taken after filling, so only the user's changes count as a change.
        zonaAperta_ = contenutoZona();
        editCodiceZona_->setFocus();
    }
}

bool DatiIniziali::confermaZona() {
    // The destination comes from the checked option, empty when none is.
    const CampiZona campi{S(editCodiceZona_->text()), S(editCodiceInternoZona_->text()),
                          S(editDescrizioneZona_->text()), S(destinazioneScelta()), S(fileImmagineZona_->text())};
    std::string esito;
    // With no mode, nothing is written and the confirm only resets the buttons and the prompt.
    if (tipoEditZona_ == QLatin1String("A"))
        esito = AggiungiZona(contesto_.stato, contesto_.modello, campi);
    else if (tipoEditZona_ == QLatin1String("M"))
        esito = ModificaZona(contesto_.stato, contesto_.modello, S(codiceZonaInModifica_), campi);
    else
        esito = kOK;
    if (esito != kOK) {
        avviso(Q(esito.substr(std::min<std::size_t>(5, esito.size()))),
               Q(Testo(TestoComune::Attenzione, contesto_.stato.italiano())));
        // The first five characters of a refusal pick the box to focus: ER002 the cadastral code,
        // ER003 the internal code, ER004 the description. Any other code leaves the focus where it
        // was.
        const std::string codice = esito.substr(0, 5);
        if (codice == "ER002")
            editCodiceZona_->setFocus();
        else if (codice == "ER003")
            editCodiceInternoZona_->setFocus();
        else if (codice == "ER004")
            editDescrizioneZona_->setFocus();
        return false;
    }
    const bool aggiunta = tipoEditZona_ == QLatin1String("A");
    if (tipoEditZona_ == QLatin1String("M"))
        codiceZonaInModifica_.clear();
    if (aggiunta || tipoEditZona_ == QLatin1String("M")) {
        pilaZone_->setCurrentWidget(frame2_);
        VedoDati();   // the store has reloaded the zone list
    }
    cmdModificaZona_->setText(t(TestoDI::Modifica));
    cmdEliminaZona_->setText(t(TestoDI::Elimina));
    tipoEditZona_.clear();
    avvisoZona_->hide();
    // A new zone is the last row after VedoDati. With no override cursor, clickZona selects it and
    // shows its empty point grid.
    if (aggiunta) {
        const int ultima = grigliaZone_->rows() - 1;
        grigliaZone_->setRow(ultima);
        clickZona(ultima);
    }
    return true;
}

// Clears the zone mode and the zone being changed, restores the button texts and shows the zone
// grid, whatever the mode was.
void DatiIniziali::annullaZona() {
    codiceZonaInModifica_.clear();
    cmdModificaZona_->setText(t(TestoDI::Modifica));
    cmdEliminaZona_->setText(t(TestoDI::Elimina));
    tipoEditZona_.clear();
    avvisoZona_->hide();
    pilaZone_->setCurrentWidget(frame2_);
}

// ---- Points ----

void DatiIniziali::PulisciFrameEditPunto() {
    // The point code is cleared too and then rebuilt from the now empty survey and Z.
    for (QLineEdit* e : {editCodicePunto_, editSondaggio_, editX_, editY_, editZ_, editPCamp_, editUmidita_})
        e->clear();
    for (QCheckBox* c : {selSuolo_, selFalda_, selEluato_, selEluato2mm_, selLNAPL_})
        c->setChecked(false);
    fileImmaginePunto_->clear();
    rifaiCodicePunto();
}

void DatiIniziali::rifaiCodicePunto() {
    editCodicePunto_->setText(Q(CodicePunto(S(editSondaggio_->text()), S(editZ_->text()))));
}

// Shared by both insert buttons. The snapshot is taken after clearing; aggiungiPuntoTipo takes it
// again after pre-checking a type.
void DatiIniziali::apriInserimentoPunto() {
    avvisoPunto_->hide();
    PuntatoreCroce(false);
    cmdEliminaPunto_->setText(t(TestoDI::Elimina));
    cmdModificaPunto_->setText(t(TestoDI::Modifica));
    frameEditPunto_->setTitle(t(TestoDI::TitoloInserisciPunto));
    tipoEditPunto_ = QStringLiteral("A");
    PulisciFrameEditPunto();
    pilaPunti_->setCurrentWidget(frameEditPunto_);
    puntoAperto_ = contenutoPunto();
    editSondaggio_->setFocus();
}

void DatiIniziali::aggiungiPuntoTipo(const QString& tipo) {
    // The count for the letter: "S" surface, "P" deep, any other letter groundwater.
    const int conta = tipo == QLatin1String("S")   ? conteggi_.superficiali
                      : tipo == QLatin1String("P") ? conteggi_.profondi
                                                   : conteggi_.falda;
    const QString titolo = Q(Testo(TestoComune::Attenzione, contesto_.stato.italiano()));
    if (conta > 0) {
        avviso(t(TestoDI::UnPuntoTipo), titolo);
        return;
    }
    if (codiceZonaCorrente_.isEmpty()) {
        avviso(t(TestoDI::SelezionaZona), titolo);
        return;
    }
    apriInserimentoPunto();
    const bool falda = tipo == QLatin1String("F");
    // A groundwater point allows only the groundwater and LNAPL types; the other letters allow
    // only the three soil types. The matching main type is pre-checked.
    for (QCheckBox* c : {selSuolo_, selEluato_, selEluato2mm_})
        c->setEnabled(!falda);
    for (QCheckBox* c : {selFalda_, selLNAPL_})
        c->setEnabled(falda);
    (falda ? selFalda_ : selSuolo_)->setChecked(true);
    tipoPunto_ = tipo;
    // Taken again so the pre-checked type does not count as a change.
    puntoAperto_ = contenutoPunto();
}

void DatiIniziali::aggiungiPunto() {
    const QString titolo = Q(Testo(TestoComune::Attenzione, contesto_.stato.italiano()));
    // In the simple case a zone with any point already refuses another, before the zone check.
    if (grigliaPunti_->rows() > 1 && contesto_.stato.casoSemplice()) {
        avviso(t(TestoDI::UnPunto), titolo);
        return;
    }
    if (codiceZonaCorrente_.isEmpty()) {
        avviso(t(TestoDI::SelezionaZona), titolo);
        return;
    }
    apriInserimentoPunto();
}

// Same toggling as pickZona, on the point buttons and point mode.
void DatiIniziali::pickPunto(bool elimina) {
    const QString lettera = elimina ? QStringLiteral("E") : QStringLiteral("M");
    QPushButton* questo = elimina ? cmdEliminaPunto_ : cmdModificaPunto_;
    QPushButton* altro = elimina ? cmdModificaPunto_ : cmdEliminaPunto_;
    altro->setText(t(elimina ? TestoDI::Modifica : TestoDI::Elimina));
    if (tipoEditPunto_ != lettera) {
        questo->setText(t(TestoDI::Annulla));
        avvisoPunto_->setText(t(elimina ? TestoDI::PromptEliminaPunto : TestoDI::PromptModificaPunto));
        tipoEditPunto_ = lettera;
        PuntatoreCroce(true);
        avvisoPunto_->show();
    } else {
        tipoEditPunto_.clear();
        questo->setText(t(elimina ? TestoDI::Elimina : TestoDI::Modifica));
        PuntatoreCroce(false);
        avvisoPunto_->hide();
    }
}

void DatiIniziali::clickPunto(int riga) {
    // Unlike zones, a plain click without the crosshair does nothing here.
    if (riga < 1 || !Croce())
        return;
    // Column 1 holds the point code, used both for the question and as the key for the store.
    const QString codice = grigliaPunti_->textMatrix(riga, 1);
    if (tipoEditPunto_ == QLatin1String("E")) {
        if (!conferma(t(TestoDI::DomandaPunto, codice)))
            return;
        const std::string esito = EliminaPunto(contesto_.stato, contesto_.modello, S(codiceZonaCorrente_), S(codice));
        if (esito != kOK) {
            avviso(Q(esito.substr(std::min<std::size_t>(5, esito.size()))),
                   Q(Testo(TestoComune::Attenzione, contesto_.stato.italiano())));
            return;
        }
        // With one data row left, the grid goes back to its head row alone; otherwise the clicked
        // row is removed.
        if (grigliaPunti_->rows() == 2)
            grigliaPunti_->setRows(1);
        else
            grigliaPunti_->removeItem(riga);
        tipoEditPunto_.clear();
        cmdEliminaPunto_->setText(t(TestoDI::Elimina));
        PuntatoreCroce(false);
        avvisoPunto_->hide();
        if (grigliaPunti_->rows() == 1) {
            cmdModificaPunto_->setEnabled(false);
            cmdEliminaPunto_->setEnabled(false);
        }
        // In the simple case the first zone is shown again, which re-counts its points and
        // re-enables the typed insert button that was just freed.
        if (contesto_.stato.casoSemplice() && grigliaZone_->rows() > 1)
            VedoPunti(grigliaZone_->textMatrix(1, 0));
    } else if (tipoEditPunto_ == QLatin1String("M")) {
        PuntatoreCroce(false);
        frameEditPunto_->setTitle(t(TestoDI::TitoloModificaPunto));
        codicePuntoInModifica_ = codice;
        // The zone is recorded now, so a confirm after the user has shown another zone still
        // writes into this one.
        zonaPuntoInModifica_ = codiceZonaCorrente_;
        editCodicePunto_->setText(codice);
        // Grid columns 2–6 hold X, Y, Z, sampling and humidity, 7–11 the five type flags, 12 the
        // picture file and 13 the survey.
        QLineEdit* caselle[5] = {editX_, editY_, editZ_, editPCamp_, editUmidita_};
        for (int i = 0; i < 5; ++i)
            caselle[i]->setText(grigliaPunti_->textMatrix(riga, 2 + i));
        QCheckBox* spunte[5] = {selSuolo_, selFalda_, selEluato_, selEluato2mm_, selLNAPL_};
        for (int i = 0; i < 5; ++i)
            spunte[i]->setChecked(platform::numbers::parseNumber(S(grigliaPunti_->textMatrix(riga, 7 + i)), sep_)
                                      .value_or(0) == 1);
        fileImmaginePunto_->setText(grigliaPunti_->textMatrix(riga, 12));
        editSondaggio_->setText(grigliaPunti_->textMatrix(riga, 13));
        // Rebuilt from the survey and Z just set, so the shown code follows them and not the
        // grid's column 1.
        rifaiCodicePunto();
        pilaPunti_->setCurrentWidget(frameEditPunto_);
        if (contesto_.stato.casoSemplice()) {
            if (selSuolo_->isChecked()) {
                const double z = platform::numbers::parseNumber(S(editZ_->text()), sep_).value_or(0);
                // Example with a ',' separator: Z "0,8" reads 0.8, which is ≤ 1, so the point is
                // "S"; Z "2" gives "P"; an unreadable Z reads 0 and gives "S".
                tipoPunto_ = z <= 1 ? QStringLiteral("S") : QStringLiteral("P");
                selFalda_->setEnabled(false);
                selLNAPL_->setEnabled(false);
                for (QCheckBox* c : {selSuolo_, selEluato_, selEluato2mm_})
                    c->setEnabled(true);
                selFalda_->setChecked(false);
            }
            // The soil branch above unchecks groundwater, so this branch runs only for a point
            // without soil.
            if (selFalda_->isChecked()) {
                selFalda_->setEnabled(true);
                selLNAPL_->setEnabled(true);
                for (QCheckBox* c : {selSuolo_, selEluato_, selEluato2mm_})
                    c->setEnabled(false);
                tipoPunto_ = QStringLiteral("F");
            }
        }
        puntoAperto_ = contenutoPunto();
        editSondaggio_->setFocus();
    }
}

// Empty boxes pass. The first box in the order X, Y, Z, sampling, humidity whose text reads as no
// number is named in the warning and gets the focus.
bool DatiIniziali::numeriLeggibili() {
    struct Numero {
        QLineEdit* box;
        TestoDI nome;
    };
    const Numero numeri[] = {{editX_, TestoDI::NomeX}, {editY_, TestoDI::NomeY}, {editZ_, TestoDI::NomeZ},
                             {editPCamp_, TestoDI::NomePCamp}, {editUmidita_, TestoDI::NomeUmidita}};
    for (const Numero& n : numeri) {
        const std::string testo = S(n.box->text());
        if (testo.empty() || platform::numbers::parseNumber(testo, sep_))
            continue;
        avviso(t(TestoDI::NonNumero, t(n.nome)), Q(Testo(TestoComune::Attenzione, contesto_.stato.italiano())));
        n.box->setFocus();
        return false;
    }
    return true;
}

bool DatiIniziali::confermaPunto() {
    const bool aggiunta = tipoEditPunto_ == QLatin1String("A");
    const bool modifica = tipoEditPunto_ == QLatin1String("M");
    // With no mode, nothing is checked or written and only the buttons and the prompt are reset.
    if (aggiunta || modifica) {
        // A text the filter let through but no number reads (two separators, a lone one) is
        // named before anything is checked or written.
        if (!numeriLeggibili())
            return false;
        if (contesto_.stato.casoSemplice()) {
            // In the simple case, depth is checked against the point type; an empty message means
            // it passes.
            const std::string messaggio = ControlloProfonditaSemplice(S(editZ_->text()), S(tipoPunto_), sep_);
            if (!messaggio.empty()) {
                avviso(Q(messaggio), Q(Testo(TestoComune::Attenzione, true)));
                editZ_->setFocus();
                return false;
            }
        }
        // The flags go as 1 or 0, in the same order as the checkboxes in contenutoPunto.
        const CampiPunto campi{S(editCodicePunto_->text()), S(editSondaggio_->text()), S(editX_->text()),
                               S(editY_->text()), S(editZ_->text()), S(editPCamp_->text()),
                               S(editUmidita_->text()), selSuolo_->isChecked() ? 1 : 0,
                               selFalda_->isChecked() ? 1 : 0, selEluato_->isChecked() ? 1 : 0,
                               selEluato2mm_->isChecked() ? 1 : 0, selLNAPL_->isChecked() ? 1 : 0,
                               S(fileImmaginePunto_->text())};
        // A modification writes into the zone its point was picked from, whatever zone is shown now.
        const std::string esito =
            aggiunta ? AggiungiPunto(contesto_.stato, contesto_.modello, S(codiceZonaCorrente_), campi)
                     : ModificaPunto(contesto_.stato, contesto_.modello, S(codicePuntoInModifica_),
                                     S(zonaPuntoInModifica_), campi);
        const QString titolo = Q(Testo(TestoComune::Attenzione, contesto_.stato.italiano()));
        // Returning true closes the frame as settled, so salvaEditAperto goes on and the window
        // can close.
        if (esito.size() < 5 && esito != kOK) {
            // No coded answer: the zone or the point is gone; the entry cannot be written.
            avviso(t(TestoDI::PuntoPerso, codicePuntoInModifica_, aggiunta ? codiceZonaCorrente_ : zonaPuntoInModifica_),
                   titolo);
            codicePuntoInModifica_.clear();
            pilaPunti_->setCurrentWidget(framePunti_);
            fineEditPunto();
            return true;
        }
        // Each code focuses its box: ER002 survey, ER003 X, ER004 Y, ER005 and ER008 Z, ER006 and
        // ER011 humidity, ER007 sampling. Other codes leave the focus as it was.
        if (esito != kOK) {
            avviso(Q(esito.substr(5)), titolo);
            const std::string codice = esito.substr(0, 5);
            QLineEdit* fuoco = codice == "ER002"                       ? editSondaggio_
                               : codice == "ER003"                     ? editX_
                               : codice == "ER004"                     ? editY_
                               : codice == "ER005" || codice == "ER008" ? editZ_
                               : codice == "ER006" || codice == "ER011" ? editUmidita_
                               : codice == "ER007"                     ? editPCamp_
                                                                       : nullptr;
            if (fuoco)
                fuoco->setFocus();
            return false;
        }
        if (modifica)
            codicePuntoInModifica_.clear();
        pilaPunti_->setCurrentWidget(framePunti_);
        VedoPunti(codiceZonaCorrente_);   // the store has reloaded the points
    }
    fineEditPunto();
    return true;
}

// Only the mode, the button texts and the prompt are reset; callers switch the stack page
// themselves.
void DatiIniziali::fineEditPunto() {
    cmdModificaPunto_->setText(t(TestoDI::Modifica));
    cmdEliminaPunto_->setText(t(TestoDI::Elimina));
    tipoEditPunto_.clear();
    avvisoPunto_->hide();
}

// Cancel leaves zonaPuntoInModifica_ as it is; the next "M" pick overwrites it.
void DatiIniziali::annullaPunto() {
    codicePuntoInModifica_.clear();
    fineEditPunto();
    pilaPunti_->setCurrentWidget(framePunti_);
}

// ---- Pictures ----

void DatiIniziali::scegliImmagine(QLineEdit* box, int filtro) {
    Dialogs::FileRequest richiesta;
    richiesta.filterDescription = t(filtro == 0 ? TestoDI::FiltroZona : TestoDI::FiltroPunto);
    richiesta.pattern = QStringLiteral("*.jpg");
    richiesta.defaultSuffix = QStringLiteral("jpg");
    richiesta.initialName = QStringLiteral("*.jpg");
    // A cancelled dialog or an empty name leaves the box as it was.
    const std::optional<QString> scelto = contesto_.dialogs.openFile(this, richiesta);
    if (scelto && !scelto->isEmpty())
        box->setText(*scelto);
}

void DatiIniziali::mostraImmagine(QLineEdit* box, const QString& titolo) {
    // An empty path does nothing. An unreadable file shows the reader's own error text and keeps
    // the entry page.
    if (box->text().isEmpty())
        return;
    QImageReader lettore(box->text());
    const QImage figura = lettore.read();
    if (figura.isNull()) {
        contesto_.dialogs.message(this, lettore.errorString(),
                                  Q(Testo(TestoComune::Attenzione, contesto_.stato.italiano())),
                                  Dialogs::Icon::Warning, Dialogs::Buttons::Ok);
        return;
    }
    immagine_->setPixmap(QPixmap::fromImage(figura));
    titoloImmagine_->setText(titolo);
    // The picture page covers the whole entry page until Command7 brings it back.
    sopra_->setCurrentWidget(frameImmagine_);
}
