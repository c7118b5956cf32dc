#pragma once
#include <string>

// Captions and texts of the groundwater hazard index window, Italian and English.
enum class TestoHIFalda {
    Titolo, Command1, Command1Suggerimento, Command13, Command19, Command5, Label2,
    SelSS, SelSP, SelF, SelE, Sel2, Label1, Option1, Option2,
    Testa1, Testa2, Testa3, Testa4,
    // Sample-type names, whose capitals head the rows of each type.
    TipoS, TipoP, TipoF, TipoE, Tipo2,
    Accettabile, NonAccettabile, SamAttivo, SamNonAttivo, RigaMadep, RigaTph,
    Fine,
};

std::string Testo(TestoHIFalda chiave, bool italiano);
