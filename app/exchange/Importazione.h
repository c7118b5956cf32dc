#pragma once
// What the points import and the concentrations import share: their outcome, the look-up of
// the codes a file names, and the one transaction in which an import replaces its table and
// drops everything computed from what it replaced.
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/exchange/FileSeparato.h"
#include "app/exchange/TestiScambio.h"
#include "app/common/Notifier.h"
#include "app/common/ProgramState.h"
#include "app/store/ModelloProgetto.h"

struct EsitoImportazione {
    enum class Stato {
        Importato,       // the file replaced the table: show the completion box
        NienteCambiato,  // stopped or refused; the messages have said why, the project is as it was
        Fallito,         // stopped by a failure: `errore` goes in the error box, the project is as it was
    };
    Stato stato = Stato::NienteCambiato;
    std::string errore;
};

// Reads the file's lines in order and hands each, cut at its first `separatori` ";", to
// `leggiRiga`, which answers nothing to go on or the outcome that ends the import. Nothing
// when every line was read. A file without lines, a project without zones and a line
// without its separators end the import with their messages, before anything is written.
using Campi = std::vector<std::string_view>;
using LetturaRiga = std::function<std::optional<EsitoImportazione>(int numero, const Campi& campi)>;
std::optional<EsitoImportazione> LeggiRighe(const ProgramState& stato, const ModelloProgetto& m, Notifier& notifier,
                                            std::string_view testo, OggettoImportato oggetto, int separatori,
                                            const LetturaRiga& leggiRiga);

// Zones and points of the model by the codes a file names, compared as the database
// compares them (without regard to ASCII letter case, blanks counting); the first of equal
// codes wins, as the model's own look-ups do.
class CodiciDelModello {
public:
    explicit CodiciDelModello(const ModelloProgetto& m, bool conPunti);
    int zona(std::string_view codice) const;                 // 0: none
    int punto(int zona, std::string_view codice) const;      // 0: none (or zone 0)

    // Codes as the database compares them, for sets of codes of one's own.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view codice) const;
    };
    struct Uguale {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };
    using Mappa = std::unordered_map<std::string, int, Hash, Uguale>;

private:
    Mappa zone_;
    std::vector<Mappa> punti_;
};

// Runs `scrivi` and reloads what it changed with `ricarica`, in one transaction. On any
// failure the file is rolled back, the model reloaded from it, and the outcome is Fallito.
// On success the workflow goes back to `fase` and the results computed before are gone:
// flags cleared and result menus disabled.
EsitoImportazione ScriviImportazione(ProgramState& stato, ModelloProgetto& m, Notifier& notifier, int fase,
                                     const std::function<void()>& scrivi);

// Empties, besides the tables the import replaces, everything computed from them: the
// result tables, the representative concentrations, the groundwater indices and the
// group sums.
void SvuotaTabelleDerivate(ProgramState& stato, std::initializer_list<const char*> sostituite);

// The message boxes of an import, exclamation icon and OK.
void Avvisa(Notifier& notifier, const std::string& testo, const std::string& titolo);

// The import read its file and accepted no line: it says so and writes nothing.
EsitoImportazione NessunaRigaImportata(const ProgramState& stato, Notifier& notifier);
