/*
 * Lists the contaminants that are not hydrocarbon fractions (Idrocarburi = 0) from the catalogue
 * table of the run's language. The list is filtered on the Organico flag and sorted by name, by
 * CAS, or by the ordinamento column for the DM471 order. Entries keep the query's order.
 */
#include "app/entry/CatalogoDialogo.h"

#include "platform/db/Recordset.h"

namespace db = platform::db;

std::vector<VoceCatalogo> ElencoCatalogo(ProgramState& stato, FiltroCatalogo filtro, OrdineCatalogo ordine) {
    std::string sql = "SELECT ID, CAS, Descrizione FROM " +
                      db::quote(stato.italiano() ? "ElencoContaminanti" : "ElencoContaminantiUK") +
                      " WHERE Idrocarburi = 0";
    if (filtro == FiltroCatalogo::Organici)
        sql += " AND Organico = 1";
    else if (filtro == FiltroCatalogo::Inorganici)
        sql += " AND Organico <> 1";
    sql += ordine == OrdineCatalogo::Nome    ? " ORDER BY Descrizione"
           : ordine == OrdineCatalogo::CAS   ? " ORDER BY CAS"
                                             : " ORDER BY ordinamento";
    std::vector<VoceCatalogo> voci;
    for (db::Recordset rs = stato.DatabaseProgetto.query(sql); !rs.eof(); rs.moveNext())
        voci.push_back({static_cast<int>(rs[0].toInt()), rs[1].toText(), rs[2].toText()});
    return voci;
}
