#include <array>

#include "app/common/Esito.h"
#include "app/store/LeggiProgetto.h"
#include "app/store/LetturaCampi.h"
#include "app/store/PercorsiZona.h"
#include "platform/db/Recordset.h"

namespace {

// The fields of DatiZona before the pathway flags, but the derived DescrizioneDestinazione.
constexpr std::array<CampoZona, 9> kCampiZona{{
    {"CodiceCatastale", &DatiZona::CodiceCatastale}, {"CodiceInterno", &DatiZona::CodiceInterno},
    {"FileImmagine", &DatiZona::FileImmagine},       {"Descrizione", &DatiZona::Descrizione},
    {"Destinazione", &DatiZona::Destinazione},       {"SelDest", &DatiZona::SelDest},
    {"SitoPav", &DatiZona::SitoPav},                 {"SpaziConf", &DatiZona::SpaziConf},
    {"Falda", &DatiZona::Falda},
}};

// Shown in Italian whatever the interface language; only the exact upper-case codes have a name.
std::string descrizioneDestinazione(const std::string& destinazione) {
    if (destinazione == "R") return "Residenziale";
    if (destinazione == "V") return "Verde";
    if (destinazione == "I") return "Industriale";
    if (destinazione == "C") return "Commerciale";
    return {};
}

}  // namespace

// Zones keep the order they were added in: that order fixes their indexes.
void LeggiZone(ProgramState& stato, ModelloProgetto& m) {
    auto rs = stato.DatabaseProgetto.query("SELECT * FROM Zone ORDER BY rowid");
    if (rs.recordCount() > static_cast<std::size_t>(kMaxZone))
        throw CapacitaSuperata("più di 100 zone", "more than 100 zones");
    m.NumeroZone = 0;
    m.ElencoZone.assign(rs.recordCount() + 1, DatiZona{});
    for (; !rs.eof(); rs.moveNext()) {
        DatiZona& zona = m.ElencoZone[++m.NumeroZone];
        for (const auto& [colonna, campo] : kCampiZona)
            zona.*campo = lettura::testo(rs[colonna]);
        for (const auto& [colonna, campo] : kPercorsiZona)
            zona.*campo = lettura::testo(rs[colonna]);
        zona.DescrizioneDestinazione = descrizioneDestinazione(zona.Destinazione);
    }
}
