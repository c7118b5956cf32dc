/*
 * Lists the source sizes of each row the zone's read returns, one grid row each, with the row's
 * name in column 0 and its sizes in the columns after it, and lets the user edit one cell at a
 * time through a single box. VedoParCont fills the grid and keeps each row's ID in its row data. A
 * click chooses a cell and loads the box, and every key or edit in the box writes that cell.
 * chiudi saves every row by ID through SalvaParCont. riga_ and colonna_ name the chosen cell and
 * are checked by each handler; the grid has no head row, so data starts at row 0 and -1 means no
 * choice.
 */
#include "app/parameters/gui/PannelloSorgenti.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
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
// Column 0 names the row; column c holds size c - 1 of DimensioniSorgente.
constexpr int kColonne = 1 + kDimensioniSorgente;
// Widths are in twips, one per column; their sum also fixes the table's width in the constructor.
constexpr int kLarghezze[kColonne] = {3100, 960, 960, 960, 900, 900, 900, 900, 900, 900};
const char* const kNomiSimboli[kDimensioniSorgente] = {"Label16", "Label23", "Label24", "Label17", "Label18",
                                                        "Label19", "Label25", "Label20", "Label21"};

QLabel* Etichetta(const char* nome, const QString& testo, QWidget* genitore, bool grassetto = false) {
    auto* l = new QLabel(testo, genitore);
    l->setObjectName(QString::fromLatin1(nome));
    if (grassetto)
        l->setStyleSheet(QStringLiteral("font-weight: bold;"));
    return l;
}
}  // namespace

