/*
 * Resets the per-project fields to unset; the connection, paths, title, language, mode, stage,
 * separator and Lampeggio stay as they are.
 */
#include "app/common/ProgramState.h"

void ProgramState::dimenticaProgetto() {
    RisultatoDisponibileRischiCanc = RisultatoDisponibileRischiNonCanc = 0;
    RisultatoDisponibileRischiIdrocarburi = RisultatoDisponibileCRA = 0;
    RisultatoDisponibileCRAIdrocarburi = RisultatoDisponibileHIFalda = 0;
    FormChiamante.clear();
    ZoneSelezionate.fill(0);
    ZonaRiepilogo.clear();
    ZonaGrafici = 0;
    PuntoCampioneScelto.clear();
}
