#pragma once
#include <string>

// Captions and texts of the level-1 window and of the rows it lists, Italian and English.
enum class TestoLivello1 {
    Titolo, Etichetta, Riassuntivo, Cornice, Stampa, Esporta,
    CorniceRiassuntivo,   // the frame over the general summary
    CornicePunto,         // the frame over one point: the point follows
    TestaCAS, TestaDescrizione, TestaSuolo, TestaTipoLimite, TestaLimiteSuolo, TestaSuperamentoSuolo,
    TestaFalda, TestaLimiteAcqua, TestaSuperamentoAcqua, TestaEluato, TestaEluato2mm,
    LimiteResidenziale,   // land use "R" or "V", or limit type "A"
    LimiteIndustriale,    // land use "I" or "C", or limit type "B"
    Gruppo, Zona, Punto,
    TotaleZona,           // the total row, one zone (Italian only: English says "ZONE" for any count)
    TotaleZone,
    Fine,
};

std::string Testo(TestoLivello1 chiave, bool italiano);

// The progress of the level-1 check: `zone` zones of `totale` checked.
std::string AvanzamentoVerifica(int zone, int totale, bool italiano);
// The progress of the general summary: `zone` zones of `totale` read.
std::string AvanzamentoRiassuntivo(int zone, int totale, bool italiano);
