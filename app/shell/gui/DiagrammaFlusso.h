#pragma once
#include <QHash>
#include <QWidget>

class QLabel;
class QPushButton;

// The flow-diagram panel of the main window: the steps of the work from the
// project to the results, the project box and the buttons that create and open
// a project, captioned in the language of the run.
class DiagrammaFlusso : public QWidget {
    Q_OBJECT
public:
    explicit DiagrammaFlusso(bool italiano, QWidget* parent = nullptr);

    // The project box (`Label18`).
    void setCasellaProgetto(const QString& testo);
    QString casellaProgetto() const;
    // A caption by its control name ("Label1" … "Label19", "Command2", "Command3").
    QString didascalia(const QString& controllo) const;

signals:
    void nuovoProgetto();
    void apriProgetto();

private:
    QLabel* etichetta(const char* controllo, bool italiano, bool titoloFase);
    QHash<QString, QLabel*> etichette_;
    QPushButton* nuovo_;
    QPushButton* apri_;
};
