/*
 * Builds the rows of the groundwater hazard index grid one zone at a time through the local
 * Disegno class. RigheHIFalda creates a single Disegno, calls zona for each zone from
 * ZoneDaMostrare, and moves out the accumulated vista. For each checked sample type, zona queries
 * HIFalda. contaminante formats each record either as a number or as an acceptability verdict,
 * while adding MADEP and TPH class values into per-zone sums. idrocarburi then writes those sums
 * as the zone's closing rows.
 */
#include "app/results/VistaHIFalda.h"

#include <optional>

#include "app/results/CorniceRisultati.h"
#include "app/results/TestiHIFalda.h"
#include "platform/db/Recordset.h"

namespace db = platform::db;
using T = TestoHIFalda;

namespace {

// Columns 1 to 4 and the fields they show.
constexpr const char* kCampi[] = {"RischioSuolo", "RischioEluato", "RischioFalda", "RischioProdotto"};
// Caption keys parallel to kTipiHIFalda, so index t names sample type t.
constexpr T kNomiTipi[] = {T::TipoS, T::TipoP, T::TipoF, T::TipoE, T::Tipo2};

// Which of columns 1 to 4 a sample type fills (the free product further needs AbilLNAPL).
std::array<bool, 4> ColonneDelTipo(const std::string& tipo) {
    // S and P fill the soil column, and F fills groundwater and free product. Every other type, E
    // or 2 here, fills only the leaching column.
    if (tipo == "S" || tipo == "P")
        return {true, false, false, false};
    if (tipo == "F")
        return {false, false, true, true};
    return {false, true, false, false};
}

// Per-zone running sums for each hydrocarbon class over the four columns. The flags record that a
// record of the class was met, so its row is drawn even when the sums stay 0.
struct SommeZona {
    std::array<double, 4> madep{}, tph{};
    bool conMadep = false, conTph = false;
};

class Disegno {
public:
    Disegno(db::Database& d, const ModelloProgetto& m, bool accettabilita, bool italiano, char sep)
        : d_(d), m_(m), accettabilita_(accettabilita), italiano_(italiano), sep_(sep) {}

    void zona(int z, const std::array<bool, 5>& tipiSpuntati) {
        const DatiZona& zona = m_.ElencoZone[z];
        SommeZona somme;
        vista.zonaSelezionata = true;
        vista.righe.push_back(RigaConTesto(kColonneHIFalda));
        const auto destinazione = DestinazioneDi(zona.SelDest, italiano_);
        RigaRisultato testa = RigaConTesto(
            kColonneHIFalda, IntestazioneZona(zona.Descrizione, destinazione ? destinazione->nome : std::string()));
        testa[0].rosso = testa[0].grassetto = true;
        vista.righe.push_back(std::move(testa));
        // The S.A.M. row is drawn only when Zone has a record with this code. A first field of "S"
        // selects the active caption; any other value selects the inactive one.
        if (auto rs = d_.query("SELECT SAM FROM Zone WHERE CodiceCatastale = ?", {zona.CodiceCatastale}); !rs.eof()) {
            RigaRisultato sam =
                RigaConTesto(kColonneHIFalda, Testo(rs[0].toText() == "S" ? T::SamAttivo : T::SamNonAttivo, italiano_));
            sam[0].grassetto = true;
            vista.righe.push_back(std::move(sam));
        }
        const std::string codice = TrovaCodiceZona(m_, z);
        for (std::size_t t = 0; t < std::size(kTipiHIFalda); ++t) {
            if (!tipiSpuntati[t])
                continue;
            // One query per checked type keeps the type headings in kTipiHIFalda order; a type
            // without records draws no heading at all.
            auto rs = d_.query("SELECT * FROM HIFalda WHERE CodiceCatastaleZona = ? AND TipoCampione = ? ORDER BY rowid",
                               {codice, std::string(kTipiHIFalda[t])});
            if (rs.eof())
                continue;
            vista.righe.push_back(RigaConTesto(kColonneHIFalda, Maiuscolo(Testo(kNomiTipi[t], italiano_))));
            for (; !rs.eof(); rs.moveNext())
                contaminante(rs, kTipiHIFalda[t], somme);
        }
        if (somme.conMadep)
            idrocarburi(T::RigaMadep, somme.madep);
        if (somme.conTph)
            idrocarburi(T::RigaTph, somme.tph);
    }

