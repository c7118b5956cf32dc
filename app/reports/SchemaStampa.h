#pragma once
// What a printed report prints, as plain data: the orientation, the centred header lines and
// a table of texts with one horizontal position per column. The printer report frame
// (DisegnoStampa) prints it: header lines at 400, 800 and 1200 twips, the bold head block at
// 1800, the body from 2400, and a new page with the head block again whenever the body
// reaches the foot of the page. Positions are twips from the printable area's top-left.
#include <string>
#include <system_error>
#include <vector>

inline constexpr int kVerticale = 1;    // portrait
inline constexpr int kOrizzontale = 2;  // landscape

inline constexpr float kYRigaIntestazione[] = {400, 800, 1200};
inline constexpr float kYTesta = 1800;
inline constexpr float kYCorpo = 2400;
// On every further page the head block stands here, the body one empty line below it.
inline constexpr float kYTestaPagineSeguenti = 800;
// The body goes on to a new page once the next line would start lower than the page's
// height less this.
inline constexpr float kFondoPagina = 1600;

struct RigaStampa {
    std::vector<std::string> celle;   // one per column; missing cells print nothing
    bool grassetto = false;
};

struct TabellaStampa {
    std::vector<int> x;               // the position of each printed column
    std::vector<RigaStampa> testa;    // the head block, in bold: usually the grid's row 0
    std::vector<RigaStampa> corpo;
    std::string carattere = "Times New Roman";
    float dimensione = 10;
    float yTesta = kYTesta;
    float yCorpo = kYCorpo;
};

struct ReportStampa {
    int orientamento = kVerticale;
    std::vector<std::string> intestazione;   // the header lines, from line 1 (two or three)
    TabellaStampa tabella;
};

// x(0) = inizio and x(c) = x(c - 1) + passi[c - 1], the last step repeating for every
// further column: (5, 800, {2500, 1800}) gives 800, 3300, 5100, 6900, 8700.
std::vector<int> PosizioniColonne(int colonne, int inizio, const std::vector<int>& passi);

// The reports' texts are Italian when `Lingua` in capitals is "IT".
bool StampaInItaliano(const std::string& lingua);
std::string DomandaStampa(const std::string& lingua);
std::string SceltaFilePdf(const std::string& lingua);
std::string DomandaSovrascriverePdf(const std::string& lingua);
std::string StampaNonRiuscita(const std::string& lingua, const std::string& dettaglio);
// Why a print failed, in words: the PDF file `pdf` (empty on a printer) that could not be
// written and the system's `causa`, or the printer that refused the document.
std::string MotivoStampa(const std::string& lingua, const std::string& pdf, const std::error_code& causa);
// The progress dialog of a long print: the pages done so far, and its Cancel button.
std::string StampaInCorso(const std::string& lingua, int pagine);
std::string AnnullaStampa(const std::string& lingua);
