#pragma once
#include <string>

// Captions and messages of the residual concentration windows (CRA, CRAIdrocarburi).
enum class TestoCRA {
    Residenziale, Industriale, Protezione, NotaRossi, LegendaSS, LegendaSP, LegendaFalda, LegendaEluato,
    EsportaExcel, EsportaCsv, Stampa,
    SopraSaturazione,             // CRA
    SopraSaturazioneIdrocarburi,  // CRAIdrocarburi
    Fine,
};

std::string Testo(TestoCRA chiave, bool italiano);
