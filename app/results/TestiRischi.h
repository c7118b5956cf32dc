#pragma once
#include <string>

// Captions and grid texts of the twin windows of carcinogenic risks (RischiCanc) and hazard
// indices (RischiNonCanc), with the limits panel of RischiCanc, Italian and English.
enum class TestoRischi {
    // pathway heads, in column order
    IngSuo, ConDer, PolInd, PolApe, VapIndSS, VapApeSS, VapIndSP, VapApeSP, VapIndFalda, VapApeFalda,
    VapIndPro, VapApePro,
    // sub-total heads of the carcinogenic view, then of the hazard-index view
    RischioSS, RischioSP, RischioFalda, RischioProdotto,
    HISS, HISP, HIFalda, HIProdotto,
    // medium heading rows
    MezzoSS, MezzoSP, MezzoFalda,
    // totals grid
    TotaleRischi, TotaleHI, TotSuoloSup, TotSuoloPro, TotFalda, TotProdotto, AreaRischi, AreaHI,
    // controls of RischiCanc
    TitoloCanc, LimitiRischi, EsportaCsv, Stampa, EsportaExcel, TipoCampione, SelSS, SelSP, SelF,
    VisualizzaZone, Residenti, Lavoratori,
    // controls of RischiNonCanc
    TitoloNonCanc, Visualizzazione, Bambini, Adulti, TitoloBambini, TitoloAdulti, TitoloLavoratori,
    // the limits panel
    TitoloLimiti, LimiteZona, SuggerimentoLimiti, Chiudi, CodZona, Limite,
    Fine,
};

std::string Testo(TestoRischi chiave, bool italiano);
