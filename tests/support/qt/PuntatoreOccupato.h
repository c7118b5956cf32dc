#pragma once
// Whether long work shows the busy pointer: at a moment, or at each event of a kind that reaches
// a widget (its painting, say). Needs the test program's QApplication.
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QObject>
#include <vector>

namespace testsupport {

inline bool PuntatoreOccupato() {
    const QCursor* puntatore = QApplication::overrideCursor();
    return puntatore && puntatore->shape() == Qt::WaitCursor;
}

// For each event of type `tipo` that reaches `oggetto`, whether the busy pointer was on.
class PuntatoreAdOgniEvento : public QObject {
public:
    PuntatoreAdOgniEvento(QObject* oggetto, QEvent::Type tipo) : tipo_(tipo) { oggetto->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == tipo_)
            occupato.push_back(PuntatoreOccupato());
        return false;
    }
    std::vector<bool> occupato;

private:
    QEvent::Type tipo_;
};

}  // namespace testsupport