PannelloSorgenti::PannelloSorgenti(const ContestoFinestra& contesto, QWidget* genitore)
    : PannelloParametri(contesto, "FrameNew", genitore) {
    titolo_ = TitoloPannello("Tit3", this);
    schema_ = new QPushButton(testo(T::Command22), this);
    schema_->setObjectName(QStringLiteral("Command22"));
    legenda_ = new QPushButton(testo(T::PulsanteLegenda), this);
    legenda_->setObjectName(QStringLiteral("PulsanteLegenda"));
    esporta_ = new QPushButton(testo(T::Esporta), this);
    esporta_->setObjectName(QStringLiteral("Command32"));
    stampa_ = new QPushButton(testo(T::Stampa), this);
    stampa_->setObjectName(QStringLiteral("Command33"));
    // Printing reads the grid's view, so it gets the cells as edited, saved or not.
    connect(stampa_, &QPushButton::clicked, this, [this] { StampaZoneSorgenti(contesto_, this, Tit3(), G1()); });
    connect(esporta_, &QPushButton::clicked, this, [this] {
        // Export gets the symbols as the labels show them, in column order.
        std::array<QString, kDimensioniSorgente> simboli;
        for (std::size_t i = 0; i < simboli.size(); ++i)
            simboli[i] = simboli_[i]->text();
        EsportaZoneSorgenti(G1(), simboli, Tit3(), contesto_, this);
    });

    griglia_ = new FlexGrid(this);
    griglia_->setObjectName(QStringLiteral("G1"));
    SoloSegni(*griglia_);
    griglia_->tableView()->setFont(QFont(QStringLiteral("Small Fonts"), 7));
    connect(griglia_->tableView(), &QTableView::clicked, this,
            [this](const QModelIndex& i) { clickGriglia(i.row(), i.column()); });

    // The heads stand over the grid's columns, groups above and symbols below them, kept there
    // by the grid as its columns widen to their texts.
    auto* tabella = new QWidget(this);
    auto* teste = new QWidget(tabella);
    // Places a label on text line riga of the heads, righe lines tall, each line as tall as that
    // label's own size hint; the grid then spreads it across columns prima to ultima. The heads'
    // area grows to the lowest bottom placed so far.
    const auto sopra = [&](QLabel* l, int prima, int ultima, int riga, int righe) {
        const int alta = l->sizeHint().height();
        l->setGeometry(0, riga * alta, 1, righe * alta);
        griglia_->placeOverColumns(l, prima, ultima);
        teste->setFixedHeight(std::max(teste->height(), (riga + righe) * alta));
    };
    // Starting at height 0 lets the first label set the height.
    teste->resize(0, 0);
    // The name head takes both lines over column 0: a label with a size-hint height of 14 gets a
    // head 28 high.
    sopra(Etichetta("Label10", testo(T::Label10), teste, true), 0, 0, 0, 2);
    const auto gruppo = [&](const char* nome, T chiave, int prima, int ultima) {
        QLabel* l = Etichetta(nome, testo(chiave), teste, true);
        l->setAlignment(Qt::AlignCenter);
        sopra(l, prima, ultima, 0, 1);
    };
    gruppo("Label15", T::Label15, 1, 3);
    gruppo("Label14", T::Label14, 4, 7);
    gruppo("Label11", T::Label11, 8, 9);
    int larghezza = 0;
    for (int i = 0; i < kDimensioniSorgente; ++i) {
        simboli_[i] = Etichetta(kNomiSimboli[i], QString::fromLatin1(DimensioniSorgente()[i].simbolo), teste);
        sopra(simboli_[i], i + 1, i + 1, 1, 1);
    }
    for (int c = 0; c < kColonne; ++c)
        larghezza += Twip(kLarghezze[c]);
    griglia_->setParent(tabella);
    auto* blocco = new QVBoxLayout(tabella);
    blocco->setContentsMargins(0, 0, 0, 0);
    blocco->setSpacing(0);
    blocco->addWidget(teste);
    blocco->addWidget(griglia_, 1);
    // The width is fixed at the columns' sum plus room for the vertical scrollbar and 4 more, so
    // every column shows beside the scrollbar.
    tabella->setFixedWidth(larghezza + griglia_->tableView()->verticalScrollBar()->sizeHint().width() + 4);

    casella_ = new CasellaValore("InDato4", separatore(), this);
    casella_->setMaximumWidth(Twip(1215));
    // A released key and a user edit both write the box into the chosen cell; leaving the box
    // checks that it holds a number.
    connect(casella_, &CasellaValore::tastoRilasciato, this, &PannelloSorgenti::scrivi);
    connect(casella_, &QLineEdit::textEdited, this, &PannelloSorgenti::scrivi);
    connect(casella_, &CasellaValore::lasciata, this, &PannelloSorgenti::leggibile);
    auto* label8 = Etichetta("Label8", testo(T::Label8), this);
    label8->setWordWrap(true);
    auto* chiudiPulsante = new QPushButton(testo(T::Chiudi), this);
    chiudiPulsante->setObjectName(QStringLiteral("Command21"));
    connect(chiudiPulsante, &QPushButton::clicked, this, &PannelloSorgenti::chiudi);

    auto* comandi = new QHBoxLayout;
    comandi->addWidget(schema_);
    comandi->addWidget(legenda_);
    comandi->addWidget(Etichetta("Label22", testo(T::Label22), this), 1);
    comandi->addWidget(esporta_);
    comandi->addWidget(stampa_);
    auto* valore = new QHBoxLayout;
    valore->addWidget(Etichetta("Label9", testo(T::InserimentoModifica), this, true));
    valore->addWidget(casella_);
    valore->addWidget(label8, 1);
    valore->addWidget(chiudiPulsante, 0, Qt::AlignBottom);
    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(titolo_);
    colonna->addLayout(comandi);
    colonna->addWidget(tabella, 1, Qt::AlignLeft);
    colonna->addLayout(valore);
    SettaGrigliaParCont();
}

void PannelloSorgenti::SettaGrigliaParCont() {
    // With no fixed rows or columns there is no head row and row 0 is data; setRows(0) then
    // empties the grid, so each filling starts from no rows.
    griglia_->setRows(2);
    griglia_->setCols(kColonne);
    griglia_->setFixedRows(0);
    griglia_->setFixedCols(0);
    for (int c = 0; c < kColonne; ++c) {
        griglia_->setColWidth(c, kLarghezze[c]);
        griglia_->setColAlignment(c, platform::ui::kAlignLeftCenter);
    }
    griglia_->setColMayCut(0);
    griglia_->setRows(0);
}

