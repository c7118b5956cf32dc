#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

// Captions and messages of the parameter panels of the site-characteristics window
// (exposure, soil and aquifer, source sizes, environmental) and of the parameter
// summary window; "%1", "%2"… stand for the values given.
enum class TestoParametri {
    // Shared by the panels.
    Descrizione, Simbolo, Valore, Chiudi, Stampa, Esporta, InserimentoModifica,
    // Exposure.
    Tit0, Adulti, Bambini, Lavoratori, Frame6, Label5, Label6, Label7,
    // Soil and aquifer.
    Tit1, Command20, Label12, Label13, UsaSAM, Formule, Aiuto,
    // Source sizes.
    Tit3, Label22, Label10, Label15, Label14, Label11, Label8, Command22, PulsanteLegenda,
    // Environmental.
    Tit2, Frame7,
    // Messages of the panels.
    NonNumero,            // %1 the text, %2 the row's label, %3 the field
    NonNumeroCasella,     // %1 the text, %2 the row's label, %3 the field
    ScritturaFallita,     // %1 what went wrong
    LetturaFallita,       // %1 what went wrong
    // The parameter summary.
    Riepilogo, Command1, StampaRiepilogo, TitoloIniziale, TitoloChimicoFisici, TitoloTossicologici,
    Label1, SelChi, SelTos, Contaminante, TDIIng, SFIng, TDIinal, SFinal,
    NonTrovato,           // %1 the contaminant's ID
    NonNumeroRiepilogo,   // %1 the text, %2 the column's head, %3 the contaminant
    Fine,
};

std::string Testo(TestoParametri chiave, bool italiano, std::initializer_list<std::string_view> valori = {});
