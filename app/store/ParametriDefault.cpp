/*
 * Copies the row of a default table into a zone's parameter table. rigaDefault reads the listed
 * columns from the earliest row of DefaultParametriSito or DefaultParametriEsposizioneUmana.
 * creaDaDefault then either inserts those values with the zone's code or overwrites the zone's
 * earliest row. One column list serves the SELECT, the INSERT and the UPDATE, so its order is what
 * ties each bound value to its column. Database failures and an empty default table surface as
 * platform::db::Error.
 */
#include "app/store/ParametriDefault.h"

#include <vector>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace {

namespace db = platform::db;

// Each name here must exist both in ParametriSito and in DefaultParametriSito, because the same
// list drives the read from one table and the write into the other.
const std::vector<const char*> kColonneSito = {
    "DenSec", "FocNonSat", "SggFal", "ProfProd", "ProfSorgSuoloSup", "ProfSorgSuoloProf", "SpessZonaNonSat",
    "AriaNelNonSat", "AcquaNelNonSat", "SpessFrangiaCap", "AriaInFrangiaCap", "AcquaInFrangiaCap", "AltEdRes",
    "AltEdInd", "SpessFondPar", "FrazFratt", "AriaInFratture", "AcquaInFratture", "TassoRicAriaRes",
    "TassoRicAriaInd", "VelVen", "AltZonaMisc", "DistPuntoConf", "CondIdr", "GradIdr", "InfEff", "LunSor",
    "LarSor", "SpessAcqConMigFas", "SpessAcqConProd", "PorEff", "DispLon", "DispTra", "DispVer", "SpessAcq",
    "FocSat", "DenSecAcq", "ParSuoloPol", "SupSor", "LarZona", "LunZona", "DiffPress", "PerSuo", "ProSup",
    "PerSup", "AreaSup", "TAUR", "TAUI", "Visc"};

// The same rule holds for ParametriEsposizioneUmana and DefaultParametriEsposizioneUmana: every
// name is both read and written, in this order.
const std::vector<const char*> kColonneEsposizione = {
    "PesoCorporeoAdulti", "PesoCorporeoBambini", "PesoCorporeoLavoratori",
    "TassoIngestioneSuoloAdulti", "TassoIngestioneSuoloBambini", "TassoIngestioneSuoloLavoratori",
    "FrequenzaEsposizioneAdulti", "FrequenzaEsposizioneBambini", "FrequenzaEsposizioneLavoratori",
    "DurataEsposizioneAdulti", "DurataEsposizioneBambini", "DurataEsposizioneLavoratori",
    "SuperficiePelleAdulti", "SuperficiePelleBambini", "SuperficiePelleLavoratori",
    "FrazionePelleAdulti", "FrazionePelleBambini", "FrazionePelleLavoratori",
    "CaricoSuoloSuPelle", "ConcentrazionePolevereAperto", "FrazionePolvereIndoor",
    "TassoInalazioneIndoorAdulti", "TassoInalazioneIndoorBambini", "TassoInalazioneIndoorLavoratori",
    "TassoInalazioneApertoAdulti", "TassoInalazioneApertoBambini", "TassoInalazioneApertoLavoratori",
    "FrazioneTempoInSitoAdulti", "FrazioneTempoInSitoBambini", "FrazioneTempoInSitoLavoratori",
    "LunghezzaVita"};

// Joins the quoted names with ", " and puts suffisso after each one. With {"A","B"} and " = ?" it
// yields "A" = ?, "B" = ?, while an empty suffix yields a plain column list. An empty vector
// yields an empty string.
std::string elenco(const std::vector<const char*>& colonne, const char* suffisso) {
    std::string testo;
    for (const char* c : colonne)
        testo += (testo.empty() ? "" : ", ") + db::quote(c) + suffisso;
    return testo;
}

// The values as stored, in the order of the columns: a number stays a number, NULL stays NULL.
std::vector<db::Value> rigaDefault(db::Database& db, const std::string& tabella,
                                   const std::vector<const char*>& colonne) {
    // ORDER BY rowid LIMIT 1 takes the earliest row when a default table holds more than one.
    auto rs = db.query("SELECT " + elenco(colonne, "") + " FROM " + db::quote(tabella) + " ORDER BY rowid LIMIT 1");
    if (rs.eof())   // a zone without parameters would stop every risk computation
        throw db::Error(db::kErrNoCurrentRecord, "Table " + tabella + " holds no default row");
    std::vector<db::Value> valori;
    // The SELECT names exactly the given columns, so fieldCount matches colonne.size() and the
    // values come out in column order.
    for (int i = 0; i < rs.fieldCount(); ++i)
        valori.push_back(rs[i]);
    return valori;
}

void aggiungiRiga(db::Database& db, const std::string& tabella, const std::vector<const char*>& colonne,
                  const std::vector<db::Value>& valori) {
    // Starts from one "?" and adds one per column, giving colonne.size() + 1 placeholders. With 3
    // columns that is "?, ?, ?, ?", and the extra one binds CodiceCatastaleZona, the last value
    // creaDaDefault pushes.
    std::string segnaposti = "?";
    for (std::size_t i = 0; i < colonne.size(); ++i)
        segnaposti += ", ?";
    db.execute("INSERT INTO " + db::quote(tabella) + " (" + elenco(colonne, "") + ", CodiceCatastaleZona) VALUES (" +
                   segnaposti + ")", valori);
}

// The defaults are read before the zone's row is looked up. A missing default row therefore throws
// before anything is written, whether an insert or an update would have followed.
void creaDaDefault(ProgramState& stato, const std::string& codiceZona, const std::string& tabella,
                   const std::string& tabellaDefault, const std::vector<const char*>& colonne) {
    if (codiceZona.empty())
        return;
    db::Database& db = stato.DatabaseProgetto;
    std::vector<db::Value> valori = rigaDefault(db, tabellaDefault, colonne);
    valori.push_back(codiceZona);
    // The zone's earliest row, by rowid. A NULL result leads to an insert; any other result leads
    // to an update of that one row.
    const db::Value primaRiga = db.scalar("SELECT rowid FROM " + db::quote(tabella) +
                                          " WHERE CodiceCatastaleZona = ? ORDER BY rowid LIMIT 1", {codiceZona});
    if (primaRiga.isNull())
        return aggiungiRiga(db, tabella, colonne, valori);
    valori.push_back(primaRiga);   // only the first row: a second one stays as it is
    // Binding order is the listed columns, then the zone code, then the rowid, which is exactly
    // the order the values vector was built in.
    db.execute("UPDATE " + db::quote(tabella) + " SET " + elenco(colonne, " = ?") +
                   ", CodiceCatastaleZona = ? WHERE rowid = ?", valori);
}

}  // namespace

void CreaParametriSito(ProgramState& stato, const std::string& codiceZona) {
    creaDaDefault(stato, codiceZona, "ParametriSito", "DefaultParametriSito", kColonneSito);
}

void CreaParametriEsposizione(ProgramState& stato, const std::string& codiceZona) {
    creaDaDefault(stato, codiceZona, "ParametriEsposizioneUmana", "DefaultParametriEsposizioneUmana",
                  kColonneEsposizione);
}
