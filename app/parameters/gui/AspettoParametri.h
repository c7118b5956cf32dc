#pragma once
#include <QLineEdit>
#include <QString>
#include <initializer_list>

class QLabel;
class QWidget;

namespace platform::ui {
class FlexGrid;
}

// What the parameter panels share: the title bar, the grid's head and marks, and the
// value box that writes into the grid at every released key.

// A value box: digits and the program's separator only; every released key, also one
// the filter dropped, is reported, as the panels write the box into its cell each time.
// Leaving it by Enter, by Tab or for another value box is reported too, for the panel to
// refuse a text that is no number there and then.
class CasellaValore : public QLineEdit {
    Q_OBJECT
public:
    CasellaValore(const char* nome, char separatore, QWidget* genitore);
signals:
    void tastoRilasciato();
    void lasciata();

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void keyReleaseEvent(QKeyEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
};

// The title bar of a panel: yellow bold text on dark blue, centred, bordered.
QLabel* TitoloPannello(const char* nome, QWidget* genitore);

// A grid with one head row and no fixed column: `intestazioni` in row 0, the widths in
// twips, every column left-aligned and centred; only the head row is left.
struct ColonnaParametri {
    QString intestazione;
    int larghezza;
};
void PreparaGriglia(platform::ui::FlexGrid& griglia, std::initializer_list<ColonnaParametri> colonne);

// Pixels a grid needs beyond its design width: frame and vertical scroll bar.
inline constexpr int kMargineGriglia = 20;
// A parameter grid shows its choice by its marks alone, never by a selection colour over them.
void SoloSegni(platform::ui::FlexGrid& griglia);
// The chosen row's first cell red and bold; the one chosen before back to black.
void MarcaRigaScelta(platform::ui::FlexGrid& griglia, int vecchia, int nuova);
// A value written from a box: green and bold.
void MarcaScritta(platform::ui::FlexGrid& griglia, int riga, int colonna);
// The text a box opens with on a cell: empty for a zero in any written form ("0",
// "0,00E+00"), since digits typed after it would leave the value zero or change only an exponent.
QString TestoInCasella(const QString& cella, char separatore);
// The text a box writes: "0" for an empty box.
QString TestoDaScrivere(const QString& casella);
// Every empty cell of the rows and columns given becomes "0", as a save stores it.
void ZeriAiVuoti(platform::ui::FlexGrid& griglia, int primaRiga, int primaColonna, int ultimaColonna);
