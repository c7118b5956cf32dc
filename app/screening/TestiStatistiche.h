#pragma once
#include <string>

// Captions and texts of the statistics window, Italian and English.
enum class TestoStatistiche {
    Titolo, Label1, Frame1, Label2, Label3, Label4, SelMedia, SelMassimo, SelLimite, Label5, Label6, Label7,
    Label8, Label13, Label14, Label15, Command2, Label16, Command13, FrameCont,
    CorniceZona,   // the frame over a zone's rows: the zone's description follows
    TestaCAS, TestaDescrizione, TestaTipo, TestaCampioni, TestaMedia, TestaMassimo, TestaPercentile, TestaLimite,
    CampioneS, CampioneP, CampioneF, CampioneE, Campione2,   // column 2, by sample type
    TipoS, TipoP, TipoF, TipoE, Tipo2,                        // the sample type of the row shown
    AvvisoPercentile,     // no percentile chosen in the list
    PercentileMancante,   // %1 the percent the table lacks
    Fine,
};

std::string Testo(TestoStatistiche chiave, bool italiano);

// The text of a sample type ("S", "P", "F", "E", "2") in column 2; empty for any other code.
std::string TestoTipoCampione(const std::string& codice, bool italiano);
// The sample type of a column-2 text of the language; empty for any other text.
std::string CodiceTipoCampione(const std::string& testo, bool italiano);
// The caption of a sample type over the row shown ("Suolo superficiale").
std::string DidascaliaTipoCampione(const std::string& codice, bool italiano);
