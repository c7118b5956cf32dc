#pragma once
#include <string>

// What the header lines of most reports take from the program: the project box, the
// language and the site's code.
struct TestataReport {
    std::string casellaProgetto;   // the caption of the main window's project box
    std::string lingua;            // `Lingua`: Italian when "IT" in capitals
    std::string codiceArea;        // `CodiceArea`, the site's code
};
