/*
 * Runs the contamination window: the constructor lays out the widgets and ends with VedoDati,
 * which fills the tree from the model and lets clickAlbero show the current node. A point node
 * fills the grid through VedoContaminanti, and the summary button fills it through
 * VedoRiassuntivo. Each grid row carries its catalogue ID as row data, 0 on headings, and the zone
 * and point codes in columns 7 and 8. Modifica and Elimina start a pick (croce_, tipoEditCont_)
 * that the next grid click carries out, while adding and modifying go through the Contaminanti
 * dialog, which calls aggiornaVista and terminaScelta back after a save.
 */
#include "app/entry/gui/ContNeiPunti.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "app/common/ChiaviAlbero.h"
#include "app/common/Testi.h"
#include "app/common/gui/Protezione.h"
#include "app/entry/gui/Contaminanti.h"
#include "app/entry/gui/Idrocarburi.h"
#include "app/exchange/gui/ComandiFileTesto.h"
#include "app/exchange/gui/CorniceFoglio.h"
#include "app/reports/gui/StampeFinestre.h"
#include "app/store/LeggiProgetto.h"
#include "app/store/OperazioniContaminantiPunto.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyedTree.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WaitCursor.h"

using platform::ui::Dialogs;
using platform::ui::FlexGrid;
using platform::ui::KeyedTree;
using platform::ui::Twip;
using T = TestoContaminazione;

namespace {

// Nine columns, matching RigaContaminazione::celle; widths are in the grid's own units.
constexpr int kColonne = 9;
// The zone and point code columns are 1 wide: they carry the codes that eliminaRiga and rigaDi
// read, and take no room on screen.
constexpr int kLarghezze[kColonne] = {1000, 3000, 1760, 1350, 1350, 1350, 1350, 1, 1};
// Seven captions only: columns 7 and 8 get no heading.
constexpr T kIntestazioni[] = {T::Col0, T::Col1, T::Col2, T::Col3, T::Col4, T::Col5, T::Col6};
const QColor kRosso{255, 0, 0};

QString q(const std::string& s) { return QString::fromStdString(s); }

// Builds a button with an object name and a minimum width given in twips.
QPushButton* pulsante(QWidget* genitore, const char* nome, const QString& didascalia, int larghezza) {
    auto* b = new QPushButton(didascalia, genitore);
    b->setObjectName(QString::fromLatin1(nome));
    b->setMinimumWidth(Twip(larghezza));
    return b;
}

}  // namespace

