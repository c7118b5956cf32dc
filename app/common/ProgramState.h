#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/db/Database.h"

// Program-wide state: one object, created by the shell and reached by reference.
// Texts compare exactly; an unset text is the empty text, an unset number 0.
struct ProgramState {
    // Workflow stages the shell writes; the other steps write 1 to 4.
    static constexpr int kFaseNessunProgetto = 99;
    static constexpr int kFaseNuovo = 0;
    static constexpr int kFaseCompleto = 5;

    platform::db::Database DatabaseProgetto;   // the one connection to the open project
    std::string PercorsoProgetto;
    std::string TitoloProgetto;                // the project file's title as the user chose it
    std::vector<std::string> FileModello;      // the installed template and the user's copy: never a project
    std::string Lingua;                        // "IT" Italian, anything else English
    std::string ModoProgramma;                 // "S" simple case, anything else complex
    int FaseDiagramma = 0;                     // unset reads 0; 99 once the main window loads
    char SeparatoreDecimale = '.';             // set by the start-up window

    int RisultatoDisponibileRischiCanc = 0;
    int RisultatoDisponibileRischiNonCanc = 0;
    int RisultatoDisponibileRischiIdrocarburi = 0;
    int RisultatoDisponibileCRA = 0;
    int RisultatoDisponibileCRAIdrocarburi = 0;
    int RisultatoDisponibileHIFalda = 0;

    std::string FormChiamante;                 // zone-picker caller tag
    std::array<int, 101> ZoneSelezionate{};    // entry z: zone z (1-based) selected
    std::string ZonaRiepilogo;
    int ZonaGrafici = 0;
    std::string PuntoCampioneScelto;
    int Lampeggio = 0;

    bool italiano() const { return Lingua == "IT"; }
    bool casoSemplice() const { return ModoProgramma == "S"; }
    bool progettoAperto() const { return DatabaseProgetto.isOpen(); }

    // What belongs to one project must not leak into the next one: results
    // flags, the picker's caller and zone selection (they index this project's
    // zones), last sample found. Called when a project is
    // created, opened or closed.
    void dimenticaProgetto();
};
