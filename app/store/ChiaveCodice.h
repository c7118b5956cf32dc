#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// A zone or point code as the database compares it, without regard to ASCII letter case:
// the key under which rows read in bulk are found again.
std::string ChiaveCodice(std::string codice);

// Adds one code to a key of several: its length, then its key. Joined with a separator, a
// code holding that separator could make two different pairs of codes give one key.
void AggiungiChiave(std::string& chiave, std::string_view codice);

// Mixes one code into a hash of several, as AggiungiChiave adds it to a key: codes equal as the
// database compares them give the same hash. Start from kImprontaVuota.
inline constexpr std::uint64_t kImprontaVuota = 14695981039346656037ull;
std::uint64_t AggiungiImpronta(std::uint64_t impronta, std::string_view codice);
