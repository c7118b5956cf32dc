#pragma once
#include <optional>
#include <string>

#include "app/common/Finestre.h"
#include "app/common/VociMenu.h"

struct ModelloProgetto;
struct ProgramState;

// The main window's navigation commands and the zone picker's rules, without windows.
// Every command closes the open windows, runs the computation its window reads and
// opens the window; a result or chart window then hands the choice of zones to the
// picker (complex case) or shows the first zone at once (simple case). The picker
// knows its caller only by the tag in `FormChiamante`; each click updates the
// selection here and names the refresh the caller's window runs.

enum class Calcolo { Nessuno, VerificaSuperamenti, CalcolaRischi, CalcolaHIFalda };

// How a window is filled in the simple case, once it is open.
enum class CasoSemplice {
    Nessuno,        // a data or parameter window: nothing more
    Vista,          // `VedoDati` of the window
    OpzioneHI,      // `Option1` ("HI"), then `VedoDati` "N"
    Recettore,      // `Option2` ("Adulti") or `Option3` ("Lavoratori") by the land use, then `VedoDati` with its letter
    SoloRecettore,  // the same option, whose own handler draws: pending events run first
    Zona,           // the charts: zone 1 in `ZonaGrafici` and on show
};

struct ComandoNavigazione {
    VoceMenu voce;
    Finestra finestra;
    Calcolo calcolo;
    const char* chiamante;        // the caller tag the picker serves; null when none
    bool selettore;               // the complex case opens the zone picker
    CasoSemplice semplice;
    bool soloComplesso = false;   // the simple case has no such step: the command does nothing
};

// The command of a menu entry; nothing for the entries that are no navigation command.
const ComandoNavigazione* ComandoDi(VoceMenu voce);

// The option the simple case selects in the receptor windows: 2 ("Adulti") when zone 1
// is residential or green ("R", "V", letter case counting), otherwise 3 ("Lavoratori").
int OpzioneRecettore(const ModelloProgetto& modello);
// The letter `VedoDati` takes for a receptor option: 1 "B", 2 "A", 3 "L".
std::string LetteraRecettore(int opzione);

// Zone picker.

// The window a caller tag names; nothing for a tag none of them has.
std::optional<Finestra> FinestraDelChiamante(const std::string& chiamante);
// "RIEPILOGO", "GRAFICI" and "RISCHIIDROCARBURI" choose one zone; the others several.
bool ChiamanteUnaZona(const std::string& chiamante);
// Zone i (1-based) is marked when the picker opens: the last zone chosen for the charts
// and the summary in their modes, the zone's selection flag in the others.
bool ZonaMarcata(const ProgramState& stato, const std::string& chiamante, int zona);
// A click on a zone of `codice`, at `posizione` in the zone list (0 when not found):
// `ZonaRiepilogo`, in the one-zone modes `ZonaGrafici` (and for the hydrocarbon risks
// every flag cleared first), and the zone's selection flag toggled in every mode.
void RegistraClicZona(ProgramState& stato, const std::string& chiamante, const std::string& codice, int posizione);
// What the caller's window redraws after a click: the letter for `VedoDati` ("" for a
// window without one), or nothing. `opzione` is the window's selected option (0 none):
// the groundwater and hazard-index windows redraw only with an option selected; the
// charts are redrawn through their zone, not through `VedoDati`.
std::optional<std::string> LetteraAggiornamento(const std::string& chiamante, int opzione);

// Windows that use the picker close it when they close.
bool UsaSelettore(Finestra finestra);
