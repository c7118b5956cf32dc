/*
 * Indexes every loaded point by its zone and point codes. The constructor hashes each point's
 * codes into a power-of-two table with linear probing, and trova walks the same probe, keeping the
 * points whose codes match as database names.
 */
#include "app/store/IndicePunti.h"

#include "app/store/ChiaveCodice.h"
#include "platform/db/Names.h"

namespace {

std::uint64_t Impronta(std::string_view zona, std::string_view punto) {
    return AggiungiImpronta(AggiungiImpronta(kImprontaVuota, zona), punto);
}

}  // namespace

IndicePunti::IndicePunti(const ModelloProgetto& m) : m_(m) {
    for (int z = 1; z <= m.NumeroZone; ++z)
        for (int p = 1; p <= m.NumeroPuntiZona[z]; ++p)
            punti_.emplace_back(z, p);
    std::size_t posti = 16;
    // The table holds at least twice as many places as there are points, so it is never more than
    // half full and every probe reaches a free place; 10 points give 32 places.
    while (posti < 2 * punti_.size())
        posti *= 2;
    posti_.assign(posti, 0);
    // Points of the same codes follow one another along the probe in the model's order.
    for (std::uint32_t i = 0; i < punti_.size(); ++i) {
        const auto [z, p] = punti_[i];
        std::size_t at = Impronta(m.ElencoZone[z].CodiceCatastale, m.ElencoPunti[z][p].Codice) & (posti - 1);
        while (posti_[at] != 0)
            at = (at + 1) & (posti - 1);
        posti_[at] = i + 1;
    }
}

void IndicePunti::trova(std::string_view zona, std::string_view punto, Punti& trovati) const {
    trovati.clear();
    const std::size_t maschera = posti_.size() - 1;
    // The walk stops only at a free place, and points of other codes whose hashes land on this
    // probe are filtered out below.
    for (std::size_t at = Impronta(zona, punto) & maschera; posti_[at] != 0; at = (at + 1) & maschera) {
        const auto [z, p] = punti_[posti_[at] - 1];
        if (platform::db::sameName(m_.ElencoZone[z].CodiceCatastale, zona) &&
            platform::db::sameName(m_.ElencoPunti[z][p].Codice, punto))
            trovati.emplace_back(z, p);
    }
}
