/*
 * Implements the frame of every result window. The constructor sets the name, caption and
 * Command1. The first show runs the opening choice, and close shuts the zone picker. ridisegna
 * runs drawings one at a time, keeping at most one request waiting. The static helpers write rows
 * and zone headings onto the grids the windows share.
 */
#include "app/results/gui/FinestraRisultati.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <algorithm>

#include "app/common/ProgramState.h"
#include "app/common/gui/FinestraPrincipale.h"
#include "app/results/CorniceRisultati.h"
#include "app/results/TestiCornice.h"
#include "platform/ui/FlexGrid.h"

namespace {
QString testo(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

FinestraRisultati::FinestraRisultati(const ContestoFinestra& contesto, Finestra nome, QWidget* parent)
    : QWidget(parent), contesto_(contesto), nome_(nome) {
    setObjectName(QString::fromLatin1(NomeFinestra(nome)));
    const bool it = italiano();
    setWindowTitle(testo(DidascaliaRisultati(nome, it)));
    command1_ = new QPushButton(
        testo(Testo(nome == Finestra::Grafici ? TestoCornice::SelezioneZona : TestoCornice::SelezioneZone, it)), this);
    command1_->setObjectName("Command1");
    command1_->setToolTip(testo(Testo(TestoCornice::SuggerimentoSelezione, it)));
    connect(command1_, &QPushButton::clicked, this, sorvegliato([this] { selezioneZone(); }));
}

bool FinestraRisultati::italiano() const { return contesto_.stato.italiano(); }

char FinestraRisultati::separatore() const { return contesto_.stato.SeparatoreDecimale; }

void FinestraRisultati::apriDalMenu() {
    // PreparaApertura decides the simple case. There the button is hidden and the window draws at
    // once; otherwise the picker is shown for the user to choose.
    const bool semplice = PreparaApertura(contesto_.stato, nome_);
    command1_->setVisible(!semplice);
    if (semplice)
        apriCasoSemplice();
    else
        contesto_.principale.mostraSelettoreZone();
}

void FinestraRisultati::mostraSelezioneZone(bool visibile) { command1_->setVisible(visibile); }

void FinestraRisultati::selezioneZone() {
    // The caller tag is set before the picker opens, so that the picker calls this window back.
    contesto_.stato.FormChiamante = EtichettaChiamante(nome_);
    contesto_.principale.mostraSelettoreZone();
}

void FinestraRisultati::ridisegna(const std::function<void()>& disegno) {
    // A call made during a redraw only replaces the waiting request. If B and then C arrive while
    // A runs, only C runs after A.
    if (inRidisegno_) {
        richiesto_ = disegno;
        return;
    }
    inRidisegno_ = true;
    std::function<void()> prossimo = disegno;
    while (prossimo) {
        // Cleared before each run, so only requests made during that run are followed.
        richiesto_ = nullptr;
        // After a failed run any request made meanwhile is dropped and the loop ends.
        if (!Protetto(this, contesto_, prossimo))
            richiesto_ = nullptr;
        prossimo = std::move(richiesto_);
    }
    inRidisegno_ = false;
}

void FinestraRisultati::fontGriglia(platform::ui::FlexGrid& griglia) {
    QFont font(QStringLiteral("Small Fonts"));
    font.setPointSize(7);
    griglia.setFont(font);
}

void FinestraRisultati::scriviRiga(platform::ui::FlexGrid& griglia, int riga, const std::vector<std::string>& celle,
                                   const std::vector<bool>& rosse) {
    static const QColor kRosso(255, 0, 0), kNero(0, 0, 0), kGrigio(224, 224, 224);
    // Writes no more cells than both the grid's columns and the given texts allow.
    const int colonne = std::min(griglia.cols(), static_cast<int>(celle.size()));
    // Only texts and red cells are written on a fresh row, so a grid of many rows fills in one
    // quick pass; a row kept from the last fill loses its old texts, colours and bold weight.
    for (int c = 0; c < colonne; ++c) {
        // An empty text over an empty cell is skipped, which keeps a fresh row's pass short.
        if (!celle[c].empty() || !griglia.textMatrix(riga, c).isEmpty())
            griglia.setTextMatrix(riga, c, QString::fromStdString(celle[c]));
        // Column 0 is never made red from `rosse`, and a column past the end of `rosse` is black.
        const bool rossa = c > 0 && c < static_cast<int>(rosse.size()) && rosse[c];
        if (rossa || griglia.view().hasOwnForeColor(riga, c))
            griglia.setCellForeColor(riga, c, rossa ? kRosso : kNero);
    }
    if (griglia.view().cellFontBold(riga, 0))
        griglia.setCellFontBold(riga, 0, false);
    if (griglia.fixedCols() > 0)
        griglia.setCellBackColor(riga, 0, kGrigio);
}

void FinestraRisultati::intestazioneZona(platform::ui::FlexGrid& griglia, int riga) {
    griglia.setCellForeColor(riga, 0, QColor(255, 0, 0));
    griglia.setCellFontBold(riga, 0, true);
}

void FinestraRisultati::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // showEvent fires on each showing; `aperta_` makes the opening choice run only on the first.
    if (aperta_)
        return;
    aperta_ = true;
    Protetto(this, contesto_, [this] { apriDalMenu(); });
}

void FinestraRisultati::closeEvent(QCloseEvent* event) {
    // The picker is closed first, and a failure there is told to the user; the close itself still
    // goes on.
    Protetto(this, contesto_, [this] { contesto_.principale.chiudiSelettoreZone(); });
    QWidget::closeEvent(event);
}
