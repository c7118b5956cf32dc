/*
 * Holds the hydrocarbon editor's texts in Italian and English and fills their "%1", "%2" places,
 * as the contamination texts do.
 */
#include "app/entry/TestiIdrocarburi.h"

#include "app/common/Testi.h"

namespace {

using T = TestoIdrocarburi;

// Finestra takes the zone, then the point; FrameInsFrazione takes the fraction's name.
constexpr RigaTesto<T> kTesti[] = {
    {T::Finestra, "IDROCARBURI - ZONA : %1 PUNTO : %2", "HYDROCARBONS - ZONE : %1 POINT : %2"},
    {T::Suolo, "SUOLO", "Soil s.s."},
    {T::Falda, "FALDA", "Groundwater"},
    {T::FrameIns, "CONCENTRAZIONI RITROVATE", "Detected contaminations"},
    {T::FrameInsFrazione, "CONCENTRAZIONI RITROVATE : %1", "DETECTED CONTAMINATIONS : %1"},
    {T::FaldaBox, "Falda", "Groundwater :"},
    {T::Mostra, "Mostra le concentrazioni inserite", "Show inserted contaminations"},
    {T::TQMancante, "Attenzione, inserire la concentrazione del Suolo T.Q.", "Concentration soil TQ must be specified"},
};
static_assert(TabellaCompleta(kTesti));

}  // namespace

// Looks up the key and language, then substitutes the values in order.
std::string Testo(TestoIdrocarburi chiave, bool italiano, std::initializer_list<std::string_view> valori) {
    return Componi(TestoIn(kTesti, chiave, italiano), valori);
}
