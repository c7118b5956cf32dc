/*
 * Shows and saves one zone's soil parameters, unsaturated and saturated, in two fixed-width grids.
 * Each grid is driven by its own GrigliaScheda, and both share one value box. VedoParTer reads the
 * fields of both grids from the ParametriSito table in one call and splits the values at the
 * unsaturated row count; SalvaParTer joins fields and values in the same order to write them back.
 * `corrente_` ("I" or "S") names the grid whose chosen row receives what is typed in the box.
 * Closing the panel and opening the source-size panel both save first and go on only when the save
 * succeeds.
 */
#include "app/parameters/gui/PannelloTerreno.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include "app/common/ProgramState.h"
#include "app/exchange/gui/CorniceFoglio.h"
#include "app/parameters/gui/AspettoParametri.h"
#include "app/parameters/gui/PannelloSorgenti.h"
#include "app/reports/gui/StampeParametri.h"
#include "platform/db/Error.h"
#include "platform/ui/ClickLabel.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Twips.h"

using platform::ui::FlexGrid;
using platform::ui::Twip;
using T = TestoParametri;

namespace {
// Table that VedoParTer reads and SalvaParTer writes.
const char* const kTabella = "ParametriSito";

QLabel* Grassetto(const char* nome, const QString& testo, QWidget* genitore) {
    auto* l = new QLabel(testo, genitore);
    l->setObjectName(QString::fromLatin1(nome));
    l->setStyleSheet(QStringLiteral("font-weight: bold;"));
    return l;
}

// Minimum and maximum width are set to the same value, so the layout never stretches the grid. For
// 5445 the width is Twip(5445) plus kMargineGriglia.
FlexGrid* Griglia(const char* nome, int larghezza, QWidget* genitore) {
    auto* g = new FlexGrid(genitore);
    g->setObjectName(QString::fromLatin1(nome));
    SoloSegni(*g);
    g->setMinimumWidth(Twip(larghezza) + kMargineGriglia);
    g->setMaximumWidth(Twip(larghezza) + kMargineGriglia);
    return g;
}
}  // namespace

PannelloTerreno::PannelloTerreno(const ContestoFinestra& contesto, QWidget* genitore)
    : PannelloParametri(contesto, "FrameIntParTer", genitore) {
    titolo_ = TitoloPannello("Tit1", this);
    auto* command20 = new QPushButton(testo(T::Command20), this);
    command20->setObjectName(QStringLiteral("Command20"));
    command20->setStyleSheet(QStringLiteral("font-weight: bold;"));
    connect(command20, &QPushButton::clicked, this, &PannelloTerreno::apriSorgenti);
    esporta_ = new QPushButton(testo(T::Esporta), this);
    esporta_->setObjectName(QStringLiteral("Command31"));
    stampa_ = new QPushButton(testo(T::Stampa), this);
    stampa_->setObjectName(QStringLiteral("Command30"));
    connect(stampa_, &QPushButton::clicked, this,
            [this] { StampaZoneTerreno(contesto_, this, Tit1(), GrigliaInsat(), GrigliaSat()); });
    connect(esporta_, &QPushButton::clicked, this,
            [this] { EsportaTerrenoAcquifero(GrigliaInsat(), GrigliaSat(), Tit1(), contesto_, this); });

    insat_ = Griglia("GrigliaInsat", 5445, this);
    sat_ = Griglia("GrigliaSat", 5505, this);
    // The order of RigheInsat() and RigheSat() is the order of the fields read and written below;
    // the split in VedoParTer and the position mapping in SalvaParTer both rely on it.
    schedaInsat_ = std::make_unique<GrigliaScheda>(*insat_, RigheInsat(), 3540, 800);
    schedaSat_ = std::make_unique<GrigliaScheda>(*sat_, RigheSat(), 3600, 800);
    // Only the row of the clicked cell is passed on; the column plays no part.
    connect(insat_->tableView(), &QTableView::clicked, this, [this](const QModelIndex& i) { clickInsat(i.row()); });
    connect(sat_->tableView(), &QTableView::clicked, this, [this](const QModelIndex& i) { clickSat(i.row()); });

    casella_ = new CasellaValore("InDato2", separatore(), this);
    casella_->setMaximumWidth(Twip(1215));
    // Both a released key and an edit write the box text into the chosen row, so the grid cell
    // follows each keystroke.
    connect(casella_, &CasellaValore::tastoRilasciato, this, &PannelloTerreno::scrivi);
    connect(casella_, &QLineEdit::textEdited, this, &PannelloTerreno::scrivi);
    // Leaving the box runs the same readability check that guards grid clicks.
    connect(casella_, &CasellaValore::lasciata, this, &PannelloTerreno::leggibile);
    usaSAM_ = new QCheckBox(testo(T::UsaSAM), this);
    usaSAM_->setObjectName(QStringLiteral("UsaSAM"));
    usaSAM_->setStyleSheet(QStringLiteral("font-weight: bold;"));
    // Only the user's click stores the switch; showing a zone sets the box silently.
    connect(usaSAM_, &QCheckBox::clicked, this, &PannelloTerreno::clickUsaSAM);
    formule_ = new QPushButton(testo(T::Formule), this);
    formule_->setObjectName(QStringLiteral("Command34"));
    aiuto_ = new platform::ui::ClickLabel(QString(), this);
    aiuto_->setObjectName(QStringLiteral("Image14"));
    aiuto_->setPixmap(QApplication::style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(Twip(480)));
    aiuto_->setToolTip(testo(T::Aiuto));
    auto* chiudiPulsante = new QPushButton(testo(T::Chiudi), this);
    chiudiPulsante->setObjectName(QStringLiteral("Command18"));
    connect(chiudiPulsante, &QPushButton::clicked, this, &PannelloTerreno::chiudi);

    auto* griglie = new QGridLayout;
    griglie->addWidget(Grassetto("Label12", testo(T::Label12), this), 0, 0, Qt::AlignCenter);
    griglie->addWidget(Grassetto("Label13", testo(T::Label13), this), 0, 1, Qt::AlignCenter);
    griglie->addWidget(insat_, 1, 0);
    griglie->addWidget(sat_, 1, 1);
    auto* comandi = new QHBoxLayout;
    comandi->addStretch(1);
    comandi->addWidget(command20);
    comandi->addStretch(1);
    auto* fileStampa = new QVBoxLayout;
    fileStampa->addWidget(esporta_);
    fileStampa->addWidget(stampa_);
    comandi->addLayout(fileStampa);
    auto* valore = new QGridLayout;
    valore->addWidget(Grassetto("Label4", testo(T::InserimentoModifica), this), 0, 0);
    valore->addWidget(casella_, 0, 1);
    valore->addWidget(aiuto_, 0, 2, 2, 1);
    valore->addWidget(usaSAM_, 1, 0);
    valore->addWidget(formule_, 1, 1);
    valore->setColumnStretch(3, 1);
    valore->addWidget(chiudiPulsante, 1, 4);
    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(titolo_);
    colonna->addLayout(comandi);
    colonna->addLayout(griglie, 1);
    colonna->addLayout(valore);

    // Created once and reused by every apriSorgenti call, which passes the zone code to it.
    sorgenti_ = new PannelloSorgenti(contesto, this);
    // Prepared here as well, so the grids show their headings before any zone is loaded.
    SettaGrigliaSat();
    SettaGrigliaInsat();
}

