#pragma once
#include <string>

// What the navigation commands and the zone picker ask of a window that shows chosen
// zones: the result windows, the charts and the parameter summary. Such a window
// implements it beside its QWidget; the main window finds it on the window its
// catalogue made, so neither side names the other's class.
class VistaZone {
public:
    virtual ~VistaZone() = default;
    // `Command1`, the zone-selection button: shown in the complex case, hidden in the simple one.
    virtual void mostraSelezioneZone(bool visibile) = 0;
    // The view's refresh, `VedoDati`, with the letter of the view ("" for a window without one).
    virtual void VedoDati(const std::string& lettera) = 0;
    // The option selected among `Option1`, `Option2`, `Option3` (1 to 3); 0 when none is
    // or the window has none.
    virtual int opzioneScelta() const { return 0; }
    // Selects `OptionN` as a user's click does: its handler runs when the selection changes.
    virtual void scegliOpzione(int /*opzione*/) {}
    // One-zone windows (the charts): shows the zone of this code (`CodZonaInEdit`, its
    // lists, `VedoControlli`).
    virtual void mostraZona(const std::string& /*codice*/) {}
};
