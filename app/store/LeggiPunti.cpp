#include <string>
#include <unordered_map>
#include <vector>

#include "app/common/Esito.h"
#include "app/store/ChiaveCodice.h"
#include "app/store/LeggiProgetto.h"
#include "app/store/LetturaCampi.h"
#include "platform/db/Statement.h"

namespace {

namespace db = platform::db;

// Positions of the columns in the SELECT below; the zone's code comes first.
enum Campo : int {
    kZona, kNCampione, kFileImmagine, kSondaggio, kCodice, kCoordX, kCoordY, kCoordZ, kPianoCampagna, kUmidita,
    kCampioneSuolo, kCampioneFalda, kCampioneEluato, kEluatosopra2mm, kLNAPL, kSupLiv1, kSupFalda, kSupEluato,
    kSupEluato2mm, kTipoSuolo
};

DatiPunto leggiPunto(const std::vector<db::Value>& rs) {
    DatiPunto p;
    p.NCampione = lettura::intero16(rs[kNCampione]);
    p.FileImmagine = lettura::testo(rs[kFileImmagine]);
    p.Sondaggio = lettura::testo(rs[kSondaggio]);
    p.Codice = lettura::testo(rs[kCodice]);
    p.CoordX = lettura::numero(rs[kCoordX]);
    p.CoordY = lettura::numero(rs[kCoordY]);
    p.CoordZ = lettura::numero(rs[kCoordZ]);
    p.PianoCampagna = lettura::numero(rs[kPianoCampagna]);
    p.Umidita = lettura::numero(rs[kUmidita]);
    p.CampioneSuolo = lettura::testo(rs[kCampioneSuolo]);
    p.CampioneFalda = lettura::testo(rs[kCampioneFalda]);
    p.CampioneEluato = lettura::testo(rs[kCampioneEluato]);
    p.Eluatosopra2mm = lettura::flag(rs[kEluatosopra2mm]);
    p.LNAPL = lettura::flag(rs[kLNAPL]);
    p.SuperamentoLiv1 = lettura::intero16(rs[kSupLiv1]);
    p.SuperamentoFalda = lettura::intero16(rs[kSupFalda]);
    p.SuperamentoEluato = lettura::intero16(rs[kSupEluato]);
    p.SuperamentoEluato2mm = lettura::intero16(rs[kSupEluato2mm]);
    p.TipoSuolo = lettura::testo(rs[kTipoSuolo]);
    return p;
}

// The zones of each code, folded as the database compares codes: zone codes should be
// unique, but a query per zone gave two zones of one code the same points, and so does this.
std::unordered_map<std::string, std::vector<int>> zonePerCodice(const ModelloProgetto& m) {
    std::unordered_map<std::string, std::vector<int>> zone;
    for (int z = 1; z <= m.NumeroZone; ++z) {
        zone[ChiaveCodice(m.ElencoZone[z].CodiceCatastale)].push_back(z);
    }
    return zone;
}

// The zones of each row, found by its zone code; rows come zone by zone, so the code of the
// row before usually answers without a lookup.
class ZoneDelleRighe {
public:
    explicit ZoneDelleRighe(const ModelloProgetto& m) : zone_(zonePerCodice(m)) {}

    const std::vector<int>& di(const db::Value& zona) {
        if (trovate_ && zona == zona_)
            return *ultime_;
        const auto trovata = zone_.find(ChiaveCodice(lettura::testo(zona)));
        ultime_ = trovata == zone_.end() ? &nessuna_ : &trovata->second;
        zona_ = zona;
        trovate_ = true;
        return *ultime_;
    }

private:
    const std::unordered_map<std::string, std::vector<int>> zone_;
    const std::vector<int> nessuna_;
    const std::vector<int>* ultime_ = &nessuna_;
    db::Value zona_;
    bool trovate_ = false;
};

}  // namespace

// One read of the table for all zones: a query per zone would read it once per zone. The
// statement is stepped twice, rows never held as a record set: first the zones' points are
// counted, so that a zone beyond the capacity stops the load before anything is filled and each
// zone's points take one allocation; then the points are read.
void LeggiPunti(ProgramState& stato, ModelloProgetto& m) {
    m.MaxPuntiZona = 0;
    m.NumeroPuntiZona.fill(0);
    for (auto& punti : m.ElencoPunti)
        punti.assign(1, DatiPunto{});
    db::Statement st(
        stato.DatabaseProgetto.handle(),
        "SELECT " +
            lettura::elencoColonne({"CodiceCatastaleZona", "NCampione", "FileImmagine", "Sondaggio", "Codice",
                                    "CoordX", "CoordY", "CoordZ", "PianoCampagna", "Umidita", "CampioneSuolo",
                                    "CampioneFalda", "CampioneEluato", "Eluatosopra2mm", "LNAPL", "SuperamentoLiv1",
                                    "SuperamentoFalda", "SuperamentoEluato", "SuperamentoEluato2mm", "TipoSuolo"}) +
            " FROM Punti ORDER BY rowid");
    ZoneDelleRighe zone(m);
    while (st.step())
        for (int z : zone.di(st.column(kZona)))
            ++m.NumeroPuntiZona[z];
    for (int z = 1; z <= m.NumeroZone; ++z)
        if (m.NumeroPuntiZona[z] > kMaxPuntiPerZona)
            throw CapacitaSuperata("più di 1000 punti nella zona " + m.ElencoZone[z].CodiceCatastale,
                                   "more than 1000 points in zone " + m.ElencoZone[z].CodiceCatastale);
    for (int z = 1; z <= m.NumeroZone; ++z) {
        m.ElencoPunti[z].reserve(m.NumeroPuntiZona[z] + 1);
        m.MaxPuntiZona += m.NumeroPuntiZona[z];
    }
    st.reset();
    std::vector<db::Value> valori(static_cast<std::size_t>(st.columnCount()));
    while (st.step()) {
        for (std::size_t c = 0; c < valori.size(); ++c)
            valori[c] = st.column(static_cast<int>(c));
        for (int z : zone.di(valori[kZona]))
            m.ElencoPunti[z].push_back(leggiPunto(valori));
    }
}
