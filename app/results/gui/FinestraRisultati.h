#pragma once
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "app/common/Finestre.h"
#include "app/common/gui/ContestoFinestra.h"
#include "app/common/gui/Protezione.h"
#include "app/common/gui/VistaZone.h"

class QPushButton;

namespace platform::ui {
class FlexGrid;
}

// The frame every result window stands on: its caption, the zone-selection button `Command1`,
// the opening from the main window, the zone picker's call back and the closing. A window
// derives from it and adds what it draws.
//
// Opening: the catalogue's factory runs the window's computation and makes the window; at its
// first showing the window makes its zone choice (apriDalMenu): in the simple case zone 1 is
// selected, `Command1` hidden and apriCasoSemplice() draws; in the complex case the caller
// tag is stored and the picker shown. Closing closes the picker too.
//
// Redraws go through ridisegna(): one never starts inside another (a picker click that
// arrives while pending events run is drawn once the running redraw ends).
class FinestraRisultati : public QWidget, public VistaZone {
    Q_OBJECT
public:
    FinestraRisultati(const ContestoFinestra& contesto, Finestra nome, QWidget* parent = nullptr);

    Finestra nome() const { return nome_; }
    QPushButton& Command1() const { return *command1_; }

    // The zone choice of the opener, as its first showing makes it.
    void apriDalMenu();
    // Click of `Command1`: the picker, for this window's caller tag.
    void selezioneZone();
    // The zone picker's call after a click on a zone while this window's tag is the caller.
    virtual void aggiornaDalSelettore() = 0;

    // What the main window's commands and the picker ask of a window of chosen zones: the
    // button shown or hidden, and a redraw of the zones chosen now (the window knows its view).
    void mostraSelezioneZone(bool visibile) override;
    void VedoDati(const std::string&) override { aggiornaDalSelettore(); }
    void mostraZona(const std::string&) override { aggiornaDalSelettore(); }

    // The result grids' font: "Small Fonts", size 7.
    static void fontGriglia(platform::ui::FlexGrid& griglia);
    // Writes row `riga` from texts: a cell marked in `rosse` red, the others black, column 0 not
    // bold; column 0 light grey where the grid has a fixed column. A row kept from an earlier
    // fill is written over whole.
    static void scriviRiga(platform::ui::FlexGrid& griglia, int riga, const std::vector<std::string>& celle,
                           const std::vector<bool>& rosse);
    // The zone heading's look: column 0 red and bold.
    static void intestazioneZona(platform::ui::FlexGrid& griglia, int riga);

protected:
    // What the simple-case opener draws once zone 1 is selected.
    virtual void apriCasoSemplice() = 0;

    const ContestoFinestra& contesto() const { return contesto_; }
    bool italiano() const;
    char separatore() const;
    // Runs `disegno` now, or once after the redraw that is running. A redraw that fails is told
    // to the user and drops the one asked for meanwhile.
    void ridisegna(const std::function<void()>& disegno);
    // A handler connected so that a failure is told to the user, never passed to Qt.
    template <typename Gestore>
    Sorvegliato<Gestore> sorvegliato(Gestore gestore) {
        return {this, contesto_, std::move(gestore)};
    }
    bool inRidisegno() const { return inRidisegno_; }
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    ContestoFinestra contesto_;
    Finestra nome_;
    QPushButton* command1_ = nullptr;
    bool aperta_ = false;
    bool inRidisegno_ = false;
    std::function<void()> richiesto_;
};
