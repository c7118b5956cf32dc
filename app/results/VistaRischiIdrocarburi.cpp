/*
 * Turns one zone's rows of a hydrocarbon risk table into the two result grids and their head row.
 * RigheRischiIdrocarburi chooses the zone and the value column, then calls Leggi twice, once for
 * Idrocarburi 1 and once for 2. Leggi sorts the rows into four lists by schema (MA or TP) and type
 * (AL or AR). A fresh Griglia then turns each Classe into rows, and each Griglia is used for one
 * riempi only.
 */
#include "app/results/VistaRischiIdrocarburi.h"

#include <algorithm>

#include "app/results/CorniceRisultati.h"
#include "app/results/TestiRischiIdrocarburi.h"
#include "platform/db/Recordset.h"

namespace db = platform::db;
using T = TestoRischiIdrocarburi;

namespace {

// One table row: the contaminant's description and its value already formatted with the decimal
// separator.
struct Frazione {
    std::string descrizione;
    std::string valore;   // as shown: scientific, empty for a value not computed
};

// The four lists of one class.
struct Classe {
    // Each list keeps the query's order, GruppoIdrocarburi then rowid, because Leggi only appends
    // to it.
    std::vector<Frazione> madepAlifatici, madepAromatici, tphAlifatici, tphAromatici;
    bool vuota() const {
        return madepAlifatici.empty() && madepAromatici.empty() && tphAlifatici.empty() && tphAromatici.empty();
    }
};

// The receptor part of the value column's name, appended to the pathway prefix: "IngSuo" with
// Adulti reads column "IngSuoAdu". An enum value outside the three cases gets no suffix.
const char* Suffisso(RecettoreIdrocarburi r) {
    switch (r) {
    case RecettoreIdrocarburi::Bambini: return "Bam";
    case RecettoreIdrocarburi::Adulti: return "Adu";
    case RecettoreIdrocarburi::Lavoratori: return "Lav";
    }
    return "";
}

// A zone of no known land use excludes no receptor.
bool AdattaAlRecettore(const std::string& selDest, RecettoreIdrocarburi r) {
    const auto destinazione = DestinazioneDi(selDest, true);
    // A known land use fits only when its lavoratori flag matches the receptor: a workers' use
    // fits only Lavoratori, and any other use fits only Bambini and Adulti.
    return !destinazione || destinazione->lavoratori == (r == RecettoreIdrocarburi::Lavoratori);
}

// Reads one zone's rows for one Idrocarburi value and reads the value from column `campo`. A null
// value becomes empty text, so the grid shows a blank cell and its sums count it as 0.
Classe Leggi(db::Database& d, const TabellaPercorsoIdrocarburi& percorso, const std::string& campo,
             const std::string& zona, int idrocarburi, char sep) {
    Classe classe;
    // Only the table name is pasted into the SQL, quoted; the zone and the Idrocarburi value are
    // bound parameters.
    auto rs = d.query("SELECT * FROM " + db::quote(percorso.tabella) +
                          " WHERE CodiceCatastaleZona = ? AND Idrocarburi = ? ORDER BY GruppoIdrocarburi, rowid",
                      {zona, idrocarburi});
    for (; !rs.eof(); rs.moveNext()) {
        const std::string schema = rs["ClasseIdrocarburi"].toText();
        const std::string tipo = rs["TipoIdrocarburi"].toText();
        const bool madep = schema == "MA";
        // A row whose schema is neither MA nor TP, or whose type is neither AL nor AR, is skipped
        // and appears in no list.
        if ((!madep && schema != "TP") || (tipo != "AL" && tipo != "AR"))
            continue;
        const db::Value& v = rs[campo];
        Frazione f{rs["DescrizioneContaminante"].toText(),
                   v.isNull() ? std::string() : Scientifico(v.toDouble(), sep)};
        // For example, schema MA with type AR goes to madepAromatici, and TP with AL goes to
        // tphAlifatici.
        auto& lista = tipo == "AL" ? (madep ? classe.madepAlifatici : classe.tphAlifatici)
                                   : (madep ? classe.madepAromatici : classe.tphAromatici);
        lista.push_back(std::move(f));
    }
    return classe;
}

class Griglia {
public:
    Griglia(bool italiano, char sep) : italiano_(italiano), sep_(sep) {}

