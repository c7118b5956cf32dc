#pragma once
#include <string>

#include "app/common/Finestre.h"

// Captions of the result windows' frame, Italian and English: the window captions and the
// zone-selection button. The tooltip is the same in both languages.
enum class TestoCornice {
    SelezioneZone,        // Command1 of every window but the charts
    SelezioneZona,        // Command1 of the charts
    SuggerimentoSelezione,
    Fine,
};

std::string Testo(TestoCornice chiave, bool italiano);

// The caption of a result window in the language of the run; empty for another window.
std::string DidascaliaRisultati(Finestra finestra, bool italiano);
