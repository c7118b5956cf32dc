#pragma once
#include <string>

// Captions and texts of the pathway charts window, Italian and English.
enum class TestoGrafici {
    Titolo, Command1, Label2, Label3, Label7, Label5, Label4, Label1, SelUomo, SelFalda, Label6,
    SelSS, SelSP, SelF, Command2,
    // Bar labels: shallow soil, deep soil, groundwater pathways, then the groundwater chart's sources.
    IngSuo, ConDer, PolInd, PolApe, VapIndSS, VapApeSS, VapApeSSIdrocarburi, VapIndSP, VapApeSP,
    VapIndFalda, VapApeFalda, VapIndPro, VapApePro,
    FonteSuolo, FonteFalda, FonteProdotto, FonteEluato,
    TitoloUomo, TitoloIdrocarburi, TitoloFalda,   // the contaminant's description follows
    AsseCancerogeno, AsseHI,
    Zona,                                         // "   ZONA : " of the subtitle
    Fine,
};

std::string Testo(TestoGrafici chiave, bool italiano);
