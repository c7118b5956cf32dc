/*
 * The summary window lists the catalogue in a grid, either as the chemical-physical table or as
 * the toxicological table; the radio buttons choose which, and every VedoDati rebuilds and rereads
 * it. A line edit floats over the grid's viewport and edits the solubility cell, or the Koc/Kd
 * cell when that row's Kd column reads 1. clickGriglia places the editor, AggiornaDato parses its
 * text, and salva writes it with CorreggiCatalogo before the cell changes. Three pieces of state
 * keep this in step: spostamento_ marks a keyboard move, inCommit_ stops commits from nesting, and
 * testoAperto_ holds the text to compare against.
 */
#include "app/parameters/gui/Riepilogo.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include "app/common/MotivoErrore.h"
#include "app/common/ProgramState.h"
#include "app/common/Testi.h"
#include "app/exchange/gui/CorniceFoglio.h"
#include "app/parameters/gui/AspettoParametri.h"
#include "app/reports/gui/StampeParametri.h"
#include "platform/db/Error.h"
#include "platform/numbers/Format.h"
#include "platform/numbers/Parse.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/NumericKeyFilter.h"
#include "platform/ui/Twips.h"

using platform::ui::Dialogs;
using platform::ui::FlexGrid;
using platform::ui::Twip;
using T = TestoParametri;

namespace {

// A column head: `chiave` picks a translated text, or T::Fine for the literal `fissa`; `larghezza`
// goes to setColWidth.
struct Testa {
    T chiave;               // Fine: the fixed text below
    const char* fissa;
    int larghezza;
};
// Column 0 holds the translated contaminant heading; the other columns carry fixed symbol
// headings.
constexpr Testa kChimicoFisici[kColonneChimicoFisici] = {
    {T::Contaminante, "", 3200},   {T::Fine, "MW", 1200},           {T::Fine, "H", 1200},
    {T::Fine, "Koc/Kd", 1200},     {T::Fine, "logKow", 1200},       {T::Fine, "Sol (mg/l)", 1200},
    {T::Fine, "VaPr (mmHg)", 1200}, {T::Fine, "Dair (cm2/s)", 1200}, {T::Fine, "Dwat (cm/s2)", 1200},
    {T::Fine, "", 1},
};
// The contaminant column, followed by four columns under translated headings.
constexpr Testa kTossicologici[kColonneTossicologici] = {
    {T::Contaminante, "", 4100}, {T::TDIIng, "", 1800}, {T::SFIng, "", 1800}, {T::TDIinal, "", 1800},
    {T::SFinal, "", 1800},
};
// The editor's least height, passed through Twip; a cell shorter than this still gets an editor
// this tall.
constexpr int kAltezzaEditor = 225;

}  // namespace

