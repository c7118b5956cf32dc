#pragma once
#include <array>
#include <string>
#include <vector>

#include "app/common/Notifier.h"
#include "app/common/ProgramState.h"
#include "app/store/ModelloProgetto.h"

// What the contamination window shows of the model, without a widget.

// One row of the contamination grid: nine cells (CAS, description, the five
// concentrations, zone code, point code) and the catalogue ID, 0 on heading rows.
struct RigaContaminazione {
    enum class Tipo { Contaminante, Vuota, Zona, Punto };
    Tipo tipo = Tipo::Contaminante;
    std::array<std::string, 9> celle;
    int id = 0;
};

// The contaminants of point p of zone z in the model's order; concentrations in the
// general text of a double. A contaminant missing from the catalogue shows its ID as
// its only name, so that it can still be seen and deleted.
std::vector<RigaContaminazione> RigheContaminantiPunto(const ModelloProgetto& m, int z, int p, char separatore);

// Every zone that has points: an empty row, the zone's heading, then per point its
// heading and its contaminants.
std::vector<RigaContaminazione> RigheRiassuntivo(const ModelloProgetto& m, bool italiano, char separatore);

// The frame caption of a point, with its coordinates.
std::string TitoloPuntoContaminazione(const ModelloProgetto& m, int z, int p, bool italiano, char separatore);

// The rows that are contaminants: headings never count as data.
int ContaContaminanti(const std::vector<RigaContaminazione>& righe);

// After the grid changed: with contaminants the level-1 menu is enabled and stage 1
// moves to 2; without them, in the simple case only, the menu is disabled and stage 2
// goes back to 1. Other stages never move.
void AggiornaLivello1(ProgramState& stato, Notifier& notifier, bool conContaminanti);

// "Calcola t.q.": the soil concentration as received from the dry-weight one and the
// moisture in per cent, at most six decimals and no separator on a whole number.
// Empty when the dry-weight text is empty or not a number.
std::string ConcentrazioneTQ(const std::string& suoloSS, double umiditaPercento, char separatore);
