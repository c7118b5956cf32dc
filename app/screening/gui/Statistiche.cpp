/*
 * The statistics window shows the area's zones in a tree and, for the clicked zone, the rows of
 * the processed contaminants. Rows come from a RigheStatisticheZone, and their cell texts are
 * cached per zone by that object's read count. Clicking a row fills the criteria frame from the
 * row's stored choice and searches for the sample behind the chosen statistic, to show its point
 * and depth. Choosing a statistic, percentile or depth writes the choice to the project database
 * and then reruns the risk and HI computations. mostrate_ keeps the options last shown or written,
 * so a write that throws can put them back. The calculate button runs the statistics, rebuilds the
 * view and then runs the risks.
 */
#include "app/screening/gui/Statistiche.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <limits>

#include "app/common/ChiaviAlbero.h"
#include "app/common/ComandoDiCalcolo.h"
#include "app/common/Testi.h"
#include "app/common/Notifier.h"
#include "app/common/ProgramState.h"
#include "app/common/VociMenu.h"
#include "app/common/gui/Protezione.h"
#include "app/exchange/gui/CorniceFoglio.h"
#include "app/reports/gui/StampeFinestre.h"
#include "app/risk/CalcolaHIFalda.h"
#include "app/risk/CalcolaRischi.h"
#include "app/screening/CalcolaStatistiche.h"
#include "app/screening/CercaCampione.h"
#include "app/screening/SceltaStatistica.h"
#include "app/screening/TestiStatistiche.h"
#include "app/screening/VistaStatistiche.h"
#include "app/store/ModelloProgetto.h"
#include "platform/numbers/Format.h"
#include "platform/numbers/Parse.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/KeyedTree.h"
#include "platform/ui/NumericKeyFilter.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WaitCursor.h"

using platform::ui::FlexGrid;
using platform::ui::KeyedTree;
using T = TestoStatistiche;

namespace {

// Converts with fromStdString, which reads the bytes as UTF-8.
QString Q(const std::string& testo) { return QString::fromStdString(testo); }

struct Colonna {
    T testa;
    int larghezza;
    // A platform alignment code applied to the body cells of the column.
    int allineamento;
};
// One entry per cell of RigaStatistiche, in the same order. The four statistics are right-aligned
// and the texts are left-aligned.
const Colonna kColonne[kColonneStatistiche] = {
    {T::TestaCAS, 800, platform::ui::kAlignLeftCenter},
    {T::TestaDescrizione, 2950, platform::ui::kAlignLeftCenter},
    {T::TestaTipo, 1000, platform::ui::kAlignLeftCenter},
    {T::TestaCampioni, 1000, platform::ui::kAlignLeftCenter},
    {T::TestaMedia, 1290, platform::ui::kAlignRightCenter},
    {T::TestaMassimo, 1290, platform::ui::kAlignRightCenter},
    {T::TestaPercentile, 1290, platform::ui::kAlignRightCenter},
    {T::TestaLimite, 1290, platform::ui::kAlignRightCenter},
};

// The lambdas hold a reference to the context they are given. The delegating constructor passes
// the member contesto_, which lives as long as the window.
Statistiche::Calcoli CalcoliDelProgetto(const ContestoFinestra& c) {
    return {[&c = c] { CalcolaStatistiche(c.stato, c.modello, c.componenti, c.notifier); },
            [&c = c] { CalcolaRischi(c.stato, c.modello, c.notifier); },
            [&c = c] { CalcolaHIFalda(c.stato, c.modello, c.notifier); }};
}

// The whole percent typed in the list's box; none when the number lies beyond what the
// percentile table can hold, so it is looked up nowhere and warned about as missing.
std::optional<int> PercentoScritto(const std::string& testo) {
    // Text without a leading number counts as 0 percent.
    const double numero = platform::numbers::leadingNumber(testo).value_or(0);
    // Only a value strictly between INT_MIN-1 and INT_MAX+1 can be cast. The cast truncates toward
    // zero, so "37.9" gives 37, while a NaN fails both tests and gives none.
    if (!(numero > std::numeric_limits<int>::min() - 1.0 && numero < std::numeric_limits<int>::max() + 1.0))
        return std::nullopt;
    return static_cast<int>(numero);
}

// Every option of a group unselected; an exclusive group refuses that while it holds one.
void Deseleziona(std::initializer_list<QRadioButton*> opzioni) {
    // For each button, exclusivity is dropped, the button is unchecked and exclusivity is
    // restored. The signal blocker keeps the toggled handlers, which write to the database, from
    // running.
    for (QRadioButton* o : opzioni) {
        QButtonGroup* gruppo = o->group();
        if (gruppo)
            gruppo->setExclusive(false);
        const QSignalBlocker blocco(o);
        o->setChecked(false);
        if (gruppo)
            gruppo->setExclusive(true);
    }
}

}  // namespace

