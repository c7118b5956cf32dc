/*
 * Reduces a file or database failure to a Motivo and returns that cause's words from kMotivi in
 * the run's language. Error codes are matched by their portable condition, and a std::system_error
 * by its code. A database error is matched first by the driver's own numbers, then by SQLite's
 * primary result code, with the system errno consulted for failed opens and I/O. Any other
 * exception is Altro, the unforeseen error.
 */
#include "app/common/MotivoErrore.h"

#include <sqlite3.h>

#include "app/common/Esito.h"
#include "app/common/Testi.h"
#include "platform/db/Error.h"

namespace {

// Fine closes the list so that TabellaCompleta can check for one row per cause.
enum class Motivo {
    DiscoPieno, Permesso, InUso, InUsoIlFile, NonProgetto, Danneggiato, CartellaMancante, NonLetto, Collegamento,
    Cartella, Altro, Fine
};
// InUsoIlFile holds %1 for the file name, which Componi fills in.
constexpr RigaTesto<Motivo> kMotivi[] = {
    {Motivo::DiscoPieno, "il disco è pieno", "the disk is full"},
    {Motivo::Permesso, "mancano i permessi di scrittura", "there is no permission to write there"},
    {Motivo::InUso, "il file è in uso da un altro programma", "the file is in use by another program"},
    {Motivo::InUsoIlFile, "il file %1 è in uso da un altro programma", "the file %1 is in use by another program"},
    {Motivo::NonProgetto, "non è un file di progetto di Corvanel", "it is not a Corvanel project file"},
    {Motivo::Danneggiato, "il file è danneggiato", "the file is damaged"},
    {Motivo::CartellaMancante, "la cartella o il file non esiste", "the folder or the file does not exist"},
    {Motivo::NonLetto, "non è stato possibile leggere il file", "the file could not be read"},
    {Motivo::Collegamento, "il collegamento non può essere seguito", "the link cannot be followed"},
    {Motivo::Cartella, "il nome è quello di una cartella", "the name is that of a folder"},
    {Motivo::Altro, "errore imprevisto (vedere i dettagli)", "unforeseen error (see the details)"},
};
static_assert(TabellaCompleta(kMotivi));

std::string testo(Motivo motivo, bool italiano) { return TestoIn(kMotivi, motivo, italiano); }

Motivo motivoDi(const std::error_code& errore) {
    // The default condition is compared with std::errc values, so a code matches by its portable
    // meaning rather than its raw number.
    const std::error_condition c = errore.default_error_condition();
    if (c == std::errc::no_space_on_device || c == std::errc::file_too_large)
        return Motivo::DiscoPieno;
    if (c == std::errc::permission_denied || c == std::errc::operation_not_permitted ||
        c == std::errc::read_only_file_system)
        return Motivo::Permesso;
    if (c == std::errc::device_or_resource_busy || c == std::errc::text_file_busy)
        return Motivo::InUso;
    if (c == std::errc::no_such_file_or_directory || c == std::errc::not_a_directory)
        return Motivo::CartellaMancante;
    if (c == std::errc::too_many_symbolic_link_levels)
        return Motivo::Collegamento;
    if (c == std::errc::is_a_directory)
        return Motivo::Cartella;
    return Motivo::Altro;
}

}  // namespace

std::string MotivoErrore(const std::error_code& errore, bool italiano) { return testo(motivoDi(errore), italiano); }

namespace {

// SQLite tells a failed read, write or sync only as an I/O error: the system's errno says why.
Motivo motivoDiSistema(const platform::db::Error& db, Motivo altrimenti) {
    // Zero means no system error was recorded, so the guess based on SQLite's code stands.
    if (db.systemErrno() == 0)
        return altrimenti;
    const Motivo motivo = motivoDi(std::error_code(db.systemErrno(), std::generic_category()));
    // An errno with no cause of its own keeps the guess: a failed open whose errno is unlisted
    // stays Permesso.
    return motivo == Motivo::Altro ? altrimenti : motivo;
}

Motivo motivoDi(const std::exception& errore) {
    if (const auto* sistema = dynamic_cast<const std::system_error*>(&errore))
        return motivoDi(sistema->code());
    const auto* db = dynamic_cast<const platform::db::Error*>(&errore);
    if (!db)
        return Motivo::Altro;
    // The driver's own numbers for a non-database, a missing item or too few parameters are taken
    // as a file that is not a project, before any SQLite code is looked at.
    switch (db->number()) {
    case platform::db::kErrNotDatabase:
    case platform::db::kErrItemNotFound:
    case platform::db::kErrTooFewParameters:
        return Motivo::NonProgetto;
    default:
        break;
    }
    // Extended SQLite result codes keep the primary code in their low eight bits, so the mask
    // files SQLITE_IOERR_READ under SQLITE_IOERR.
    switch (db->number() & 0xff) {
    case SQLITE_FULL:
        return Motivo::DiscoPieno;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return Motivo::Permesso;
    case SQLITE_BUSY:
        return Motivo::InUso;
    case SQLITE_NOTADB:
        return Motivo::NonProgetto;
    case SQLITE_CORRUPT:
        return Motivo::Danneggiato;
    case SQLITE_CANTOPEN:
        // SQLite says no more than "unable to open": the callers have checked the folder exists.
        return motivoDiSistema(*db, Motivo::Permesso);
    case SQLITE_IOERR:
        // The full extended code singles out read failures; other I/O errors become Altro unless
        // errno names a cause.
        switch (db->number()) {
        case SQLITE_IOERR_READ:
        case SQLITE_IOERR_SHORT_READ:
            return motivoDiSistema(*db, Motivo::NonLetto);
        default:
            return motivoDiSistema(*db, Motivo::Altro);
        }
    default:
        return Motivo::Altro;
    }
}

}  // namespace

std::string MotivoErrore(const std::exception& errore, bool italiano) { return testo(motivoDi(errore), italiano); }

std::string MotivoErroreNelFile(const std::exception& errore, bool italiano, const std::string& file) {
    const auto* db = dynamic_cast<const platform::db::Error*>(&errore);
    const std::string& nome = db && !db->file().empty() ? db->file() : file;
    // Only the in-use cause names a file; any other cause, or an in-use failure with no name
    // known, gets the plain text.
    if (motivoDi(errore) != Motivo::InUso || nome.empty())
        return MotivoErrore(errore, italiano);
    return Componi(TestoIn(kMotivi, Motivo::InUsoIlFile, italiano), {nome});
}

std::string MotivoOTesto(const std::exception& errore, bool italiano) {
    // This is checked before motivoDi, which would class a capacity error as Altro.
    if (const auto* capacita = dynamic_cast<const ErroreCapacita*>(&errore))
        return capacita->testo(italiano);
    const Motivo motivo = motivoDi(errore);
    return motivo == Motivo::Altro ? std::string(errore.what()) : testo(motivo, italiano);
}

std::string Frase(std::string testo) {
    if (testo.empty())
        return testo;
    // Only an ASCII lower-case first byte is raised; a text that opens with an accented letter
    // keeps it.
    if (testo[0] >= 'a' && testo[0] <= 'z')
        testo[0] = static_cast<char>(testo[0] - 'a' + 'A');
    const char ultimo = testo.back();
    // A stop is added only if the text does not already end in '.', '!' or '?': "il disco è pieno"
    // becomes "Il disco è pieno."
    if (ultimo != '.' && ultimo != '!' && ultimo != '?')
        testo += '.';
    return testo;
}

bool FileInUso(const std::exception& errore) { return motivoDi(errore) == Motivo::InUso; }
