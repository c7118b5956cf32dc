#pragma once
#include <string>
#include <vector>

// The formula documents of the site-characteristics window: which document each help
// control opens in each language. The documents are HTML files beside the program.

struct DocumentoFormule {
    const char* controllo;   // the help control: a pathway's "Formule" button, Command34 or Image14
    const char* italiano;    // file name
    const char* inglese;
};

// The fifteen help controls: the pathway buttons in the order of the pathway table, then
// the two help controls of the soil and aquifer panel.
const std::vector<DocumentoFormule>& DocumentiFormule();

// The file a control opens in the language of the run; empty for a control without one.
std::string FileFormule(const std::string& controllo, bool italiano);