// calcoli_ stays empty during the delegated construction. None of the steps that constructor runs
// calls it; the real computations are set only afterwards.
Statistiche::Statistiche(const ContestoFinestra& contesto, QWidget* parent)
    : Statistiche(contesto, Calcoli{}, parent) {
    calcoli_ = CalcoliDelProgetto(contesto_);
}

// The overload that takes Calcoli lets a caller supply its own three computations in place of the
// project ones.
Statistiche::Statistiche(const ContestoFinestra& contesto, Calcoli calcoli, QWidget* parent)
    : QWidget(parent),
      contesto_(contesto),
      calcoli_(std::move(calcoli)),
      righeZone_(std::make_unique<RigheStatisticheZone>(contesto_.stato.DatabaseProgetto, contesto_.modello,
                                                        contesto_.stato.italiano(),
                                                        contesto_.stato.SeparatoreDecimale)) {
    // Widgets first, then the grid's head, the zone tree, and last the first zone's rows.
    costruisci();
    SettaGriglia();
    VedoDati();
    mostraPrimaZona();
}

Statistiche::~Statistiche() = default;

void Statistiche::costruisci() {
    const bool it = contesto_.stato.italiano();
    const auto testo = [it](T chiave) { return Q(Testo(chiave, it)); };
    const auto etichetta = [&testo](T chiave, const char* nome, QWidget* genitore) {
        auto* l = new QLabel(testo(chiave), genitore);
        l->setObjectName(QString::fromLatin1(nome));
        return l;
    };
    setObjectName(QStringLiteral("Statistiche"));
    setWindowTitle(testo(T::Titolo));
    const QString verde = QStringLiteral("color: rgb(0, 128, 0);");
    const QString rossoScuro = QStringLiteral("QGroupBox { color: rgb(128, 0, 0); font-weight: bold; }");

    albero_ = new KeyedTree(this);
    albero_->setObjectName(QStringLiteral("Tree1"));
    albero_->setHeaderHidden(true);
    connect(albero_, &QTreeWidget::itemClicked, this, Sorvegliato(this, contesto_, [this] { clickAlbero(); }));

    auto* criteri = new QGroupBox(testo(T::Frame1), this);
    criteri->setObjectName(QStringLiteral("Frame1"));
    criteri->setStyleSheet(rossoScuro);
    contSel_ = etichetta(T::Label2, "ContSel", criteri);
    contSel_->setStyleSheet(verde);
    tipoCamp_ = etichetta(T::Label4, "TipoCamp", criteri);
    tipoCamp_->setStyleSheet(verde);
    selMedia_ = new QRadioButton(testo(T::SelMedia), criteri);
    selMedia_->setObjectName(QStringLiteral("SelMedia"));
    selMassimo_ = new QRadioButton(testo(T::SelMassimo), criteri);
    selMassimo_->setObjectName(QStringLiteral("SelMassimo"));
    // The same text in either language.
    sel90_ = new QRadioButton(QStringLiteral("Percentile"), criteri);
    sel90_->setObjectName(QStringLiteral("Sel90"));
    selLimite_ = new QRadioButton(testo(T::SelLimite), criteri);
    selLimite_->setObjectName(QStringLiteral("SelLimite"));
    numeroPerc_ = new QComboBox(criteri);
    numeroPerc_->setObjectName(QStringLiteral("NumeroPerc"));
    // An editable list of 5 to 95 in steps of 5. Its text starts empty so that no percentile is
    // shown, and the key filter lets only a decimal number with the project's separator be typed.
    numeroPerc_->setEditable(true);
    for (int p = 5; p <= 95; p += 5)
        numeroPerc_->addItem(QString::number(p));
    numeroPerc_->setEditText(QString());
    platform::ui::NumericKeyFilter::install(numeroPerc_->lineEdit(), platform::ui::NumericKeyFilter::Mode::Decimal,
                                            QChar::fromLatin1(contesto_.stato.SeparatoreDecimale));
    // Makes the four statistic options exclusive. The depth options get a group of their own
    // below.
    auto* statistica = new QButtonGroup(criteri);
    for (QRadioButton* o : {selMedia_, selMassimo_, sel90_, selLimite_})
        statistica->addButton(o);
    etichettaPunto_ = etichetta(T::Label14, "Label14", criteri);
    puntoUtilizzato_ = new QLabel(criteri);
    puntoUtilizzato_->setObjectName(QStringLiteral("PuntoUtilizzato"));
    puntoUtilizzato_->setStyleSheet(verde);

    auto* righeCriteri = new QGridLayout(criteri);
    righeCriteri->addWidget(etichetta(T::Label2, "Label2", criteri), 0, 0);
    righeCriteri->addWidget(contSel_, 0, 1, 1, 3);
    righeCriteri->addWidget(etichetta(T::Label4, "Label4", criteri), 1, 0);
    righeCriteri->addWidget(tipoCamp_, 1, 1, 1, 3);
    righeCriteri->addWidget(etichetta(T::Label3, "Label3", criteri), 2, 0);
    righeCriteri->addWidget(selMassimo_, 2, 1);
    righeCriteri->addWidget(selMedia_, 2, 2);
    righeCriteri->addWidget(sel90_, 3, 1);
    righeCriteri->addWidget(numeroPerc_, 3, 2);
    righeCriteri->addWidget(selLimite_, 4, 1, 1, 3);
    righeCriteri->addWidget(etichettaPunto_, 5, 0);
    righeCriteri->addWidget(puntoUtilizzato_, 5, 1, 1, 3);
    righeCriteri->addWidget(etichetta(T::Label5, "Label5", criteri), 6, 0, 1, 4);

    // The four depth rows, in the order of mostraProfondita's enum. Their index plus one is the
    // SelSoggiacenza number written and read back.
    const struct {
        const char *opzione, *valore, *didascalia;
        T testo;
    } profondita[4] = {{"SelCalcSoggFalda", "CalcSoggFalda", "Label6", T::Label6},
                       {"SelCalcProSorSuoSup", "CalcProSorSuoSup", "Label7", T::Label7},
                       {"SelCalcProSorSuoPro", "CalcProSorSuoPro", "Label8", T::Label8},
                       {"SelPFalda", "PFalda", "Label13", T::Label13}};
    auto* gruppoProfondita = new QButtonGroup(criteri);
    for (int i = 0; i < 4; ++i) {
        selProfondita_[i] = new QRadioButton(criteri);
        selProfondita_[i]->setObjectName(QString::fromLatin1(profondita[i].opzione));
        gruppoProfondita->addButton(selProfondita_[i]);
        valoreProfondita_[i] = new QLabel(criteri);
        valoreProfondita_[i]->setObjectName(QString::fromLatin1(profondita[i].valore));
        valoreProfondita_[i]->setStyleSheet(verde);
        // Grid-layout rows 7 to 10, under the rows used by the statistic options.
        righeCriteri->addWidget(selProfondita_[i], 7 + i, 0, Qt::AlignRight);
        righeCriteri->addWidget(etichetta(profondita[i].testo, profondita[i].didascalia, criteri), 7 + i, 1);
        righeCriteri->addWidget(valoreProfondita_[i], 7 + i, 2);
        righeCriteri->addWidget(new QLabel(QStringLiteral("m"), criteri), 7 + i, 3);
    }
    // Every option stays disabled until clickRiga enables the ones the row allows.
    for (QWidget* w : {static_cast<QWidget*>(selMedia_), static_cast<QWidget*>(selMassimo_),
                       static_cast<QWidget*>(sel90_), static_cast<QWidget*>(selLimite_),
                       static_cast<QWidget*>(numeroPerc_)})
        w->setEnabled(false);
    for (QRadioButton* o : selProfondita_)
        o->setEnabled(false);

    calcola_ = new QPushButton(testo(T::Label16), this);
    calcola_->setObjectName(QStringLiteral("Command1"));
    calcola_->setMinimumHeight(platform::ui::Twip(1000));
    calcola_->setStyleSheet(QStringLiteral("QPushButton { color: blue; font-weight: bold; font-size: 14pt; }"));
    connect(calcola_, &QPushButton::clicked, this, Sorvegliato(this, contesto_, [this] { calcolaRischio(); }));

    cornice_ = new QGroupBox(testo(T::FrameCont), this);
    cornice_->setObjectName(QStringLiteral("FrameCont"));
    cornice_->setStyleSheet(rossoScuro);
    griglia_ = new FlexGrid(cornice_);
    griglia_->setObjectName(QStringLiteral("Griglia"));
    QFont carattere = griglia_->font();
    carattere.setPointSizeF(7);
    griglia_->setFont(carattere);
    auto* stampa = new QPushButton(testo(T::Command13), cornice_);
    stampa->setObjectName(QStringLiteral("Command13"));
    connect(stampa, &QPushButton::clicked, this, Sorvegliato(this, contesto_, [this] {
        StampaStatistiche(contesto_, this, codiceZonaCorrente_, cornice_->title(), griglia_->view());
    }));
    auto* esporta = new QPushButton(testo(T::Command2), cornice_);
    esporta->setObjectName(QStringLiteral("Command2"));
    connect(esporta, &QPushButton::clicked, this, Sorvegliato(this, contesto_, [this] {
        EsportaFoglio(EsportazioneFoglio::Statistiche, griglia_->view(), cornice_->title(), contesto_, this);
    }));
    auto* piede = new QHBoxLayout;
    piede->addWidget(etichetta(T::Label15, "Label15", cornice_), 1);
    piede->addWidget(stampa);
    piede->addWidget(esporta);
    auto* colonnaCornice = new QVBoxLayout(cornice_);
    colonnaCornice->addWidget(griglia_, 1);
    colonnaCornice->addLayout(piede);

    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(etichetta(T::Label1, "Label1", this));
    sinistra->addWidget(albero_, 1);
    auto* destra = new QVBoxLayout;
    destra->addWidget(criteri);
    destra->addWidget(calcola_);
    destra->addStretch(1);
    auto* sopra = new QHBoxLayout;
    sopra->addLayout(sinistra, 1);
    sopra->addLayout(destra, 1);
    auto* colonna = new QVBoxLayout(this);
    colonna->addLayout(sopra, 1);
    colonna->addWidget(cornice_, 1);

    // Any click in the grid goes to clickRiga, which takes the grid's current row.
    connect(griglia_->tableView(), &QTableView::clicked, this, Sorvegliato(this, contesto_, [this] { clickRiga(); }));
    const struct {
        QRadioButton* opzione;
        int numero;
    } statistiche[] = {{selMassimo_, 1}, {selMedia_, 2}, {selLimite_, 4}};
    for (auto [opzione, numero] : statistiche)
        connect(opzione, &QRadioButton::toggled, this,
                Sorvegliato(this, contesto_, [this, numero = numero](bool scelta) {
                    // toggled also fires on the option being turned off. Only the one turned on
                    // writes.
                    if (scelta)
                        sceltaStatistica(numero);
                }));
    connect(sel90_, &QRadioButton::toggled, this, Sorvegliato(this, contesto_, [this](bool scelta) {
        if (scelta)
            sceltaPercentile();
    }));
    // activated fires only on a user pick from the list, never on setEditText, so showing a row's
    // percentile writes nothing.
    connect(numeroPerc_, &QComboBox::activated, this,
            Sorvegliato(this, contesto_, [this] { sceltaListaPercentili(); }));
    for (int i = 0; i < 4; ++i)
        connect(selProfondita_[i], &QRadioButton::toggled, this, Sorvegliato(this, contesto_, [this, i](bool scelta) {
            if (scelta)
                sceltaProfondita(i + 1);
        }));

    // Leaves the criteria empty and disabled.
    svuotaCriteri();
}

