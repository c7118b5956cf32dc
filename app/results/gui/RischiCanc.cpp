/*
 * Runs the carcinogenic risk window: main and totals grids from CreaControlliRischi, sample-type
 * and receptor boxes, command buttons, and a floating panel of per-zone risk limits. Each box
 * click goes through VedoDati to riempi, which builds OpzioniVistaRischi from the boxes, computes
 * a VistaRischi and fills both grids. The limits panel lists the zones read from the project
 * database. Clicking a row opens a box with three limits for that zone; OK writes the chosen limit
 * and relists the zones, and closing the panel redraws the risk grids. The hidden idDellaZona_
 * carries the clicked zone's id from the click to OK.
 */
#include "app/results/gui/RischiCanc.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "app/common/ProgramState.h"
#include "app/exchange/gui/ComandiFileTesto.h"
#include "app/exchange/gui/CorniceFoglio.h"
#include "app/reports/gui/StampeFinestre.h"
#include "app/reports/gui/StampeRisultati.h"
#include "app/results/LimitiZone.h"
#include "app/results/TestiRischi.h"
#include "app/results/gui/Controlli.h"
#include "app/results/gui/GriglieRischi.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/Twips.h"

using platform::ui::FlexGrid;
using platform::ui::Twip;
using T = TestoRischi;
using controlli::Casella;
using controlli::Etichetta;
using controlli::Pulsante;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The panel's title bars: white on dark blue, framed, centred.
QLabel* BarraTitolo(QWidget* genitore, const char* nome, const std::string& testo) {
    // The label keeps a fixed height, so in the panel's column the extra space goes to the grid,
    // not to the title.
    QLabel* l = Etichetta(genitore, nome, testo);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Box);
    l->setStyleSheet(QStringLiteral("color: rgb(255,255,255); background-color: rgb(0,0,128);"));
    l->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return l;
}

}  // namespace

RischiCanc::RischiCanc(const ContestoFinestra& contesto, QWidget* parent)
    : FinestraRisultati(contesto, Finestra::RischiCanc, parent) {
    const bool it = italiano();
    auto* limiti = Pulsante(this, "Command3", Testo(T::LimitiRischi, it));
    auto* csv = Pulsante(this, "Command19", Testo(T::EsportaCsv, it));
    auto* stampa = Pulsante(this, "Command13", Testo(T::Stampa, it));
    auto* excel = Pulsante(this, "Command5", Testo(T::EsportaExcel, it));
    // All five command buttons share a minimum width of 2175 twips, converted to pixels by Twip.
    for (QPushButton* p : {&Command1(), limiti, csv, stampa, excel})
        p->setMinimumWidth(Twip(2175));
    titolo_ = Etichetta(this, "Titolo1", Testo(T::TitoloCanc, it));
    titolo_->setStyleSheet(QStringLiteral("font-weight: bold;"));
    comuni_ = CreaControlliRischi(this, it);
    auto* visualizza = Etichetta(this, "Label1", Testo(T::VisualizzaZone, it));
    selResidenti_ = Casella(this, "SelResidenti", Testo(T::Residenti, it));
    selLavoratori_ = Casella(this, "SelLavoratori", Testo(T::Lavoratori, it));
    // caselle_ takes all five boxes, the three sample-type boxes from comuni_ and the two receptor
    // boxes.
    caselle_ = controlli::CaselleDisegnate({comuni_.selSS, comuni_.selSP, comuni_.selF, selResidenti_, selLavoratori_});

    auto* comandi = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{&Command1(), limiti, csv, stampa, excel})
        comandi->addWidget(w);
    comandi->addStretch(1);
    QHBoxLayout* caselle = comuni_.riga;
    for (QWidget* w : std::initializer_list<QWidget*>{visualizza, selResidenti_, selLavoratori_})
        caselle->addWidget(w);
    auto* colonna = new QVBoxLayout(this);
    colonna->addLayout(comandi);
    colonna->addWidget(titolo_);
    // The stretch factors 4755 and 1875 share the window's height between the grids at about 2.5
    // to 1.
    colonna->addWidget(comuni_.griglia, 4755);
    colonna->addWidget(comuni_.totali, 1875);
    colonna->addLayout(caselle);

    // The connection is to clicked, which Qt sends only on user action, so setting a box from code
    // does not redraw.
    for (QCheckBox* c : {comuni_.selSS, comuni_.selSP, comuni_.selF, selResidenti_, selLavoratori_})
        connect(c, &QCheckBox::clicked, this, sorvegliato([this] { VedoDati(); }));
    connect(limiti, &QPushButton::clicked, this, sorvegliato([this] { mostraLimiti(); }));
    connect(csv, &QPushButton::clicked, this, sorvegliato([this] {
        EsportaRisultatiCsv(this->contesto(), this, FileRisultati::RischiCanc);
    }));
    connect(excel, &QPushButton::clicked, this, sorvegliato([this] {
        EsportaFoglio(EsportazioneFoglio::RischiCanc, comuni_.griglia->view(), titolo_->text(), this->contesto(), this);
    }));
    connect(stampa, &QPushButton::clicked, this, sorvegliato([this] {
        const ContestoFinestra& c = this->contesto();
        GrigliaTesti testi = Preparato([&] { return TestiGriglia(comuni_.griglia->view()); });
        StampaRischiCanc(ContestoStampaDi(c, this),
                         {SitoStampaDi(c), c.stato.Lingua, windowTitle().toStdString(), selResidenti_->isChecked(),
                          selLavoratori_->isChecked(), std::move(testi)});
    }));
    // The limits panel is built and hidden before the first draw; it sits outside the layout,
    // placed by its own geometry.
    costruisciLimiti();

    // Only the language is set, so the grid is first laid out from default options; riempi then
    // replaces colonne_ with the columns of the computed view.
    OpzioniVistaRischi opzioni;
    opzioni.italiano = it;
    colonne_ = LayoutRischi(opzioni);
    SettaGrigliaRischi(*comuni_.griglia, colonne_);
    VedoDati();
}