void PannelloSorgenti::VedoParCont(const std::string& codiceZona) {
    zona_ = codiceZona;
    // Every filling starts afresh: a choice or a box of an earlier listing writes nothing here.
    riga_ = -1;
    // Column 1 is the first size, the cell a click on the name column chooses.
    colonna_ = 1;
    casella_->clear();
    titolo_->setText(testo(T::Tit3, {codiceZona}));
    SettaGrigliaParCont();
    std::vector<RigaSorgente> righe;
    try {
        // A database error is reported and leaves righe empty, so the panel still shows, with an
        // empty grid.
        righe = LeggiDimensioniSorgente(db(), codiceZona, contesto_.stato.italiano(), separatore());
    } catch (const platform::db::Error& e) {
        letturaFallita(e);
    }
    for (const RigaSorgente& r : righe) {
        QString riga = QString::fromStdString(r.nome);
        for (const std::string& v : r.valori)
            riga += '\t' + QString::fromStdString(v);
        griglia_->addItem(riga);
        // The row's ID travels with it in the row data, where SalvaParCont reads it back, so rows
        // are saved by ID and not by position.
        griglia_->setRowData(griglia_->rows() - 1, r.id);
    }
    mostra();
}

bool PannelloSorgenti::leggibile() {
    if (riga_ < 0 || riga_ >= griglia_->rows())
        return true;
    // Column c's symbol is simboli_[c - 1]; colonna_ is only ever set between 1 and kColonne - 1,
    // so the index stays in range.
    return casellaLeggibile(casella_, griglia_->textMatrix(riga_, 0), simboli_[colonna_ - 1]->text());
}

void PannelloSorgenti::clickGriglia(int riga, int colonna) {
    if (riga < 0 || riga >= griglia_->rows())
        return;
    // Another cell is not chosen while the box holds no number.
    if (!leggibile())
        return;
    // A click on the name column, or outside the sizes, chooses the first size: clicking row 2,
    // column 0 loads row 2's column 1 into the box.
    colonna_ = colonna < 1 || colonna >= kColonne ? 1 : colonna;
    // The mark moves from the old row to the new one, so it runs before riga_ changes.
    MarcaRigaScelta(*griglia_, riga_, riga);
    riga_ = riga;
    casella_->setText(TestoInCasella(griglia_->textMatrix(riga_, colonna_), separatore()));
    // The box takes the focus with its text selected, so typing replaces the value.
    casella_->setFocus();
    casella_->selectAll();
}

void PannelloSorgenti::scrivi() {
    if (riga_ < 0 || riga_ >= griglia_->rows())
        return;
    // Each keystroke rewrites the whole cell from the box through TestoDaScrivere and marks it
    // written.
    griglia_->setTextMatrix(riga_, colonna_, TestoDaScrivere(casella_->text()));
    MarcaScritta(*griglia_, riga_, colonna_);
}

bool PannelloSorgenti::SalvaParCont() {
    // With no rows, from an empty zone or a failed read, there is nothing to write and the panel
    // may close.
    if (griglia_->rows() == 0)
        return true;
    // ZeriAiVuoti covers all rows from 0 and only the size columns 1 to kDimensioniSorgente,
    // leaving out the name column.
    ZeriAiVuoti(*griglia_, 0, 1, kDimensioniSorgente);
    std::vector<RigaSorgente> righe;
    for (int r = 0; r < griglia_->rows(); ++r) {
        RigaSorgente riga;
        // Each row is saved with the ID stored by VedoParCont and its sizes in column order.
        riga.id = griglia_->rowData(r);
        for (int i = 0; i < kDimensioniSorgente; ++i)
            riga.valori[i] = griglia_->textMatrix(r, i + 1).toStdString();
        righe.push_back(std::move(riga));
    }
    try {
        const EsitoSalvataggio esito = SalvaDimensioniSorgente(db(), righe, separatore());
        return rifiuta(esito, [this](int posizione) {
            // Position p is grid row p / kDimensioniSorgente and symbol p % kDimensioniSorgente,
            // with no + 1 since there is no head row. With nine sizes, position 20 is grid row 2,
            // third symbol, column 3.
            return PostoValore{griglia_->textMatrix(posizione / kDimensioniSorgente, 0),
                               simboli_[posizione % kDimensioniSorgente]->text()};
        });
    } catch (const platform::db::Error& e) {
        // A database error is shown and false is returned, so chiudi leaves the panel open.
        return scritturaFallita(e);
    }
}

void PannelloSorgenti::chiudi() {
    if (!SalvaParCont())
        return;
    // Only after a successful save are the row mark and the choice cleared, so no cell stays
    // chosen while the panel is hidden.
    MarcaRigaScelta(*griglia_, riga_, -1);
    riga_ = -1;
    hide();
}

// Printing, export and the scheme viewer read the grid through this view.
const platform::ui::GridView& PannelloSorgenti::G1() const { return griglia_->view(); }

QString PannelloSorgenti::Tit3() const { return titolo_->text(); }
