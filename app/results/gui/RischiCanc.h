#pragma once
#include "app/results/VistaRischi.h"
#include "app/results/gui/Controlli.h"
#include "app/results/gui/FinestraRisultati.h"
#include "app/results/gui/GriglieRischi.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;

// The carcinogenic-risk window: the risks of the selected zones per medium, pathway and
// receptor, their sub-totals and totals, values above the zone's acceptable risk in red; and
// the panel where the acceptable risk of each zone is chosen (the window's only write).
class RischiCanc : public FinestraRisultati {
    Q_OBJECT
public:
    explicit RischiCanc(const ContestoFinestra& contesto, QWidget* parent = nullptr);

    // Rebuilds both grids from the selection, the check boxes and the tables.
    void VedoDati();
    void aggiornaDalSelettore() override { VedoDati(); }

    // What printing and export read.
    const platform::ui::FlexGrid& Griglia() const { return *comuni_.griglia; }
    const platform::ui::FlexGrid& GrigliaTotali() const { return *comuni_.totali; }
    QLabel& Titolo1() const { return *titolo_; }
    QCheckBox& SelResidenti() const { return *selResidenti_; }
    QCheckBox& SelLavoratori() const { return *selLavoratori_; }
    QCheckBox& SelSS() const { return *comuni_.selSS; }
    QCheckBox& SelSP() const { return *comuni_.selSP; }
    QCheckBox& SelF() const { return *comuni_.selF; }
    const ColonneRischi& colonne() const { return colonne_; }

    // The limits panel: Command3 shows it, a click on a zone row opens the choice, OK writes
    // the marked limit, Chiudi hides the panel and redraws the view.
    void mostraLimiti();
    void clickLimiti();
    void okLimite();
    void chiudiLimiti();
    platform::ui::FlexGrid& GrigliaLimiti() const { return *limiti_; }
    QWidget& FrameLimiti() const;
    QWidget& FrameScegli() const;
    QRadioButton& Sel(int n) const { return *sel_[n - 1]; }

protected:
    void apriCasoSemplice() override { VedoDati(); }

private:
    void riempi();
    void costruisciLimiti();
    void VedoLimiti();
    void segna(int scelta);

    ControlliRischi comuni_{};
    QLabel* titolo_ = nullptr;
    QCheckBox* selResidenti_ = nullptr;
    QCheckBox* selLavoratori_ = nullptr;
    controlli::CaselleDisegnate caselle_;
    ColonneRischi colonne_;

    QFrame* frameLimiti_ = nullptr;
    QFrame* frameScegli_ = nullptr;
    platform::ui::FlexGrid* limiti_ = nullptr;
    QRadioButton* sel_[3] = {};
    QLineEdit* idDellaZona_ = nullptr;
};

// The catalogue's maker; the command that opens it has computed the risks.
QWidget* FaiRischiCanc(const ContestoFinestra& contesto, QWidget* genitore);
