#pragma once
#include <string>

// Captions and texts of the hydrocarbon risk window, Italian and English.
enum class TestoRischiIdrocarburi {
    Titolo, Titolo1, Frame1, Label1, Command1, Command19, Command13, Command2, Label9,
    SelIng, SelCon, SelPolInd, SelPolApe, SelVapIndSS, SelVapApeSS, SelVapIndSP, SelVapApeSP,
    SelVapIndFalda, SelVapApeFalda,
    Option1, Option2, Option3,
    TitoloBambini, TitoloAdulti, TitoloLavoratori,
    TestaContaminante, TestaRischio, TestaRischioMax,
    Alifatici, Aromatici,
    Fine,
};

std::string Testo(TestoRischiIdrocarburi chiave, bool italiano);