// calcoli_ starts as the program's own computations; impostaCalcoliChiusura may replace them
// before closeEvent uses them.
ContNeiPunti::ContNeiPunti(const ContestoFinestra& contesto, QWidget* parent)
    : QWidget(parent),
      contesto_(contesto),
      calcoli_(CalcoliDelProgetto(contesto.stato, contesto.modello, contesto.componenti, contesto.notifier)) {
    setObjectName(QStringLiteral("ContNeiPunti"));
    // The widget is deleted after it closes, so the destructor runs and gives back a pointer
    // override still held.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(testo(T::Finestra));
    resize(Twip(12840), Twip(9645));

    auto* comandiAlti = new QHBoxLayout;
    comandiAlti->addStretch();
    auto* importa = pulsante(this, "Command18", testo(T::Command18), 1395);
    auto* esporta = pulsante(this, "Command3", testo(T::Command3), 1395);
    auto* riassuntivo = pulsante(this, "Command2", testo(T::Command2), 1395);
    for (QPushButton* b : {importa, esporta, riassuntivo})
        comandiAlti->addWidget(b);
    connect(riassuntivo, &QPushButton::clicked, this, Sorvegliato(this, contesto_, [this] { VedoRiassuntivo(); }));
    connect(importa, &QPushButton::clicked, this, Sorvegliato(this, contesto_, [this] {
        // The tree and grid are rebuilt only when the import reports success.
        if (ImportaConcentrazioniCsv(contesto_, this))
            dopoImportazione();
    }));
    connect(esporta, &QPushButton::clicked, this,
            Sorvegliato(this, contesto_, [this] { EsportaConcentrazioniCsv(contesto_, this); }));

    albero_ = new KeyedTree(this);
    albero_->setObjectName(QStringLiteral("Tree1"));
    // The minimum is half the design size; the stretch factors below keep the design proportions.
    albero_->setMinimumSize(Twip(6735) / 2, Twip(3675) / 2);
    connect(albero_, &QTreeWidget::itemClicked, this, Sorvegliato(this, contesto_, [this] { clickAlbero(); }));
    // A move by keys or a press dragged away runs no click: the tree goes back all the same,
    // once the view has finished moving.
    connect(albero_, &QTreeWidget::currentItemChanged, this, [this] {
        // Only while the dialog is shown. tieniPuntoDelDialogo blocks the tree's signals while it
        // resets the item, so this handler does not fire again because of it.
        if (dialogo_ && dialogo_->isVisible())
            QTimer::singleShot(0, this, &ContNeiPunti::tieniPuntoDelDialogo);
    });
    immagine_ = new QLabel(this);
    immagine_->setObjectName(QStringLiteral("Immagine"));
    immagine_->setFrameShape(QFrame::Box);
    immagine_->setScaledContents(true);
    immagine_->setMinimumSize(Twip(4815) / 2, Twip(3675) / 2);
    auto* sopra = new QHBoxLayout;
    // Stretch factors equal the design widths, so the tree and picture share the width as 6735 to
    // 4815.
    sopra->addWidget(albero_, 6735);
    sopra->addWidget(immagine_, 4815);

    frame1_ = new QGroupBox(testo(T::Frame1), this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    auto* comandiFrame = new QHBoxLayout;
    comandiFrame->addStretch();
    auto* stampa = pulsante(frame1_, "Command13", testo(T::Command13), 1455);
    auto* excel = pulsante(frame1_, "Command1", testo(T::Command1), 1455);
    connect(stampa, &QPushButton::clicked, this, Sorvegliato(this, contesto_, [this] {
        StampaContaminazione(contesto_, this, zonaCorrente_, frame1_->title(), GrigliaContPunto());
    }));
    connect(excel, &QPushButton::clicked, this, Sorvegliato(this, contesto_, [this] {
        EsportaFoglioContaminanti(FoglioContaminanti::Contaminazione, GrigliaContPunto(),
                                  {riassuntivo_ == 1, zonaCorrente_, frame1_->title().toStdString()}, contesto_, this);
    }));
    comandiFrame->addWidget(stampa);
    comandiFrame->addWidget(excel);
    griglia_ = new FlexGrid(frame1_);
    griglia_->setObjectName(QStringLiteral("GrigliaContPunto"));
    QFont piccolo = griglia_->font();
    // The grid's text is 85% of the widget's usual size.
    piccolo.setPointSizeF(piccolo.pointSizeF() * 0.85);
    griglia_->setFont(piccolo);
    connect(griglia_->tableView(), &QTableView::clicked, this,
            Sorvegliato(this, contesto_, [this](const QModelIndex& indice) { clickGriglia(indice.row()); }));
    // The text shown here is replaced by iniziaScelta's notice before the label is ever shown.
    avvisoCont_ = new QLabel(QStringLiteral("AVVISO  CONT"), frame1_);
    avvisoCont_->setObjectName(QStringLiteral("AvvisoCont"));
    avvisoCont_->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0); font-weight: bold;"));
    avvisoCont_->hide();
    cmdIdrocarburi_ = pulsante(frame1_, "CmdIdrocarburi", testo(T::CmdIdrocarburi), 1155);
    cmdAggiungi_ = pulsante(frame1_, "CmdAggiungiContaminante", testo(T::CmdAggiungi), 1035);
    cmdModifica_ = pulsante(frame1_, "CmdModificaContaminante", testo(T::CmdModifica), 1035);
    cmdElimina_ = pulsante(frame1_, "CmdEliminaContaminante", testo(T::CmdElimina), 1035);
    auto* comandiBassi = new QHBoxLayout;
    comandiBassi->addWidget(avvisoCont_);
    comandiBassi->addStretch(1);
    // All four start disabled: a point chosen in the tree enables Aggiungi and Idrocarburi, and
    // aggiornaComandi enables Modifica and Elimina once contaminant rows are shown.
    for (QPushButton* b : {cmdIdrocarburi_, cmdAggiungi_, cmdModifica_, cmdElimina_}) {
        b->setEnabled(false);
        comandiBassi->addWidget(b);
    }
    connect(cmdAggiungi_, &QPushButton::clicked, this, Sorvegliato(this, contesto_, [this] { onAggiungi(); }));
    connect(cmdModifica_, &QPushButton::clicked, this, Sorvegliato(this, contesto_, [this] { onModifica(); }));
    connect(cmdElimina_, &QPushButton::clicked, this, Sorvegliato(this, contesto_, [this] { onElimina(); }));
    connect(cmdIdrocarburi_, &QPushButton::clicked, this, Sorvegliato(this, contesto_, [this] { onIdrocarburi(); }));
    auto* dentro = new QVBoxLayout(frame1_);
    dentro->addLayout(comandiFrame);
    dentro->addWidget(griglia_, 1);
    dentro->addLayout(comandiBassi);

    auto* colonna = new QVBoxLayout(this);
    colonna->addLayout(comandiAlti);
    // The tree row and the frame share the height as 3675 to 3855.
    colonna->addLayout(sopra, 3675);
    colonna->addWidget(frame1_, 3855);

    // The headings must be set before VedoDati, whose clickAlbero may already fill the grid.
    SettaGrigliaContPunto();
    VedoDati();
}

