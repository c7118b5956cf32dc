#pragma once
#include <QWidget>
#include <map>
#include <string>

#include "app/common/gui/ContestoFinestra.h"
#include "app/common/gui/EditAperto.h"

class ContNeiPunti;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTreeWidgetItem;

namespace platform::ui {
class KeyedTree;
}

// The hydrocarbon fraction editor of one point: the C<12 and C>12 fraction trees with
// their totals and the frame that enters a fraction's five concentrations. Built for
// the point it is opened on; the contamination window closes and reopens it for another.
class Idrocarburi : public QWidget, public EditAperto {
    Q_OBJECT
public:
    Idrocarburi(const ContestoFinestra& contesto, ContNeiPunti& finestra, int numeroZona, int numeroPunto,
                const std::string& codiceZona, const std::string& codicePunto);

    const int IDRNumeroZona;
    const int IDRNumeroPunto;
    const std::string IDRCodiceZona;
    const std::string IDRCodicePunto;

    void VedoContaminanti();
    void CalcolaTotaleCMag12();
    void CalcolaTotaleCMin12();

    // A click on a node of either tree; the entry frame's commands; "Mostra".
    void clickNodo(platform::ui::KeyedTree* albero);
    void calcolaTQ();
    // False when the entry is refused: the user is told and the frame stays open.
    bool conferma();
    void annulla();
    void mostraInserite();

    platform::ui::KeyedTree* ElencoCMin12() const { return min12_; }
    platform::ui::KeyedTree* ElencoCMag12() const { return mag12_; }
    QGroupBox* FrameIns() const { return frameIns_; }
    QLineEdit* casella(int i) const { return caselle_[i]; }
    QString totale(const char* nome) const;
    // Closed by its owner: no refresh of a window that is closing itself. False when an
    // open entry was refused and the editor stays.
    bool chiudiSenzaAggiornare();
    bool salvaEditAperto() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* pannello(const char* titolo, const char* prefisso);
    // The entry frame at its designed size, wider when its title needs it, inside the window.
    void disponiFrameIns();
    void avvisa(const QString& messaggio);

    ContestoFinestra contesto_;
    ContNeiPunti& finestra_;
    platform::ui::KeyedTree* min12_ = nullptr;
    platform::ui::KeyedTree* mag12_ = nullptr;
    QGroupBox* frameIns_ = nullptr;
    QLineEdit* caselle_[5] = {};
    QStringList aperti_;   // the boxes' texts when the frame opened
    std::map<std::string, QLabel*> totali_;
    int idInEdit_ = 0;
    platform::ui::KeyedTree* alberoInEdit_ = nullptr;
    bool aggiorna_ = true;
};
