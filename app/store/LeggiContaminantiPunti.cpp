#include <array>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/store/ChiaveCodice.h"
#include "app/common/Esito.h"
#include "app/store/LeggiProgetto.h"
#include "app/store/LetturaCampi.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"

namespace {

namespace db = platform::db;

// The columns the model is filled from, in the order of the enum below.
const std::vector<std::string> kColonne = {
    "IDContaminante", "ConcSuoloSS", "ConcSuoloTQ", "ConcFalda", "ConcEluato", "ConcEluato2mm",
    "SuperamentoLiv1", "ValoreSuperamentoLiv1", "ValoreLimite", "TipoLimite", "SuperamentoFalda",
    "ValoreSuperamentoFalda", "ValoreLimiteFalda", "SuperamentoEluato", "ValoreSuperamentoEluato",
    "ValoreLimiteEluato", "SuperamentoEluato2mm", "ValoreSuperamentoEluato2mm", "ValoreLimiteEluato2mm",
    "SuperamentoGruppo", "CodicePunto", "CodiceCatastaleZona"};

enum Campo : int {
    kID, kSuoloSS, kSuoloTQ, kFalda, kEluato, kEluato2mm,
    kSupLiv1, kValSupLiv1, kValLimite, kTipoLimite,
    kSupFalda, kValSupFalda, kValLimFalda,
    kSupEluato, kValSupEluato, kValLimEluato,
    kSupEluato2mm, kValSupEluato2mm, kValLimEluato2mm, kSupGruppo, kCodicePunto, kCodiceZona, kNumeroCampi
};

std::string selezione() {
    std::string colonne;
    for (const std::string& c : kColonne)
        colonne += (colonne.empty() ? "" : ", ") + db::quote(c);
    return "SELECT " + colonne + " FROM ContaminantiSelezionati";
}

// Where each column of kColonne stands in a record set, found once by name.
class Posizioni {
public:
    explicit Posizioni(const db::Recordset& rs) {
        for (int c = 0; c < kNumeroCampi; ++c) {
            posizioni_[c] = rs.fieldIndex(kColonne[c]);
            if (posizioni_[c] < 0)
                throw db::Error(db::kErrItemNotFound, "Item not found in this collection: " + kColonne[c]);
        }
    }
    int operator[](Campo c) const { return posizioni_[c]; }

private:
    std::array<int, kNumeroCampi> posizioni_{};
};

DatiContaminantePunto leggiRiga(const db::Recordset& rs, const Posizioni& at) {
    DatiContaminantePunto c;
    c.IDContaminante = lettura::intero16(rs[at[kID]]);
    c.ConcSuoloSS = lettura::numero(rs[at[kSuoloSS]]);
    c.ConcSuoloTQ = lettura::numero(rs[at[kSuoloTQ]]);
    c.ConcFalda = lettura::numero(rs[at[kFalda]]);
    c.ConcEluato = lettura::numero(rs[at[kEluato]]);
    c.ConcEluato2mm = lettura::numero(rs[at[kEluato2mm]]);
    c.SuperamentoLiv1 = lettura::intero16(rs[at[kSupLiv1]]);
    c.ValoreSuperamentoLiv1 = lettura::numero(rs[at[kValSupLiv1]]);
    c.ValoreLimite = lettura::numero(rs[at[kValLimite]]);
    c.TipoLimite = lettura::testo(rs[at[kTipoLimite]]);
    c.SuperamentoFalda = lettura::intero16(rs[at[kSupFalda]]);
    c.ValoreSuperamentoFalda = lettura::numero(rs[at[kValSupFalda]]);
    c.ValoreLimiteFalda = lettura::numero(rs[at[kValLimFalda]]);
    c.SuperamentoEluato = lettura::intero16(rs[at[kSupEluato]]);
    c.ValoreSuperamentoEluato = lettura::numero(rs[at[kValSupEluato]]);
    c.ValoreLimiteEluato = lettura::numero(rs[at[kValLimEluato]]);
    c.SuperamentoEluato2mm = lettura::intero16(rs[at[kSupEluato2mm]]);
    c.ValoreSuperamentoEluato2mm = lettura::numero(rs[at[kValSupEluato2mm]]);
    c.ValoreLimiteEluato2mm = lettura::numero(rs[at[kValLimEluato2mm]]);
    c.SuperamentoGruppo = lettura::intero16(rs[at[kSupGruppo]]);
    return c;
}

void chiave(const std::string& zona, const std::string& punto, std::string& k) {
    k.clear();
    AggiungiChiave(k, zona);
    AggiungiChiave(k, punto);
}

using Punti = std::vector<std::pair<int, int>>;   // (zone index, point index)
const Punti kNessunPunto;   // so that a row of no point copies no list

// Every loaded point, by the codes that name it.
std::unordered_map<std::string, Punti> puntiPerCodici(const ModelloProgetto& m) {
    std::unordered_map<std::string, Punti> mappa;
    std::string k;
    for (int z = 1; z <= m.NumeroZone; ++z)
        for (int p = 1; p <= m.NumeroPuntiZona[z]; ++p) {
            chiave(m.ElencoZone[z].CodiceCatastale, m.ElencoPunti[z][p].Codice, k);
            mappa[k].emplace_back(z, p);
        }
    return mappa;
}

// Per row, the points it belongs to; none for a zone or point the model does not hold.
std::vector<const Punti*> destinazioni(db::Recordset& rs, const Posizioni& at,
                                      const std::unordered_map<std::string, Punti>& mappa) {
    std::vector<const Punti*> dove;
    dove.reserve(rs.recordCount());
    if (rs.recordCount() == 0)
        return dove;
    std::string k;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        chiave(lettura::testo(rs[at[kCodiceZona]]), lettura::testo(rs[at[kCodicePunto]]), k);
        const auto trovato = mappa.find(k);
        dove.push_back(trovato == mappa.end() ? nullptr : &trovato->second);
    }
    return dove;
}

