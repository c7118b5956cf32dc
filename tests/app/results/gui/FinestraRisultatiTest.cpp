/*
 * Checks the behaviour that all result windows share, using a minimal subclass that logs each draw
 * instead of filling grids. In the simple case ("S"), showing the window hides the zone button,
 * selects zone one and draws once, without asking for the picker. In the complex case ("E"), the
 * window stores its tag in FormChiamante and asks the main window for the picker without drawing.
 * Other tests cover a redraw requested during a redraw, captions by language, and closing the
 * picker when the window closes.
 */
#include <gtest/gtest.h>

#include <QPushButton>

#include "ProgettoConFinestra.h"
#include "app/results/gui/FinestraRisultati.h"

namespace risultatitest {
namespace {

// The smallest result window: it records its draws; a draw may ask for another inside it.
class FinestraMinima : public FinestraRisultati {
public:
    using FinestraRisultati::FinestraRisultati;
    // The lambda given to ridisegna logs whether inRidisegno() is true, runs `dentro` once, then
    // logs "fine". `dentro` is set to nullptr after the move because a moved-from std::function is
    // valid but unspecified. Clearing it makes sure the nested draw finds it empty and does not
    // run it again.
    void VedoDati() {
        ridisegna([this] {
            disegni.push_back(inRidisegno() ? "disegno" : "fuori");
            if (dentro) {
                auto d = std::move(dentro);
                dentro = nullptr;
                d();
            }
            disegni.push_back("fine");
        });
    }
    // Picker updates and the simple-case opening both go through VedoDati, so every draw a test
    // causes shows up in `disegni`.
    void aggiornaDalSelettore() override { VedoDati(); }
    std::vector<std::string> disegni;
    std::function<void()> dentro;

protected:
    void apriCasoSemplice() override { VedoDati(); }
};

TEST(FinestraRisultati, SimpleCaseHidesTheZoneButtonSelectsZoneOneAndDraws) {
    ProgettoConFinestra p("S");
    FinestraMinima w(p.contesto(), Finestra::CRA);
    w.show();
    EXPECT_FALSE(w.Command1().isVisible());
    EXPECT_EQ(p.stato.ZoneSelezionate[1], 1);
    EXPECT_EQ(w.disegni, (std::vector<std::string>{"disegno", "fine"}));
    // `passi` stays empty because the simple case never asks the main window for the picker.
    EXPECT_TRUE(p.principale.passi.empty());
}

TEST(FinestraRisultati, ComplexCaseStoresTheTagAndShowsThePickerWithoutDrawing) {
    ProgettoConFinestra p("E");
    FinestraMinima w(p.contesto(), Finestra::RischiCanc);
    // Hiding and showing again checks below that the picker is requested only once and that
    // nothing is drawn.
    w.show();
    w.hide();
    w.show();   // a second showing is no second opening
    EXPECT_TRUE(w.Command1().isVisible());
    EXPECT_EQ(p.stato.FormChiamante, "RISCHICANC");
    EXPECT_EQ(p.principale.passi, std::vector<std::string>{"selettore"});
    EXPECT_TRUE(w.disegni.empty());
}

// Starting from a tag left by another window ("GRAFICI"), a click on the zone button puts back
// this window's own tag before asking for the picker.
TEST(FinestraRisultati, TheZoneButtonTakesThePickerBackForItsWindow) {
    ProgettoConFinestra p("E");
    FinestraMinima w(p.contesto(), Finestra::CRAIdrocarburi);
    p.stato.FormChiamante = "GRAFICI";
    w.Command1().click();
    EXPECT_EQ(p.stato.FormChiamante, "CRAIDROCARBURI");
    EXPECT_EQ(p.principale.passi, std::vector<std::string>{"selettore"});
}

// Two requests made inside the first draw add a single later draw, not interleaved with the first.
// That later draw also logs "disegno", so it too runs with inRidisegno() true.
TEST(FinestraRisultati, ARedrawAskedDuringARedrawRunsOnceAfterIt) {
    ProgettoConFinestra p;
    FinestraMinima w(p.contesto(), Finestra::CRA);
    w.dentro = [&] {
        w.aggiornaDalSelettore();   // a picker click while pending events run
        w.aggiornaDalSelettore();
    };
    w.VedoDati();
    EXPECT_EQ(w.disegni, (std::vector<std::string>{"disegno", "fine", "disegno", "fine"}));
}

// In each case the tooltip text stays Italian even for the "UK" language, as the expectation fixes
// it.
TEST(FinestraRisultati, CaptionsZoneButtonAndClosingThePicker) {
    struct Caso { const char* lingua; Finestra finestra; const char* titolo; const char* pulsante; };
    for (const Caso& c : {Caso{"IT", Finestra::RischiCanc, "Rischi per sostanze cancerogene", "Selezione delle zone"},
                          Caso{"UK", Finestra::CRA, "SSTL Site Specific Target Levels", "Zone selection"},
                          Caso{"IT", Finestra::Grafici, "Grafici", "Selezione della zona"}}) {
        ProgettoConFinestra p("E", c.lingua);
        {
            FinestraMinima w(p.contesto(), c.finestra);
            EXPECT_EQ(w.windowTitle(), c.titolo);
            EXPECT_EQ(w.Command1().text(), c.pulsante);
            EXPECT_EQ(w.Command1().toolTip(),
                      "Stima del rischio espressa in termini di accettabilita' o non accettabilita'");
            w.close();
        }
        // The closed window, now destroyed at the end of the block, leaves exactly one "chiudi
        // selettore" step, so destruction adds no second one.
        EXPECT_EQ(p.principale.passi, std::vector<std::string>{"chiudi selettore"});
    }
}

}  // namespace
}  // namespace risultatitest
