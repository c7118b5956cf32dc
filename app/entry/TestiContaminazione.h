#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

// Captions and messages of the contamination window and its concentration dialog;
// "%1", "%2"… stand for the values given.
enum class TestoContaminazione {
    // The contamination window.
    Finestra, Frame1, Command18, Command3, Command2, Command13, Command1,
    CmdIdrocarburi, CmdAggiungi, CmdModifica, CmdElimina, Annulla,
    AvvisoModifica, AvvisoElimina,
    TitoloPunto,          // %1 point, %2 X, %3 Y, %4 Z
    TitoloRiassuntivo,
    Zona, Punto,          // heading rows of the summary
    DomandaElimina,       // %1 the contaminant's description
    EliminazioneFallita,  // %1 what went wrong
    Col0, Col1, Col2, Col3, Col4, Col5, Col6,
    // The concentration dialog.
    Contaminanti, ContaminantiPerPunto,   // %1 the point
    Avviso, OrdinaPer, Visualizza, OrdNome, Ord471, OrdCas, VisTutti, VisSet1, VisSet2,
    Inserimento, SuoloSS, SuoloTQ, Falda, Eluato, Eluato2, UnitaSS, UnitaTQ, UnitaLitro,
    CalcolaTQ, AnnullaDialogo, Conferma,
    TQOltreSS,
    TQMancante,           // a soil s.s. above 0 without its t.q.
    NonNumero,            // %1 the field's caption
    NessunValore,         // a modify Conferma with all five boxes empty
    Fine,
};

std::string Testo(TestoContaminazione chiave, bool italiano, std::initializer_list<std::string_view> valori = {});
