/*
 * The level-1 window shows the area's zones in a tree, each with only its points that PuntoEccede
 * accepts. A grid shows the exceeding contaminants and groups of the clicked point, or the general
 * summary of every exceeding point. Point rows come whole from RigheLivello1Punto. The summary
 * streams from RiassuntivoLivello1 row by row into a grid that grows by blocks, reporting progress
 * as it goes. Printing and export read the mode, the current zone code, the frame title and the
 * grid's view at click time.
 */
#include "app/screening/gui/Livello1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "app/common/ChiaviAlbero.h"
#include "app/common/Notifier.h"
#include "app/common/ProgramState.h"
#include "app/common/VociMenu.h"
#include "app/common/gui/Protezione.h"
#include "app/exchange/gui/CorniceFoglio.h"
#include "app/reports/gui/StampeFinestre.h"
#include "app/screening/TestiLivello1.h"
#include "app/screening/VistaLivello1.h"
#include "app/store/ModelloProgetto.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/KeyedTree.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/Twips.h"

using platform::ui::FlexGrid;
using platform::ui::KeyedTree;
using T = TestoLivello1;

namespace {

// Converts with fromStdString, which reads the bytes as UTF-8.
QString Q(const std::string& testo) { return QString::fromStdString(testo); }

// Shortest gap in milliseconds between two progress reports during the summary.
constexpr int kPassoAvanzamentoMs = 300;
// How far the grid grows at once during the summary. With 20,000 rows announced (righe 20,001),
// rows go from 1 to 8,193, then 16,385, then 20,001.
constexpr int kRigheBlocco = 8192;

// Head, width in twips and colour of the cells below the head, by column.
struct Colonna {
    T testa;
    int larghezza;
    // CAS and description get an invalid colour. scrivi colours only from column 2, and headings
    // use their own colour there.
    QColor colore;
};
// Soil columns are red, groundwater green, leaching test blue and the 2 mm leaching test magenta.
// Red also marks zone headings and the total.
const QColor kRosso(255, 0, 0), kVerde(0, 128, 0), kBlu(0, 0, 128), kMagenta(255, 0, 255);
// One entry per cell of RigaLivello1, in the same order. The three water-like blocks repeat the
// same limit and exceedance heads.
const Colonna kColonne[kColonneLivello1] = {
    {T::TestaCAS, 800, {}},
    {T::TestaDescrizione, 2500, {}},
    {T::TestaSuolo, 1600, kRosso},
    {T::TestaTipoLimite, 1600, kRosso},
    {T::TestaLimiteSuolo, 1600, kRosso},
    {T::TestaSuperamentoSuolo, 1600, kRosso},
    {T::TestaFalda, 1600, kVerde},
    {T::TestaLimiteAcqua, 1600, kVerde},
    {T::TestaSuperamentoAcqua, 1600, kVerde},
    {T::TestaEluato, 1600, kBlu},
    {T::TestaLimiteAcqua, 1600, kBlu},
    {T::TestaSuperamentoAcqua, 1600, kBlu},
    {T::TestaEluato2mm, 1600, kMagenta},
    {T::TestaLimiteAcqua, 1600, kMagenta},
    {T::TestaSuperamentoAcqua, 1600, kMagenta},
};

}  // namespace

