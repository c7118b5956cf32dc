#pragma once
#include <QStringList>
#include <QWidget>
#include <string>

#include "app/common/gui/ContestoFinestra.h"
#include "app/common/gui/EditAperto.h"
#include "app/entry/CatalogoDialogo.h"
#include "app/entry/TestiContaminazione.h"

class ContNeiPunti;
struct DatiPunto;
class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace platform::ui {
class FlexGrid;
}

// The concentration dialog: a contaminant picked from the catalogue and its five
// concentrations at one point, added ("A") or modified ("M"). Modeless and kept above
// the contamination window, which opens it and which it refreshes after each write.
class Contaminanti : public QWidget, public EditAperto {
    Q_OBJECT
public:
    Contaminanti(const ContestoFinestra& contesto, ContNeiPunti& finestra);

    // Set by the opener before each showing.
    std::string TipoEdit;
    int NumeroZona = 0;
    int NumeroPunto = 0;
    std::string CodiceZona;
    std::string CodicePunto;
    int IDContaminante = 0;
    int LasciaAperto = 0;

    // Loads the list for the mode and shows the dialog, wide or narrow as the mode asks.
    void mostra();
    // The five boxes in the order soil s.s., soil t.q., groundwater, leaching tests.
    void riempiCaselle(const QStringList& testi);
    QStringList caselle() const;

    void VedoElencoContaminanti();
    void clickElenco(int riga);
    void calcolaTQ();
    // False when the entry is refused: the user is told and the boxes keep what was typed.
    bool conferma();
    void annulla();
    // Boxes changed since the dialog opened, or since the contaminant was picked or last
    // confirmed, are saved as Conferma would; the dialog itself stays for its window to close.
    bool salvaEditAperto() override;

    bool largo() const;
    platform::ui::FlexGrid* elenco() const { return elenco_; }
    QLineEdit* casella(int i) const { return caselle_[i]; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString testo(TestoContaminazione chiave) const;
    void allarga(bool largo);
    void faiPostoAlleColonne();
    void svuota();
    void inPrimaCasella();
    void avvisa(const QString& messaggio);
    bool leggiCasella(int i, double& valore);
    // The point the dialog writes for; none for indices outside the model.
    const DatiPunto* punto() const;
    double umidita() const;
    void abilitaCaselle();

    ContestoFinestra contesto_;
    ContNeiPunti& finestra_;
    platform::ui::FlexGrid* elenco_ = nullptr;
    QRadioButton* ordNome_ = nullptr;
    QRadioButton* ord471_ = nullptr;
    QRadioButton* ordCas_ = nullptr;
    QRadioButton* visSet1_ = nullptr;
    QRadioButton* visSet2_ = nullptr;
    QWidget* destra_ = nullptr;
    QLineEdit* caselle_[5] = {};
    QStringList aperte_;   // the boxes as the dialog opened, or as the last pick or Conferma left them
    TestoContaminazione etichette_[5] = {TestoContaminazione::SuoloSS, TestoContaminazione::SuoloTQ,
                                         TestoContaminazione::Falda, TestoContaminazione::Eluato,
                                         TestoContaminazione::Eluato2};
};
