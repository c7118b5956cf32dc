/*
 * Shows and edits one zone's environmental parameters, stored in ParametriSito, through a
 * GrigliaScheda over GrigliaEdi and one value box. VedoParAmb reads the zone into the grid. A
 * click on a row loads the box, each change writes the box into that row, and leaving the box
 * checks that it holds a number. The close button saves through SalvaParAmb and hides the panel
 * only when the save went through. Print and export read the grid and title as shown.
 */
#include "app/parameters/gui/PannelloAmbientali.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "app/common/ProgramState.h"
#include "app/exchange/gui/CorniceFoglio.h"
#include "app/parameters/gui/AspettoParametri.h"
#include "app/reports/gui/StampeParametri.h"
#include "platform/db/Error.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Twips.h"

using platform::ui::FlexGrid;
using platform::ui::Twip;
using T = TestoParametri;

namespace {
const char* const kTabella = "ParametriSito";
}  // namespace

PannelloAmbientali::PannelloAmbientali(const ContestoFinestra& contesto, QWidget* genitore)
    : PannelloParametri(contesto, "FrameIntParAmb", genitore) {
    titolo_ = TitoloPannello("Tit2", this);
    griglia_ = new FlexGrid(this);
    griglia_->setObjectName(QStringLiteral("GrigliaEdi"));
    SoloSegni(*griglia_);
    // Setting the minimum and maximum to the same value fixes the grid's width at its design width
    // plus the frame and scroll bar.
    griglia_->setMinimumWidth(Twip(8385) + kMargineGriglia);
    griglia_->setMaximumWidth(Twip(8385) + kMargineGriglia);
    // 6000 and 1280 twips are the description and symbol widths; GrigliaScheda sets the value
    // column's width.
    scheda_ = std::make_unique<GrigliaScheda>(*griglia_, RigheEdi(), 6000, 1280);
    connect(griglia_->tableView(), &QTableView::clicked, this, [this](const QModelIndex& i) { clickGriglia(i.row()); });

    auto* frame7 = new QGroupBox(testo(T::Frame7), this);
    frame7->setObjectName(QStringLiteral("Frame7"));
    frame7->setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; }"));
    casella_ = new CasellaValore("Indato1", separatore(), frame7);
    casella_->setMaximumWidth(Twip(1155));
    // Both a released key and a user edit, such as a paste, write the box, so the cell follows the
    // box after every change.
    connect(casella_, &CasellaValore::tastoRilasciato, this, &PannelloAmbientali::scrivi);
    connect(casella_, &QLineEdit::textEdited, this, &PannelloAmbientali::scrivi);
    connect(casella_, &CasellaValore::lasciata, this, &PannelloAmbientali::leggibile);
    auto* dentro = new QHBoxLayout(frame7);
    dentro->addWidget(casella_);
    frame7->setMinimumHeight(Twip(1000));
    esporta_ = new QPushButton(testo(T::Esporta), this);
    esporta_->setObjectName(QStringLiteral("Command28"));
    stampa_ = new QPushButton(testo(T::Stampa), this);
    stampa_->setObjectName(QStringLiteral("Command29"));
    connect(stampa_, &QPushButton::clicked, this, [this] { StampaPannelloParametri(contesto_, this, Tit2(), GrigliaEdi()); });
    connect(esporta_, &QPushButton::clicked, this, [this] {
        EsportaFoglio(EsportazioneFoglio::ParametriAmbientali, GrigliaEdi(), Tit2(), contesto_, this);
    });
    auto* chiudiPulsante = new QPushButton(testo(T::Chiudi), this);
    chiudiPulsante->setObjectName(QStringLiteral("Command19"));
    connect(chiudiPulsante, &QPushButton::clicked, this, &PannelloAmbientali::chiudi);

    auto* destra = new QVBoxLayout;
    destra->addWidget(frame7);
    destra->addWidget(esporta_);
    destra->addWidget(stampa_);
    destra->addStretch(1);
    destra->addWidget(chiudiPulsante, 0, Qt::AlignRight);
    auto* corpo = new QHBoxLayout;
    corpo->addWidget(griglia_);
    corpo->addStretch(1);
    corpo->addLayout(destra);
    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(titolo_);
    colonna->addLayout(corpo, 1);
    // The head is laid at construction, so the grid has its columns before the first zone is
    // shown.
    SettaGrigliaEdi();
}

PannelloAmbientali::~PannelloAmbientali() = default;

void PannelloAmbientali::SettaGrigliaEdi() {
    scheda_->prepara(testo(T::Descrizione), testo(T::Simbolo), testo(T::Valore));
}

void PannelloAmbientali::VedoParAmb(const std::string& codiceZona) {
    zona_ = codiceZona;
    // Every display starts afresh: the box of the zone shown before writes nothing here.
    casella_->clear();
    mostra();
    titolo_->setText(testo(T::Tit2, {codiceZona}));
    SettaGrigliaEdi();
    try {
        // An empty result leaves only the head. A database error is reported and leaves the grid
        // the same way, since riempi never runs.
        if (const auto valori = LeggiParametriZona(db(), kTabella, codiceZona, scheda_->campi(), separatore()))
            scheda_->riempi(contesto_.stato.italiano(), *valori);
    } catch (const platform::db::Error& e) {
        letturaFallita(e);
    }
}

bool PannelloAmbientali::leggibile() {
    const int scelta = scheda_->scelta();
    // With no data row chosen there is nothing to check, so leaving the box passes.
    if (scelta < 1 || scelta >= griglia_->rows())
        return true;
    return casellaLeggibile(casella_, griglia_->textMatrix(scelta, 0), scheda_->testaValore());
}

void PannelloAmbientali::clickGriglia(int riga) {
    // A click on a data row is refused while the box holds something that is not a number, and the
    // old row stays chosen. A click on the head skips the check and is then dropped by scegli.
    if (riga >= 1 && riga < griglia_->rows() && !leggibile())
        return;
    if (!scheda_->scegli(riga))
        return;
    casella_->setText(TestoInCasella(scheda_->valoreScelto(), separatore()));
    casella_->setFocus();
    // Selecting all lets the first key replace the text the box opened with.
    casella_->selectAll();
}

void PannelloAmbientali::scrivi() { scheda_->scrivi(casella_->text()); }

bool PannelloAmbientali::SalvaParAmb() {
    if (griglia_->rows() <= 1)
        return true;   // the zone has no row: nothing to write
    try {
        const EsitoSalvataggio esito =
            SalvaParametriZona(db(), kTabella, zona_, scheda_->campi(), scheda_->valoriDaSalvare(), separatore());
        // For each refused position, rifiuta is given the row's label and the value column's head.
        return rifiuta(esito, [this](int posizione) {
            return PostoValore{scheda_->etichetta(posizione), scheda_->testaValore()};
        });
    } catch (const platform::db::Error& e) {
        return scritturaFallita(e);
    }
}

void PannelloAmbientali::chiudi() {
    // A refused or failed save keeps the panel open with what was typed.
    if (SalvaParAmb())
        hide();
}

const platform::ui::GridView& PannelloAmbientali::GrigliaEdi() const { return griglia_->view(); }
QString PannelloAmbientali::Tit2() const { return titolo_->text(); }