QString Statistiche::didascaliaCornice() const { return cornice_->title(); }

void Statistiche::SettaGriglia() {
    const bool it = contesto_.stato.italiano();
    griglia_->setRows(2);
    griglia_->setCols(kColonneStatistiche);
    griglia_->setFixedRows(1);
    // No fixed columns, unlike the level-1 grid, which fixes the first two.
    griglia_->setFixedCols(0);
    for (int c = 0; c < kColonneStatistiche; ++c) {
        griglia_->setColWidth(c, kColonne[c].larghezza);
        griglia_->setColAlignment(c, kColonne[c].allineamento);
        griglia_->setTextMatrix(0, c, Q(Testo(kColonne[c].testa, it)));
    }
    griglia_->setColMayCut(1);
    griglia_->setRows(1);
}

void Statistiche::VedoDati() {
    const ModelloProgetto& m = contesto_.modello;
    const QStyle* stile = QApplication::style();
    albero_->clearNodes();
    const QString radice = Q(ChiaveRadice());
    // The root's tag is empty. Only zone nodes carry a cadastral code as their tag.
    albero_->addNode(QString(), radice, Q(m.CodiceArea + " - " + m.DescrizioneArea), QString(),
                     stile->standardIcon(QStyle::SP_DriveHDIcon));
    const QIcon iconaZona = stile->standardIcon(QStyle::SP_DirIcon);   // loaded once for all the zones
    for (int z = 1; z <= m.NumeroZone; ++z) {
        const DatiZona& zona = m.ElencoZone[z];
        albero_->addNode(radice, Q(ChiaveZona(z)), Q(zona.CodiceCatastale + " - " + zona.Descrizione),
                         Q(zona.CodiceCatastale), iconaZona);
    }
}

