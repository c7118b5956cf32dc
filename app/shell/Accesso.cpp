/*
 * Probes whether project files can be written: one function creates and removes a temporary file
 * in the target's folder, the other asks the system for write access to a file and its folder.
 * Each returns an empty error code on success, else the failing call's errno.
 */
#include "app/shell/Accesso.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// A bare file name such as "progetto.db" has an empty parent path, so "." stands for the current
// folder.
std::string cartellaDi(const std::string& percorso) {
    const fs::path cartella = fs::path(percorso).parent_path();
    return cartella.empty() ? std::string(".") : cartella.string();
}

std::error_code ultimoErrore() { return {errno, std::generic_category()}; }

}  // namespace

std::error_code ProvaScritturaCartella(const std::string& percorso) {
    // mkstemp replaces the six trailing X's with a unique suffix and creates the file exclusively,
    // so an existing file is never touched.
    std::string modello = cartellaDi(percorso) + "/.corvanel-prova-XXXXXX";
    const int fd = mkstemp(modello.data());
    if (fd < 0)
        return ultimoErrore();
    close(fd);
    unlink(modello.c_str());
    return {};
}

std::error_code ProvaScritturaFile(const std::string& percorso) {
    if (access(percorso.c_str(), W_OK) != 0)
        return ultimoErrore();
    if (access(cartellaDi(percorso).c_str(), W_OK) != 0)
        return ultimoErrore();
    return {};
}
