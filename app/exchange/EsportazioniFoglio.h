#pragma once
// The standard spreadsheet exports: what each export button writes under the common frame
// (header block in A1, A3, A5; the grid from sheet row 7; widths from the grid's head row),
// as one row of data per export, so a window's button needs a single call. Also the texts
// of the exports' extra steps and the messages that close an export.
#include <array>
#include <exception>
#include <string>
#include <string_view>

enum class EsportazioneFoglio {
    Zone,                  // DatiIniziali, GrigliaZone
    Punti,                 // DatiIniziali, GrigliaPunti
    RiepilogoGenerale,     // DatiIniziali, GrigliaRiass
    ParametriEsposizione,  // Percorsi, GrigliaParametri
    ParametriAmbientali,   // Percorsi, GrigliaEdi
    Statistiche,           // Statistiche, Griglia
    RischiCanc,            // RischiCanc, Griglia
    RischiNonCanc,         // RischiNonCanc, Griglia
    HIFalda,               // HIFalda, Griglia
    CRA,                   // CRA, Griglia
    CRAIdrocarburi,        // CRAIdrocarburi, Griglia
};

// Where A3's site texts come from: the project's site record (`CodiceArea`,
// `DescrizioneArea`, `ProprietarioArea`) or the data-entry window's site boxes as typed.
enum class OrigineSito { ArchivioSito, CaselleSito };

// Where A5's title comes from: a fixed text by language, or a caption the window passes.
enum class OrigineTitolo { TestoFisso, Didascalia };

enum class PassoAggiunto {
    Nessuno,
    SuffissoUnita,         // statistics: " mg/Kg" or " mg/l" after every non-empty statistic
    RigheRecettori,        // a "RECETTORI : ..." row after each zone heading the grid marks
    ScenariERigaUnita,     // row-5 scenario heads, grid row 1 turned into the units row
};

struct ParametriFoglio {
    EsportazioneFoglio esportazione;
    const char* tabella;             // names the workbook file
    OrigineSito sito;                // which texts the window puts in IntestazioneFoglio
    OrigineTitolo titolo;
    const char* titoloItaliano;      // the fixed titles; empty for a caption
    const char* titoloInglese;
    bool intestazioneInFormatoTesto; // A1, A3 and A5 get "@" before their value
    int primaColonna;                // first grid column copied, landing in column A
    int colonneEscluseInFondo;       // hidden grid columns at the end, never copied
    double larghezzaPrima;           // width of sheet column A, in character units
    double larghezzaAltre;           // width of every other column
    bool testaInGrassetto;           // the cells of grid row 0 are bold
    PassoAggiunto passo;
};

const std::array<ParametriFoglio, 11>& EsportazioniFoglio();
const ParametriFoglio& ParametriDi(EsportazioneFoglio esportazione);

// What an export names in its header block, as the window holds it at the click.
struct IntestazioneFoglio {
    std::string casellaProgetto;     // the caption of the main window's project box
    std::string codiceSito;
    std::string descrizioneSito;
    std::string proprietarioSito;
    std::string didascalia;          // A5 for the exports whose title is a caption
};

// A3: code, description and owner joined by " - ".
std::string RigaSito(const IntestazioneFoglio& intestazione);
// A5 of the export in the language `lingua` ("IT" Italian, anything else English).
std::string TitoloFoglio(const ParametriFoglio& parametri, const IntestazioneFoglio& intestazione,
                         const std::string& lingua);

// The statistics' unit by the sample type of the row (grid column 2): soil types in mg/Kg,
// every other text (exact, case-sensitive comparison) in mg/l. With its leading blank.
const char* SuffissoUnita(std::string_view tipoCampione);

// The receptors named after a zone heading by its grid mark: 2 residents, 1 workers;
// empty for any other mark.
std::string RigaRecettori(long marca);

// The scenario heads of row 5 of the residual-concentration exports, in columns B, E and H.
struct TestaScenario {
    int colonna;
    std::string testo;
};
std::array<TestaScenario, 3> TesteScenario(const std::string& lingua);

// The unit of a residual-concentration column (grid columns 1 to 9); empty for the others.
std::string UnitaCSR(int colonnaGriglia);

// The stages of a workbook export, and the label of its progress in each.
enum class FaseFoglio { Preparazione, Scrittura, Chiusura };
std::string FoglioInScrittura(FaseFoglio fase, const std::string& lingua);

// The messages that end an export.
std::string FoglioScritto(const std::string& lingua, const std::string& percorso);
std::string FoglioNonAperto(const std::string& lingua, const std::string& percorso);
// `cartella`: where the workbook was being written; the cause of `errore` is told in words.
std::string FoglioNonScritto(const std::string& lingua, const std::string& cartella, const std::exception& errore);