void Statistiche::VedoContaminanti(const std::string& codiceZona) {
    griglia_->setRows(1);
    // righe() is called before the read count is compared, because it may read the table again and
    // so raise that count.
    const auto& righe = righeZone_->righe(codiceZona);
    // Texts are converted to QString once per table read. Clicking the same zone again with the
    // table unchanged finds lettura equal to letture() and reuses the cached cells.
    TestiZona& testi = testiZone_[codiceZona];
    if (testi.lettura != righeZone_->letture()) {
        testi.celle.resize(righe.size());
        for (std::size_t r = 0; r < righe.size(); ++r)
            for (int c = 0; c < kColonneStatistiche; ++c)
                testi.celle[r][c] = Q(righe[r].celle[c]);
        testi.lettura = righeZone_->letture();
    }
    griglia_->setRows(1 + static_cast<int>(righe.size()));
    for (int r = 0; r < static_cast<int>(righe.size()); ++r) {
        for (int c = 0; c < kColonneStatistiche; ++c)
            griglia_->setTextMatrix(r + 1, c, testi.celle[r][c]);
        // The row's table ID, read back by clickRiga as the row whose choices are written.
        griglia_->setRowData(r + 1, static_cast<long>(righe[r].id));
    }
}

// The criteria frame as before any row was shown: options off and disabled, labels empty.
void Statistiche::svuotaCriteri() {
    for (QWidget* w : {static_cast<QWidget*>(numeroPerc_), static_cast<QWidget*>(sel90_),
                       static_cast<QWidget*>(selMedia_), static_cast<QWidget*>(selLimite_),
                       static_cast<QWidget*>(selMassimo_)})
        w->setEnabled(false);
    etichettaPunto_->hide();
    puntoUtilizzato_->hide();
    numeroPerc_->setEditText(QString());
    Deseleziona({sel90_, selMedia_, selLimite_, selMassimo_});
    for (QRadioButton* o : selProfondita_)
        o->setEnabled(false);
    Deseleziona({selProfondita_[0], selProfondita_[1], selProfondita_[2], selProfondita_[3]});
    contSel_->clear();
    tipoCamp_->clear();
    // With no current row, the statistic, percentile and depth handlers write nothing.
    idElaboratoCorrente_.reset();
    tipoCorrente_.clear();
    // Forgets the last shown options, so a later restore has nothing to put back until a row is
    // shown.
    mostrate_ = {};
    for (QLabel* l : valoreProfondita_)
        l->clear();
    puntoUtilizzato_->clear();
}