void RischiCanc::VedoDati() {
    ridisegna([this] { caselle_.disegna([this] { riempi(); }); });
}

void RischiCanc::riempi() {
    const ContestoFinestra& c = this->contesto();
    OpzioniVistaRischi o;
    o.cancerogeni = true;
    o.italiano = italiano();
    o.separatore = separatore();
    o.suoloSuperficiale = comuni_.selSS->isChecked();
    o.suoloProfondo = comuni_.selSP->isChecked();
    o.falda = comuni_.selF->isChecked();
    o.residenti = selResidenti_->isChecked();
    o.lavoratori = selLavoratori_->isChecked();
    const VistaRischi vista = CalcolaVistaRischi(c.stato.DatabaseProgetto, c.stato, c.modello, o);
    // colonne_ keeps the columns of the latest fill.
    colonne_ = vista.colonne;
    RiempiGriglieRischi(*comuni_.griglia, *comuni_.totali, vista);
}

// The panel lies over the grids; the choice box inside it over the panel's grid.
void RischiCanc::costruisciLimiti() {
    const bool it = italiano();
    frameLimiti_ = new QFrame(this);
    frameLimiti_->setObjectName("FrameLimiti");
    frameLimiti_->setFrameShape(QFrame::Panel);
    frameLimiti_->setFrameShadow(QFrame::Raised);
    frameLimiti_->setAutoFillBackground(true);
    // An absolute position in twips within the window, outside any layout, so the panel floats
    // over the grids and must be raised when shown.
    frameLimiti_->setGeometry(Twip(1800), Twip(1320), Twip(8115), Twip(5295));
    auto* titolo = BarraTitolo(frameLimiti_, "Label4", Testo(T::TitoloLimiti, it));
    limiti_ = new FlexGrid(frameLimiti_);
    limiti_->setObjectName("GrigliaLimiti");
    auto* suggerimento = Etichetta(frameLimiti_, "Label5", Testo(T::SuggerimentoLimiti, it));
    auto* chiudi = Pulsante(frameLimiti_, "Command2", Testo(T::Chiudi, it));
    auto* piede = new QHBoxLayout;
    piede->addWidget(suggerimento, 1);
    piede->addWidget(chiudi);
    auto* colonna = new QVBoxLayout(frameLimiti_);
    colonna->addWidget(titolo);
    colonna->addWidget(limiti_, 1);
    colonna->addLayout(piede);

    frameScegli_ = new QFrame(frameLimiti_);
    frameScegli_->setObjectName("FrameScegli");
    frameScegli_->setFrameShape(QFrame::Panel);
    frameScegli_->setFrameShadow(QFrame::Raised);
    frameScegli_->setAutoFillBackground(true);
    // Placed within frameLimiti_, so its position is counted from the panel's corner.
    frameScegli_->setGeometry(Twip(1920), Twip(1260), Twip(4335), Twip(2655));
    auto* titoloScelta = BarraTitolo(frameScegli_, "Label3", Testo(T::LimiteZona, it));
    auto* scelte = new QVBoxLayout(frameScegli_);
    scelte->addWidget(titoloScelta);
    const char* nomi[] = {"Sel1", "Sel2", "Sel3"};
    const char* testi[] = {"1,00E-04", "1,00E-05", "1,00E-06"};
    for (int i = 0; i < 3; ++i) {
        sel_[i] = new QRadioButton(QString::fromLatin1(testi[i]), frameScegli_);
        sel_[i]->setObjectName(QString::fromLatin1(nomi[i]));
        scelte->addWidget(sel_[i], 0, Qt::AlignHCenter);
    }
    idDellaZona_ = new QLineEdit(frameScegli_);
    idDellaZona_->setObjectName("IDDellaZona");
    // Never shown: it only carries the clicked zone's id from clickLimiti to okLimite.
    idDellaZona_->hide();
    auto* ok = Pulsante(frameScegli_, "Command4", "OK");
    auto* riga = new QHBoxLayout;
    riga->addStretch(1);
    riga->addWidget(ok);
    scelte->addLayout(riga);

    frameScegli_->hide();
    frameLimiti_->hide();
    // Clicks on the panel's grid select a zone; OK and Close have their own handlers.
    connect(limiti_->tableView(), &QTableView::clicked, this, sorvegliato([this] { clickLimiti(); }));
    connect(ok, &QPushButton::clicked, this, sorvegliato([this] { okLimite(); }));
    connect(chiudi, &QPushButton::clicked, this, sorvegliato([this] { chiudiLimiti(); }));
}