PannelloTerreno::~PannelloTerreno() = default;

void PannelloTerreno::SettaGrigliaInsat() {
    schedaInsat_->prepara(testo(T::Descrizione), testo(T::Simbolo), testo(T::Valore));
}

void PannelloTerreno::SettaGrigliaSat() {
    schedaSat_->prepara(testo(T::Descrizione), testo(T::Simbolo), testo(T::Valore));
}

void PannelloTerreno::VedoParTer(const std::string& codiceZona) {
    zona_ = codiceZona;
    // Every display starts afresh: a choice or a box of the zone shown before must not
    // write into this one.
    corrente_.clear();
    casella_->clear();
    mostra();
    titolo_->setText(testo(T::Tit1, {codiceZona}));
    SettaGrigliaSat();
    SettaGrigliaInsat();
    std::vector<std::string> campi = schedaInsat_->campi();
    const std::vector<std::string> campiSat = schedaSat_->campi();
    // Unsaturated fields come first, then saturated ones; the split at `meta` below depends on
    // this order.
    campi.insert(campi.end(), campiSat.begin(), campiSat.end());
    try {
        // When the read yields no values, both grids stay as just prepared.
        if (const auto valori = LeggiParametriZona(db(), kTabella, codiceZona, campi, separatore())) {
            const bool it = contesto_.stato.italiano();
            // Split point at the unsaturated row count. With 23 values and, say, 12 unsaturated
            // rows, values 0–11 fill the first grid and 12–22 the second. The read must return at
            // least that many values.
            const auto meta = valori->begin() + static_cast<long>(RigheInsat().size());
            schedaInsat_->riempi(it, std::vector<std::string>(valori->begin(), meta));
            schedaSat_->riempi(it, std::vector<std::string>(meta, valori->end()));
        }
        // The box changes only when the zone has a stored switch; otherwise it keeps its previous
        // state. Signals are blocked so that no handler treats the loaded value as a user change.
        if (const std::optional<bool> sam = LeggiSAM(db(), codiceZona)) {
            const QSignalBlocker silenzio(usaSAM_);
            usaSAM_->setChecked(*sam);
        }
    } catch (const platform::db::Error& e) {
        // A failing read is reported, and whatever was already filled stays on screen.
        letturaFallita(e);
    }
}