void Statistiche::clickAlbero() {
    // Every click first resets the criteria and the grid to its head, whichever node it lands on.
    svuotaCriteri();
    SettaGriglia();
    const QTreeWidgetItem* nodo = albero_->currentItem();
    if (!nodo || !nodo->isSelected()) {
        codiceZonaCorrente_.clear();
        return;
    }
    // Only zone nodes fill the grid; a root click leaves it with its head alone.
    if (LivelloChiave(KeyedTree::key(nodo).toStdString()) != 1)
        return;
    codiceZonaCorrente_ = KeyedTree::tag(nodo).toStdString();
    VedoContaminanti(codiceZonaCorrente_);
    const int z = TrovaIndiceZona(contesto_.modello, codiceZonaCorrente_);
    // A code not found in the model gives an index of 0 or less, and then an empty description.
    const std::string descrizione = z > 0 ? contesto_.modello.ElencoZone[z].Descrizione : "";
    cornice_->setTitle(Q(Testo(T::CorniceZona, contesto_.stato.italiano()) + descrizione));
}

void Statistiche::mostraPrimaZona() {
    // Without zones there is nothing to show, and the window stays as clickAlbero would leave it
    // for no node.
    QTreeWidgetItem* radice = albero_->node(Q(ChiaveRadice()));
    if (!radice || radice->childCount() == 0)
        return;
    radice->setExpanded(true);
    // Makes the first zone current and then runs the click handler, which reads the current item
    // as it would after a user click.
    albero_->setCurrentItem(radice->child(0));
    clickAlbero();
}

