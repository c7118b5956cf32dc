#include <array>
#include <cstdint>
#include <string_view>
#include <string>
#include <utility>
#include <vector>

#include "app/common/Esito.h"
#include "app/store/IndicePunti.h"
#include "app/store/LeggiProgetto.h"
#include "app/store/LetturaCampi.h"
#include "platform/db/Error.h"
#include "platform/db/Names.h"
#include "platform/db/Recordset.h"
#include "platform/db/Statement.h"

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

std::string selezione(const std::vector<std::string>& altre = {}) {
    std::string colonne;
    for (const std::string& c : kColonne)
        colonne += (colonne.empty() ? "" : ", ") + db::quote(c);
    for (const std::string& c : altre)
        colonne += ", " + db::quote(c);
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

// `campo(c)` gives the stored value of column c of kColonne.
template <typename Campi>
DatiContaminantePunto leggiRiga(const Campi& campo) {
    DatiContaminantePunto c;
    c.IDContaminante = lettura::intero16(campo(kID));
    c.ConcSuoloSS = lettura::numero(campo(kSuoloSS));
    c.ConcSuoloTQ = lettura::numero(campo(kSuoloTQ));
    c.ConcFalda = lettura::numero(campo(kFalda));
    c.ConcEluato = lettura::numero(campo(kEluato));
    c.ConcEluato2mm = lettura::numero(campo(kEluato2mm));
    c.SuperamentoLiv1 = lettura::intero16(campo(kSupLiv1));
    c.ValoreSuperamentoLiv1 = lettura::numero(campo(kValSupLiv1));
    c.ValoreLimite = lettura::numero(campo(kValLimite));
    c.TipoLimite = lettura::testo(campo(kTipoLimite));
    c.SuperamentoFalda = lettura::intero16(campo(kSupFalda));
    c.ValoreSuperamentoFalda = lettura::numero(campo(kValSupFalda));
    c.ValoreLimiteFalda = lettura::numero(campo(kValLimFalda));
    c.SuperamentoEluato = lettura::intero16(campo(kSupEluato));
    c.ValoreSuperamentoEluato = lettura::numero(campo(kValSupEluato));
    c.ValoreLimiteEluato = lettura::numero(campo(kValLimEluato));
    c.SuperamentoEluato2mm = lettura::intero16(campo(kSupEluato2mm));
    c.ValoreSuperamentoEluato2mm = lettura::numero(campo(kValSupEluato2mm));
    c.ValoreLimiteEluato2mm = lettura::numero(campo(kValLimEluato2mm));
    c.SuperamentoGruppo = lettura::intero16(campo(kSupGruppo));
    return c;
}

using Punti = IndicePunti::Punti;

// The points of each row, found by its zone and point codes; rows come point by point, so the
// codes of the row before usually answer without a lookup.
class Destinazioni {
public:
    explicit Destinazioni(const ModelloProgetto& m) : indice_(m) {}

    const Punti& di(const db::Value& zona, const db::Value& punto) {
        if (trovati_ && zona == zona_ && punto == punto_)
            return punti_;
        indice_.trova(lettura::testo(zona), lettura::testo(punto), punti_);
        zona_ = zona;
        punto_ = punto;
        trovati_ = true;
        return punti_;
    }

private:
    const IndicePunti indice_;
    Punti punti_;
    db::Value zona_, punto_;
    bool trovati_ = false;
};

// A point beyond the capacity stops the load leaving every point without rows.
[[noreturn]] void oltreCapacita(ModelloProgetto& m, int z, int p, SegnalibriRighe* segnalibri) {
    const std::string codice = m.ElencoPunti[z][p].Codice;
    for (std::size_t zz = 0; zz < m.ContaminantiPunto.size(); ++zz)
        for (std::size_t pp = 0; pp < m.ContaminantiPunto[zz].size(); ++pp) {
            m.ContaminantiPunto[zz][pp] = {};
            m.NumeroContaminantiPunto[zz][pp] = 0;
            if (segnalibri)
                (*segnalibri)[zz][pp] = {};
        }
    throw CapacitaSuperata("più di 1000 contaminanti nel punto " + codice,
                           "more than 1000 contaminants at point " + codice);
}

}  // namespace

