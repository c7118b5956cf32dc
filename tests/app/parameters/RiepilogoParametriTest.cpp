/*
 * Tests the catalogue summary tables and corrections to catalogue records. The fixture replaces
 * both language catalogues with three records, IDs 7, 3 and 9 with ordinamento 2, 1 and 3, and
 * then nulls Sol and KdModificabile for ID 9 in the Italian table only. RigheRiepilogo builds
 * display rows of formatted cells and keeps the full values beside them. CorreggiCatalogo writes
 * only the fields it is given to both language tables.
 */
#include <gtest/gtest.h>

#include "ProgettoParametri.h"
#include "app/parameters/RiepilogoParametri.h"

namespace parametritest {
namespace {

class RiepilogoParametriTest : public ::testing::Test {
protected:
    RiepilogoParametriTest() {
        // Listed by ordinamento, not by ID; only ID 7 may have its Kd corrected.
        p.catalogo({{7, 2, 1790, 123.456789, 1}, {3, 1, 0.00012, 61.7, 0}, {9, 3, 0, 0, 0}});
        // Only the Italian table is changed; the English record 9 keeps Sol 0 and a KdModificabile
        // of 0.
        p.db().execute("UPDATE ElencoContaminanti SET KdModificabile = NULL, Sol = NULL WHERE ID = 9");
    }
    ProgettoParametri p;
};

TEST_F(RiepilogoParametriTest, TheChemicalPhysicalTableFollowsTheCatalogueOrderAndItsFormats) {
    struct Caso {
        char separatore;
        const char* sol3;
        const char* koc7;
        const char* dwat;
        const char* hw;
    };
    for (const Caso& c : {Caso{'.', "1.20E-04", "1.23E+02", "1.03E-05", "78.11"},
                          Caso{',', "1,20E-04", "1,23E+02", "1,03E-05", "78,11"}}) {
        const auto righe = RigheRiepilogo(p.db(), true, kVistaChimicoFisici, c.separatore);
        ASSERT_EQ(righe.size(), 3u);
        EXPECT_EQ(righe[0].id, 3);
        EXPECT_EQ(righe[1].id, 7);
        EXPECT_EQ(righe[2].id, 9);
        ASSERT_EQ(righe[0].celle.size(), static_cast<std::size_t>(kColonneChimicoFisici));
        EXPECT_EQ(righe[0].celle[0], "Sostanza 3");
        EXPECT_EQ(righe[0].celle[kColonnaSol], c.sol3) << c.separatore;
        EXPECT_EQ(righe[1].celle[kColonnaKoc], c.koc7);
        EXPECT_EQ(righe[0].celle[8], c.dwat);
        EXPECT_EQ(righe[0].celle[1], c.hw);
        EXPECT_EQ(righe[0].celle[4], c.separatore == '.' ? "2.13" : "2,13");   // logKow in the general form
    }
    const auto righe = RigheRiepilogo(p.db(), true, kVistaChimicoFisici, '.');
    EXPECT_EQ(righe[1].celle[kColonnaKdModificabile], "1");
    EXPECT_TRUE(righe[1].kdModificabile);
    EXPECT_EQ(righe[0].celle[kColonnaKdModificabile], "0");
    // ID 9's NULL flag reads "0", the same as ID 3's stored 0.
    EXPECT_EQ(righe[2].celle[kColonnaKdModificabile], "0");   // an empty flag reads "0"
    EXPECT_EQ(righe[2].celle[kColonnaSol], "");                // an empty field, an empty cell
    // The full values stand behind the rounded cells.
    EXPECT_DOUBLE_EQ(*righe[1].koc, 123.456789);
    EXPECT_FALSE(righe[2].sol);
}

TEST_F(RiepilogoParametriTest, TheToxicologicalTableReadsTheTableOfTheLanguage) {
    const auto it = RigheRiepilogo(p.db(), true, kVistaTossicologici, ',');
    ASSERT_EQ(it.size(), 3u);
    // The cells are the name and then TDIIng, SFIng, TDIinal and SFinal; TDIinal was inserted as
    // NULL and so shows as an empty cell.
    EXPECT_EQ(it[0].celle, (std::vector<std::string>{"Sostanza 3", "0,004", "0,055", "", "0,0273"}));
    const auto en = RigheRiepilogo(p.db(), false, kVistaTossicologici, '.');
    EXPECT_EQ(en[0].celle[0], "Substance 3");
}

TEST_F(RiepilogoParametriTest, ACorrectionWritesOnlyTheFieldsGivenToBothLanguageTables) {
    // Koc is given as nullopt, so KocKol is not rewritten at all in either table.
    ASSERT_TRUE(CorreggiCatalogo(p.db(), true, 7, 2500.5, std::nullopt));
    for (const char* tabella : {"ElencoContaminanti", "ElencoContaminantiUK"}) {
        const std::string t = tabella;
        EXPECT_DOUBLE_EQ(p.valore("SELECT Sol FROM " + t + " WHERE ID = 7").toDouble(), 2500.5) << t;
        // The coefficient was not given: it keeps every digit.
        EXPECT_DOUBLE_EQ(p.valore("SELECT KocKol FROM " + t + " WHERE ID = 7").toDouble(), 123.456789) << t;
    }
    // Even a correction made in English writes the Italian table.
    ASSERT_TRUE(CorreggiCatalogo(p.db(), false, 7, std::nullopt, 99));
    EXPECT_DOUBLE_EQ(p.valore("SELECT KocKol FROM ElencoContaminanti WHERE ID = 7").toDouble(), 99);
    EXPECT_DOUBLE_EQ(p.valore("SELECT Sol FROM ElencoContaminantiUK WHERE ID = 7").toDouble(), 2500.5);
}

TEST_F(RiepilogoParametriTest, ACorrectionOfARecordGoneFromTheCatalogueWritesNothing) {
    p.db().execute("DELETE FROM ElencoContaminanti WHERE ID = 3");
    // ID 3 is gone only from the Italian table, so the Italian correction returns false, and the
    // English record, still present, keeps its Sol of 0.00012.
    EXPECT_FALSE(CorreggiCatalogo(p.db(), true, 3, 5, std::nullopt));
    EXPECT_DOUBLE_EQ(p.valore("SELECT Sol FROM ElencoContaminantiUK WHERE ID = 3").toDouble(), 0.00012);
}

}  // namespace
}  // namespace parametritest
