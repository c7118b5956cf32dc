/*
 * Small file-name helpers: forcing the .mdb extension, taking the part after the last '/', and
 * telling whether two paths name the same file.
 */
#include "app/shell/NomiFile.h"

#include <filesystem>
#include <system_error>

#include "platform/system/FileNames.h"

namespace fs = std::filesystem;

std::string RegolaNomeMdb(const std::string& nome) { return platform::system::forceExtension(nome, ".mdb"); }

std::string TitoloFile(const std::string& percorso) {
    const auto barra = percorso.find_last_of('/');
    // Only '/' separates; a name without one is returned whole.
    return barra == std::string::npos ? percorso : percorso.substr(barra + 1);
}

bool StessoFile(const std::string& primo, const std::string& secondo) {
    // An empty path never matches, not even another empty one.
    if (primo.empty() || secondo.empty())
        return false;
    std::error_code errore;
    // When either path does not exist, the error is set and this test is false, so the resolved
    // names are compared.
    if (fs::equivalent(primo, secondo, errore))
        return true;
    // When one of them does not exist yet, compare the resolved names.
    const fs::path a = fs::weakly_canonical(primo, errore);
    // When a name cannot be resolved, the raw strings are compared instead.
    if (errore)
        return primo == secondo;
    const fs::path b = fs::weakly_canonical(secondo, errore);
    if (errore)
        return primo == secondo;
    return a == b;
}