Livello1::Livello1(const ContestoFinestra& contesto, QWidget* parent) : QWidget(parent), contesto_(contesto) {
    const bool it = contesto_.stato.italiano();
    setObjectName(QStringLiteral("Livello1"));
    setWindowTitle(Q(Testo(T::Titolo, it)));
    // Phase 2 becomes 3 when the window opens; any other phase is left as it is.
    if (contesto_.stato.FaseDiagramma == 2)
        contesto_.stato.FaseDiagramma = 3;
    for (VoceMenu voce : {VoceMenu::MenuLivello2, VoceMenu::MenuRiassunto, VoceMenu::MenuParametri})
        contesto_.notifier.abilitaMenu(voce, true);

    auto* etichetta = new QLabel(Q(Testo(T::Etichetta, it)), this);
    etichetta->setObjectName(QStringLiteral("Label1"));
    etichetta->setStyleSheet(QStringLiteral("font-weight: bold;"));
    auto* riassuntivo = new QPushButton(Q(Testo(T::Riassuntivo, it)), this);
    riassuntivo->setObjectName(QStringLiteral("Command1"));
    riassuntivo->setMinimumWidth(platform::ui::Twip(1995));
    albero_ = new KeyedTree(this);
    albero_->setObjectName(QStringLiteral("Tree1"));
    albero_->setHeaderHidden(true);

    cornice_ = new QGroupBox(Q(Testo(T::Cornice, it)), this);
    cornice_->setObjectName(QStringLiteral("FrameCont"));
    cornice_->setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; }"));
    auto* stampa = new QPushButton(Q(Testo(T::Stampa, it)), cornice_);
    stampa->setObjectName(QStringLiteral("Command13"));
    connect(stampa, &QPushButton::clicked, this, Sorvegliato(this, contesto_, [this] {
        StampaLivello1(contesto_, this, modoRiassuntivo_, codiceZonaCorrente_, cornice_->title(), griglia_->view());
    }));
    auto* esporta = new QPushButton(Q(Testo(T::Esporta, it)), cornice_);
    esporta->setObjectName(QStringLiteral("Command2"));
    connect(esporta, &QPushButton::clicked, this, Sorvegliato(this, contesto_, [this] {
        EsportaFoglioContaminanti(FoglioContaminanti::Livello1, griglia_->view(),
                                  {modoRiassuntivo_ == 1, codiceZonaCorrente_, cornice_->title().toStdString()},
                                  contesto_, this);
    }));
    // Created after the print and export buttons, whose handlers read griglia_ only when clicked.
    griglia_ = new FlexGrid(cornice_);
    griglia_->setObjectName(QStringLiteral("GrigliaContPunto"));
    QFont carattere = griglia_->font();
    carattere.setPointSizeF(7);
    griglia_->setFont(carattere);

    auto* comandiCornice = new QHBoxLayout;
    comandiCornice->addStretch(1);
    comandiCornice->addWidget(stampa);
    comandiCornice->addWidget(esporta);
    auto* colonnaCornice = new QVBoxLayout(cornice_);
    colonnaCornice->addLayout(comandiCornice);
    colonnaCornice->addWidget(griglia_, 1);

    auto* testa = new QHBoxLayout;
    testa->addWidget(etichetta, 1);
    testa->addWidget(riassuntivo);
    auto* colonna = new QVBoxLayout(this);
    colonna->addLayout(testa);
    colonna->addWidget(albero_, 1);
    colonna->addWidget(cornice_, 1);

    connect(albero_, &QTreeWidget::itemClicked, this, Sorvegliato(this, contesto_, [this] { clickAlbero(); }));
    connect(riassuntivo, &QPushButton::clicked, this,
            Sorvegliato(this, contesto_, [this] { riassuntivoGenerale(); }));

    SettaGrigliaContPunto();
    VedoDati();
}

QString Livello1::didascaliaCornice() const { return cornice_->title(); }

void Livello1::SettaGrigliaContPunto() {
    const bool it = contesto_.stato.italiano();
    griglia_->setRows(1);
    griglia_->setCols(kColonneLivello1);
    griglia_->setFixedRows(1);
    griglia_->setFixedCols(2);
    for (int c = 0; c < kColonneLivello1; ++c) {
        griglia_->setColWidth(c, kColonne[c].larghezza);
        griglia_->setColAlignment(c, platform::ui::kAlignLeftCenter);
        griglia_->setFixedAlignment(c, platform::ui::kAlignLeftCenter);
        griglia_->setTextMatrix(0, c, Q(Testo(kColonne[c].testa, it)));
    }
    griglia_->setColMayCut(1);
}

