#pragma once
#include <QWidget>
#include <string>
#include <vector>

#include "app/common/gui/ContestoFinestra.h"
#include "app/common/gui/EditAperto.h"
#include "app/parameters/RiepilogoParametri.h"
#include "app/parameters/TestiParametri.h"
#include "platform/ui/GridView.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform::ui {
class FlexGrid;
}

// The parameter summary window: the catalogue of the language as its chemical-physical
// or toxicological table, and the cell editor that corrects solubility and, where the
// catalogue allows it, the partition coefficient, each commit written at once.
class Riepilogo : public QWidget, public EditAperto {
    Q_OBJECT
public:
    explicit Riepilogo(const ContestoFinestra& contesto, QWidget* parent = nullptr);

    void VedoDati();
    void SettaGriglia(int tipo);
    void VedoChimicoFisici();
    void VedoTossicologici();
    // The grid's click: settles an edit left pending, then opens the cell editor on the current
    // cell where it may edit.
    void clickGriglia();
    // Commits the editor's text into the cell it was opened on and saves it; false when
    // the text was refused (the user is told, nothing is written and the cell keeps what
    // the catalogue holds).
    bool AggiornaDato();
    // Before the window closes: commits the open editor and hides it. A refused value keeps
    // the editor open on the typed text, and the window with it.
    bool salvaEditAperto() override;

    // What printing, export and the tests read.
    int TipoVista() const { return tipoVista_; }
    int RigaInModifica() const { return rigaInModifica_; }
    int ColonnaInModifica() const { return colonnaInModifica_; }
    int SpostamentoDaTastiera() const { return spostamento_; }
    const platform::ui::GridView& Griglia() const;
    platform::ui::FlexGrid& griglia() const { return *griglia_; }
    QString TitoloGriglia() const;
    QPushButton* Command1() const { return esporta_; }
    QPushButton* Stampa() const { return stampa_; }
    QRadioButton* SelChi() const { return selChi_; }
    QRadioButton* SelTos() const { return selTos_; }
    QLineEdit* InsTab() const { return insTab_; }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    QString testo(TestoParametri chiave, std::initializer_list<std::string_view> valori = {}) const;
    // `dettagli`: the failure's own text, for the box's details.
    void avvisa(const QString& messaggio, const std::string& dettagli = {});
    // Appends the rows of a view as the catalogue holds them; a failed read is told.
    void riempi(int vista);
    // Writes a committed value to the catalogue; false, the user told, when the write fails.
    bool salva(RigaRiepilogo& riga, int colonna, double valore);
    // Up or Down in the editor: commit, then the editor moves along the column of solubility.
    void sposta(int passo);
    // Commits and hides the editor when it is open; a refused value is given up.
    void lasciaEditor();
    // Hides the editor without the commit its loss of focus would make.
    void nascondiEditor();

    ContestoFinestra contesto_;
    platform::ui::FlexGrid* griglia_ = nullptr;
    QLabel* titolo_ = nullptr;
    QPushButton* esporta_ = nullptr;
    QPushButton* stampa_ = nullptr;
    QRadioButton* selChi_ = nullptr;
    QRadioButton* selTos_ = nullptr;
    QLineEdit* insTab_ = nullptr;
    std::vector<RigaRiepilogo> righe_;   // behind grid rows 1 on
    int tipoVista_ = 0;
    int rigaInModifica_ = 0;
    int colonnaInModifica_ = 0;
    int spostamento_ = 0;
    QString testoAperto_;                // the editor's text when it opened, or after its last commit
    bool inCommit_ = false;
    bool seguoAttivazione_ = false;
};
