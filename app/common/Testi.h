#pragma once
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

// Captions and messages are held in tables, one per window or module: a row per key
// with its Italian and English text. The key is an enum of that table whose last value
// is `Fine`; rows stand in the order of their keys, so a key is its row's index.

template <typename Chiave>
struct RigaTesto {
    Chiave chiave;
    const char* italiano;
    const char* inglese;
};

// One row for every key, in key order: checked beside each table with static_assert.
template <typename Chiave, std::size_t N>
constexpr bool TabellaCompleta(const RigaTesto<Chiave> (&righe)[N]) {
    if (N != static_cast<std::size_t>(Chiave::Fine))
        return false;
    for (std::size_t i = 0; i < N; ++i)
        if (static_cast<std::size_t>(righe[i].chiave) != i)
            return false;
    return true;
}

// The text of a key in the language of the run: Italian when `italiano`, else English.
template <typename Chiave, std::size_t N>
const char* TestoIn(const RigaTesto<Chiave> (&righe)[N], Chiave chiave, bool italiano) {
    const RigaTesto<Chiave>& riga = righe[static_cast<std::size_t>(chiave)];
    return italiano ? riga.italiano : riga.inglese;
}

// The text with "%1", "%2"… replaced by the values, in one pass: a value that holds
// "%2" stays as it is.
std::string Componi(std::string_view modello, std::initializer_list<std::string_view> valori);

// Texts every subsystem shows.
// OperazioneNonCompletata: %1 is the cause in words (MotivoErrore).
enum class TestoComune { Attenzione, DomandaSovrascrivere, OperazioneNonCompletata, Fine };
std::string Testo(TestoComune chiave, bool italiano);
