#pragma once
#include <QHash>
#include <QWidget>

class QLabel;
class QPushButton;

// The flow-diagram panel of the main window: the steps of the work from the
// project to the results, the project box and the buttons that create and open
// a project. Captions are the Italian ones until the English ones are set.
class DiagrammaFlusso : public QWidget {
    Q_OBJECT
public:
    explicit DiagrammaFlusso(QWidget* parent = nullptr);

    void impostaInglese();
    // The project box (`Label18`).
    void setCasellaProgetto(const QString& testo);
    QString casellaProgetto() const;
    // A caption by its control name ("Label1" … "Label19", "Command2", "Command3").
    QString didascalia(const QString& controllo) const;

signals:
    void nuovoProgetto();
    void apriProgetto();

private:
    QLabel* etichetta(const QString& nome, const QString& testo, bool titoloFase);
    QHash<QString, QLabel*> etichette_;
    QPushButton* nuovo_;
    QPushButton* apri_;
};