// mettiCroce returns at once when no pick holds the cross pointer, so the override stack stays
// balanced.
ContNeiPunti::~ContNeiPunti() { mettiCroce(false); }

QString ContNeiPunti::testo(TestoContaminazione chiave) const {
    return q(Testo(chiave, contesto_.stato.italiano()));
}

const platform::ui::GridView& ContNeiPunti::GrigliaContPunto() const { return griglia_->view(); }

Contaminanti* ContNeiPunti::dialogo() const { return dialogo_; }

Idrocarburi* ContNeiPunti::editorIdrocarburi() const { return editor_; }

// Leaves the grid with only its heading row; columns 7 and 8 keep no caption or alignment.
void ContNeiPunti::SettaGrigliaContPunto() {
    griglia_->setRows(2);
    griglia_->setCols(kColonne);
    griglia_->setFixedRows(1);
    griglia_->setFixedCols(0);
    for (int c = 0; c < kColonne; ++c) {
        griglia_->setColWidth(c, kLarghezze[c]);
        if (c < 7) {
            griglia_->setColAlignment(c, platform::ui::kAlignLeftCenter);
            griglia_->setTextMatrix(0, c, testo(kIntestazioni[c]));
        }
    }
    griglia_->setColMayCut(1);
    griglia_->setRows(1);
}

// Appends after the rows already there, so callers cut the grid back to its heading first. For
// example, with 1 row present and 3 righe, the grid grows to 4 rows and fills rows 1 to 3. Empty
// cells are not written.
void ContNeiPunti::riempiGriglia(const std::vector<RigaContaminazione>& righe) {
    const int primo = griglia_->rows();
    griglia_->setRows(primo + static_cast<int>(righe.size()));
    for (std::size_t i = 0; i < righe.size(); ++i) {
        const int r = primo + static_cast<int>(i);
        const RigaContaminazione& riga = righe[i];
        for (int c = 0; c < kColonne; ++c)
            if (!riga.celle[c].empty())
                griglia_->setTextMatrix(r, c, q(riga.celle[c]));
        // Row data 0 marks a heading or empty row, which clickGriglia and aggiornaComandi then
        // pass over.
        griglia_->setRowData(r, riga.id);
        // Both zone and point headings are bold in their first two cells; zone headings are also
        // red.
        if (riga.tipo == RigaContaminazione::Tipo::Zona || riga.tipo == RigaContaminazione::Tipo::Punto)
            for (int c = 0; c < 2; ++c) {
                griglia_->setCellFontBold(r, c, true);
                if (riga.tipo == RigaContaminazione::Tipo::Zona)
                    griglia_->setCellForeColor(r, c, kRosso);
            }
    }
}

