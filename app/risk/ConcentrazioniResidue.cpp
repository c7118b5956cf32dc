/*
 * Computes and stores the CRA row of one elaborated row. CalcolaConcentrazioniResidue passes the
 * row's inputs and a groundwater-ratio callable to CalcolaValoriCRA. It writes the result to CRA
 * or CRAIdrocarburi with SalvaRigaCRA, reports values that could not be computed, and sets that
 * table's flag and menu entry. The ratio callable reads the catalogue from the model and the site
 * row from the database each time it runs.
 */
#include "app/risk/ConcentrazioniResidue.h"

#include <string_view>

#include "app/risk/Aritmetica.h"
#include "app/risk/AttenuazioneFalda.h"
#include "app/risk/CRA.h"
#include "app/risk/CRAScrittura.h"

namespace db = platform::db;

namespace {

// A pathway flag counts as off only when it is exactly "0".
bool Attivo(const db::Recordset& zona, const char* flag) {
    const int i = zona.fieldIndex(flag);
    // A missing column also counts as on, so "1", "" and "2" are all on.
    return i < 0 || zona[i].toText() != "0";
}

// The groundwater ratio reads the contaminant's limit and properties from the in-memory
// catalogue; a contaminant missing there gets no value rather than one computed from nothing.
class RapportoDellaRiga {
public:
    // Keeps references only, so the object must not outlive the row and the environment it was
    // built from.
    RapportoDellaRiga(const RigaConcentrazioniResidue& riga, AmbienteConcentrazioniResidue& ambiente)
        : riga_(riga), ambiente_(ambiente) {}

    std::optional<double> operator()(TipoSorgente tipo) const {
        const int indice = TrovaIndiceContaminante(ambiente_.modello, static_cast<int>(riga_.riga.IDContaminante));
        // An index of 0 is taken as absence and raises CalcoloNonRiuscito.
        if (indice == 0)
            throw CalcoloNonRiuscito("contaminante assente dal catalogo");
        const DatiContaminante& voce = ambiente_.modello.CatalogoContaminanti[indice];
        // A limit that is 0, negative or not a number gives no ratio, without raising an error.
        if (!(voce.FaldaMax > 0))
            return std::nullopt;
        // Only the eluate source needs a depth; a ratio for Falda passes 0.
        const double profondita =
            tipo == TipoSorgente::Eluato ? ProfonditaEluato(riga_.riga.ProfSorgSuoloSup, riga_.riga.ProfSorgSuoloProf)
                                         : 0;
        const std::optional<double> rapporto = AttenuazioneFalda(
            riga_.contesto, sito(), ChimicaDi(voce), {tipo, riga_.concentrazione, profondita, riga_.scenario});
        // Unlike in the groundwater index, an attenuation without a value is a failure here, not
        // 0.
        if (!rapporto)
            throw CalcoloNonRiuscito("attenuazione senza valore");
        return rapporto;
    }

private:
    // A zone without its site row leaves the ratio uncomputable; a read that fails is a
    // database failure and ends the run.
    SitoFalda sito() const {
        // Read at every call of the ratio, not cached.
        const std::optional<SitoFalda> s = SitoFaldaDellaZona(ambiente_.db, riga_.codiceZona);
        if (!s)
            throw CalcoloNonRiuscito("ParametriSito non leggibile");
        return *s;
    }

    const RigaConcentrazioniResidue& riga_;
    AmbienteConcentrazioniResidue& ambiente_;
};

bool HaValoriNonCalcolabili(const ValoriCRA& valori) {
    for (const ValoreCRA& v : valori)
        if (!v.valore && !v.senzaTossicita)
            return true;
    return false;
}

void SegnaRisultato(AmbienteConcentrazioniResidue& a, std::string_view tabella) {
    // Compared by content, so any pointer to the text "CRAIdrocarburi" matches.
    const bool idrocarburi = tabella == "CRAIdrocarburi";
    int& flag = idrocarburi ? a.stato.RisultatoDisponibileCRAIdrocarburi : a.stato.RisultatoDisponibileCRA;
    if (flag == 1)
        return;
    flag = 1;
    a.notifier.abilitaMenu(idrocarburi ? VoceMenu::MenuCraIdrocarburi : VoceMenu::MenuCra, true);
}

}  // namespace

void CalcolaConcentrazioniResidue(const RigaConcentrazioniResidue& riga, AmbienteConcentrazioniResidue& ambiente) {
    const RapportoFalda rapporto = RapportoDellaRiga(riga, ambiente);
    const std::string tipo = riga.riga.TipoCampione.value_or("");
    // DilFalda and MigFaseFalda come from the zone row under Attivo's rule. LimiteAccCanc is read
    // as a number from the same row.
    const ValoriCRA valori = CalcolaValoriCRA({tipo, riga.concentrazione, LeggiNumero(riga.zona, "LimiteAccCanc"),
                                               riga.somme, riga.contesto, riga.sostanza,
                                               Attivo(riga.zona, "DilFalda"), Attivo(riga.zona, "MigFaseFalda"),
                                               rapporto});
    const std::int64_t id = riga.riga.IDContaminante;
    const char* tabella = TabellaCRA(riga.sostanza.Idrocarburi);
    SalvaRigaCRA(ambiente.db, tabella,
                 {riga.codiceZona, id, riga.sostanza.Descrizione, riga.riga.TipoCampione, valori});
    // Reported after the row is stored, so an uncomputable row is still kept, with NULLs in its
    // empty values.
    if (HaValoriNonCalcolabili(valori))
        ambiente.rapporto.nonCalcolabile(riga.codiceZona, id, riga.sostanza.Descrizione);
    // Set after the store, so a failed INSERT leaves the flag as it was.
    SegnaRisultato(ambiente, tabella);
}