    VistaHIFalda vista;

private:
    // Looks up the hydrocarbon class in the catalogue of the run's language. A missing id gives an
    // empty class, which adds to neither sum.
    std::string classe(const db::Value& id) {
        auto rs = d_.query(std::string("SELECT ClasseIdrocarburi FROM ") +
                               (italiano_ ? "ElencoContaminanti" : "ElencoContaminantiUK") + " WHERE ID = ?",
                           {id});
        return rs.eof() ? std::string() : rs[0].toText();
    }

    // A contaminant missing from the catalogue has no free-product pathway to show.
    bool prodottoAbilitato(int idContaminante) const {
        // Only an index above 0 is accepted, so an index of 0 is treated like a contaminant
        // missing from the catalogue.
        const int i = TrovaIndiceContaminante(m_, idContaminante);
        return i > 0 && m_.CatalogoContaminanti[i].AbilLNAPL != 0;
    }

    void contaminante(const db::Recordset& rs, const std::string& tipo, SommeZona& somme) {
        const std::string classeIdro = classe(rs["IDContaminante"]);
        std::array<bool, 4> colonne = ColonneDelTipo(tipo);
        // The free-product column is filled only for a contaminant that also has AbilLNAPL set.
        colonne[3] = colonne[3] && prodottoAbilitato(static_cast<int>(rs["IDContaminante"].toInt()));
        RigaRisultato riga = RigaConTesto(kColonneHIFalda, "      " + rs["DescrizioneContaminante"].toText());
        for (int c = 0; c < 4; ++c) {
            const db::Value& v = rs[kCampi[c]];
            if (!colonne[c] || v.isNull())
                continue;
            const double numero = v.toDouble();
            // Judged on the value as shown, so a cell never reads 1.00E+00 and "Non Accettabile".
            const bool oltre = ValoreCella(Scientifico(numero, sep_), sep_) > 1;
            CellaRisultato& cella = riga[c + 1];
            cella.rosso = oltre;
            cella.testo = accettabilita_ ? Testo(oltre ? T::NonAccettabile : T::Accettabile, italiano_)
                                         : Scientifico(numero, sep_);
            // Sums take the unrounded number, and only from columns this type fills with a
            // non-null value.
            if (classeIdro == "MA")
                somme.madep[c] += numero;
            else if (classeIdro == "TP")
                somme.tph[c] += numero;
        }
        // The flags are set even when no column was filled, so a class row can appear with every
        // sum at zero.
        somme.conMadep = somme.conMadep || classeIdro == "MA";
        somme.conTph = somme.conTph || classeIdro == "TP";
        vista.righe.push_back(std::move(riga));
    }

    // Numbers in both views; red where the number shown is above 1.
    void idrocarburi(T titolo, const std::array<double, 4>& somme) {
        // Every column gets a number even when no record filled it, so an unfilled column shows
        // zero in scientific form.
        RigaRisultato riga = RigaConTesto(kColonneHIFalda, Testo(titolo, italiano_));
        for (int c = 0; c < 4; ++c) {
            riga[c + 1].testo = Scientifico(somme[c], sep_);
            riga[c + 1].rosso = ValoreCella(riga[c + 1].testo, sep_) > 1;
        }
        vista.righe.push_back(std::move(riga));
    }

    db::Database& d_;
    const ModelloProgetto& m_;
    bool accettabilita_;
    bool italiano_;
    char sep_;
};

}  // namespace

VistaHIFalda RigheHIFalda(db::Database& d, const ModelloProgetto& m, const ProgramState& stato,
                          const std::array<bool, 5>& tipiSpuntati, const std::string& tipoVis, bool italiano,
                          char separatore) {
    Disegno disegno(d, m, tipoVis == "A", italiano, separatore);
    for (int z : ZoneDaMostrare(stato, m))
        disegno.zona(z, tipiSpuntati);
    return std::move(disegno.vista);
}

RigaRisultato TestaHIFalda(bool italiano) {
    RigaRisultato testa = RigaConTesto(kColonneHIFalda);
    // Heads fill columns 1-4 in the order of kCampi; column 0 stays as RigaConTesto left it.
    const T teste[] = {T::Testa1, T::Testa2, T::Testa3, T::Testa4};
    for (int c = 0; c < 4; ++c)
        testa[c + 1].testo = Testo(teste[c], italiano);
    return testa;
}
