#pragma once
#include <string>

// Captions of the site-characteristics window, Italian and English.
enum class TestoPercorsi {
    Titolo, Frame1,
    // tree sections
    NodoCAR, NodoPER, NodoSUO, NodoFAL, NodoPRO, NodoINT, NodoESP, NodoTER, NodoAMB,
    // answers and land use
    FrameCar, Label2, Label3, FaldaSito, Si, No, FrameDest, VisSelRes, VisSelCom, VisSelInd, VisSelVer,
    // pathway frames and boxes, in the order of the pathway table
    FramePerSuolo, FramePerFalda, FramePerProdotto, Formule,
    IngSuo, ConDer, InaInd, InaApe, VapIndSup, VapApeSup, VapIndPro, VapApePro, DilSuo,
    VapIndFalda, VapApeFalda, MigFasFalda, VapIndProdotto, VapApeProdotto, MigFasProdotto,
    // the viewers over the window
    Chiudi, Command24, Command25,
    Fine,
};

std::string Testo(TestoPercorsi chiave, bool italiano);
