#pragma once
#include <optional>
#include <vector>

#include "app/common/Finestre.h"
#include "app/common/VociMenu.h"

class QWidget;
struct ContestoFinestra;

// One window the main window opens and closes: its form name, the menu entry that
// opens it, how it is made, where it lives and its places in the two closing lists.
struct RigaCatalogo {
    enum class Posto { Figlia, Separata };               // child of the work area, or a top-level window
    enum class Lingua { Entrambe, Italiano, Inglese };   // the run's language the row serves
    using Fabbrica = QWidget* (*)(const ContestoFinestra& contesto, QWidget* genitore);

    Finestra finestra;
    std::optional<VoceMenu> voce;
    Fabbrica fabbrica;          // null until the window is built: its menu entry stays disabled
    Posto posto;
    int inChiudiForm;           // place in ChiudiForm, 0 when it does not close the window
    int inScaricaTutto;         // place in ScaricaTutto, 0 when it does not close the window
    Lingua lingua = Lingua::Entrambe;
};

using Catalogo = std::vector<RigaCatalogo>;

// Every window of the program. A new window adds its row here; the main window's
// menus, their state and the closing lists follow from it.
const Catalogo& CatalogoFinestre();

// A closing list: the windows that have a place in it, in the order of their places.
std::vector<Finestra> ListaChiusura(const Catalogo& catalogo, int RigaCatalogo::*posto);
