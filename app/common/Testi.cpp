/*
 * Holds the shared text table and fills numbered placeholders in message templates.
 */
#include "app/common/Testi.h"

namespace {

constexpr RigaTesto<TestoComune> kTesti[] = {
    {TestoComune::Attenzione, "Attenzione", "Warning"},
    {TestoComune::DomandaSovrascrivere, "File esistente, sovrascrivere?", "File exists, overwrite?"},
    {TestoComune::OperazioneNonCompletata, "L'operazione non è stata completata: %1.",
     "The operation could not be completed: %1."},
};
static_assert(TabellaCompleta(kTesti));

}  // namespace

std::string Componi(std::string_view modello, std::initializer_list<std::string_view> valori) {
    std::string testo;
    testo.reserve(modello.size());
    for (std::size_t i = 0; i < modello.size(); ++i) {
        const char c = modello[i];
        // A placeholder is '%' followed by a digit from 1 to 9; "%0", a lone '%' or a final '%' is
        // copied as text.
        const bool segnaposto = c == '%' && i + 1 < modello.size() && modello[i + 1] >= '1' && modello[i + 1] <= '9';
        const std::size_t indice = segnaposto ? static_cast<std::size_t>(modello[i + 1] - '1') : 0;
        // A placeholder past the values given stays in the text: with the single value "x", "%1
        // and %2" gives "x and %2".
        if (!segnaposto || indice >= valori.size()) {
            testo += c;
            continue;
        }
        testo += valori.begin()[indice];
        // Skips the digit just consumed.
        ++i;
    }
    return testo;
}

std::string Testo(TestoComune chiave, bool italiano) { return TestoIn(kTesti, chiave, italiano); }
