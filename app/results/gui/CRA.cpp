/*
 * Builds the admissible residual concentration window and fills its grid. The constructor lays out
 * the group head strip, the grid, the legend and the export and print buttons, then runs
 * SettaGriglia and VedoDati, in that order. riempi writes the rows that CalcolaVistaCRA returns
 * and keeps the uncapped values by (row, column), which clickGriglia reads. The `idrocarburi_`
 * flag chooses the window name, the export file and sheet, and the saturation message, and it
 * drops the legend's dot label.
 */
#include "app/results/gui/CRA.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "app/common/ProgramState.h"
#include "app/exchange/gui/ComandiFileTesto.h"
#include "app/exchange/gui/CorniceFoglio.h"
#include "app/reports/gui/StampeFinestre.h"
#include "app/reports/gui/StampeRisultati.h"
#include "app/results/CorniceRisultati.h"
#include "app/results/TestiCRA.h"
#include "app/results/VistaCRA.h"
#include "app/results/gui/Controlli.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/Twips.h"

using platform::ui::FlexGrid;
using platform::ui::Twip;
using T = TestoCRA;
using controlli::Etichetta;
using controlli::Pulsante;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A group head over three grid columns: framed, centred, kept over its columns by the grid.
void TestaGruppo(QWidget* genitore, FlexGrid& griglia, const char* nome, const std::string& testo, int prima) {
    // The label takes the strip's height of Twip(255), which the constructor fixes for the strip
    // plus 2. The grid decides its horizontal place, so the width of 1 set here does not last.
    auto* l = Etichetta(genitore, nome, testo);
    l->setFrameShape(QFrame::Box);
    l->setAlignment(Qt::AlignCenter);
    l->setGeometry(0, 0, 1, Twip(255));
    griglia.placeOverColumns(l, prima, prima + 2);
}

}  // namespace

CRA::CRA(const ContestoFinestra& contesto, bool idrocarburi, QWidget* parent)
    : FinestraRisultati(contesto, idrocarburi ? Finestra::CRAIdrocarburi : Finestra::CRA, parent),
      idrocarburi_(idrocarburi) {
    const bool it = italiano();
    Command1().setMinimumWidth(Twip(1755));

    griglia_ = new FlexGrid(this);
    griglia_->setObjectName("Griglia");
    fontGriglia(*griglia_);

    // The group heads stand over the grid's columns 1-3, 4-6 and 7-9, wherever these are drawn.
    auto* teste = new QWidget(this);
    // The strip holds only the three group heads that TestaGruppo hands to the grid to place.
    teste->setFixedHeight(Twip(255) + 2);
    TestaGruppo(teste, *griglia_, "Label2", Testo(T::Residenziale, it), 1);
    TestaGruppo(teste, *griglia_, "Label3", Testo(T::Industriale, it), 4);
    TestaGruppo(teste, *griglia_, "Label4", Testo(T::Protezione, it), 7);

    auto* legenda = new QWidget(this);
    legenda->setObjectName("Label1");
    auto* nota = Etichetta(legenda, "Label7", Testo(T::NotaRossi, it));
    nota->setWordWrap(true);
    nota->setStyleSheet(QStringLiteral("color: rgb(0,0,128);"));
    auto* voci = new QHBoxLayout;
    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(Etichetta(legenda, "Label8", Testo(T::LegendaSS, it)));
    sinistra->addWidget(Etichetta(legenda, "Label6", Testo(T::LegendaSP, it)));
    auto* destra = new QVBoxLayout;
    destra->addWidget(Etichetta(legenda, "Label10", Testo(T::LegendaFalda, it)));
    destra->addWidget(Etichetta(legenda, "Label11", Testo(T::LegendaEluato, it)));
    voci->addLayout(sinistra);
    voci->addLayout(destra);
    voci->addStretch(1);
    auto* colonnaLegenda = new QVBoxLayout(legenda);
    colonnaLegenda->setContentsMargins(0, 0, 0, 0);
    colonnaLegenda->addWidget(nota);
    colonnaLegenda->addLayout(voci);
    // The dot label is added only to the ordinary window's legend.
    if (!idrocarburi) {
        auto* punto = Etichetta(legenda, "Label5", ".");
        punto->setStyleSheet(QStringLiteral("color: rgb(0,0,128);"));
        colonnaLegenda->addWidget(punto);
    }

    auto* excel = Pulsante(this, "Command5", Testo(T::EsportaExcel, it), 1935);
    auto* csv = Pulsante(this, "Command19", Testo(T::EsportaCsv, it), 1935);
    auto* stampa = Pulsante(this, "Command2", Testo(T::Stampa, it), 1935);
    auto* pulsanti = new QVBoxLayout;
    for (QPushButton* p : {excel, csv, stampa})
        pulsanti->addWidget(p);
    pulsanti->addStretch(1);

    auto* testa = new QHBoxLayout;
    testa->addWidget(&Command1());
    testa->addStretch(1);
    auto* piede = new QHBoxLayout;
    piede->addWidget(legenda, 1);
    piede->addLayout(pulsanti);
    auto* colonna = new QVBoxLayout(this);
    colonna->addLayout(testa);
    colonna->addWidget(teste);
    colonna->addWidget(griglia_, 1);
    colonna->addLayout(piede);

    // The clicked index is ignored; clickGriglia reads the grid's current row and column itself.
    connect(griglia_->tableView(), &QTableView::clicked, this, sorvegliato([this] { clickGriglia(); }));
    connect(csv, &QPushButton::clicked, this, sorvegliato([this] {
        // Exports the table of this window's kind, chosen by `idrocarburi_`, not the grid's texts.
        EsportaRisultatiCsv(this->contesto(), this, idrocarburi_ ? FileRisultati::CRAIdrocarburi : FileRisultati::CRA);
    }));
    connect(excel, &QPushButton::clicked, this, sorvegliato([this] {
        // The Excel export reads the grid's view as drawn, and the window title goes with it.
        EsportaFoglio(idrocarburi_ ? EsportazioneFoglio::CRAIdrocarburi : EsportazioneFoglio::CRA, griglia_->view(),
                      windowTitle(), this->contesto(), this);
    }));
    connect(stampa, &QPushButton::clicked, this, sorvegliato([this] {
        const ContestoFinestra& c = this->contesto();
        // Printing takes the grid's texts as drawn, so it shows exactly what is on screen.
        GrigliaTesti testi = Preparato([&] { return TestiGriglia(griglia_->view()); });
        StampaCRA(ContestoStampaDi(c, this), {SitoStampaDi(c), windowTitle().toStdString(), std::move(testi)});
    }));

    // SettaGriglia must come first: riempi keeps only the head row it writes and puts data rows
    // from row 1 onward.
    SettaGriglia();
    VedoDati();
}