Riepilogo::Riepilogo(const ContestoFinestra& contesto, QWidget* parent) : QWidget(parent), contesto_(contesto) {
    setObjectName(QStringLiteral("Riepilogo"));
    // The window is deleted once a close goes through; closeEvent can ignore the close and keep
    // it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(testo(T::Riepilogo));
    resize(Twip(13350), Twip(9315));

    esporta_ = new QPushButton(testo(T::Command1), this);
    esporta_->setObjectName(QStringLiteral("Command1"));
    esporta_->setMinimumWidth(Twip(1515));
    stampa_ = new QPushButton(testo(T::StampaRiepilogo), this);
    stampa_->setObjectName(QStringLiteral("Stampa"));
    stampa_->setMinimumWidth(Twip(1515));
    // The print button stays hidden until the first VedoDati shows it.
    stampa_->hide();
    // Print and export read the view type, title and grid when clicked, so they follow whichever
    // view is shown.
    connect(stampa_, &QPushButton::clicked, this,
            [this] { StampaRiepilogo(contesto_, this, TipoVista(), TitoloGriglia(), Griglia()); });
    connect(esporta_, &QPushButton::clicked, this,
            [this] { EsportaRiepilogoParametri(Griglia(), TitoloGriglia(), contesto_, this); });
    titolo_ = new QLabel(testo(T::TitoloIniziale), this);
    titolo_->setObjectName(QStringLiteral("TitoloGriglia"));
    titolo_->setStyleSheet(QStringLiteral(
        "QLabel { font-weight: bold; color: black; background-color: rgb(192, 192, 192); border: 1px solid black; }"));
    griglia_ = new FlexGrid(this);
    griglia_->setObjectName(QStringLiteral("Griglia"));
    auto* label1 = new QLabel(testo(T::Label1), this);
    label1->setObjectName(QStringLiteral("Label1"));
    selChi_ = new QRadioButton(testo(T::SelChi), this);
    selChi_->setObjectName(QStringLiteral("SelChi"));
    selTos_ = new QRadioButton(testo(T::SelTos), this);
    selTos_->setObjectName(QStringLiteral("SelTos"));
    auto* gruppo = new QButtonGroup(this);
    gruppo->addButton(selChi_);
    gruppo->addButton(selTos_);
    // This makes the first VedoDati show the chemical-physical view.
    selChi_->setChecked(true);
    // A view switch goes through VedoDati, which settles any open edit before the grid is rebuilt.
    connect(selChi_, &QRadioButton::clicked, this, &Riepilogo::VedoDati);
    connect(selTos_, &QRadioButton::clicked, this, &Riepilogo::VedoDati);

    QTableView* vista = griglia_->tableView();
    // The editor is parented to the viewport, so it can take visualRect's viewport coordinates as
    // they are.
    insTab_ = new QLineEdit(vista->viewport());
    insTab_->setObjectName(QStringLiteral("InsTab"));
    insTab_->setStyleSheet(QStringLiteral("QLineEdit { font-weight: bold; color: rgb(128, 0, 0); }"));
    insTab_->hide();
    platform::ui::NumericKeyFilter::install(insTab_, platform::ui::NumericKeyFilter::Mode::Decimal,
                                            QChar::fromLatin1(contesto_.stato.SeparatoreDecimale));
    // Keys and focus changes in the editor reach eventFilter before the editor handles them.
    insTab_->installEventFilter(this);
    connect(vista, &QTableView::clicked, this, &Riepilogo::clickGriglia);
    // The editor sits on one cell: when the grid scrolls under it, the edit is committed
    // and the editor goes, rather than hanging over another contaminant.
    for (QScrollBar* barra : {vista->verticalScrollBar(), vista->horizontalScrollBar()})
        connect(barra, &QScrollBar::valueChanged, this, [this] {
            // While sposta moves the editor, the scrollTo in clickGriglia must not commit and hide
            // it a second time.
            if (spostamento_ == 0)
                lasciaEditor();
        });

    auto* testa = new QHBoxLayout;
    testa->addStretch(1);
    testa->addWidget(stampa_);
    testa->addWidget(esporta_);
    auto* piede = new QHBoxLayout;
    piede->addWidget(label1);
    piede->addWidget(selChi_);
    piede->addWidget(selTos_);
    piede->addStretch(1);
    auto* colonna = new QVBoxLayout(this);
    colonna->addLayout(testa);
    colonna->addWidget(titolo_);
    colonna->addWidget(griglia_, 1);
    colonna->addLayout(piede);

    // Type 0 is neither view: the grid gets 9 columns with no heads, and VedoDati then builds the
    // real view.
    SettaGriglia(0);
    VedoDati();
}

QString Riepilogo::testo(TestoParametri chiave, std::initializer_list<std::string_view> valori) const {
    return QString::fromStdString(Testo(chiave, contesto_.stato.italiano(), valori));
}

void Riepilogo::VedoDati() {
    // The open edit is committed against the current rows before SettaGriglia clears righe_ and
    // rebuilds the grid.
    lasciaEditor();
    if (selChi_->isChecked()) {
        SettaGriglia(kVistaChimicoFisici);
        titolo_->setText(testo(T::TitoloChimicoFisici));
        VedoChimicoFisici();
        // tipoVista_ is set only after the fill, so riempi decides by column count, not by this
        // value.
        tipoVista_ = kVistaChimicoFisici;
    } else {
        SettaGriglia(kVistaTossicologici);
        titolo_->setText(testo(T::TitoloTossicologici));
        VedoTossicologici();
        tipoVista_ = kVistaTossicologici;
    }
    stampa_->show();
}

