/*
 * Shows one zone's human-exposure parameters as a grid, with one row per RigheEsposizione entry
 * and one value column per receptor, and lets the user edit the chosen row through one box per
 * receptor. VedoParEsp reads the zone and fills the grid. A click copies that row's cells into the
 * boxes, and each key or edit in a box writes back into its cell. Closing saves the whole grid
 * through SalvaParEsp. Boxes and grid share scelta_, the chosen grid row, which every handler
 * checks before touching a cell; row 0 holds the column heads, so data rows start at 1.
 */
#include "app/parameters/gui/PannelloEsposizione.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "app/common/ProgramState.h"
#include "app/exchange/gui/CorniceFoglio.h"
#include "app/parameters/SchedeParametri.h"
#include "app/parameters/gui/AspettoParametri.h"
#include "app/reports/gui/StampeParametri.h"
#include "platform/db/Error.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Twips.h"

using platform::ui::FlexGrid;
using platform::ui::Twip;
using T = TestoParametri;

namespace {
// Columns 0 and 1 hold the description and the symbol, so receptor k's value sits in column 2 + k.
constexpr int kPrimaColonnaValori = 2;
const char* const kTabella = "ParametriEsposizioneUmana";

// The field names come in the order the grid is read and saved, row by row and then receptor by
// receptor, so the n-th name pairs with the n-th value in both VedoParEsp and SalvaParEsp.
std::vector<std::string> TuttiICampi() {
    std::vector<std::string> campi;
    for (const RigaEsposizione& r : RigheEsposizione())
        for (const std::string& campo : CampiEsposizione(r))
            campi.push_back(campo);
    return campi;
}
}  // namespace

PannelloEsposizione::PannelloEsposizione(const ContestoFinestra& contesto, QWidget* genitore)
    : PannelloParametri(contesto, "FrameIntParEsp", genitore) {
    titolo_ = TitoloPannello("Tit0", this);
    griglia_ = new FlexGrid(this);
    griglia_->setObjectName(QStringLiteral("GrigliaParametri"));
    SoloSegni(*griglia_);
    // This is the width of the five columns set in SettaGrigliaParametri (4300 + 950 + 3 × 1000 =
    // 8250 twips) plus the margin, fixed at both ends so the grid neither stretches nor shrinks
    // with the panel.
    griglia_->setMinimumWidth(Twip(4300 + 950 + 3 * 1000) + kMargineGriglia);
    griglia_->setMaximumWidth(Twip(4300 + 950 + 3 * 1000) + kMargineGriglia);
    connect(griglia_->tableView(), &QTableView::clicked, this, [this](const QModelIndex& i) { clickGriglia(i.row()); });

    auto* frame6 = new QGroupBox(testo(T::Frame6), this);
    frame6->setObjectName(QStringLiteral("Frame6"));
    auto* campi = new QGridLayout(frame6);
    const char* nomiCaselle[kRecettori] = {"InAdu", "InBam", "InLav"};
    const char* nomiEtichette[kRecettori] = {"Label5", "Label6", "Label7"};
    const T didascalie[kRecettori] = {T::Label5, T::Label6, T::Label7};
    for (int k = 0; k < kRecettori; ++k) {
        etichette_[k] = new QLabel(testo(didascalie[k]), frame6);
        etichette_[k]->setObjectName(QString::fromLatin1(nomiEtichette[k]));
        caselle_[k] = new CasellaValore(nomiCaselle[k], separatore(), frame6);
        caselle_[k]->setMaximumWidth(Twip(1215));
        // Both a released key and a user edit write the box into the chosen row at once, so the
        // grid always shows what the box holds; leaving the box runs the number check.
        connect(caselle_[k], &CasellaValore::tastoRilasciato, this, [this, k] { scrivi(k); });
        connect(caselle_[k], &QLineEdit::textEdited, this, [this, k] { scrivi(k); });
        connect(caselle_[k], &CasellaValore::lasciata, this, [this, k] { leggibile(k); });
        campi->addWidget(etichette_[k], k, 0);
        campi->addWidget(caselle_[k], k, 1);
    }
    stampa_ = new QPushButton(testo(T::Stampa), this);
    stampa_->setObjectName(QStringLiteral("Command26"));
    esporta_ = new QPushButton(testo(T::Esporta), this);
    esporta_->setObjectName(QStringLiteral("Command27"));
    connect(stampa_, &QPushButton::clicked, this,
            [this] { StampaPannelloParametri(contesto_, this, Tit0(), GrigliaParametri()); });
    connect(esporta_, &QPushButton::clicked, this, [this] {
        EsportaFoglio(EsportazioneFoglio::ParametriEsposizione, GrigliaParametri(), Tit0(), contesto_, this);
    });
    auto* chiudiPulsante = new QPushButton(testo(T::Chiudi), this);
    chiudiPulsante->setObjectName(QStringLiteral("Command17"));
    connect(chiudiPulsante, &QPushButton::clicked, this, &PannelloEsposizione::chiudi);

    auto* destra = new QVBoxLayout;
    destra->addWidget(frame6);
    destra->addWidget(stampa_);
    destra->addWidget(esporta_);
    destra->addStretch(1);
    destra->addWidget(chiudiPulsante);
    auto* corpo = new QHBoxLayout;
    corpo->addWidget(griglia_);
    corpo->addStretch(1);
    corpo->addLayout(destra);
    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(titolo_);
    colonna->addLayout(corpo, 1);
    setTabOrder(caselle_[0], caselle_[1]);
    setTabOrder(caselle_[1], caselle_[2]);
    SettaGrigliaParametri();
}

