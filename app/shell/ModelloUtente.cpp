/*
 * Keeps the user's copy of the installed template current, carrying over the user mode stored in
 * the copy when the copy is rebuilt.
 */
#include "app/shell/ModelloUtente.h"

#include <filesystem>
#include <optional>

#include "app/shell/ModoUtente.h"
#include "platform/db/Database.h"

namespace db = platform::db;
namespace fs = std::filesystem;

std::string PreparaModelloUtente(const std::string& installato, const std::string& cartellaUtente) {
    fs::create_directories(cartellaUtente);
    const std::string copia = (fs::path(cartellaUtente) / fs::path(installato).filename()).string();
    std::error_code errore;
    const bool esiste = fs::exists(copia, errore);
    // The copy is reused when it exists and is at least as recent as the installed template. A
    // failed existence check counts as no copy.
    if (esiste && fs::last_write_time(installato) <= fs::last_write_time(copia))
        return copia;

    std::optional<std::string> modo;
    if (esiste) {
        try {
            modo = LeggiModoUtente(copia);
        } catch (const db::Error&) {
            // A copy that cannot be read has no mode to carry over.
        }
    }
    // The backup overwrites the copy, so the mode read before it is written back afterwards.
    db::Database::open(installato, db::Database::OpenMode::ExistingProject).backupTo(copia);
    if (modo)
        ScriviModoUtente(copia, *modo);
    return copia;
}