void Riepilogo::SettaGriglia(int tipo) {
    const int colonne = tipo == kVistaChimicoFisici ? kColonneChimicoFisici
                        : tipo == kVistaTossicologici ? kColonneTossicologici
                                                      : 9;
    griglia_->setCols(colonne);
    griglia_->setRows(2);
    griglia_->setFixedRows(1);
    griglia_->setFixedCols(1);
    // Only the two known views have head texts and widths.
    if (tipo != kVistaChimicoFisici && tipo != kVistaTossicologici)
        return;
    const Testa* teste = tipo == kVistaChimicoFisici ? kChimicoFisici : kTossicologici;
    for (int c = 0; c < colonne; ++c) {
        griglia_->setColWidth(c, teste[c].larghezza);
        griglia_->setFixedAlignment(c, platform::ui::kAlignLeftCenter);
        griglia_->setColAlignment(c, c == 0 ? platform::ui::kAlignLeftCenter : platform::ui::kAlignRightTop);
        griglia_->setTextMatrix(0, c, teste[c].chiave == T::Fine ? QString::fromLatin1(teste[c].fissa)
                                                                 : testo(teste[c].chiave));
    }
    griglia_->setColMayCut(0);
    griglia_->setRow(0);
    griglia_->setCol(0);
    // Only the head row is left, so riempi's rows start at row 1, and grid row r matches righe_[r
    // - 1].
    griglia_->setRows(1);
    // righe_ is emptied with the rows so it never describes rows that are gone.
    righe_.clear();
}

void Riepilogo::VedoChimicoFisici() { riempi(kVistaChimicoFisici); }

void Riepilogo::VedoTossicologici() { riempi(kVistaTossicologici); }

void Riepilogo::riempi(int vista) {
    std::vector<RigaRiepilogo> righe;
    try {
        // A failed read leaves `righe` empty: the grid keeps only its head and righe_ ends up
        // empty.
        righe = RigheRiepilogo(contesto_.stato.DatabaseProgetto, contesto_.stato.italiano(), vista,
                               contesto_.stato.SeparatoreDecimale);
    } catch (const platform::db::Error& e) {
        const bool it = contesto_.stato.italiano();
        avvisa(testo(T::LetturaFallita, {MotivoErroreNelFile(e, it, contesto_.stato.PercorsoProgetto)}), e.what());
    }
    const bool chimici = griglia_->cols() == kColonneChimicoFisici;
    for (const RigaRiepilogo& r : righe) {
        QStringList celle;
        for (const std::string& c : r.celle)
            celle << QString::fromStdString(c);
        // The row's cells are joined with tabs into one added grid row.
        griglia_->addItem(celle.join('\t'));
        if (chimici)
            griglia_->setRowData(griglia_->rows() - 1, r.id);
    }
    righe_ = righe;
}

void Riepilogo::clickGriglia() {
    // An edit left pending (the keyboard went to the menu bar) is settled by a click on any cell,
    // as the editor's loss of focus would settle it, whether or not that cell takes the editor.
    if (spostamento_ == 0)
        lasciaEditor();
    const int r = griglia_->row();
    const int c = griglia_->col();
    // The head row, the head column, a row past the end and the toxicological view never get the
    // editor.
    if (r <= 0 || c <= 0 || r >= griglia_->rows() || tipoVista_ != kVistaChimicoFisici)
        return;
    // The Kd column's leading number decides if Koc may be edited: a cell reading "1" allows it,
    // "0" does not.
    const bool kd = platform::numbers::leadingNumber(
                        griglia_->textMatrix(r, kColonnaKdModificabile).toStdString()) == 1.0;
    if (c != kColonnaSol && !(c == kColonnaKoc && kd))
        return;
    // The cell comes whole into view first: that scroll would otherwise close the editor opened on it.
    QTableView* vista = griglia_->tableView();
    const QModelIndex indice = vista->model()->index(r, c);
    // The scroll comes before the rectangle is read, so the editor lands on the cell where it is
    // now.
    vista->scrollTo(indice);
    const QRect cella = vista->visualRect(indice);
    insTab_->setGeometry(cella.left(), cella.top(), cella.width(), std::max(Twip(kAltezzaEditor), cella.height()));
    insTab_->show();
    insTab_->raise();
    // The edited cell is remembered here because the grid's current cell can move before the
    // commit.
    rigaInModifica_ = r;
    colonnaInModifica_ = c;
    insTab_->setText(TestoInCasella(griglia_->textMatrix(r, c), contesto_.stato.SeparatoreDecimale));
    // This is the baseline: leaving the text unchanged writes nothing.
    testoAperto_ = insTab_->text();
    insTab_->setCursorPosition(static_cast<int>(insTab_->text().size()));
    insTab_->setFocus();
    // This ends a move begun in sposta, after its scroll has already been passed over.
    spostamento_ = 0;
}