void PannelloEsposizione::SettaGrigliaParametri() {
    PreparaGriglia(*griglia_, {{testo(T::Descrizione), 4300},
                               {testo(T::Simbolo), 950},
                               {testo(T::Adulti), 1000},
                               {testo(T::Bambini), 1000},
                               {testo(T::Lavoratori), 1000}});
}

void PannelloEsposizione::VedoParEsp(const std::string& codiceZona) {
    zona_ = codiceZona;
    // Every display starts afresh: a choice or a box of the zone shown before must not
    // write into this one.
    scelta_ = 0;
    for (CasellaValore* c : caselle_)
        c->clear();
    // The panel is shown before the read, so it stays up, with only the heads, when the read
    // fails.
    mostra();
    titolo_->setText(testo(T::Tit0, {codiceZona}));
    SettaGrigliaParametri();
    const std::vector<std::string> campi = TuttiICampi();
    std::optional<std::vector<std::string>> valori;
    try {
        // A database error is reported here and leaves valori empty, as does an empty optional
        // returned by the read; either way the grid keeps just its heads.
        valori = LeggiParametriZona(db(), kTabella, codiceZona, campi, separatore());
    } catch (const platform::db::Error& e) {
        letturaFallita(e);
    }
    if (!valori)
        return;
    const bool it = contesto_.stato.italiano();
    int i = 0;
    for (const RigaEsposizione& r : RigheEsposizione()) {
        // Each row is one tab-separated line: the caption in the program's language, the symbol,
        // then the zone's values, taken kRecettori at a time from the flat list; with three
        // receptors, the second row takes values 3, 4 and 5.
        QString riga = QString::fromUtf8(it ? r.italiano : r.inglese) + '\t' + QString::fromUtf8(r.simbolo);
        for (int k = 0; k < kRecettori; ++k)
            riga += '\t' + QString::fromStdString((*valori)[i++]);
        griglia_->addItem(riga);
    }
}

bool PannelloEsposizione::leggibile(int recettore) {
    // With no row chosen (0), or an index past the last row, there is nothing to check.
    if (scelta_ <= 0 || scelta_ >= griglia_->rows())
        return true;
    // In English the boxes' captions ("Residents") differ from the heads of their columns ("Adults").
    return casellaLeggibile(caselle_[recettore], griglia_->textMatrix(scelta_, 0), etichette_[recettore]->text());
}