void Livello1::VedoDati() {
    const ModelloProgetto& m = contesto_.modello;
    const QStyle* stile = QApplication::style();
    // Clearing first lets a repeated call rebuild the tree instead of adding to it.
    albero_->clearNodes();
    const QString radice = Q(ChiaveRadice());
    albero_->addNode(QString(), radice, Q(m.CodiceArea + " - " + m.DescrizioneArea), Q(m.DescrizioneArea),
                     stile->standardIcon(QStyle::SP_DriveHDIcon));
    // The style loads an icon's images at each request: one of each for all the nodes.
    const QIcon iconaZona = stile->standardIcon(QStyle::SP_DirIcon);
    const QIcon iconaPunto = stile->standardIcon(QStyle::SP_FileIcon);
    // Zones and their points are numbered from 1. Every zone gets a node, but a point gets one
    // only when it exceeds. The zone's tag is its cadastral code and the point's tag is its code,
    // which clickAlbero passes on.
    for (int z = 1; z <= m.NumeroZone; ++z) {
        const DatiZona& zona = m.ElencoZone[z];
        const QString chiaveZona = Q(ChiaveZona(z));
        albero_->addNode(radice, chiaveZona, Q(zona.CodiceCatastale + " - " + zona.Descrizione),
                         Q(zona.CodiceCatastale), iconaZona);
        for (int p = 1; p <= m.NumeroPuntiZona[z]; ++p) {
            const DatiPunto& punto = m.ElencoPunti[z][p];
            if (PuntoEccede(punto))
                albero_->addNode(chiaveZona, Q(ChiavePunto(z, p)), Q(punto.Codice), Q(punto.Codice), iconaPunto);
        }
    }
}

void Livello1::VedoContaminanti(const std::string& codiceZona, const std::string& codicePunto, int riassuntivo) {
    // Any value other than 0 appends after the rows already there.
    if (riassuntivo == 0)
        griglia_->setRows(1);
    codiceZonaCorrente_ = codiceZona;
    const OpzioniLivello1 opzioni{contesto_.stato.italiano(), contesto_.stato.SeparatoreDecimale};
    aggiungi(RigheLivello1Punto(contesto_.stato.DatabaseProgetto, contesto_.modello, codiceZona, codicePunto, opzioni));
}

// The rows are added at once: a row inserted at a time makes the view renumber all before it.
void Livello1::aggiungi(const std::vector<RigaLivello1>& righe) {
    // Rows go after the existing ones. With the head and 5 rows, a point's rows start at row 6.
    const int prima = griglia_->rows();
    griglia_->setRows(prima + static_cast<int>(righe.size()));
    for (std::size_t i = 0; i < righe.size(); ++i)
        scrivi(prima + static_cast<int>(i), righe[i]);
}

void Livello1::scrivi(int r, const RigaLivello1& riga) {
    for (int c = 0; c < kColonneLivello1; ++c)
        griglia_->setTextMatrix(r, c, Q(riga.celle[c]));
    // Colour follows the matrix column. The first two columns keep the grid's colour except on
    // headings and totals.
    for (int c = 2; c < kColonneLivello1; ++c)
        griglia_->setCellForeColor(r, c, kColonne[c].colore);
    using Tipo = RigaLivello1::Tipo;
    // Only zone and point headings and the total get their first two cells bold. Point headings
    // are black, zone headings and the total red.
    if (riga.tipo != Tipo::Zona && riga.tipo != Tipo::Punto && riga.tipo != Tipo::Totale)
        return;
    const QColor intestazione = riga.tipo == Tipo::Punto ? QColor(0, 0, 0) : kRosso;
    for (int c = 0; c < 2; ++c) {
        griglia_->setCellForeColor(r, c, intestazione);
        griglia_->setCellFontBold(r, c, true);
    }
}

