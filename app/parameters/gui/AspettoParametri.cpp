/*
 * Builds the pieces the parameter panels share: the value box, the panel title bar, and the grid's
 * layout, marks and zero handling. A panel lays out its grid with PreparaGriglia and marks the
 * chosen row and each written cell. It opens the box on a cell through TestoInCasella, writes it
 * back through TestoDaScrivere, and lets ZeriAiVuoti ready the cells before a save.
 */
#include "app/parameters/gui/AspettoParametri.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QTableView>

#include "platform/numbers/Parse.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/NumericKeyFilter.h"

using platform::ui::FlexGrid;

namespace {
// These are the mark colours: red for the chosen row, green for a written value, black for a row
// no longer chosen.
const QColor kRosso(255, 0, 0);
const QColor kVerde(0, 128, 0);
const QColor kNero(0, 0, 0);
}  // namespace

CasellaValore::CasellaValore(const char* nome, char separatore, QWidget* genitore) : QLineEdit(genitore) {
    setObjectName(QString::fromLatin1(nome));
    platform::ui::NumericKeyFilter::install(this, platform::ui::NumericKeyFilter::Mode::Decimal,
                                            QChar::fromLatin1(separatore));
}

void CasellaValore::keyPressEvent(QKeyEvent* evento) {
    // The base handler runs first, so a panel reacting to lasciata on Enter already finds the
    // box's final text.
    QLineEdit::keyPressEvent(evento);
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter)
        emit lasciata();
}

void CasellaValore::focusOutEvent(QFocusEvent* evento) {
    QLineEdit::focusOutEvent(evento);
    // A click on a grid row is checked by the panel's row choice, a button by its own command.
    const bool tasto = evento->reason() == Qt::TabFocusReason || evento->reason() == Qt::BacktabFocusReason;
    if (tasto || qobject_cast<CasellaValore*>(QApplication::focusWidget()))
        emit lasciata();
}

void CasellaValore::keyReleaseEvent(QKeyEvent* evento) {
    QLineEdit::keyReleaseEvent(evento);
    // Auto-repeat releases are skipped, so a held key reports once, at its real release.
    if (!evento->isAutoRepeat())
        emit tastoRilasciato();
}

QLabel* TitoloPannello(const char* nome, QWidget* genitore) {
    auto* titolo = new QLabel(genitore);
    titolo->setObjectName(QString::fromLatin1(nome));
    titolo->setAlignment(Qt::AlignCenter);
    titolo->setStyleSheet(QStringLiteral(
        "QLabel { background-color: rgb(0, 0, 128); color: rgb(255, 255, 0); font-family: Arial; "
        "font-weight: bold; border: 1px solid black; padding: 3px; }"));
    return titolo;
}

void PreparaGriglia(FlexGrid& griglia, std::initializer_list<ColonnaParametri> colonne) {
    // Two rows are laid first so the head row can be fixed and written. setRows(1) then drops the
    // data row, leaving the head alone.
    griglia.setRows(2);
    griglia.setCols(static_cast<int>(colonne.size()));
    griglia.setFixedRows(1);
    griglia.setFixedCols(0);
    int c = 0;
    for (const ColonnaParametri& colonna : colonne) {
        griglia.setColWidth(c, colonna.larghezza);
        griglia.setColAlignment(c, platform::ui::kAlignLeftCenter);
        griglia.setFixedAlignment(c, platform::ui::kAlignLeftCenter);
        griglia.setTextMatrix(0, c, colonna.intestazione);
        ++c;
    }
    griglia.setColMayCut(0);   // the descriptions
    griglia.setRows(1);
}

void SoloSegni(FlexGrid& griglia) { griglia.tableView()->setSelectionMode(QAbstractItemView::NoSelection); }

void MarcaRigaScelta(FlexGrid& griglia, int vecchia, int nuova) {
    // Indexes outside the grid are passed over, so -1 for vecchia or nuova only sets or only
    // clears a mark.
    if (vecchia >= 0 && vecchia < griglia.rows()) {
        griglia.setCellForeColor(vecchia, 0, kNero);
        griglia.setCellFontBold(vecchia, 0, false);
    }
    if (nuova >= 0 && nuova < griglia.rows()) {
        griglia.setCellForeColor(nuova, 0, kRosso);
        griglia.setCellFontBold(nuova, 0, true);
    }
}

void MarcaScritta(FlexGrid& griglia, int riga, int colonna) {
    griglia.setCellForeColor(riga, colonna, kVerde);
    griglia.setCellFontBold(riga, colonna, true);
}

QString TestoInCasella(const QString& cella, char separatore) {
    // parseNumber reads the cell with the program's separator. Any value other than zero is
    // returned unchanged; for example, "1,5" with ',' opens as "1,5".
    return platform::numbers::parseNumber(cella.toStdString(), separatore) == 0.0 ? QString() : cella;
}

QString TestoDaScrivere(const QString& casella) { return casella.isEmpty() ? QStringLiteral("0") : casella; }

// The rows run from primaRiga to the last, and the columns from primaColonna to ultimaColonna,
// both included. For example, (1, 2, 2) fills the value column of every data row and leaves the
// head untouched.
void ZeriAiVuoti(FlexGrid& griglia, int primaRiga, int primaColonna, int ultimaColonna) {
    for (int r = primaRiga; r < griglia.rows(); ++r)
        for (int c = primaColonna; c <= ultimaColonna; ++c)
            if (griglia.textMatrix(r, c).isEmpty())
                griglia.setTextMatrix(r, c, QStringLiteral("0"));
}
