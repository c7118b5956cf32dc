#pragma once
#include <QColor>
#include <QHash>
#include <QWidget>
#include <array>

#include "app/shell/Diagramma.h"

class QFrame;
class QLabel;
class QPushButton;
class QTimer;
struct ProgramState;
namespace platform::ui {
class HelpViewer;
}

// The flow-diagram panel of the main window (`Picture1`): the project oval with the
// buttons that create and open a project, the five steps in a column and the seven
// results, drawn at the places the form gives them in twips. A 300 ms timer colours
// the boxes from the stage, the mode and the result flags. A click on a box is passed
// to the main window, which knows whether its command may run; a click on a help icon
// opens the help pane over the diagram with the document in the run's language.
class DiagrammaFlusso : public QWidget {
    Q_OBJECT
public:
    DiagrammaFlusso(ProgramState& stato, const QString& cartellaAiuto, QWidget* parent = nullptr);

    // The project box (`Label18`).
    void setCasellaProgetto(const QString& testo);
    QString casellaProgetto() const;
    // A caption by its control name ("Label1" … "Label21", "Command1" … "Command3", "TitoloHelp").
    QString didascalia(const QString& controllo) const;

    // The colour a box shows now (the grey of the panel until the first tick).
    QColor colore(Casella casella) const;
    QTimer* timer() const { return timer1_; }

    // The help pane (`FrameHelp`).
    bool aiutoVisibile() const;
    // The document shown: its file name, empty when none could be read.
    QString documentoAiuto() const { return documento_; }
    platform::ui::HelpViewer* testoAiuto() const { return rt1_; }

public slots:
    // One tick of `Timer1`: the blink phase flips and the boxes are repainted.
    void Timer1_Timer();
    // The help icon beside a box.
    void mostraAiuto(Casella casella);
    void chiudiAiuto();

signals:
    void nuovoProgetto();
    void apriProgetto();
    // A click on the box's click area.
    void casellaCliccata(Casella casella);

private:
    class Foglio;
    QLabel* etichetta(QWidget* dove, const char* controllo, int x, int y, int larghezza, int altezza);

    ProgramState& stato_;
    QString cartellaAiuto_;
    QHash<QString, QLabel*> etichette_;
    std::array<QColor, kNumeroCaselle> colori_;
    Foglio* foglio_ = nullptr;
    QPushButton* nuovo_ = nullptr;
    QPushButton* apri_ = nullptr;
    QTimer* timer1_ = nullptr;
    QFrame* frameHelp_ = nullptr;
    QPushButton* chiudi_ = nullptr;
    platform::ui::HelpViewer* rt1_ = nullptr;
    QString documento_;
};