// Sets up one fixed head row and one fixed name column. TesteCRA must return at least kColonneCRA
// texts, since each column's head is read by index.
void CRA::SettaGriglia() {
    griglia_->setRows(1);
    griglia_->setCols(kColonneCRA);
    griglia_->setFixedRows(1);
    griglia_->setFixedCols(1);
    const std::vector<std::string> teste = TesteCRA(italiano());
    for (int c = 0; c < kColonneCRA; ++c) {
        const bool nomi = c == 0;
        // The name column is 3300 wide and left-aligned; each value column is 900 wide and
        // right-aligned, with a centred head.
        griglia_->setColWidth(c, nomi ? 3300 : 900);
        griglia_->setColAlignment(c, nomi ? platform::ui::kAlignLeftCenter : platform::ui::kAlignRightTop);
        griglia_->setFixedAlignment(c, nomi ? platform::ui::kAlignLeftCenter : platform::ui::kAlignCenterTop);
        griglia_->setTextMatrix(0, c, Q(teste[c]));
    }
    griglia_->setColMayCut(0);
}

void CRA::VedoDati() {
    // Goes through ridisegna, so a request made while a fill is running is run once that fill
    // ends.
    ridisegna([this] { riempi(); });
}

void CRA::riempi() {
    const ContestoFinestra& c = this->contesto();
    // The grid stays hidden while its rows are rewritten.
    griglia_->hide();
    griglia_->setRows(1);
    // The map is cleared before the computation, so a failed fill leaves no values keyed to cells
    // of the old rows.
    saturazione_.clear();
    const OpzioniVistaCRA o{idrocarburi_, italiano(), separatore()};
    VistaCRA vista = CalcolaVistaCRA(c.stato.DatabaseProgetto, c.stato, c.modello, o);
    griglia_->setRows(1 + static_cast<int>(vista.righe.size()));
    for (std::size_t i = 0; i < vista.righe.size(); ++i) {
        // Data row i goes to grid row i + 1, under the head row.
        const int r = static_cast<int>(i) + 1;
        scriviRiga(*griglia_, r, vista.righe[i].celle, vista.righe[i].rosse);
        if (vista.righe[i].tipo == RigaVistaCRA::Tipo::Zona)
            intestazioneZona(*griglia_, r);
    }
    // The map's keys are grid cells; they stay valid only until the next fill.
    saturazione_ = std::move(vista.saturazione);
    griglia_->show();
    // In the complex case with no zone selected, the grid is shown as filled and the zone picker
    // is opened.
    if (!vista.zonaSelezionata && !c.stato.casoSemplice())
        selezioneZone();
}

void CRA::clickGriglia() {
    const auto trovato = saturazione_.find({griglia_->row(), griglia_->col()});
    // A cell with no entry, or one with a value of 0 or less, shows nothing.
    if (trovato == saturazione_.end() || trovato->second <= 0)
        return;
    const bool it = italiano();
    // The message is the fixed text followed by the value in scientific form with the user's
    // decimal separator.
    const std::string testo = Testo(idrocarburi_ ? T::SopraSaturazioneIdrocarburi : T::SopraSaturazione, it) +
                              Scientifico(trovato->second, separatore());
    contesto().dialogs.message(this, Q(testo), QStringLiteral("Corvanel31"), platform::ui::Dialogs::Icon::None,
                               platform::ui::Dialogs::Buttons::Ok);
}

QWidget* FaiCRA(const ContestoFinestra& contesto, QWidget* genitore) {
    return new CRA(contesto, false, genitore);
}

QWidget* FaiCRAIdrocarburi(const ContestoFinestra& contesto, QWidget* genitore) {
    return new CRA(contesto, true, genitore);
}
