/*
 * Builds the rows of the admissible residual concentration grid from the CRA or CRAIdrocarburi
 * table. One query reads every record, and bookmarks are grouped by normalized zone code. Then
 * each zone from ZoneDaMostrare gets its three heading rows and one row per bookmarked record,
 * revisited by moving the recordset back to that bookmark. The zone's land use picks which value
 * columns are filled, and the saturation fields decide which shown cells are red and what value a
 * click reveals.
 */
#include "app/results/VistaCRA.h"

#include <unordered_map>

#include "app/common/ProgramState.h"
#include "app/results/CorniceRisultati.h"
#include "app/store/ModelloProgetto.h"
#include "platform/db/Recordset.h"

namespace db = platform::db;

namespace {

// The nine value columns in order; their saturation fields are SatCampo1 to SatCampo9.
constexpr const char* kCampi[9] = {"SSRes", "SPRes", "FaldaRes", "SSInd", "SPInd",
                                   "FaldaInd", "FaldaSuolo", "FaldaFalda", "FaldaEluato"};
// Grid column of the leaching-test values, the ninth of kCampi; cells in this column are never
// marked red.
constexpr int kEluato = 9;

}  // namespace

std::vector<std::string> TesteCRA(bool it) {
    if (it)
        return {"", "Suolo sup.", "Suolo prof.", "Falda", "Suolo sup.", "Suolo prof.", "Falda", "Suolo", "Falda",
                "Eluato"};
    return {"", "Shallow soil", "Deep soil", "Groundwater", "Shallow soil", "Deep soil", "Groundwater", "Soil",
            "Groundwater", "Leach Test"};
}

VistaCRA CalcolaVistaCRA(db::Database& d, const ProgramState& stato, const ModelloProgetto& m,
                         const OpzioniVistaCRA& o) {
    VistaCRA vista;
    const std::string tabella = o.idrocarburi ? "CRAIdrocarburi" : "CRA";
    std::string sql = "SELECT DescrizioneContaminante";
    if (!o.idrocarburi)
        sql += ", TipoCampione";
    for (const char* campo : kCampi)
        sql += ", " + db::quote(campo);
    for (int i = 1; i <= 9; ++i)
        sql += ", SatCampo" + std::to_string(i);
    sql += ", CodiceCatastaleZona FROM " + db::quote(tabella) + " ORDER BY rowid";
    // Field offsets in the SELECT: description, optional TipoCampione, nine values, nine
    // saturation fields, zone code. For CRA primoValore 2 puts values at 2..10, saturation at
    // 11..19 and the zone at 20; for hydrocarbons everything shifts down by one.
    const int primoValore = o.idrocarburi ? 1 : 2;
    const int colonnaZona = primoValore + 18;
    // The table is read once per fill and its rows parted by zone, in the table's order.
    db::Recordset rs = d.query(sql);
    std::unordered_map<std::string, std::vector<db::Recordset::Bookmark>> perZona;
    for (; !rs.eof(); rs.moveNext())
        perZona[ChiaveZona(rs[colonnaZona].toText())].push_back(rs.bookmark());

    for (int z : ZoneDaMostrare(stato, m)) {
        vista.zonaSelezionata = true;
        const DatiZona& zona = m.ElencoZone[z];
        const auto dest = DestinazioneDi(zona.SelDest, o.italiano);
        const bool residenziale = dest && !dest->lavoratori;
        vista.righe.push_back({});
        RigaVistaCRA testa;
        testa.tipo = RigaVistaCRA::Tipo::Zona;
        testa.celle[0] = IntestazioneZona(zona.Descrizione, dest ? dest->nome : std::string());
        vista.righe.push_back(std::move(testa));
        vista.righe.push_back({});

        // A zone with no records keeps its three heading rows and has already set zonaSelezionata.
        const auto righe = perZona.find(ChiaveZona(TrovaCodiceZona(m, z)));
        if (righe == perZona.end())
            continue;
        for (const db::Recordset::Bookmark segno : righe->second) {
            rs.setBookmark(segno);
            RigaVistaCRA riga;
            riga.tipo = RigaVistaCRA::Tipo::Contaminante;
            riga.celle[0] = "      " + rs[0].toText();
            if (!o.idrocarburi)
                riga.celle[0] += " (" + rs[1].toText() + ")";
            // righe holds every row above this one, so its size is this row's index; e.g. after
            // blank, heading, blank the size is 3 and r is 4.
            const int r = static_cast<int>(vista.righe.size()) + 1;   // its grid row, under the head
            for (int c = 1; c <= 9; ++c) {
                // Columns 1-3 are residential, 4-6 industrial, and 7-9 groundwater protection,
                // which every zone shows; e.g. a worker zone (residenziale false) fills 4 to 9. A
                // zone with no known land use also counts as not residential.
                const bool nelloScenario = c >= 7 || (c <= 3) == residenziale;
                const db::Value& v = rs[primoValore + c - 1];
                const double valore = nelloScenario && !v.isNull() ? v.toDouble() : 0;
                // Zero rule on the shown text: a value that rounds to 0.00E+00 is empty too.
                const std::string testo = Scientifico(valore, o.separatore);
                if (ValoreCella(testo, o.separatore) != 0)
                    riga.celle[c] = testo;
                const db::Value& sat = rs[primoValore + 9 + c - 1];
                const double sopra = sat.isNull() ? 0 : sat.toDouble();
                // Saturation colours a cell only when the cell is shown, so a value hidden by the
                // scenario or rounding to zero never turns red.
                if (sopra > 0 && !riga.celle[c].empty() && c != kEluato) {
                    riga.rosse[c] = true;
                    vista.saturazione[{r, c}] = sopra;
                }
            }
            vista.righe.push_back(std::move(riga));
        }
    }
    return vista;
}