void Livello1::clickAlbero() {
    const QTreeWidgetItem* nodo = albero_->currentItem();
    // Only nodes whose key level is 2 or more fill the grid. Clicks on lower levels, or on an
    // unselected node, leave the grid and mode as they were.
    if (!nodo || !nodo->isSelected() || LivelloChiave(KeyedTree::key(nodo).toStdString()) < 2)
        return;
    modoRiassuntivo_ = 0;
    // The parent's tag is the zone's cadastral code and the node's tag is the point's code.
    VedoContaminanti(KeyedTree::tag(nodo->parent()).toStdString(), KeyedTree::tag(nodo).toStdString(), 0);
    cornice_->setTitle(Q(Testo(T::CornicePunto, contesto_.stato.italiano())) + nodo->text(0));
}

void Livello1::riassuntivoGenerale() {
    // A large site's summary takes seconds to read: its progress shows zone by zone.
    const platform::ui::WaitCursor attesa;
    modoRiassuntivo_ = 1;
    // The grid drops to its head before the first row arrives.
    griglia_->setRows(1);
    const bool it = contesto_.stato.italiano();
    const OpzioniLivello1 opzioni{it, contesto_.stato.SeparatoreDecimale};
    const ModelloProgetto& m = contesto_.modello;
    // Each row goes to the grid as it comes, the summary is never held whole. The grid has room
    // for all the rows from the start and grows into it by blocks: no cell is moved, the view
    // hears of a few insertions, and the memory is taken a block at a time between counts.
    // A read that fails on the way leaves the grid empty, as it was before the first row.
    int r = 1;
    // The grid size expected, head included. Until quante arrives it stays 1, so each growth step
    // is a single row, since the larger of r+1 and the smaller of 1 and r+8192 is r+1.
    int righe = 1;
    try {
        // Gone before a failure is told.
        const auto avanzamento =
            contesto_.notifier.avanzamento([it](int zone, int totale) { return AvanzamentoRiassuntivo(zone, totale, it); });
        int lette = 0;
        // Every pass of events refits the growing grid's columns: a few passes a second only.
        QElapsedTimer passo;
        // The timer is invalid on the first call, so the first report goes out at once. After
        // that, a report goes out at most once every 300 ms.
        const auto segnaPasso = [&] {
            if (passo.isValid() && passo.elapsed() < kPassoAvanzamentoMs)
                return;
            avanzamento->advance(lette, m.NumeroZone);
            passo.start();
        };
        RiassuntivoLivello1(contesto_.stato.DatabaseProgetto, m, opzioni,
                            {.lettura = segnaPasso,
                             .quante =
                                 [&](int quante) {
                                     // One row for the head plus the rows announced. reserveRows
                                     // takes room without adding rows.
                                     righe = 1 + quante;
                                     griglia_->reserveRows(righe);
                                 },
                             .riga = [&](const RigaLivello1& riga) {
                                 // A zone heading sets the current zone and counts the zones
                                 // before it as read. The zone at index 4 gives 3, and an index of
                                 // 0 or less gives 0.
                                 if (riga.tipo == RigaLivello1::Tipo::Zona) {
                                     codiceZonaCorrente_ = riga.codiceZona;
                                     lette = std::max(TrovaIndiceZona(m, riga.codiceZona) - 1, 0);
                                 }
                                 segnaPasso();
                                 // The write position has reached the grid's end, so the grid
                                 // grows by up to a block, never past the announced size, but
                                 // always by at least one row.
                                 if (r == griglia_->rows())
                                     griglia_->setRows(std::max(r + 1, std::min(righe, r + kRigheBlocco)));
                                 scrivi(r++, riga);
                             }});
        // Reports every zone as read once the summary is complete.
        avanzamento->advance(m.NumeroZone, m.NumeroZone);
    } catch (const std::exception& errore) {
        // The mode stays at 1 and the frame title stays as it was.
        griglia_->setRows(1);
        MostraErrore(this, contesto_, errore);
        return;
    }
    // Trims the grid to the head plus the rows actually written.
    griglia_->setRows(r);
    cornice_->setTitle(Q(Testo(T::CorniceRiassuntivo, contesto_.stato.italiano())));
    platform::ui::WaitCursor::runQueuedWork();
}