void PannelloEsposizione::clickGriglia(int riga) {
    // Row 0 holds the heads and cannot be chosen.
    if (riga <= 0 || riga >= griglia_->rows())
        return;
    // Another row is not chosen while a box of this one holds no number.
    for (int k = 0; k < kRecettori; ++k)
        if (!leggibile(k))
            return;
    // The mark moves from the old row to the new one, so it runs before scelta_ changes.
    MarcaRigaScelta(*griglia_, scelta_, riga);
    scelta_ = riga;
    // The boxes take the cells' text through TestoInCasella with the decimal separator, while
    // scrivi sends the text the other way through TestoDaScrivere.
    for (int k = 0; k < kRecettori; ++k)
        caselle_[k]->setText(TestoInCasella(griglia_->textMatrix(riga, kPrimaColonnaValori + k), separatore()));
}

void PannelloEsposizione::scrivi(int recettore) {
    // Edits typed while no row is chosen reach no cell.
    if (scelta_ <= 0 || scelta_ >= griglia_->rows())
        return;
    const QString testoCasella = caselle_[recettore]->text();
    const QString valore = TestoDaScrivere(testoCasella);
    // Only the edited receptor's cell is written and marked, so on an ordinary row the other
    // receptors keep their values.
    griglia_->setTextMatrix(scelta_, kPrimaColonnaValori + recettore, valore);
    MarcaScritta(*griglia_, scelta_, kPrimaColonnaValori + recettore);
    // One field serves all three receptors: boxes and cells stay equal.
    if (!RigheEsposizione()[scelta_ - 1].unico)
        return;
    // The other boxes get the raw box text and their cells get the converted value. setText does
    // not emit textEdited, so these copies do not re-enter scrivi. Example: typing 2 into the
    // second box of such a row puts 2 into the other boxes and all three cells.
    for (int k = 0; k < kRecettori; ++k) {
        if (k == recettore)
            continue;
        caselle_[k]->setText(testoCasella);
        griglia_->setTextMatrix(scelta_, kPrimaColonnaValori + k, valore);
        MarcaScritta(*griglia_, scelta_, kPrimaColonnaValori + k);
    }
}

bool PannelloEsposizione::SalvaParEsp() {
    if (griglia_->rows() <= 1)
        return true;   // the zone has no row: nothing to write
    // ZeriAiVuoti runs over the data rows from 1 and over the value columns only, before the texts
    // are gathered.
    ZeriAiVuoti(*griglia_, 1, kPrimaColonnaValori, kPrimaColonnaValori + kRecettori - 1);
    std::vector<std::string> testi;
    // The texts are gathered in TuttiICampi's order, row by row and then receptor by receptor.
    for (int r = 1; r < griglia_->rows(); ++r)
        for (int k = 0; k < kRecettori; ++k)
            testi.push_back(griglia_->textMatrix(r, kPrimaColonnaValori + k).toStdString());
    try {
        const EsitoSalvataggio esito =
            SalvaParametriZona(db(), kTabella, zona_, TuttiICampi(), testi, separatore());
        // Named as on leaving its box: by the box's caption, not its column's head.
        return rifiuta(esito, [this](int posizione) {
            // The position of a refused value leads back to its cell. With three receptors,
            // position 7 is grid row 7 / 3 + 1 = 3 (the + 1 skips the heads) and box 7 % 3 = 1,
            // the second box.
            return PostoValore{griglia_->textMatrix(posizione / kRecettori + 1, 0),
                               etichette_[posizione % kRecettori]->text()};
        });
    } catch (const platform::db::Error& e) {
        // A database error is shown and false is returned, so chiudi keeps the panel open.
        return scritturaFallita(e);
    }
}

void PannelloEsposizione::chiudi() {
    // The panel hides only when rifiuta accepts the outcome or there was nothing to write; a
    // refused or failed save leaves it open with the user's values.
    if (SalvaParEsp())
        hide();
}

// Printing and export read the grid through this view, so they get the cells as edited, saved or
// not.
const platform::ui::GridView& PannelloEsposizione::GrigliaParametri() const { return griglia_->view(); }

QString PannelloEsposizione::Tit0() const { return titolo_->text(); }