void LeggiContaminantiPunti(ProgramState& stato, ModelloProgetto& m) {
    RiempiContaminantiPunti(m, stato.DatabaseProgetto, {}, nullptr, {});
}

const std::vector<std::string>& ColonneContaminantiPunti() { return kColonne; }

void RiempiContaminantiPunti(ModelloProgetto& m, db::Database& d, const std::vector<std::string>& altre,
                             SegnalibriRighe* segnalibri, const OgniRigaLetta& ogniRiga) {
    // Each zone holds slots for its own points: sized by the project's total, 100 zones of
    // 1,000 points would take 10 million slots. A point keeps the room its rows took before
    // (a reload of the same project allocates nothing); a new project starts from an empty model.
    m.NumeroContaminantiPunto.resize(m.NumeroZone + 1);
    m.ContaminantiPunto.resize(m.NumeroZone + 1);
    for (int z = 0; z <= m.NumeroZone; ++z) {
        const auto punti = static_cast<std::size_t>(m.NumeroPuntiZona[z]) + 1;
        m.NumeroContaminantiPunto[z].assign(punti, 0);
        m.ContaminantiPunto[z].resize(punti);
        for (auto& righe : m.ContaminantiPunto[z])
            righe.clear();
    }
    if (segnalibri) {
        segnalibri->assign(m.NumeroZone + 1, {});
        for (int z = 0; z <= m.NumeroZone; ++z)
            (*segnalibri)[z].resize(static_cast<std::size_t>(m.NumeroPuntiZona[z]) + 1);
    }
    Destinazioni destinazioni(m);
    // One statement stepped over the table, one query rather than one per point, in the order
    // added: each row goes straight into its points, never held as a whole record set first.
    db::Statement st(d.handle(), selezione(altre) + " ORDER BY rowid");
    std::vector<db::Value> valori(static_cast<std::size_t>(st.columnCount()));
    const auto campo = [&valori](Campo c) -> const db::Value& { return valori[c]; };
    const int* puntoPrima = nullptr;   // the count of the point that last got its first row
    int righePuntoPrima = 1;
    for (std::size_t indice = 0; st.step(); ++indice) {
        for (std::size_t c = 0; c < valori.size(); ++c)
            valori[c] = st.column(static_cast<int>(c));
        for (const auto& [z, p] : destinazioni.di(valori[kCodiceZona], valori[kCodicePunto])) {
            if (++m.NumeroContaminantiPunto[z][p] > kMaxContaminantiPerPunto)
                oltreCapacita(m, z, p, segnalibri);
            auto& righe = m.ContaminantiPunto[z][p];
            if (righe.empty()) {
                // Points of one project mostly hold as many rows as each other: room for as
                // many as the point before took saves growing row by row.
                if (puntoPrima)
                    righePuntoPrima = *puntoPrima;
                puntoPrima = &m.NumeroContaminantiPunto[z][p];
                righe.reserve(static_cast<std::size_t>(righePuntoPrima));
                if (segnalibri)
                    (*segnalibri)[z][p].reserve(righe.capacity());
            }
            righe.push_back(leggiRiga(campo));
            if (segnalibri)
                (*segnalibri)[z][p].push_back(indice);
        }
        if (ogniRiga)
            ogniRiga(valori, indice);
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
    RighePunto righe;
    righe.reserve(rs.recordCount());
    const Posizioni at(rs);
    const auto campo = [&rs, &at](Campo c) -> const db::Value& { return rs[at[c]]; };
    for (; !rs.eof(); rs.moveNext())
        righe.push_back(leggiRiga(campo));
    FaiPostoAlPunto(m, z, p);   // the point may have come after the last full load
    m.ContaminantiPunto[z][p] = std::move(righe);
    m.NumeroContaminantiPunto[z][p] = static_cast<int>(rs.recordCount());
}
