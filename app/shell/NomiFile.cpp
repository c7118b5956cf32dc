#include "app/shell/NomiFile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::string RegolaNomeMdb(const std::string& nome) {
    if (nome.size() >= 4) {
        std::string coda = nome.substr(nome.size() - 4);
        std::transform(coda.begin(), coda.end(), coda.begin(), [](unsigned char c) { return std::toupper(c); });
        if (coda == ".MDB")
            return nome;
        if (coda[0] == '.')
            return nome.substr(0, nome.size() - 4) + ".mdb";
    }
    return nome + ".mdb";
}

std::string TitoloFile(const std::string& percorso) {
    const auto barra = percorso.find_last_of('/');
    return barra == std::string::npos ? percorso : percorso.substr(barra + 1);
}

bool StessoFile(const std::string& primo, const std::string& secondo) {
    if (primo.empty() || secondo.empty())
        return false;
    std::error_code errore;
    if (fs::equivalent(primo, secondo, errore))
        return true;
    // When one of them does not exist yet, compare the resolved names.
    const fs::path a = fs::weakly_canonical(primo, errore);
    if (errore)
        return primo == secondo;
    const fs::path b = fs::weakly_canonical(secondo, errore);
    if (errore)
        return primo == secondo;
    return a == b;
}
