#pragma once
#include <QWidget>

class QGroupBox;
struct ProgramState;

// The start-up window: the language of the run is chosen here, and nowhere else.
// It cannot be closed other than by choosing.
class Startup : public QWidget {
    Q_OBJECT
public:
    explicit Startup(ProgramState& stato, QWidget* parent = nullptr);

    // The choice, as the flag or its label gives it: "IT" or "UK".
    void scegliLingua(const QString& codice);

signals:
    // Lingua is set; the receiver opens the main window before this window goes.
    void linguaScelta();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    ProgramState& stato_;
    QGroupBox* frameLingua_ = nullptr;
    bool scelta_ = false;
};
