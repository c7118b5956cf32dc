/*
 * Builds the pathway charts of one zone and one contaminant, and the contaminant lists that feed
 * them, by querying the result tables. Each chart function builds a Disegno, which finds the zone
 * in the project model and writes the subtitle. When the zone is found, the function fetches one
 * row with RigaContaminante, or the grouped sums of HIFalda, and passes it to barre with the
 * pathway table of the chosen medium. It then calls fine to set the title, the axis and the upper
 * bound. Column names are a Percorso prefix joined to the receptor suffix. Lists merge the
 * distinct descriptions of several tables, sort them ignoring letter case and drop repeated
 * entries.
 */
#include "app/results/GraficiPercorsi.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>

#include "app/results/TestiGrafici.h"
#include "platform/db/Recordset.h"
#include "platform/numbers/Format.h"

namespace db = platform::db;
using T = TestoGrafici;

namespace {

// One bar: the column prefix that the receptor suffix completes, its label and its colour.
struct Percorso {
    const char* prefisso;
    T etichetta;
    int colore;
};

// Shallow-soil pathways in bar order; the sixth label (VapApeSS) is the one barre can replace,
// which the hydrocarbon chart does.
const Percorso kSuoloSuperficiale[] = {
    {"IngSuo", T::IngSuo, ColourNumber(0, 128, 128)},   {"ConDer", T::ConDer, ColourNumber(128, 128, 128)},
    {"PolInd", T::PolInd, ColourNumber(0, 0, 0)},       {"PolApe", T::PolApe, ColourNumber(128, 0, 0)},
    {"VapIndSS", T::VapIndSS, ColourNumber(0, 192, 0)}, {"VapApeSS", T::VapApeSS, ColourNumber(255, 0, 255)},
};
const Percorso kSuoloProfondo[] = {
    {"VapIndSP", T::VapIndSP, ColourNumber(0, 0, 128)},
    {"VapApeSP", T::VapApeSP, ColourNumber(255, 0, 0)},
};
// Groundwater medium: vapours from groundwater and from free product.
const Percorso kFalda[] = {
    {"VapIndFalda", T::VapIndFalda, ColourNumber(0, 128, 0)},
    {"VapApeFalda", T::VapApeFalda, ColourNumber(192, 192, 192)},
    {"VapIndPro", T::VapIndPro, ColourNumber(255, 255, 0)},
    {"VapApePro", T::VapApePro, ColourNumber(0, 255, 255)},
};
// The groundwater chart's sources: the prefixes are the aliases of the sums in VedoGraficoFalda,
// charted with an empty suffix.
const Percorso kFonti[] = {
    {"TotRischioSuolo", T::FonteSuolo, ColourNumber(0, 128, 0)},
    {"TotRischioFalda", T::FonteFalda, ColourNumber(255, 0, 0)},
    {"TotRischioProdotto", T::FonteProdotto, ColourNumber(255, 255, 0)},
    {"TotRischioEluato", T::FonteEluato, ColourNumber(0, 0, 128)},
};

// Lowers each byte with std::tolower; the cast to unsigned char keeps bytes above 127 from
// reaching it as negative values.
std::string Minuscole(const std::string& testo) {
    std::string r = testo;
    std::transform(r.begin(), r.end(), r.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return r;
}

// The list control's order: alphabetical without regard to letter case; equal texts side by side.
void Ordina(std::vector<std::string>& voci) {
    // Compares without letter case first and by bytes as the tie-break, so "ABC" and "abc" end up
    // side by side with "ABC" first, which TogliDoppioni relies on.
    std::stable_sort(voci.begin(), voci.end(), [](const std::string& a, const std::string& b) {
        const std::string ma = Minuscole(a), mb = Minuscole(b);
        return ma != mb ? ma < mb : a < b;
    });
}

// Drops a non-empty entry equal to the one just kept; it compares only neighbours, so Ordina must
// run first. Every empty entry stays.
void TogliDoppioni(std::vector<std::string>& voci) {
    std::vector<std::string> rimaste;
    for (std::string& voce : voci)
        if (voce.empty() || rimaste.empty() || rimaste.back() != voce)
            rimaste.push_back(std::move(voce));
    voci = std::move(rimaste);
}

// The distinct descriptions of the zone in the tables, letter case kept apart.
std::vector<std::string> Lista(db::Database& d, const std::string& codZona, std::initializer_list<const char*> tabelle) {
    std::vector<std::string> voci;
    for (const char* tabella : tabelle) {
        // COLLATE BINARY keeps descriptions that differ only in letter case apart; the table name
        // is quoted and the zone code is bound.
        auto rs = d.query("SELECT DISTINCT DescrizioneContaminante COLLATE BINARY FROM " + db::quote(tabella) +
                              " WHERE CodiceCatastaleZona = ?",
                          {codZona});
        for (; !rs.eof(); rs.moveNext())
            voci.push_back(rs[0].toText());
    }
    Ordina(voci);
    // One table's DISTINCT already leaves no repeats, but several tables can repeat a description:
    // "Benzene" in both the SS and the SP table gives two entries, merged here into one.
    if (tabelle.size() > 1)
        TogliDoppioni(voci);
    return voci;
}

// A NULL column reads 0.
double Valore(const db::Value& v) { return v.isNull() ? 0.0 : v.toDouble(); }

// What the three charts share: titles, the zone's subtitle, and the bars of the row found.
class Disegno {
public:
    // indiceZona_ is above 0 only when the zone is found; otherwise the subtitle ends in " - "
    // alone. Example: "AREA : A1 - Site   ZONA : Z2 - North".
    Disegno(const ModelloProgetto& m, const std::string& codZona, bool italiano) : m_(m), italiano_(italiano) {
        indiceZona_ = TrovaIndiceZona(m, codZona);
        spec_.subtitle = "AREA : " + m.CodiceArea + " - " + m.DescrizioneArea + Testo(T::Zona, italiano) + codZona +
                         " - " + (indiceZona_ > 0 ? m.ElencoZone[indiceZona_].Descrizione : std::string());
    }
    int indiceZona() const { return indiceZona_; }
    // Null for a zone that is not found; the callers then add no bars.
    const DatiZona* zona() const { return indiceZona_ > 0 ? &m_.ElencoZone[indiceZona_] : nullptr; }

    // For each pathway, reads the current row's prefix+suffix column (IngSuo + RES -> IngSuoRES).
    // The maximum comes from the raw values, while each bar shows its value through the scientific
    // format, or 0 when that does not parse. A chart whose row is not found never reaches this, so
    // it is not marked shown.
    template <std::size_t N>
    void barre(const db::Recordset& riga, const Percorso (&percorsi)[N], const std::string& suffisso,
               T etichettaSesta = T::VapApeSS) {
        double massimo = 0;
        for (std::size_t i = 0; i < N; ++i) {
            const double v = Valore(riga[percorsi[i].prefisso + suffisso]);
            massimo = std::max(massimo, v);
            const T etichetta = percorsi[i].etichetta == T::VapApeSS ? etichettaSesta : percorsi[i].etichetta;
            spec_.bars.push_back({Testo(etichetta, italiano_), platform::numbers::scientificValue(v).value_or(0.0),
                                  percorsi[i].colore});
        }
        spec_.shown = true;
        massimo_ = massimo;
    }

    // The upper bound is 1.1 times the largest value: 2E-5 gives 2.2E-5. With no row the bound is
    // 0. With dieciSeZero, a largest value of 0 becomes 10, giving 11.
    ChartSpec fine(T titolo, const std::string& descrizione, T asse, bool dieciSeZero = false) {
        spec_.title = Testo(titolo, italiano_) + descrizione;
        spec_.axisLabel = Testo(asse, italiano_);
        const double massimo = dieciSeZero && massimo_ == 0 ? 10.0 : massimo_;
        spec_.upperBound = massimo + massimo * 10 / 100;
        return spec_;
    }

private:
    // Held by reference, so the model must outlive the Disegno; each chart function keeps its
    // Disegno local.
    const ModelloProgetto& m_;
    bool italiano_;
    int indiceZona_ = 0;
    double massimo_ = 0;
    ChartSpec spec_;
};

// ORDER BY rowid makes the first stored row the one charted when a contaminant repeats in a zone.
db::Recordset RigaContaminante(db::Database& d, const char* tabella, const std::string& codZona,
                               const std::string& descrizione) {
    return d.query("SELECT * FROM " + db::quote(tabella) +
                       " WHERE CodiceCatastaleZona = ? AND DescrizioneContaminante = ? ORDER BY rowid",
                   {codZona, descrizione});
}

}  // namespace

// Residents ("R", "V") take RES when carcinogenic and BAM otherwise; any other code, empty
// included, takes LAV whatever flagCanc is.
std::string SuffissoRecettore(const std::string& selDest, int flagCanc) {
    if (selDest == "R" || selDest == "V")
        return flagCanc != 0 ? "RES" : "BAM";
    return "LAV";
}

std::vector<std::string> ListaFalda(db::Database& d, const std::string& codZona) {
    return Lista(d, codZona, {"HIFalda"});
}

// Each list merges its three media tables.
ListeUomo ListaUomo(db::Database& d, const std::string& codZona) {
    return {Lista(d, codZona, {"RischiCancerogeniSS", "RischiCancerogeniSP", "RischiCancerogeniFalda"}),
            Lista(d, codZona, {"RischiNonCancerogeniSS", "RischiNonCancerogeniSP", "RischiNonCancerogeniFalda"})};
}

std::vector<std::string> ListaIdrocarburi(db::Database& d, const std::string& codZona) {
    return Lista(d, codZona, {"RischiIdrocarburiSS", "RischiIdrocarburiSP"});
}

std::optional<ChartSpec> VedoGraficoUomo(db::Database& d, const ModelloProgetto& m, const std::string& codZona,
                                         const std::string& descContaminante, int flagCanc, MezzoGrafico mezzo,
                                         bool italiano) {
    // An empty code returns nothing before any query; an unknown code still returns a spec,
    // without bars.
    if (codZona.empty())
        return std::nullopt;
    Disegno disegno(m, codZona, italiano);
    if (const DatiZona* zona = disegno.zona()) {
        // The flag picks both the receptor suffix and the table of each medium, carcinogenic or
        // not.
        const std::string suffisso = SuffissoRecettore(zona->SelDest, flagCanc);
        const bool canc = flagCanc != 0;
        switch (mezzo) {
        case MezzoGrafico::SuoloSuperficiale:
            if (auto rs = RigaContaminante(d, canc ? "RischiCancerogeniSS" : "RischiNonCancerogeniSS", codZona,
                                           descContaminante);
                !rs.eof())
                disegno.barre(rs, kSuoloSuperficiale, suffisso);
            break;
        case MezzoGrafico::SuoloProfondo:
            if (auto rs = RigaContaminante(d, canc ? "RischiCancerogeniSP" : "RischiNonCancerogeniSP", codZona,
                                           descContaminante);
                !rs.eof())
                disegno.barre(rs, kSuoloProfondo, suffisso);
            break;
        case MezzoGrafico::Falda:
            if (auto rs = RigaContaminante(d, canc ? "RischiCancerogeniFalda" : "RischiNonCancerogeniFalda", codZona,
                                           descContaminante);
                !rs.eof())
                disegno.barre(rs, kFalda, suffisso);
            break;
        }
    }
    // The axis reads carcinogenic risk only when flagCanc is not 0.
    return disegno.fine(T::TitoloUomo, descContaminante, flagCanc == 0 ? T::AsseHI : T::AsseCancerogeno);
}

std::optional<ChartSpec> VedoGraficoIdrocarburi(db::Database& d, const ModelloProgetto& m,
                                                const std::string& codZona, const std::string& descContaminante,
                                                MezzoGrafico mezzo, bool italiano) {
    if (codZona.empty())
        return std::nullopt;
    Disegno disegno(m, codZona, italiano);
    if (const DatiZona* zona = disegno.zona()) {
        // The suffix always uses flagCanc 0, so residents read the BAM columns.
        const std::string suffisso = SuffissoRecettore(zona->SelDest, 0);
        // Only shallow and deep soil have hydrocarbon tables; Falda adds no bars.
        if (mezzo == MezzoGrafico::SuoloSuperficiale) {
            if (auto rs = RigaContaminante(d, "RischiIdrocarburiSS", codZona, descContaminante); !rs.eof())
                disegno.barre(rs, kSuoloSuperficiale, suffisso, T::VapApeSSIdrocarburi);
        } else if (mezzo == MezzoGrafico::SuoloProfondo) {
            if (auto rs = RigaContaminante(d, "RischiIdrocarburiSP", codZona, descContaminante); !rs.eof())
                disegno.barre(rs, kSuoloProfondo, suffisso);
        }
    }
    return disegno.fine(T::TitoloIdrocarburi, descContaminante, T::AsseHI);
}

std::optional<ChartSpec> VedoGraficoFalda(db::Database& d, const ModelloProgetto& m, const std::string& codZona,
                                          const std::string& descContaminante, bool italiano) {
    if (codZona.empty())
        return std::nullopt;
    Disegno disegno(m, codZona, italiano);
    if (disegno.zona()) {
        // Sums every row of the zone and contaminant for each source; a source whose values are
        // all NULL sums to NULL and reads 0.
        auto rs = d.query("SELECT DescrizioneContaminante, sum(RischioSuolo) AS TotRischioSuolo, "
                          "sum(RischioFalda) AS TotRischioFalda, sum(RischioEluato) AS TotRischioEluato, "
                          "sum(RischioProdotto) AS TotRischioProdotto FROM HIFalda "
                          "WHERE CodiceCatastaleZona = ? AND DescrizioneContaminante = ? "
                          "GROUP BY DescrizioneContaminante",
                          {codZona, descContaminante});
        if (!rs.eof())
            disegno.barre(rs, kFonti, "");
    }
    // With dieciSeZero, an all-zero chart gets a bound of 11 rather than 0.
    return disegno.fine(T::TitoloFalda, descContaminante, T::AsseHI, true);
}