// Only contaminant rows count: a summary of headings alone enables nothing.
void ContNeiPunti::aggiornaComandi() {
    bool conContaminanti = false;
    // Row 0 is the heading; the scan stops at the first row with a non-zero ID.
    for (int r = 1; r < griglia_->rows() && !conContaminanti; ++r)
        conContaminanti = griglia_->rowData(r) != 0;
    cmdModifica_->setEnabled(conContaminanti);
    cmdElimina_->setEnabled(conContaminanti);
    AggiornaLivello1(contesto_.stato, contesto_.notifier, conContaminanti);
}

void ContNeiPunti::VedoContaminanti(const std::string& codiceZona, const std::string& codicePunto) {
    // Indices start at 1; a code not found gives an index below 1, and the view is then left as it
    // was.
    const int z = TrovaIndiceZona(contesto_.modello, codiceZona);
    const int p = TrovaIndicePunto(contesto_.modello, codiceZona, codicePunto);
    if (z < 1 || p < 1)
        return;
    // The hydrocarbon editor appends to the model; the file is the truth to show.
    LeggiContaminantiPunto(contesto_.stato, contesto_.modello, codiceZona, codicePunto);
    // Back to the heading row alone before riempiGriglia appends this point's rows.
    griglia_->setRows(1);
    mostraImmagine(contesto_.modello.ElencoPunti[z][p].FileImmagine);
    zonaCorrente_ = codiceZona;
    puntoCorrente_ = codicePunto;
    indiceZona_ = z;
    indicePunto_ = p;
    const char sep = contesto_.stato.SeparatoreDecimale;
    // The caption names the point and its coordinates, written with the program's decimal
    // separator.
    frame1_->setTitle(q(TitoloPuntoContaminazione(contesto_.modello, z, p, contesto_.stato.italiano(), sep)));
    riempiGriglia(RigheContaminantiPunto(contesto_.modello, z, p, sep));
    aggiornaComandi();
}

void ContNeiPunti::VedoRiassuntivo() {
    // A large site's rows take seconds to read and lay out.
    const platform::ui::WaitCursor attesa;
    // aggiornaVista, the export and the dialog's readers rely on this flag to know the summary is
    // on screen.
    riassuntivo_ = 1;
    const ModelloProgetto& m = contesto_.modello;
    // Every point's contaminants are read again, not only the point last shown.
    LeggiContaminantiPunti(contesto_.stato, contesto_.modello);
    griglia_->setRows(1);
    riempiGriglia(RigheRiassuntivo(m, contesto_.stato.italiano(), contesto_.stato.SeparatoreDecimale));
    // The last point of the last zone with points becomes the current one.
    for (int z = m.NumeroZone; z >= 1; --z)
        if (m.NumeroPuntiZona[z] > 0) {
            const int p = m.NumeroPuntiZona[z];
            zonaCorrente_ = m.ElencoZone[z].CodiceCatastale;
            puntoCorrente_ = m.ElencoPunti[z][p].Codice;
            indiceZona_ = z;
            indicePunto_ = p;
            mostraImmagine(m.ElencoPunti[z][p].FileImmagine);
            break;
        }
    // The frame keeps the summary caption and not the point's, even though a point becomes
    // current.
    frame1_->setTitle(testo(T::TitoloRiassuntivo));
    aggiornaComandi();
    platform::ui::WaitCursor::runQueuedWork();
}

// Called by the dialogs once their save is done: a refresh that fails is told here, so the
// dialog's own handler ends normally.
void ContNeiPunti::aggiornaVista(const std::string& codiceZona, const std::string& codicePunto) {
    // After an edit, the summary is shown again if it was on; otherwise the point given by the
    // dialog is shown.
    Protetto(this, contesto_, [&] {
        if (riassuntivo_ == 1)
            VedoRiassuntivo();
        else
            VedoContaminanti(codiceZona, codicePunto);
    });
}

