/*
 * Loads the contaminant catalogue into the model from the table for the interface language. Each
 * row becomes one DatiContaminante, placed after an empty entry at index 0, and each of its three
 * group numbers is checked against the groups the model can hold.
 */
#include "app/common/Esito.h"
#include "app/store/LeggiProgetto.h"
#include "app/store/LetturaCampi.h"
#include "platform/db/Recordset.h"

namespace {

int numeroGruppo(const platform::db::Value& v) {
    const int n = lettura::intero16(v);
    // A group number outside 0 to kMaxNumeroGruppo stops the whole load with a capacity error.
    if (n < 0 || n > kMaxNumeroGruppo)
        throw CapacitaSuperata("gruppo numero " + std::to_string(n) + " nel catalogo (da 0 a 50)",
                               "group number " + std::to_string(n) + " in the catalogue (0 to 50)");
    return n;
}

// Columns are read by name, so their order in the table does not matter; numbers and flags go
// through lettura, where NULL reads as 0.
DatiContaminante leggiContaminante(const platform::db::Recordset& rs) {
    DatiContaminante c;
    c.ID = lettura::intero16(rs["ID"]);
    c.SuoloMaxA = lettura::numero(rs["SuoloMaxA"]);
    c.SuoloMaxB = lettura::numero(rs["SuoloMaxB"]);
    c.FaldaMax = lettura::numero(rs["FaldaMax"]);
    c.HW = lettura::numero(rs["HW"]);
    c.H = lettura::numero(rs["H"]);
    c.KocKol = lettura::numero(rs["KocKol"]);
    c.LogKow = lettura::numero(rs["LogKow"]);
    c.Sol = lettura::numero(rs["Sol"]);
    c.VaPr = lettura::numero(rs["VaPr"]);
    c.Dair = lettura::numero(rs["Dair"]);
    c.Dwat = lettura::numero(rs["Dwat"]);
    c.Dabsi = lettura::numero(rs["Dabsi"]);
    c.TDIIng = lettura::numero(rs["TDIIng"]);
    c.TDIinal = lettura::numero(rs["TDIinal"]);
    c.SFIng = lettura::numero(rs["SFIng"]);
    c.SFinal = lettura::numero(rs["SFinal"]);
    c.NumeroGruppo1 = numeroGruppo(rs["NumeroGruppo1"]);
    c.NumeroGruppo2 = numeroGruppo(rs["NumeroGruppo2"]);
    c.NumeroGruppo3 = numeroGruppo(rs["NumeroGruppo3"]);
    c.Organico = lettura::intero16(rs["Organico"]);
    c.Cancerogeno = lettura::intero16(rs["Cancerogeno"]);
    c.KdModificabile = lettura::intero16(rs["KdModificabile"]);
    c.AbilLNAPL = lettura::intero16(rs["AbilLNAPL"]);
    c.CAS = lettura::testo(rs["CAS"]);
    c.Descrizione = lettura::testo(rs["Descrizione"]);
    return c;
}

}  // namespace

void LeggiElencoContaminanti(ProgramState& stato, ModelloProgetto& m, Notifier& notifier) {
    const std::string tabella = stato.italiano() ? "ElencoContaminanti" : "ElencoContaminantiUK";
    // rowid orders the rows that share an ordinamento value, so the catalogue comes out in the
    // same order on each load.
    auto rs = stato.DatabaseProgetto.query("SELECT * FROM " + platform::db::quote(tabella) +
                                           " ORDER BY ordinamento, rowid");
    // A catalogue left from another project would give wrong limits, so none is better.
    m.NumeroContaminanti = 0;
    // Slot 0 stays empty because contaminants are counted from 1, as TrovaIndiceContaminante
    // searches them.
    m.CatalogoContaminanti.assign(1, DatiContaminante{});
    if (rs.recordCount() == 0) {
        notifier.messaggio("Elenco contaminanti non trovato nel database. Errore interno", "Attenzione",
                           Notifier::Tipo::Attenzione);
        return;
    }
    for (; !rs.eof(); rs.moveNext())
        m.CatalogoContaminanti.push_back(leggiContaminante(rs));
    // The count is set only after every row is read, so a group number out of range partway
    // through leaves the count at 0.
    m.NumeroContaminanti = static_cast<int>(rs.recordCount());
}