bool Riepilogo::AggiornaDato() {
    const int r = rigaInModifica_;
    const int c = colonnaInModifica_;
    // Nothing is committed without a valid cell, for example before any editor opened or when the
    // grid has fewer rows than before; the righe_ bound also guards the r - 1 index.
    if (r <= 0 || r >= griglia_->rows() || r > static_cast<int>(righe_.size()) || c <= 0)
        return true;
    // While the warning box or the hiding takes focus, lasciaEditor and salvaEditAperto see
    // inCommit_ and commit nothing more.
    const QScopedValueRollback inCommit(inCommit_, true);
    const QString editore = insTab_->text();
    // An editor left as it opened keeps the full stored value behind the cell's rounded text.
    if (editore != testoAperto_) {
        // An emptied editor commits 0: it is parsed as "0", saved, and the cell shows "0".
        const QString nuovo = editore.isEmpty() ? QStringLiteral("0") : editore;
        const std::optional<double> valore =
            platform::numbers::parseNumber(nuovo.toStdString(), contesto_.stato.SeparatoreDecimale);
        if (!valore) {
            // The warning names the typed text, the column head and the contaminant from column 0
            // of the row.
            avvisa(testo(T::NonNumeroRiepilogo, {nuovo.toStdString(), griglia_->textMatrix(0, c).toStdString(),
                                                 griglia_->textMatrix(r, 0).toStdString()}));
            return false;
        }
        if (!salva(righe_[static_cast<std::size_t>(r - 1)], c, *valore))
            return false;
        // Written only once stored, so the cell never shows what the catalogue does not hold.
        griglia_->setTextMatrix(r, c, nuovo);
    }
    // A committed "0" leaves the editor empty, and the baseline below then matches the empty text,
    // so it is not saved again.
    if (editore == QLatin1String("0"))
        insTab_->clear();
    testoAperto_ = insTab_->text();
    return true;
}

bool Riepilogo::salva(RigaRiepilogo& riga, int colonna, double valore) {
    // The toxicological view writes nothing, so its commits succeed without a write.
    if (tipoVista_ != kVistaChimicoFisici)
        return true;
    std::optional<double> sol, koc;
    (colonna == kColonnaSol ? sol : koc) = valore;
    try {
        // A true result also updates the row's kept copy of the value.
        if (CorreggiCatalogo(contesto_.stato.DatabaseProgetto, contesto_.stato.italiano(), riga.id, sol, koc))
            (colonna == kColonnaSol ? riga.sol : riga.koc) = valore;
        else
            avvisa(testo(T::NonTrovato, {std::to_string(riga.id)}));
        return true;
    } catch (const platform::db::Error& e) {
        avvisa(testo(T::ScritturaFallita, {MotivoOTesto(e, contesto_.stato.italiano())}));
        // A false result keeps the cell's old text and, through sposta or salvaEditAperto, keeps
        // the editor open.
        return false;
    }
}

void Riepilogo::avvisa(const QString& messaggio, const std::string& dettagli) {
    // A warning box with the shared "Attention" title, an Ok button, and the failure text as
    // details.
    contesto_.dialogs.message(this, messaggio,
                              QString::fromStdString(Testo(TestoComune::Attenzione, contesto_.stato.italiano())),
                              Dialogs::Icon::Warning, Dialogs::Buttons::Ok, QString::fromStdString(dettagli));
}