// The tree and the grid showed what the import replaced: both start again from the new
// model, and the contaminant commands wait for a point to be shown.
void ContNeiPunti::dopoImportazione() {
    // Clears the highlight while its item still exists, because evidenziato_ is a plain pointer
    // that the next evidenzia writes through.
    evidenzia(nullptr);
    albero_->clearNodes();
    griglia_->setRows(1);
    for (QPushButton* b : {cmdAggiungi_, cmdElimina_, cmdIdrocarburi_, cmdModifica_})
        b->setEnabled(false);
    // Rebuilds the tree from the new model and shows its current node again.
    VedoDati();
}

void ContNeiPunti::VedoDati() {
    const ModelloProgetto& m = contesto_.modello;
    QStyle* stile = style();
    // The root key comes from ChiaveRadice; zones and points take their keys from ChiaveZona and
    // ChiavePunto. The zone code and point code are kept as tags, which clickAlbero reads back.
    albero_->addNode(QString(), q(ChiaveRadice()), q(m.CodiceArea + " - " + m.DescrizioneArea), q(m.DescrizioneArea),
                     stile->standardIcon(QStyle::SP_ComputerIcon));
    // The style loads an icon's images at each request: one of each for all the nodes.
    const QIcon iconaZona = stile->standardIcon(QStyle::SP_DirIcon);
    const QIcon iconaPunto = stile->standardIcon(QStyle::SP_FileIcon);
    QTreeWidgetItem* ultimo = nullptr;
    for (int z = 1; z <= m.NumeroZone; ++z) {
        const DatiZona& zona = m.ElencoZone[z];
        albero_->addNode(q(ChiaveRadice()), q(ChiaveZona(z)), q(zona.CodiceCatastale + " - " + zona.Descrizione),
                         q(zona.CodiceCatastale), iconaZona);
        for (int p = 1; p <= m.NumeroPuntiZona[z]; ++p) {
            const std::string& codice = m.ElencoPunti[z][p].Codice;
            QTreeWidgetItem* nodo = albero_->addNode(q(ChiaveZona(z)), q(ChiavePunto(z, p)), q(codice), q(codice),
                                                     iconaPunto);
            // Only in the simple case does the last point of the last zone become current;
            // otherwise the tree's own current item is left as it is.
            if (nodo && contesto_.stato.casoSemplice())
                ultimo = nodo;
        }
    }
    albero_->expandAll();
    if (ultimo)
        albero_->setCurrentItem(ultimo);
    // The node now current is shown as if it had been clicked.
    clickAlbero();
}

// An empty file name clears the picture.
void ContNeiPunti::mostraImmagine(const std::string& file) {
    if (file.empty()) {
        immagine_->clear();
        return;
    }
    // A missing file leaves the picture shown before.
    if (QFileInfo::exists(q(file)))
        immagine_->setPixmap(QPixmap(q(file)));
}

// The previous node's background is reset first, so at most one node is highlighted. The Inactive
// highlight brush is used for it.
void ContNeiPunti::evidenzia(QTreeWidgetItem* nodo) {
    if (evidenziato_)
        evidenziato_->setBackground(0, QBrush());
    evidenziato_ = nodo;
    if (evidenziato_)
        evidenziato_->setBackground(0, palette().brush(QPalette::Inactive, QPalette::Highlight));
}

