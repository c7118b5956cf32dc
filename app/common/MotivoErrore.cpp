#include "app/common/MotivoErrore.h"

#include <sqlite3.h>

#include "app/common/Esito.h"
#include "app/common/Testi.h"
#include "platform/db/Error.h"

namespace {

enum class Motivo {
    DiscoPieno, Permesso, InUso, InUsoIlFile, NonProgetto, Danneggiato, CartellaMancante, Altro, Fine
};
constexpr RigaTesto<Motivo> kMotivi[] = {
    {Motivo::DiscoPieno, "il disco è pieno", "the disk is full"},
    {Motivo::Permesso, "mancano i permessi di scrittura", "there is no permission to write there"},
    {Motivo::InUso, "il file è in uso da un altro programma", "the file is in use by another program"},
    {Motivo::InUsoIlFile, "il file %1 è in uso da un altro programma", "the file %1 is in use by another program"},
    {Motivo::NonProgetto, "non è un file di progetto di Corvanel", "it is not a Corvanel project file"},
    {Motivo::Danneggiato, "il file è danneggiato", "the file is damaged"},
    {Motivo::CartellaMancante, "la cartella o il file non esiste", "the folder or the file does not exist"},
    {Motivo::Altro, "errore imprevisto (vedere i dettagli)", "unforeseen error (see the details)"},
};
static_assert(TabellaCompleta(kMotivi));

std::string testo(Motivo motivo, bool italiano) { return TestoIn(kMotivi, motivo, italiano); }

}  // namespace

std::string MotivoErrore(const std::error_code& errore, bool italiano) {
    const std::error_condition c = errore.default_error_condition();
    if (c == std::errc::no_space_on_device || c == std::errc::file_too_large)
        return testo(Motivo::DiscoPieno, italiano);
    if (c == std::errc::permission_denied || c == std::errc::operation_not_permitted ||
        c == std::errc::read_only_file_system)
        return testo(Motivo::Permesso, italiano);
    if (c == std::errc::device_or_resource_busy || c == std::errc::text_file_busy)
        return testo(Motivo::InUso, italiano);
    if (c == std::errc::no_such_file_or_directory || c == std::errc::not_a_directory)
        return testo(Motivo::CartellaMancante, italiano);
    return testo(Motivo::Altro, italiano);
}

namespace {

Motivo motivoDi(const std::exception& errore) {
    const auto* db = dynamic_cast<const platform::db::Error*>(&errore);
    if (!db)
        return Motivo::Altro;
    switch (db->number()) {
    case platform::db::kErrNotDatabase:
    case platform::db::kErrItemNotFound:
    case platform::db::kErrTooFewParameters:
        return Motivo::NonProgetto;
    default:
        break;
    }
    switch (db->number() & 0xff) {
    case SQLITE_FULL:
        return Motivo::DiscoPieno;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return Motivo::Permesso;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Motivo::InUso;
    case SQLITE_NOTADB:
        return Motivo::NonProgetto;
    case SQLITE_CORRUPT:
        return Motivo::Danneggiato;
    case SQLITE_CANTOPEN:
        // SQLite says no more than "unable to open": the callers have checked the folder exists.
        return Motivo::Permesso;
    default:
        return Motivo::Altro;
    }
}

}  // namespace

std::string MotivoErrore(const std::exception& errore, bool italiano) { return testo(motivoDi(errore), italiano); }

std::string MotivoErroreNelFile(const std::exception& errore, bool italiano) {
    const auto* db = dynamic_cast<const platform::db::Error*>(&errore);
    if (motivoDi(errore) != Motivo::InUso || !db || db->file().empty())
        return MotivoErrore(errore, italiano);
    return Componi(TestoIn(kMotivi, Motivo::InUsoIlFile, italiano), {db->file()});
}

std::string MotivoOTesto(const std::exception& errore, bool italiano) {
    if (const auto* capacita = dynamic_cast<const ErroreCapacita*>(&errore))
        return capacita->testo(italiano);
    const Motivo motivo = motivoDi(errore);
    return motivo == Motivo::Altro ? std::string(errore.what()) : testo(motivo, italiano);
}

bool FileInUso(const std::exception& errore) { return motivoDi(errore) == Motivo::InUso; }
