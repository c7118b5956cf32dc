#include "app/common/gui/CasellaProgetto.h"

#include <QString>
#include <filesystem>

#include "app/common/ProgramState.h"

std::string CasellaProgetto(const ProgramState& stato) {
    if (!stato.progettoAperto())
        return stato.italiano() ? "PROGETTO" : "PROJECT";
    // A project opened other than through the file commands has only its path.
    const std::string titolo = !stato.TitoloProgetto.empty()
                                   ? stato.TitoloProgetto
                                   : std::filesystem::path(stato.PercorsoProgetto).filename().string();
    return QString::fromStdString(titolo).toUpper().toStdString();
}