// Counts the rows of each point first: a point beyond the capacity stops the load before
// anything is filled, leaving every point without rows. Then each point gets its slot 0 and
// room for its rows in one allocation.
void faiPosto(ModelloProgetto& m, const std::vector<const Punti*>& dove) {
    std::vector<std::vector<int>> conteggi = m.NumeroContaminantiPunto;
    for (const Punti* punti : dove)
        for (const auto& [z, p] : punti ? *punti : kNessunPunto)
            if (++conteggi[z][p] > kMaxContaminantiPerPunto)
                throw CapacitaSuperata("più di 1000 contaminanti nel punto " + m.ElencoPunti[z][p].Codice,
                                       "more than 1000 contaminants at point " + m.ElencoPunti[z][p].Codice);
    for (std::size_t z = 0; z < conteggi.size(); ++z)
        for (std::size_t p = 0; p < conteggi[z].size(); ++p) {
            auto& righe = m.ContaminantiPunto[z][p];
            righe.reserve(conteggi[z][p] + 1);
            righe.emplace_back();
        }
    m.NumeroContaminantiPunto = std::move(conteggi);
}

}  // namespace

void LeggiContaminantiPunti(ProgramState& stato, ModelloProgetto& m) {
    // One query over the table rather than one per point: the same rows, in the order added.
    auto rs = stato.DatabaseProgetto.query(selezione() + " ORDER BY rowid");
    RiempiContaminantiPunti(m, rs);
}

const std::vector<std::string>& ColonneContaminantiPunti() { return kColonne; }

void RiempiContaminantiPunti(ModelloProgetto& m, db::Recordset& righe, SegnalibriRighe* segnalibri) {
    // Each zone holds slots for its own points: sized by the project's total, 100 zones of
    // 1,000 points would take 10 million slots. Points stay empty until faiPosto.
    m.NumeroContaminantiPunto.assign(m.NumeroZone + 1, {});
    m.ContaminantiPunto.assign(m.NumeroZone + 1, {});
    for (int z = 0; z <= m.NumeroZone; ++z) {
        const auto punti = static_cast<std::size_t>(m.NumeroPuntiZona[z]) + 1;
        m.NumeroContaminantiPunto[z].assign(punti, 0);
        m.ContaminantiPunto[z].resize(punti);
    }
    if (segnalibri) {
        segnalibri->assign(m.NumeroZone + 1, {});
        for (int z = 0; z <= m.NumeroZone; ++z)
            (*segnalibri)[z].resize(static_cast<std::size_t>(m.NumeroPuntiZona[z]) + 1);
    }
    const Posizioni at(righe);
    const auto mappa = puntiPerCodici(m);
    const auto dove = destinazioni(righe, at, mappa);
    faiPosto(m, dove);
    if (segnalibri)
        for (int z = 0; z <= m.NumeroZone; ++z)
            for (std::size_t p = 0; p < (*segnalibri)[z].size(); ++p)
                (*segnalibri)[z][p].reserve(static_cast<std::size_t>(m.NumeroContaminantiPunto[z][p]));
    if (dove.empty())
        return;
    righe.moveFirst();
    for (std::size_t i = 0; !righe.eof(); righe.moveNext(), ++i)
        for (const auto& [z, p] : dove[i] ? *dove[i] : kNessunPunto) {
            m.ContaminantiPunto[z][p].push_back(leggiRiga(righe, at));
            if (segnalibri)
                (*segnalibri)[z][p].push_back(righe.bookmark());
        }
}

void LeggiContaminantiPunto(ProgramState& stato, ModelloProgetto& m, const std::string& codiceZona,
                            const std::string& codicePunto) {
    const int z = TrovaIndiceZona(m, codiceZona);
    const int p = TrovaIndicePunto(m, codiceZona, codicePunto);
    if (z == 0 || p == 0)
        return;   // nothing of the model to refresh
    auto rs = stato.DatabaseProgetto.query(selezione() + " WHERE CodiceCatastaleZona = ? AND CodicePunto = ? ORDER BY rowid",
                                           {codiceZona, codicePunto});
    if (rs.recordCount() > static_cast<std::size_t>(kMaxContaminantiPerPunto))
        throw CapacitaSuperata("più di 1000 contaminanti nel punto " + codicePunto,
                               "more than 1000 contaminants at point " + codicePunto);
    std::vector<DatiContaminantePunto> righe(1);
    const Posizioni at(rs);
    for (; !rs.eof(); rs.moveNext())
        righe.push_back(leggiRiga(rs, at));
    FaiPostoAlPunto(m, z, p);   // the point may have come after the last full load
    m.ContaminantiPunto[z][p] = std::move(righe);
    m.NumeroContaminantiPunto[z][p] = static_cast<int>(rs.recordCount());
}