// A second run cannot start inside the first: the button stays off until the last step ends.
void Statistiche::calcolaRischio() {
    if (calcoloInCorso_)
        return;
    calcoloInCorso_ = true;
    calcola_->setEnabled(false);
    const platform::ui::WaitCursor attesa;
    // Its destructor clears the flag and re-enables the button on every way out, whether an early
    // return or an exception from a computation.
    struct Fine {
        Statistiche* w;
        ~Fine() {
            w->calcoloInCorso_ = false;
            w->calcola_->setEnabled(true);
        }
    } fine{this};
    ComandoDiCalcolo comando(contesto_.notifier);

    AbilitaMenu(contesto_.notifier);
    // The statistics are computed first, then the grid, tree and first zone are rebuilt from their
    // results. The risks and groundwater HI follow, and are skipped when the project has no zones.
    calcoli_.statistiche();
    SettaGriglia();
    VedoDati();
    if (contesto_.modello.NumeroZone == 0)
        return;
    mostraPrimaZona();
    calcoli_.rischi();
    calcoli_.hiFalda();
}

// The window selects an option to show a row: no handler runs, nothing is written.
void Statistiche::seleziona(QRadioButton* opzione) {
    // Blocking the signal keeps the handler, and its write to the database, from running.
    const QSignalBlocker blocco(opzione);
    opzione->setChecked(true);
}

void Statistiche::clickRiga() {
    const int r = griglia_->row();
    // Row 0 is the head.
    if (r < 1)
        return;
    const bool it = contesto_.stato.italiano();
    const char sep = contesto_.stato.SeparatoreDecimale;
    contSel_->setText(griglia_->textMatrix(r, 1));
    Deseleziona({selProfondita_[0], selProfondita_[1], selProfondita_[2], selProfondita_[3]});
    idElaboratoCorrente_ = griglia_->rowData(r);
    // The grid shows the sample type in the window's language. It is turned back into the stored
    // code with that same language.
    tipoCorrente_ = CodiceTipoCampione(griglia_->textMatrix(r, 2).toStdString(), it);
    tipoCamp_->setText(Q(DidascaliaTipoCampione(tipoCorrente_, it)));
    selMassimo_->setEnabled(true);
    etichettaPunto_->show();
    puntoUtilizzato_->show();
    // With 20 or more samples, mean, percentile and limit are enabled. With 19, or a count that
    // does not parse, only the maximum is offered.
    const bool molti = platform::numbers::leadingNumber(griglia_->textMatrix(r, 3).toStdString()).value_or(0) >= 20;
    for (QWidget* w : {static_cast<QWidget*>(selMedia_), static_cast<QWidget*>(sel90_),
                       static_cast<QWidget*>(numeroPerc_), static_cast<QWidget*>(selLimite_)})
        w->setEnabled(molti);

    auto& db = contesto_.stato.DatabaseProgetto;
    // When the zone has a water-table depth, it goes in the fourth depth row and that option is
    // selected, before the stored choice is read.
    if (!codiceZonaCorrente_.empty())
        if (const auto falda = ProfonditaFaldaZona(db, codiceZonaCorrente_)) {
            valoreProfondita_[3]->setText(Q(platform::numbers::general(*falda, sep)));
            seleziona(selProfondita_[3]);
        }
    // A row without a stored choice keeps what was set so far as the shown options.
    const std::optional<SceltaRiga> riga = LeggiSceltaRiga(db, *idElaboratoCorrente_);
    if (!riga) {
        ricordaScelte();
        return;
    }
    QRadioButton* opzioni[] = {selMassimo_, selMedia_, sel90_, selLimite_};
    // Values 1 to 4 index opzioni directly, so 3 selects sel90_. Any other value selects no
    // statistic.
    if (riga->NumeroStatistica >= 1 && riga->NumeroStatistica <= 4)
        seleziona(opzioni[riga->NumeroStatistica - 1]);
    // The list shows a percent only when the stored statistic is the percentile.
    numeroPerc_->setEditText(riga->NumeroStatistica == 3 ? QString::number(riga->NumeroPercentile) : QString());

    // The sample is searched with the statistic's full stored value; a search that finds
    // nothing shows neither a point nor a depth.
    std::optional<double> profondita;
    // The maximum has a search of its own. The other statistics look for the sample nearest the
    // stored value, and when the row holds no value nothing is searched.
    if (riga->NumeroStatistica == 1)
        profondita = CercaCampioneMassimo(contesto_.stato, contesto_.modello, codiceZonaCorrente_,
                                          riga->IDContaminante, tipoCorrente_);
    else if (const auto valore = ValoreStatistica(*riga, riga->NumeroStatistica))
        profondita = CercaCampioneVicino(contesto_.stato, contesto_.modello, codiceZonaCorrente_,
                                         riga->IDContaminante, *valore, tipoCorrente_);
    // The state's chosen-sample point is shown only when a depth was found.
    puntoUtilizzato_->setText(profondita ? Q(contesto_.stato.PuntoCampioneScelto) : QString());
    // mostraProfondita selects the surface or deep row from the type and depth. A stored
    // SelSoggiacenza of 1 to 4 then overrides that selection.
    mostraProfondita(tipoCorrente_, profondita);
    if (riga->SelSoggiacenza >= 1 && riga->SelSoggiacenza <= 4)
        seleziona(selProfondita_[riga->SelSoggiacenza - 1]);
    ricordaScelte();
}