// While the dialog is shown, a click does not change the point. LasciaAperto = 1 makes the
// dialog's next mostra open wide, and the tree is set back to the dialog's point.
void ContNeiPunti::clickAlbero() {
    if (dialogo_ && dialogo_->isVisible()) {
        dialogo_->LasciaAperto = 1;
        tieniPuntoDelDialogo();
        return;
    }
    // A hidden dialog is closed. It deletes itself on close, and the QPointer then reads null.
    if (dialogo_)
        dialogo_->close();
    evidenzia(nullptr);
    QTreeWidgetItem* nodo = albero_->currentItem();
    if (!nodo)
        return;
    const std::string chiave = KeyedTree::key(nodo).toStdString();
    // Key levels: 0 is the root and clears the picture; 1 is a zone, found by its code tag; 2 is a
    // point, whose parent's tag is its zone code.
    switch (LivelloChiave(chiave)) {
    case 0:
        immagine_->clear();
        break;
    case 1: {
        const int z = TrovaIndiceZona(contesto_.modello, KeyedTree::tag(nodo).toStdString());
        if (z > 0)
            mostraImmagine(contesto_.modello.ElencoZone[z].FileImmagine);
        break;
    }
    case 2:
        // A chosen point ends the summary and makes adding and the hydrocarbon editor available.
        cmdAggiungi_->setEnabled(true);
        cmdIdrocarburi_->setEnabled(true);
        riassuntivo_ = 0;
        VedoContaminanti(KeyedTree::tag(nodo->parent()).toStdString(), KeyedTree::tag(nodo).toStdString());
        break;
    default:
        break;
    }
}

// While the dialog is open the tree shows its point as the chosen one: the user never types
// for one point while the tree shows another.
void ContNeiPunti::tieniPuntoDelDialogo() {
    // A point missing from the tree leaves the selection as it is.
    if (!dialogo_ || !dialogo_->isVisible())
        return;
    QTreeWidgetItem* nodo = albero_->node(q(ChiavePunto(dialogo_->NumeroZona, dialogo_->NumeroPunto)));
    if (!nodo)
        return;
    // The item is set only when it differs. The blocker keeps currentItemChanged from scheduling
    // this method again.
    if (albero_->currentItem() != nodo || albero_->selectedItems() != QList<QTreeWidgetItem*>{nodo}) {
        const QSignalBlocker fermo(albero_);
        albero_->setCurrentItem(nodo);
    }
    evidenzia(nodo);
}

// The croce_ guard keeps each setOverrideCursor paired with one restoreOverrideCursor.
void ContNeiPunti::mettiCroce(bool croce) {
    if (croce == croce_)
        return;
    croce_ = croce;
    if (croce)
        QApplication::setOverrideCursor(Qt::CrossCursor);
    else
        QApplication::restoreOverrideCursor();
}

// Ends either pick kind and puts both captions back, whichever was pressed.
void ContNeiPunti::terminaScelta() {
    tipoEditCont_.clear();
    cmdModifica_->setText(testo(T::CmdModifica));
    cmdElimina_->setText(testo(T::CmdElimina));
    mettiCroce(false);
    avvisoCont_->hide();
}

// The pressed button now reads Annulla, so pressing it again reaches terminaScelta through
// onModifica or onElimina.
void ContNeiPunti::iniziaScelta(const std::string& tipo, QPushButton* premuto, TestoContaminazione avviso) {
    premuto->setText(testo(T::Annulla));
    avvisoCont_->setText(testo(avviso));
    tipoEditCont_ = tipo;
    mettiCroce(true);
    avvisoCont_->show();
}

// The dialog is built once and reused. After it closes and deletes itself, the QPointer is null,
// and the next call builds a new one.
Contaminanti& ContNeiPunti::apriDialogo() {
    if (!dialogo_)
        dialogo_ = new Contaminanti(contesto_, *this);
    return *dialogo_;
}

// Adding needs a point shown, either from the tree or as the summary's last point.
void ContNeiPunti::onAggiungi() {
    if (indiceZona_ < 1 || indicePunto_ < 1)
        return;
    terminaScelta();
    Contaminanti& d = apriDialogo();
    d.NumeroZona = indiceZona_;
    d.NumeroPunto = indicePunto_;
    d.CodiceZona = zonaCorrente_;
    d.CodicePunto = puntoCorrente_;
    // With LasciaAperto 0 and TipoEdit "A", mostra opens the dialog narrow until a contaminant is
    // picked in its list.
    d.LasciaAperto = 0;
    d.setWindowTitle(q(Testo(T::ContaminantiPerPunto, contesto_.stato.italiano(), {puntoCorrente_})));
    d.TipoEdit = "A";
    d.mostra();
    tieniPuntoDelDialogo();
}