// Returns null before any grid has been clicked in this display, because VedoParTer empties
// `corrente_`.
GrigliaScheda* PannelloTerreno::schedaCorrente() {
    if (corrente_ == "I")
        return schedaInsat_.get();
    if (corrente_ == "S")
        return schedaSat_.get();
    return nullptr;
}

bool PannelloTerreno::leggibile() {
    GrigliaScheda* scheda = schedaCorrente();
    // Nothing to check, so the result is true, when no grid is chosen or the chosen row is outside
    // 1..rows-1. Row 0 is the heading.
    if (!scheda || scheda->scelta() < 1 || scheda->scelta() >= scheda->griglia().rows())
        return true;
    // Checks the box against the chosen row's label in column 0 and the value heading, which are
    // presumably used in the refusal message.
    return casellaLeggibile(casella_, scheda->griglia().textMatrix(scheda->scelta(), 0), scheda->testaValore());
}

void PannelloTerreno::clickInsat(int riga) {
    // While the box holds something unreadable, clicks on either grid are ignored, so the bad
    // value cannot be left behind.
    if (!leggibile())
        return;
    corrente_ = "I";
    // Unmarks the other grid, so that only one row across both grids is ever chosen.
    schedaSat_->smarca();
    if (schedaInsat_->scegli(riga)) {
        // Loads the chosen value into the box and selects it all, so typing replaces it.
        casella_->setText(TestoInCasella(schedaInsat_->valoreScelto(), separatore()));
        casella_->setFocus();
        casella_->selectAll();
    }
}

void PannelloTerreno::clickSat(int riga) {
    if (!leggibile())
        return;
    corrente_ = "S";
    schedaInsat_->smarca();
    if (schedaSat_->scegli(riga)) {
        casella_->setText(TestoInCasella(schedaSat_->valoreScelto(), separatore()));
        casella_->setFocus();
        casella_->selectAll();
    }
}

void PannelloTerreno::scrivi() {
    // With no grid chosen, typing in the box changes nothing.
    if (GrigliaScheda* scheda = schedaCorrente())
        scheda->scrivi(casella_->text());
}

bool PannelloTerreno::SalvaParTer() {
    // Both grids hold only their heading row, so no zone has been shown and there is nothing to
    // save.
    if (insat_->rows() <= 1 && sat_->rows() <= 1)
        return true;   // the zone has no row: nothing to write
    std::vector<std::string> campi = schedaInsat_->campi();
    std::vector<std::string> testi = schedaInsat_->valoriDaSalvare();
    const std::vector<std::string> campiSat = schedaSat_->campi();
    const std::vector<std::string> testiSat = schedaSat_->valoriDaSalvare();
    campi.insert(campi.end(), campiSat.begin(), campiSat.end());
    testi.insert(testi.end(), testiSat.begin(), testiSat.end());
    try {
        // Fields and values are joined in the same order as in VedoParTer, so position k refers to
        // the same row in both lists.
        const EsitoSalvataggio esito = SalvaParametriZona(db(), kTabella, zona_, campi, testi, separatore());
        // The refused value's overall position is mapped back to its grid and row. With nInsat 12,
        // position 14 becomes row label 2 of the saturated grid, and position 5 stays row 5 of the
        // unsaturated one.
        return rifiuta(esito, [this](int posizione) {
            const int nInsat = static_cast<int>(RigheInsat().size());
            GrigliaScheda& scheda = posizione < nInsat ? *schedaInsat_ : *schedaSat_;
            return PostoValore{scheda.etichetta(posizione < nInsat ? posizione : posizione - nInsat),
                               scheda.testaValore()};
        });
    } catch (const platform::db::Error& e) {
        // The result of scritturaFallita decides whether the caller goes on to close or open the
        // next panel.
        return scritturaFallita(e);
    }
}

void PannelloTerreno::clickUsaSAM(bool spuntato) {
    try {
        ScriviSAM(db(), zona_, spuntato);   // a zone without its Zone row stores nothing
    } catch (const platform::db::Error& e) {
        // On failure the box keeps the state the user clicked, although nothing was stored.
        scritturaFallita(e);
    }
}

void PannelloTerreno::apriSorgenti() {
    // The source panel opens only after the save succeeds, so a refused value keeps this panel in
    // front for correction.
    if (SalvaParTer())
        sorgenti_->VedoParCont(zona_);
}

void PannelloTerreno::chiudi() {
    // A failed or refused save leaves the panel open.
    if (SalvaParTer())
        hide();
}

// Read-only views used for printing and export.
const platform::ui::GridView& PannelloTerreno::GrigliaInsat() const { return insat_->view(); }
const platform::ui::GridView& PannelloTerreno::GrigliaSat() const { return sat_->view(); }
QString PannelloTerreno::Tit1() const { return titolo_->text(); }