void Riepilogo::sposta(int passo) {
    // With the flag set, the clickGriglia below skips its lasciaEditor, so the editor moves
    // instead of being committed and hidden again.
    spostamento_ = 1;
    if (!AggiornaDato()) {
        // After a refusal the editor stays on its cell with the typed text.
        spostamento_ = 0;
        return;
    }
    const int r = griglia_->row();
    // Only the solubility column moves; in the Koc column, Up and Down just commit.
    if (tipoVista_ == kVistaChimicoFisici && griglia_->col() == kColonnaSol) {
        // With rows 1 to 5 (rows() is 6), Down on row 5 gives 6: the row stays put, nothing
        // reopens, and the editor stays. Up on row 1 gives 0: the row stays, and clickGriglia
        // reopens the editor on row 1.
        const int nuova = r + passo;
        if (nuova >= 1 && nuova < griglia_->rows())
            griglia_->setRow(nuova);
        if (passo < 0 || nuova < griglia_->rows()) {
            clickGriglia();
            return;
        }
    }
    spostamento_ = 0;
}

void Riepilogo::lasciaEditor() {
    if (!insTab_->isVisible() || inCommit_)
        return;
    // The result goes unchecked: after a refusal the editor hides anyway, and the cell keeps its
    // old text.
    AggiornaDato();
    nascondiEditor();
}

void Riepilogo::nascondiEditor() {
    // Hiding takes the focus from the editor; that loss of focus is no commit. The focus goes
    // back to the grid, whose own move to the next cell would otherwise leave the edited one.
    const QScopedValueRollback inCommit(inCommit_, true);
    if (insTab_->hasFocus())
        griglia_->tableView()->setFocus();
    insTab_->hide();
}

bool Riepilogo::salvaEditAperto() {
    // During a commit already under way the answer is true, with no second commit.
    if (!insTab_->isVisible() || inCommit_)
        return true;
    if (!AggiornaDato()) {
        // The focus goes back to the editor so the user can correct the text; closeEvent then
        // refuses the close.
        insTab_->setFocus();
        return false;
    }
    nascondiEditor();
    return true;
}

bool Riepilogo::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto != insTab_)
        return QWidget::eventFilter(oggetto, evento);
    switch (evento->type()) {
    case QEvent::ShortcutOverride:
        // Escape belongs to the editor while it is open, before any shortcut of the windows around it.
        if (static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Escape)
            evento->accept();
        break;
    case QEvent::KeyPress:
        switch (static_cast<QKeyEvent*>(evento)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
            // Up and Down are consumed, so the line edit never handles them.
            sposta(static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Up ? -1 : 1);
            return true;
        case Qt::Key_Escape:   // the edit is given up: nothing is written, the cell keeps its value
            nascondiEditor();
            return true;
        default:
            break;
        }
        break;
    case QEvent::FocusOut: {
        // A menu opened (and closed with Escape, which leaves the keyboard on the menu bar) or
        // another window activated leaves the edit pending: the command that follows may close
        // this window, which then commits it and stays when it is refused.
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
        // Any other reason, such as Tab or a click elsewhere in the window, commits the edit and
        // hides the editor.
        if (spostamento_ == 0 && motivo != Qt::PopupFocusReason && motivo != Qt::MenuBarFocusReason &&
            motivo != Qt::ActiveWindowFocusReason)
            lasciaEditor();
        break;
    }
    default:
        break;
    }
    // Events the filter does not consume go on to the editor as usual.
    return QWidget::eventFilter(oggetto, evento);
}

// Each time the window becomes the active child of the work area the view is read again,
// so it shows what the catalogue holds now.
void Riepilogo::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    auto* sotto = qobject_cast<QMdiSubWindow*>(parentWidget());
    // showEvent runs on every show, so the flag keeps to one connection and one VedoDati per
    // activation.
    if (sotto && !seguoAttivazione_) {
        seguoAttivazione_ = true;
        connect(sotto, &QMdiSubWindow::aboutToActivate, this, &Riepilogo::VedoDati);
    }
}

void Riepilogo::closeEvent(QCloseEvent* evento) {
    if (!salvaEditAperto()) {
        // The window stays open with the editor on the refused text, and WA_DeleteOnClose does not
        // apply.
        evento->ignore();
        return;
    }
    evento->accept();
}

const platform::ui::GridView& Riepilogo::Griglia() const { return griglia_->view(); }
QString Riepilogo::TitoloGriglia() const { return titolo_->text(); }
