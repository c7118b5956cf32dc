#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

// Captions and messages of the hydrocarbon fraction editor; "%1", "%2" stand for the values.
enum class TestoIdrocarburi {
    Finestra,             // %1 zone, %2 point
    Suolo, Falda, FrameIns, FrameInsFrazione,   // %1 the fraction
    FaldaBox,             // the other boxes are captioned as in the concentration dialog
    Mostra,
    TQMancante,
    Fine,
};

std::string Testo(TestoIdrocarburi chiave, bool italiano, std::initializer_list<std::string_view> valori = {});