// Toggles the modify pick. Elimina's caption is reset because only one pick kind runs at a time.
void ContNeiPunti::onModifica() {
    if (dialogo_)
        dialogo_->LasciaAperto = 0;
    cmdElimina_->setText(testo(T::CmdElimina));
    if (tipoEditCont_ != "M")
        iniziaScelta("M", cmdModifica_, T::AvvisoModifica);
    else
        terminaScelta();
    // The tree node current at the press stays marked for the rest of the pick.
    evidenzia(albero_->currentItem());
}

// Toggles the delete pick, as onModifica does for modify.
void ContNeiPunti::onElimina() {
    cmdModifica_->setText(testo(T::CmdModifica));
    if (tipoEditCont_ != "E")
        iniziaScelta("E", cmdElimina_, T::AvvisoElimina);
    else
        terminaScelta();
}

// The editor always shows the point it writes: for another point it is built anew.
void ContNeiPunti::onIdrocarburi() {
    if (indiceZona_ < 1 || indicePunto_ < 1)
        return;
    // An editor open for another point must close first; a refusal returns with that editor left
    // open.
    if (editor_ && (editor_->IDRCodiceZona != zonaCorrente_ || editor_->IDRCodicePunto != puntoCorrente_)) {
        // An entry of the other point that is refused keeps that editor, in front of the user.
        if (!editor_->chiudiSenzaAggiornare())
            return;
        // Deleting through the QPointer nulls it, so the next test builds the editor for the
        // current point.
        delete editor_.data();
    }
    if (!editor_)
        editor_ = new Idrocarburi(contesto_, *this, indiceZona_, indicePunto_, zonaCorrente_, puntoCorrente_);
    // Both a new editor and an existing one are brought maximized to the front.
    editor_->showMaximized();
    editor_->raise();
    editor_->activateWindow();
}

void ContNeiPunti::clickGriglia(int riga) {
    // Headings and empty rows carry no contaminant: a pick on them does nothing.
    if (riga < 1 || riga >= griglia_->rows() || griglia_->rowData(riga) == 0)
        return;
    // Outside a pick, a click on a contaminant row only does what the table view does by itself.
    if (!croce_)
        return;
    griglia_->setRow(riga);
    if (tipoEditCont_ == "E")
        eliminaRiga(riga);
    else if (tipoEditCont_ == "M")
        modificaRiga(riga);
}

// Asks before deleting. A No ends the pick and leaves the row.
void ContNeiPunti::eliminaRiga(int riga) {
    const bool it = contesto_.stato.italiano();
    const std::string descrizione = griglia_->textMatrix(riga, 1).toStdString();
    const auto risposta =
        contesto_.dialogs.message(this, q(Testo(T::DomandaElimina, it, {descrizione})),
                                  q(Testo(TestoComune::Attenzione, it)), Dialogs::Icon::Question, Dialogs::Buttons::YesNo);
    if (risposta != Dialogs::Answer::Yes) {
        terminaScelta();
        return;
    }
    // The zone and point codes come from columns 7 and 8, and the ID from the row data, so this
    // also works for a summary row.
    const std::string esito =
        EliminaContaminantePunto(contesto_.stato, contesto_.modello, griglia_->textMatrix(riga, 7).toStdString(),
                                 griglia_->textMatrix(riga, 8).toStdString(), static_cast<int>(griglia_->rowData(riga)));
    terminaScelta();
    // Any result other than "OK" is shown from its sixth character on, or whole when it has five
    // characters or fewer.
    if (esito != "OK") {
        // The row stays: the contaminant is still in the project.
        contesto_.dialogs.message(this, q(Testo(T::EliminazioneFallita, it, {esito.size() > 5 ? esito.substr(5) : esito})),
                                  q(Testo(TestoComune::Attenzione, it)), Dialogs::Icon::Warning);
        return;
    }
    // Removing the last contaminant row disables Modifica and Elimina and may move the stage back
    // through AggiornaLivello1.
    griglia_->removeItem(riga);
    aggiornaComandi();
}