void Statistiche::ricordaScelte() {
    // The first checked option, or null when none is checked.
    const auto scelta = [](std::initializer_list<QRadioButton*> opzioni) -> QRadioButton* {
        for (QRadioButton* o : opzioni)
            if (o->isChecked())
                return o;
        return nullptr;
    };
    mostrate_.statistica = scelta({selMassimo_, selMedia_, sel90_, selLimite_});
    mostrate_.percento = numeroPerc_->currentText();
    mostrate_.profondita = scelta({selProfondita_[0], selProfondita_[1], selProfondita_[2], selProfondita_[3]});
}

void Statistiche::ripristinaScelte() {
    Deseleziona({selMassimo_, selMedia_, sel90_, selLimite_});
    if (mostrate_.statistica)
        seleziona(mostrate_.statistica);
    numeroPerc_->setEditText(mostrate_.percento);
    Deseleziona({selProfondita_[0], selProfondita_[1], selProfondita_[2], selProfondita_[3]});
    if (mostrate_.profondita)
        seleziona(mostrate_.profondita);
}

// When the write throws, the options go back to the last remembered state and the error goes on to
// the caller. A write that returns false neither restores nor remembers.
bool Statistiche::scriviScelta(const std::function<bool()>& scrittura) {
    bool scritta = false;
    try {
        scritta = scrittura();
    } catch (...) {
        ripristinaScelte();
        throw;
    }
    if (scritta)
        ricordaScelte();
    return scritta;
}

// The depth rows the sample type allows, the sample's depth shown in its row.
void Statistiche::mostraProfondita(const std::string& tipo, std::optional<double> profondita) {
    // Indices into selProfondita_ and valoreProfondita_.
    enum { Falda, Sup, Pro, Zona };
    const QString testo = profondita ? Q(platform::numbers::general(*profondita, contesto_.stato.SeparatoreDecimale))
                                     : QString();
    const auto riga = [this](int i, bool attiva, const QString& valore) {
        valoreProfondita_[i]->setText(valore);
        selProfondita_[i]->setEnabled(attiva);
    };
    // A groundwater sample shows its depth in the first row and enables the zone row. That row
    // keeps whatever value clickRiga put there.
    if (tipo == "F") {
        riga(Falda, true, testo);
        riga(Sup, false, QString());
        riga(Pro, false, QString());
        selProfondita_[Zona]->setEnabled(true);
        return;
    }
    // A sample counts as surface when its type is S, or when it is E or 2 at 1 m or less, and an
    // unknown depth counts as 0. An E at 1.5 m goes to the deep row, as do P and every other type.
    const bool superficiale = tipo == "S" || ((tipo == "E" || tipo == "2") && profondita.value_or(0) <= 1);
    riga(Sup, superficiale, superficiale ? testo : QString());
    riga(Pro, !superficiale, superficiale ? QString() : testo);
    riga(Falda, false, QString());
    selProfondita_[Zona]->setEnabled(false);
    // Only S and P clear the zone value. E and 2 keep the one clickRiga showed.
    if (tipo == "S" || tipo == "P")
        valoreProfondita_[Zona]->clear();
    seleziona(selProfondita_[superficiale ? Sup : Pro]);
}

