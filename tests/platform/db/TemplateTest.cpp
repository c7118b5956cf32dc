/*
 * Checks the database that new projects are copied from. The fixture backs the built template up
 * to a scratch file and opens only that copy, so the template itself is never written. The tests
 * compare the copy's tables and declared column types with a reference database made from the
 * project schema. They also read back counts and known values of the contaminant catalogue in both
 * languages and of the default parameter tables, and check that the project tables start empty.
 */
#include <gtest/gtest.h>

#include <map>

#include "ProjectSchema.h"
#include "ScratchDir.h"
#include "platform/db/Recordset.h"
#include "support/Env.h"

using platform::db::Database;

namespace {

using Columns = std::vector<std::pair<std::string, std::string>>;   // name, declared type

std::map<std::string, Columns> layout(Database& db) {
    std::map<std::string, Columns> tables;
    for (const std::string& table : db.tableNames()) {
        if (table == "sqlite_sequence")
            continue;
        auto rs = db.query("SELECT name, type FROM pragma_table_info(?) ORDER BY cid", {table});
        // The query already sits on its first row, so the loop does not call moveFirst, which
        // raises kErrNoCurrentRecord on an empty result.
        for (; !rs.eof(); rs.moveNext())
            tables[table].emplace_back(rs[0].toText(), rs[1].toText());
    }
    return tables;
}

// Each test works on a project freshly copied from the built template, as "Nuovo progetto" makes one.
class Template : public ::testing::Test {
protected:
    void SetUp() override {
        Database::open(testsupport::builtTemplate()).backupTo(dir.file("nuovo.mdb"));
        project = Database::open(dir.file("nuovo.mdb"), Database::OpenMode::ExistingProject);
    }
    dbtest::ScratchDir dir;
    Database project;
};

}  // namespace

TEST_F(Template, NewProjectHoldsEveryTableAndColumnOfTheSchema) {
    // The reference is built afresh from the schema script. The map comparison therefore fails on
    // any table or column the template lacks or adds, or whose type it declares differently. 39
    // tables are expected, sqlite_sequence not counted.
    Database reference = dir.create("schema.mdb", dbtest::projectSchema());
    const auto expected = layout(reference);
    EXPECT_EQ(expected.size(), 39u);
    EXPECT_EQ(layout(project), expected);
    // These tables are also checked one by one, so a missing one is named in the failure.
    for (const char* table : {"StatisticheSuoli", "PercentiliEluato2mm", "HIFalda", "RischiIdrocarburiFalda",
                              "USysZelmarOptions", "ModoUtente"})
        EXPECT_TRUE(project.hasTable(table)) << table;
    EXPECT_EQ(project.tableDef("ParametriEsposizioneUmana").field("ConcentrazionePolevereAperto").type,
              platform::db::FieldType::Double);
}

TEST_F(Template, CatalogueInBothLanguagesWithTheSameIds) {
    // Both catalogues hold 125 rows, and EXCEPT finds no ID of ElencoContaminanti that is absent
    // from ElencoContaminantiUK.
    EXPECT_EQ(project.scalar("SELECT count(*) FROM ElencoContaminanti").toInt(), 125);
    EXPECT_EQ(project.scalar("SELECT count(*) FROM ElencoContaminantiUK").toInt(), 125);
    EXPECT_EQ(project.scalar("SELECT count(*) FROM (SELECT ID FROM ElencoContaminanti EXCEPT "
                             "SELECT ID FROM ElencoContaminantiUK)").toInt(), 0);
    // The table name matches without regard to case. Row 4 must differ only in its description:
    // the limits and the Cancerogeno flag compare equal as Values.
    auto it = project.query("SELECT * FROM elencoContaminanti WHERE ID = ?", {4});
    auto uk = project.query("SELECT * FROM ElencoContaminantiUK WHERE ID = ?", {4});
    EXPECT_EQ(it["Descrizione"].toText(), "Arsenico");
    EXPECT_EQ(uk["Descrizione"].toText(), "Arsenic");
    for (const char* column : {"SuoloMaxA", "SuoloMaxB", "FaldaMax", "SFIng", "Cancerogeno"})
        EXPECT_EQ(it[column], uk[column]) << column;
}

