#pragma once
#include "app/shell/ServiziProgetto.h"

struct ModelloProgetto;

// The store's loader and the risk engine as the project commands call them: the
// program's own wiring, kept out of main() so that it is tested as it runs.
ServiziProgetto ServiziDelProgramma(ModelloProgetto& modello);