// The codes are matched as well as the ID, since the summary shows one catalogue contaminant under
// each point that has it.
int ContNeiPunti::rigaDi(const std::string& codiceZona, const std::string& codicePunto, long id) const {
    for (int r = 1; r < griglia_->rows(); ++r)
        if (griglia_->rowData(r) == id && griglia_->textMatrix(r, 7).toStdString() == codiceZona &&
            griglia_->textMatrix(r, 8).toStdString() == codicePunto)
            return r;
    return -1;
}

// The pointer goes back to normal before the save may show a message.
void ContNeiPunti::modificaRiga(int riga) {
    mettiCroce(false);
    // The codes and ID are read now, because the save below may redraw the grid under the row
    // number.
    const std::string codiceZona = griglia_->textMatrix(riga, 7).toStdString();
    const std::string codicePunto = griglia_->textMatrix(riga, 8).toStdString();
    const long id = griglia_->rowData(riga);
    // What the dialog holds typed is for its own point and contaminant: it is saved before the boxes
    // take the picked row. Refused, the user has been told and mends it: the pick ends there.
    if (dialogo_ && !dialogo_->salvaEditAperto()) {
        terminaScelta();
        return;
    }
    // A save redraws the grid, which may move the picked row, and ends the pick this one carries on.
    riga = rigaDi(codiceZona, codicePunto, id);
    if (riga < 1) {
        terminaScelta();
        return;
    }
    griglia_->setRow(riga);
    // A save runs terminaScelta through conferma, so the pick is started again for its caption and
    // notice, but without the cross pointer.
    if (tipoEditCont_ != "M") {
        iniziaScelta("M", cmdModifica_, T::AvvisoModifica);
        mettiCroce(false);
    }
    Contaminanti& d = apriDialogo();
    d.IDContaminante = static_cast<int>(id);
    d.TipoEdit = "M";
    // The indices are found from the row's codes, not from the point last shown, so a pick in the
    // summary edits the right point.
    d.NumeroZona = TrovaIndiceZona(contesto_.modello, codiceZona);
    d.NumeroPunto = TrovaIndicePunto(contesto_.modello, codiceZona, codicePunto);
    d.CodiceZona = codiceZona;
    d.CodicePunto = codicePunto;
    // The caption an add left would name another point when the pick is made in the summary.
    d.setWindowTitle(q(Testo(T::ContaminantiPerPunto, contesto_.stato.italiano(), {codicePunto})));
    // Columns 2 to 6 hold the five concentrations in the order of the dialog's boxes.
    d.riempiCaselle({griglia_->textMatrix(riga, 2), griglia_->textMatrix(riga, 3), griglia_->textMatrix(riga, 4),
                     griglia_->textMatrix(riga, 5), griglia_->textMatrix(riga, 6)});
    d.mostra();
    tieniPuntoDelDialogo();
}

// chiusa_ lets the closing work run once; a later close event is just accepted.
void ContNeiPunti::closeEvent(QCloseEvent* event) {
    if (!chiusa_) {
        // The dialog and the editor work on this window's points and project: they do not
        // outlive it. What either holds typed is saved first, so the closing work reads it;
        // refused, it keeps this window open.
        if (dialogo_ && !dialogo_->salvaEditAperto()) {
            // A refused save keeps the window open with the dialog.
            event->ignore();
            return;
        }
        // The dialog is saved before the editor is asked to close, and the closing work runs only
        // after both have agreed.
        if (editor_ && !editor_->chiudiSenzaAggiornare()) {
            event->ignore();
            return;
        }
        chiusa_ = true;
        terminaScelta();
        if (dialogo_)
            dialogo_->close();
        // The main window shows its diagram again once this window is gone.
        ChiusuraContaminazione(contesto_.stato, calcoli_, contesto_.notifier);
    }
    event->accept();
}