QWidget& RischiCanc::FrameLimiti() const { return *frameLimiti_; }
QWidget& RischiCanc::FrameScegli() const { return *frameScegli_; }

// The panel lists every zone as stored now, so it is rebuilt each time it shows.
void RischiCanc::mostraLimiti() {
    VedoLimiti();
    frameLimiti_->show();
    frameLimiti_->raise();
}

void RischiCanc::VedoLimiti() {
    const bool it = italiano();
    // Cut to the head row first, so rows from the last listing do not survive when the zone count
    // drops.
    limiti_->setRows(1);
    limiti_->setCols(2);
    limiti_->setFixedRows(1);
    limiti_->setFixedCols(0);
    limiti_->setColWidth(0, 6000);
    limiti_->setColWidth(1, 1730);
    for (int c = 0; c < 2; ++c) {
        limiti_->setColAlignment(c, platform::ui::kAlignLeftCenter);
        limiti_->setFixedAlignment(c, platform::ui::kAlignLeftCenter);
    }
    limiti_->setTextMatrix(0, 0, Q(Testo(T::CodZona, it)));
    limiti_->setTextMatrix(0, 1, Q(Testo(T::Limite, it)));
    const std::vector<RigaLimite> righe = LeggiLimiti(contesto().stato.DatabaseProgetto, separatore());
    limiti_->setRows(1 + static_cast<int>(righe.size()));
    for (std::size_t i = 0; i < righe.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        limiti_->setTextMatrix(r, 0, Q(righe[i].zona));
        limiti_->setTextMatrix(r, 1, Q(righe[i].limite));
        // The zone id is stored as row data; clickLimiti reads it back for the row clicked.
        limiti_->setRowData(r, righe[i].id);
    }
}

// The marks follow the clicked zone's limit; a limit that is none of the three clears them,
// so that OK never writes one zone's choice to another.
void RischiCanc::clickLimiti() {
    // Row 0 is the head row; a click there, or any row number below it, is ignored.
    const int r = limiti_->row();
    if (r <= 0)
        return;
    idDellaZona_->setText(QString::number(limiti_->rowData(r)));
    // SceltaDelLimite gives 1 to 3 for a known limit text; an unknown text becomes 0, which leaves
    // all three buttons unchecked.
    segna(SceltaDelLimite(limiti_->textMatrix(r, 1).toStdString(), separatore()).value_or(0));
    frameScegli_->show();
    frameScegli_->raise();
}

void RischiCanc::segna(int scelta) {
    for (int i = 0; i < 3; ++i) {
        // Auto-exclusivity is turned off for the change, because Qt will not uncheck a checked
        // auto-exclusive button; without this, clearing the marks would fail.
        sel_[i]->setAutoExclusive(false);
        sel_[i]->setChecked(i + 1 == scelta);
        sel_[i]->setAutoExclusive(true);
    }
}

void RischiCanc::okLimite() {
    // When more than one button is checked, the last one wins; 0 means none is checked, and then
    // OK does nothing and the box stays open.
    int scelta = 0;
    for (int i = 0; i < 3; ++i)
        if (sel_[i]->isChecked())
            scelta = i + 1;
    if (scelta == 0)
        return;
    // The id comes from the hidden field's text, and ValoreDellaScelta turns the choice 1 to 3
    // into the limit that is stored.
    ScriviLimite(contesto().stato.DatabaseProgetto, idDellaZona_->text().toLong(), ValoreDellaScelta(scelta));
    // The zones are relisted so the new limit shows; only the choice box closes, and the limits
    // panel stays open.
    VedoLimiti();
    frameScegli_->hide();
}

void RischiCanc::chiudiLimiti() {
    frameScegli_->hide();
    frameLimiti_->hide();
    // The risk grids are redrawn on close, because limits may have changed while the panel was
    // open.
    VedoDati();
}

// The window is created with genitore as its Qt parent.
QWidget* FaiRischiCanc(const ContestoFinestra& contesto, QWidget* genitore) {
    return new RischiCanc(contesto, genitore);
}
