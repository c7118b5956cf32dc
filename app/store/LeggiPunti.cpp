#include "app/common/Esito.h"
#include "app/store/LeggiProgetto.h"
#include "app/store/LetturaCampi.h"
#include "platform/db/Recordset.h"

namespace {

DatiPunto leggiPunto(const platform::db::Recordset& rs) {
    DatiPunto p;
    p.NCampione = lettura::intero16(rs["NCampione"]);
    p.FileImmagine = lettura::testo(rs["FileImmagine"]);
    p.Sondaggio = lettura::testo(rs["Sondaggio"]);
    p.Codice = lettura::testo(rs["Codice"]);
    p.CoordX = lettura::numero(rs["CoordX"]);
    p.CoordY = lettura::numero(rs["CoordY"]);
    p.CoordZ = lettura::numero(rs["CoordZ"]);
    p.PianoCampagna = lettura::numero(rs["PianoCampagna"]);
    p.Umidita = lettura::numero(rs["Umidita"]);
    p.CampioneSuolo = lettura::testo(rs["CampioneSuolo"]);
    p.CampioneFalda = lettura::testo(rs["CampioneFalda"]);
    p.CampioneEluato = lettura::testo(rs["CampioneEluato"]);
    p.Eluatosopra2mm = lettura::flag(rs["Eluatosopra2mm"]);
    p.LNAPL = lettura::flag(rs["LNAPL"]);
    p.SuperamentoLiv1 = lettura::intero16(rs["SuperamentoLiv1"]);
    p.SuperamentoFalda = lettura::intero16(rs["SuperamentoFalda"]);
    p.SuperamentoEluato = lettura::intero16(rs["SuperamentoEluato"]);
    p.SuperamentoEluato2mm = lettura::intero16(rs["SuperamentoEluato2mm"]);
    p.TipoSuolo = lettura::testo(rs["TipoSuolo"]);
    return p;
}

void leggiPuntiZona(ProgramState& stato, ModelloProgetto& m, int z) {
    auto rs = stato.DatabaseProgetto.query("SELECT * FROM Punti WHERE CodiceCatastaleZona = ? ORDER BY rowid",
                                           {m.ElencoZone[z].CodiceCatastale});
    if (rs.recordCount() > static_cast<std::size_t>(kMaxPuntiPerZona))
        throw CapacitaSuperata("più di 1000 punti nella zona " + m.ElencoZone[z].CodiceCatastale,
                               "more than 1000 points in zone " + m.ElencoZone[z].CodiceCatastale);
    auto& punti = m.ElencoPunti[z];
    punti.assign(1, DatiPunto{});
    for (; !rs.eof(); rs.moveNext())
        punti.push_back(leggiPunto(rs));
    m.NumeroPuntiZona[z] = static_cast<int>(rs.recordCount());
    m.MaxPuntiZona += m.NumeroPuntiZona[z];
}

}  // namespace

void LeggiPunti(ProgramState& stato, ModelloProgetto& m) {
    m.MaxPuntiZona = 0;
    m.NumeroPuntiZona.fill(0);
    for (auto& punti : m.ElencoPunti)
        punti.assign(1, DatiPunto{});
    for (int z = 1; z <= m.NumeroZone; ++z)
        leggiPuntiZona(stato, m, z);
}