    // The blank row between the two sections is pushed even when the aliphatic section is empty.
    // The sums read the shown texts of columns 1 and 3 on every row so far, and title and blank
    // rows add 0 to them. The TOT therefore adds the values as rounded for display.
    std::vector<RigaRisultato> riempi(const Classe& c) {
        sezione(c.madepAlifatici, c.tphAlifatici, T::Alifatici);
        righe_.push_back(RigaConTesto(kColonneRischiIdrocarburi));
        sezione(c.madepAromatici, c.tphAromatici, T::Aromatici);
        double somma1 = 0, somma3 = 0;
        for (const RigaRisultato& r : righe_) {
            somma1 += numero(r[1].testo);
            somma3 += numero(r[3].testo);
        }
        // A class with no fraction gets no TOT row; its grid holds only the blank separator row.
        if (!c.vuota()) {
            righe_.push_back(RigaConTesto(kColonneRischiIdrocarburi));
            RigaRisultato tot = RigaConTesto(kColonneRischiIdrocarburi, "TOT");
            tot[1].testo = Scientifico(somma1, sep_);
            tot[3].testo = Scientifico(somma3, sep_);
            righe_.push_back(std::move(tot));
        }
        // Picks the larger total for TOT. With an empty class the lone blank row gets column 1
        // shaded and an empty column 4, and it is not red because 0 < 1.
        rischioMax(righe_.back());
        // Hands the rows over, so this Griglia has no rows left after the call.
        return std::move(righe_);
    }

private:
    // A cell's number as shown; an empty cell reads 0.
    double numero(const std::string& testo) const {
        return ValoreCella(testo, sep_);
    }

    // Pairs MADEP fraction j with TPHCWG fraction j. With 3 MADEP and 1 TPHCWG entries it writes a
    // title row and 3 rows, and rows 2 and 3 leave columns 2-3 empty.
    void sezione(const std::vector<Frazione>& madep, const std::vector<Frazione>& tph, T titolo) {
        if (madep.empty() && tph.empty())
            return;
        righe_.push_back(RigaConTesto(kColonneRischiIdrocarburi, Testo(titolo, italiano_)));
        for (std::size_t j = 0; j < std::max(madep.size(), tph.size()); ++j) {
            RigaRisultato riga = RigaConTesto(kColonneRischiIdrocarburi);
            if (j < madep.size()) {
                riga[0].testo = madep[j].descrizione;
                riga[1].testo = madep[j].valore;
            }
            if (j < tph.size()) {
                riga[2].testo = tph[j].descrizione;
                riga[3].testo = tph[j].valore;
            }
            rischioMax(riga);
            righe_.push_back(std::move(riga));
        }
    }

    // The larger of columns 1 and 3 (column 1 when equal) is repeated in column 4 and marked.
    void rischioMax(RigaRisultato& riga) const {
        // An empty cell reads 0, so a row with only a TPHCWG value picks column 3. With 1.2 in
        // column 1 and 0.34 in column 3, column 1 is copied to column 4, shaded and made red
        // because 1.2 >= 1.
        CellaRisultato& scelta = numero(riga[3].testo) > numero(riga[1].testo) ? riga[3] : riga[1];
        riga[4].testo = scelta.testo;
        scelta.ombreggiata = true;
        scelta.rosso = numero(scelta.testo) >= 1;
    }

    bool italiano_;
    char sep_;
    std::vector<RigaRisultato> righe_;
};

}  // namespace

VistaRischiIdrocarburi RigheRischiIdrocarburi(db::Database& d, const ModelloProgetto& m,
                                              const ProgramState& stato, int percorso,
                                              RecettoreIdrocarburi recettore, bool italiano, char separatore) {
    VistaRischiIdrocarburi vista;
    // Each fitting zone overwrites the last one, so the last fitting zone in the list is kept.
    for (int z : ZoneDaMostrare(stato, m))
        if (AdattaAlRecettore(m.ElencoZone[z].SelDest, recettore))
            vista.zona = TrovaCodiceZona(m, z);
    Classe pesanti, leggeri;
    // With no fitting zone both grids are still built, each from an empty Classe.
    if (!vista.zona.empty()) {
        // An out-of-range pathway is clamped: -3 reads entry 0, SelIng, and 12 reads entry 9,
        // SelVapApeFalda.
        const TabellaPercorsoIdrocarburi& p = kPercorsiIdrocarburi[std::clamp(percorso, 0, 9)];
        const std::string campo = std::string(p.prefisso) + Suffisso(recettore);
        pesanti = Leggi(d, p, campo, vista.zona, 1, separatore);
        leggeri = Leggi(d, p, campo, vista.zona, 2, separatore);
    }
    vista.griglia = Griglia(italiano, separatore).riempi(pesanti);
    vista.griglia2 = Griglia(italiano, separatore).riempi(leggeri);
    return vista;
}

RigaRisultato TestaRischiIdrocarburi(bool italiano) {
    RigaRisultato testa = RigaConTesto(kColonneRischiIdrocarburi);
    // Five keys, one for each of the kColonneRischiIdrocarburi columns that the loop fills.
    const T teste[] = {T::TestaContaminante, T::TestaRischio, T::TestaContaminante, T::TestaRischio,
                       T::TestaRischioMax};
    for (int c = 0; c < kColonneRischiIdrocarburi; ++c)
        testa[c].testo = Testo(teste[c], italiano);
    return testa;
}