void Statistiche::rieseguiRischi() {
    // The risk command runs them at its end: a choice made while it runs is taken then.
    if (calcoloInCorso_)
        return;
    // Reruns only the risk and HI computations, not the statistics, so the grid is not rebuilt.
    const platform::ui::WaitCursor attesa;
    ComandoDiCalcolo comando(contesto_.notifier);
    calcoli_.rischi();
    calcoli_.hiFalda();
}

void Statistiche::sceltaStatistica(int numeroStatistica) {
    // With no row shown nothing is written, but the risks are still rerun.
    if (idElaboratoCorrente_)
        scriviScelta([&] {
            return ScriviStatistica(contesto_.stato.DatabaseProgetto, *idElaboratoCorrente_, numeroStatistica);
        });
    rieseguiRischi();
}

// The percentile of the list as the row's statistic, its value shown in column 6. A percentile the
// table lacks leaves the row as it is, with a warning. True when the row was rewritten.
bool Statistiche::aggiornaPercentile() {
    const bool it = contesto_.stato.italiano();
    const std::string testo = numeroPerc_->currentText().toStdString();
    // An empty list text gives a warning and unchecks the percentile option without running its
    // handler.
    if (testo.empty()) {
        contesto_.notifier.messaggio(Testo(T::AvvisoPercentile, it), Testo(TestoComune::Attenzione, it),
                                     Notifier::Tipo::Attenzione);
        Deseleziona({sel90_});
        return false;
    }
    if (!idElaboratoCorrente_)
        return false;
    return scriviScelta([&] { return scriviPercentile(testo); });
}

bool Statistiche::scriviPercentile(const std::string& testo) {
    const bool it = contesto_.stato.italiano();
    auto& db = contesto_.stato.DatabaseProgetto;
    // The stored choice is read again for its contaminant ID. With no such row, nothing is looked
    // up or written.
    const auto riga = LeggiSceltaRiga(db, *idElaboratoCorrente_);
    if (!riga)
        return false;
    const std::optional<int> percento = PercentoScritto(testo);
    // A percent that cannot be cast skips the lookup and falls into the same warning as one the
    // table lacks.
    const auto valore =
        percento ? CercaPercentile(db, tipoCorrente_, riga->IDContaminante, codiceZonaCorrente_, *percento)
                 : std::nullopt;
    if (!valore) {
        contesto_.notifier.messaggio(Componi(Testo(T::PercentileMancante, it), {testo}),
                                     Testo(TestoComune::Attenzione, it), Notifier::Tipo::Attenzione);
        return false;
    }
    // Shown once written: a write that fails leaves the grid matching the file.
    if (!ScriviPercentile(db, *idElaboratoCorrente_, *percento, *valore))
        return false;
    // Writes to the grid's current row, which is the row clickRiga showed.
    griglia_->setTextMatrix(griglia_->row(), 6,
                            Q(platform::numbers::formatPattern(*valore, "0.0000", contesto_.stato.SeparatoreDecimale)));
    return true;
}

void Statistiche::sceltaPercentile() { aggiornaPercentile(); }

void Statistiche::sceltaListaPercentili() {
    // Picking from the list also checks the percentile option, with its handler blocked. The pick
    // then writes once, and reruns the risks only when the row was rewritten.
    if (sel90_->isEnabled())
        seleziona(sel90_);
    if (aggiornaPercentile())
        rieseguiRischi();
}

// The depth shown beside the option; an empty one is never written.
void Statistiche::sceltaProfondita(int selSoggiacenza) {
    if (!idElaboratoCorrente_)
        return;
    auto& db = contesto_.stato.DatabaseProgetto;
    // Reads the metres from the label of the chosen row, with the project's decimal separator.
    const auto metri = platform::numbers::parseNumber(valoreProfondita_[selSoggiacenza - 1]->text().toStdString(),
                                                      contesto_.stato.SeparatoreDecimale);
    // mostraProfondita enables the first row only for a groundwater sample, so this tells such a
    // sample from the others.
    const bool rigaDiFalda = selProfondita_[0]->isEnabled();
    // The zone option on a sample that is not groundwater is written as 4 with no depth.
    if (selSoggiacenza == 4 && !rigaDiFalda) {
        scriviScelta([&] { return ScriviProfondita(db, *idElaboratoCorrente_, 4, std::nullopt); });
        return;
    }
    if (metri)
        scriviScelta([&] { return ScriviProfondita(db, *idElaboratoCorrente_, selSoggiacenza, metri); });
}
