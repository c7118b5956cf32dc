/*
 * Folds the ASCII letters A to Z to lower case to build comparison keys and hashes for codes;
 * every other byte, including non-ASCII bytes, passes through unchanged.
 */
#include "app/store/ChiaveCodice.h"

namespace {

// The database folds only ASCII letters; std::tolower would follow the locale.
char minuscola(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string ChiaveCodice(std::string codice) {
    for (char& c : codice)
        c = minuscola(c);
    return codice;
}

void AggiungiChiave(std::string& chiave, std::string_view codice) {
    // For example, adding "Ab" and then "c" gives "2:ab1:c".
    chiave.append(std::to_string(codice.size())).append(1, ':');
    for (char c : codice)
        chiave.push_back(minuscola(c));
}

std::uint64_t AggiungiImpronta(std::uint64_t impronta, std::string_view codice) {
    constexpr std::uint64_t kPrimo = 1099511628211ull;   // FNV-1a
    // The length is mixed in before the bytes, so ("ab","c") and ("a","bc") hash different inputs,
    // just as the key's length prefix keeps them apart.
    impronta = (impronta ^ codice.size()) * kPrimo;
    for (char c : codice)
        impronta = (impronta ^ static_cast<unsigned char>(minuscola(c))) * kPrimo;
    return impronta;
}
