/*
 * Builds the flat node list for one hydrocarbon fraction tree. It starts with six fixed root and
 * scheme nodes. Then, for each scheme, it adds the catalogue fractions read from the project
 * database, with the point's five stored concentrations under each. Every node names its parent's
 * key, and parents are always pushed before their children, so a widget can add the nodes in list
 * order.
 */
#include "app/entry/AlberiIdrocarburi.h"

#include "app/store/FrazioniIdrocarburi.h"
#include "platform/db/Recordset.h"
#include "platform/numbers/Format.h"

namespace db = platform::db;

std::vector<NodoFrazione> NodiAlberoIdrocarburi(ProgramState& stato, int idrocarburi, const std::string& codiceZona,
                                                const std::string& codicePunto) {
    const bool it = stato.italiano();
    std::vector<NodoFrazione> nodi = {
        {"", "Liv0AL", it ? "ALIFATICI" : "ALIPHATICS", "ALIFATICI", 1},
        {"", "Liv0AR", it ? "AROMATICI" : "AROMATICS", "AROMATICI", 1},
        {"Liv0AL", "Liv1ALMA", "MADEP", "ALIFATICI", 2},
        {"Liv0AL", "Liv1ALTP", "TPHCWG", "ALIFATICI", 2},
        {"Liv0AR", "Liv1ARMA", "MADEP", "AROMATICI", 2},
        {"Liv0AR", "Liv1ARTP", "TPHCWG", "AROMATICI", 2},
    };
    // The catalogue table follows the run's language, and quoting keeps the name an identifier.
    const std::string tabella = db::quote(it ? "ElencoContaminanti" : "ElencoContaminantiUK");
    for (const char* schema : {"ALMA", "ALTP", "ARMA", "ARTP"}) {
        // Each scheme code splits into type and class: "ARTP" gives "AR" and "TP", and its
        // fractions hang under "Liv1ARTP".
        const std::string tipo(schema, 2), classe(schema + 2, 2);
        auto rs = stato.DatabaseProgetto.query(
            "SELECT ID, Descrizione FROM " + tabella +
                " WHERE Idrocarburi = ? AND TipoIdrocarburi = ? AND ClasseIdrocarburi = ? "
                "ORDER BY GruppoIdrocarburi, Descrizione",
            {idrocarburi, tipo, classe});
        for (; !rs.eof(); rs.moveNext()) {
            const std::string id = std::to_string(rs[0].toInt());
            const std::string chiaveFrazione = "Liv2" + id;
            nodi.push_back({"Liv1" + std::string(schema), chiaveFrazione, rs[1].toText(), id, 3});
            const ValoriFrazione v =
                LeggiFrazioneIdrocarburi(stato, codiceZona, codicePunto, static_cast<int>(rs[0].toInt()));
            const double valori[5] = {v.ConcSuoloSS, v.ConcSuoloTQ, v.ConcFalda, v.ConcEluato, v.ConcEluato2mm};
            // Concentration keys join the code and the id, so "Liv3FA42" is the groundwater value
            // of fraction 42; the tag is the same text without the "Liv3" prefix.
            for (int k = 0; k < 5; ++k)
                nodi.push_back({chiaveFrazione, std::string("Liv3") + kCodiciConcentrazione[k] + id,
                                platform::numbers::general(valori[k], stato.SeparatoreDecimale) +
                                    kUnitaConcentrazione[k],
                                kCodiciConcentrazione[k] + id, 0});
        }
    }
    return nodi;
}
