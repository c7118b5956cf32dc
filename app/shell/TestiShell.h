#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

// Title bar and message texts of the shell; "%1", "%2" stand for the values given.
enum class TestoShell {
    TitoloAllAvvio,           // at program start, with " nessuno" / " none"
    TitoloProgetto,           // after a new project or a copy: %1 the file title
    TitoloProgettoAperto,     // after opening a project: %1 the file title
    TitoloSenzaProgetto,      // with no project, after closing one or a failed command
    NessunProgetto,           // the project path at program start
    DomandaUscita,
    RifiutoCasoComplesso,
    ErroreFileMancante,       // %1 the path
    ErroreNonProgetto,        // %1 the path
    ErroreModello,            // %1 what went wrong
    ErroreNomeModello,
    ErroreProgettoChiuso,     // %1 the path, %2 what went wrong
    ErroreApertura,           // %1 the path, %2 why it cannot be read
    ErroreSalvataggio,        // %1 the path, %2 what went wrong
    ErroreCalcolo,            // %1 what went wrong
    ErroreFileModello,        // %1 the path of a template
    ErroreSolaLettura,        // %1 the path, %2 why it cannot be written
    ErroreDestinazione,       // %1 the path, %2 why it cannot be written
    ProgettoRestaAperto,      // added to a refusal while a project is open
    ErroreLetturaModo,        // %1 what went wrong
    ErroreScritturaModo,      // %1 what went wrong
    AvanzamentoApertura,      // %1 steps of the opening done, %2 of how many
    Fine,
};

std::string Testo(TestoShell chiave, bool italiano, std::initializer_list<std::string_view> valori = {});
// A refusal that changes nothing: it says the current project stays open only when one is.
std::string TestoRifiuto(TestoShell chiave, bool italiano, bool progettoAperto,
                         std::initializer_list<std::string_view> valori = {});
