/*
 * Maps each window of the enum to its form name through a switch with one case per value.
 */
#include "app/common/Finestre.h"

// The result is a string literal, so the pointer stays valid for the whole run.
const char* NomeFinestra(Finestra finestra) {
    switch (finestra) {
    case Finestra::DatiIniziali: return "DatiIniziali";
    case Finestra::ContNeiPunti: return "ContNeiPunti";
    case Finestra::Livello1: return "Livello1";
    case Finestra::Percorsi: return "Percorsi";
    case Finestra::Sito: return "Sito";
    case Finestra::Riepilogo: return "Riepilogo";
    case Finestra::Statistiche: return "Statistiche";
    case Finestra::RischiCanc: return "RischiCanc";
    case Finestra::RischiNonCanc: return "RischiNonCanc";
    case Finestra::HIFalda: return "HIFalda";
    case Finestra::CRA: return "CRA";
    case Finestra::RischiIdrocarburi: return "RischiIdrocarburi";
    case Finestra::CRAIdrocarburi: return "CRAIdrocarburi";
    case Finestra::Grafici: return "Grafici";
    case Finestra::Info: return "Info";
    case Finestra::InfoUK: return "InfoUK";
    case Finestra::SelMenu: return "SelMenu";
    case Finestra::Contaminanti: return "Contaminanti";
    case Finestra::Idrocarburi: return "Idrocarburi";
    }
    // Reached only by a value outside the enum's named ones, which gets the empty name rather than
    // a null pointer.
    return "";
}
