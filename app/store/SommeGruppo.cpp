/*
 * Keeps the RagSup sums of each zone, point and group number in step with a contaminant's changing
 * concentrations. gruppi finds the contaminant's groups, and rigaSomma reads each group's earliest
 * row through ValoreSomma. ControllaSommeGruppo checks every resulting sum for overflow before
 * anything is written. AggiornaSommeGruppo and TogliDalleSommeGruppo then shift each sum by the
 * difference between the old and new values, creating or deleting rows as needed.
 */
#include "app/store/SommeGruppo.h"

#include <algorithm>
#include <vector>

#include "app/store/ScritturaRighe.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/numbers/Checked.h"
#include "platform/numbers/EmptyAsZero.h"
#include "platform/numbers/Parse.h"

namespace {

namespace db = platform::db;

// An index of 0 is treated as a contaminant missing from the catalogue: no groups are returned, so
// the callers below change nothing. Group numbers of 0 or less are dropped, so (3, 0, 5) gives {3,
// 5}.
std::vector<int> gruppi(const ModelloProgetto& m, int idContaminante) {
    const int i = TrovaIndiceContaminante(m, idContaminante);
    if (i == 0)
        return {};
    const DatiContaminante& c = m.CatalogoContaminanti[i];
    std::vector<int> numeri;
    for (int n : {c.NumeroGruppo1, c.NumeroGruppo2, c.NumeroGruppo3})
        if (n > 0)
            numeri.push_back(n);
    return numeri;
}

struct RigaSomma {
    db::Value rowid;   // NULL when the point has no row for the group
    double suolo = 0;
    double falda = 0;
};

RigaSomma rigaSomma(db::Database& d, const std::string& zona, const std::string& punto, int numero) {
    auto rs = d.query("SELECT rowid, ConcSuolo, ConcFalda FROM RagSup WHERE CodiceCatastaleZona = ? AND "
                      "CodicePunto = ? AND Numero = ? ORDER BY rowid LIMIT 1", {zona, punto, numero});
    if (rs.eof())
        return {};
    // Both sums go through ValoreSomma, so a stored value that is not a finite number throws here,
    // before any write.
    return {rs[0], ValoreSomma(rs[1]), ValoreSomma(rs[2])};
}

void creaRiga(db::Database& d, const ModelloProgetto& m, const std::string& zona, const std::string& punto,
              int numero, double suolo, double falda) {
    // The group's limits and names come from GruppiContaminanti, indexed by the group number
    // itself. The sums start at the new values because there is nothing yet to add them to.
    const DatiGruppo& g = m.GruppiContaminanti[numero];
    InserisciRiga(d, "RagSup",
                  {{"Numero", numero}, {"CodiceCatastaleZona", zona}, {"CodicePunto", punto},
                   {"LimiteSuoloA", g.LimiteSuoloA}, {"LimiteSuoloB", g.LimiteSuoloB}, {"LimiteFalda", g.LimiteFalda},
                   {"Descrizione", g.Descrizione}, {"DescrizioneUK", g.DescrizioneUK},
                   {"ConcSuolo", suolo}, {"ConcFalda", falda}});
}

// A sum of concentrations is never negative; what rounding leaves below zero is stored as 0.
double nonNegativa(double somma) { return std::max(somma, 0.0); }

// Writes by rowid, so only the earliest row of the group, the one rigaSomma read, is changed.
void scriviSomme(db::Database& d, const db::Value& rowid, double suolo, double falda) {
    AggiornaRighe(d, "RagSup", {{"ConcSuolo", suolo}, {"ConcFalda", falda}}, "rowid = ?", {rowid});
}

}  // namespace

// The value is read first through emptyAsZero, as text or as a number depending on how it is
// stored. If that gives nothing, it is read again with parseNumber ('.' as the decimal point) or
// with checkedResult. A negative finite result reads 0; anything else throws kErrTypeConversion.
double ValoreSomma(const db::Value& v) {
    const auto letto = v.isText() ? platform::numbers::emptyAsZero(v.toText())
                                  : platform::numbers::emptyAsZero(v.toDouble());
    if (letto)
        return *letto;
    // Only what rounding left below zero reads 0; anything else is no sum at all.
    const auto numero = v.isText() ? platform::numbers::parseNumber(v.toText(), '.')
                                   : platform::numbers::checkedResult(v.toDouble());
    if (numero && *numero < 0)
        return 0.0;
    throw db::Error(db::kErrTypeConversion, "Data type conversion error: '" + v.toText() + "' is not a finite number");
}

SommaFuoriScala ControllaSommeGruppo(db::Database& d, const ModelloProgetto& m, const std::string& zona,
                                     const std::string& punto, int idContaminante, double vecchioSuolo,
                                     double vecchiaFalda, double nuovoSuolo, double nuovaFalda) {
    // Returns on the first group whose soil sum, or failing that its groundwater sum, is not a
    // valid result. For example, a stored 1e308 minus an old 0 plus a new 1e308 overflows and
    // gives Suolo. Groups are checked in the order gruppi returns them.
    for (int numero : gruppi(m, idContaminante)) {
        const RigaSomma riga = rigaSomma(d, zona, punto, numero);
        if (riga.rowid.isNull())
            continue;   // a new row holds the new values alone
        if (!platform::numbers::checkedResult(riga.suolo - vecchioSuolo + nuovoSuolo))
            return SommaFuoriScala::Suolo;
        if (!platform::numbers::checkedResult(riga.falda - vecchiaFalda + nuovaFalda))
            return SommaFuoriScala::Falda;
    }
    return SommaFuoriScala::Nessuna;
}

void AggiornaSommeGruppo(db::Database& d, const ModelloProgetto& m, const std::string& zona,
                         const std::string& punto, int idContaminante, double vecchioSuolo, double vecchiaFalda,
                         double nuovoSuolo, double nuovaFalda) {
    // Without a row, the group gets one holding the new values. Otherwise each sum becomes stored
    // − old + new, floored at 0: a stored 5 with old 2 and new 3 becomes 6.
    for (int numero : gruppi(m, idContaminante)) {
        const RigaSomma riga = rigaSomma(d, zona, punto, numero);
        if (riga.rowid.isNull())
            creaRiga(d, m, zona, punto, numero, nuovoSuolo, nuovaFalda);
        else
            scriviSomme(d, riga.rowid, nonNegativa(riga.suolo - vecchioSuolo + nuovoSuolo),
                        nonNegativa(riga.falda - vecchiaFalda + nuovaFalda));
    }
}

void TogliDalleSommeGruppo(db::Database& d, const ModelloProgetto& m, const std::string& zona,
                           const std::string& punto, int idContaminante, double vecchioSuolo, double vecchiaFalda) {
    for (int numero : gruppi(m, idContaminante)) {
        const RigaSomma riga = rigaSomma(d, zona, punto, numero);
        if (riga.rowid.isNull())
            continue;
        // Only the old values are subtracted. A stored 0.3 minus an old 0.3 gives 0, or a tiny
        // negative floored to 0, so the row goes if its groundwater sum also reads 0.
        const double suolo = nonNegativa(riga.suolo - vecchioSuolo);
        const double falda = nonNegativa(riga.falda - vecchiaFalda);
        // Decided on the sums as they will read back, 15 digits, as every later change reads them.
        if (ValoreSomma(suolo) == 0 && ValoreSomma(falda) == 0)
            d.exec("DELETE FROM RagSup WHERE rowid = ?", riga.rowid);
        else
            scriviSomme(d, riga.rowid, suolo, falda);
    }
}