// Expected values as given in the reference data (D.Lgs. 152/2006 limits, APAT 2008 defaults).
TEST_F(Template, KnownReferenceValuesReadBack) {
    auto arsenico = project.query("SELECT SuoloMaxA, SuoloMaxB, FaldaMax, typeof(SuoloMaxA) FROM ElencoContaminanti "
                                  "WHERE CAS = ?", {"7440-38-2"});
    EXPECT_EQ(arsenico[0].toDouble(), 20.0);
    EXPECT_EQ(arsenico[1].toDouble(), 50.0);
    EXPECT_EQ(arsenico[2].toDouble(), 0.01);
    // typeof checks the storage class: the limit must be stored as a real, not as text or an
    // integer.
    EXPECT_EQ(arsenico[3].toText(), "real");
    EXPECT_EQ(project.scalar("SELECT LimiteSuoloA FROM Raggruppamenti WHERE Numero = ?", {2}).toDouble(), 10.0);
    EXPECT_EQ(project.scalar("SELECT count(*) FROM Raggruppamenti").toInt(), 9);
    EXPECT_EQ(project.scalar("SELECT PesoCorporeoBambini FROM DefaultParametriEsposizioneUmana").toDouble(), 15.0);
    EXPECT_EQ(project.scalar("SELECT LunghezzaVita FROM DefaultParametriEsposizioneUmana").toDouble(), 25550.0);
    EXPECT_EQ(project.scalar("SELECT SggFal FROM DefaultParametriSito").toDouble(), 300.0);
    EXPECT_EQ(project.scalar("SELECT LunSorSS FROM DefaultParametriContaminanti").toDouble(), 4500.0);
    // Each default parameter table must hold exactly one row, the one the scalar reads above take.
    // The name goes into the SQL through platform::db::quote.
    for (const char* table : {"DefaultParametriEsposizioneUmana", "DefaultParametriSito", "DefaultParametriContaminanti"})
        EXPECT_EQ(project.scalar("SELECT count(*) FROM " + platform::db::quote(table)).toInt(), 1) << table;
}

// Where no source gives a tolerable daily intake the catalogue cell is empty and the template
// holds NULL, never a 0 to divide by; the counts are those of the reference file's empty cells.
TEST_F(Template, IntakesNoSourceGivesAreNullAndTheCorrectedValuesAreRead) {
    // Both languages must agree on the empty cells: 25 rows with TDIIng NULL, 68 with TDIinal
    // NULL, and none with either at 0.
    for (const char* table : {"ElencoContaminanti", "ElencoContaminantiUK"}) {
        const std::string from = " FROM " + platform::db::quote(table);
        EXPECT_EQ(project.scalar("SELECT count(*)" + from + " WHERE TDIIng IS NULL").toInt(), 25) << table;
        EXPECT_EQ(project.scalar("SELECT count(*)" + from + " WHERE TDIinal IS NULL").toInt(), 68) << table;
        EXPECT_EQ(project.scalar("SELECT count(*)" + from + " WHERE TDIIng = 0 OR TDIinal = 0").toInt(), 0)
            << table;
        // ID 2 has a TDIIng but no TDIinal, so one reads 0.0004 and the other must stay NULL
        // rather than turn into 0.
        auto antimonio = project.query("SELECT TDIIng, TDIinal" + from + " WHERE ID = ?", {2});
        EXPECT_EQ(antimonio[0].toDouble(), 0.0004) << table;
        EXPECT_TRUE(antimonio[1].isNull()) << table;
    }
    // Organotin compounds: Henry constant and Koc filled from the US EPA RSL table (VERIFICATION.md).
    auto stagno = project.query("SELECT H, KocKol FROM ElencoContaminanti WHERE ID = ?", {17});
    EXPECT_EQ(stagno[0].toDouble(), 1.235e-05);
    EXPECT_EQ(stagno[1].toDouble(), 2.593e+07);
}

TEST_F(Template, ProjectTablesStartEmptyAndNoUserModeIsStored) {
    // ModoUtente and StatisticheSuoli exist in the template, as the schema test checks, but hold
    // no rows.
    for (const char* table : {"Area", "Zone", "Punti", "ContaminantiSelezionati", "ModoUtente", "StatisticheSuoli"})
        EXPECT_EQ(project.scalar("SELECT count(*) FROM " + platform::db::quote(table)).toInt(), 0) << table;
}
