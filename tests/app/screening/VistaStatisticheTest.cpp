#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ProgettoScreening.h"
#include "app/screening/VistaStatistiche.h"

namespace screeningtest {
namespace {

class VistaStatisticheTest : public ::testing::Test {
protected:
    VistaStatisticheTest() {
        p.zona("A");
        p.zona("B");
    }
    long long riga(const std::string& zona, const std::string& tipo, double media) {
        p.db().exec("INSERT INTO ContaminantiElaborati (CodiceCatastaleZona, IDContaminante, TipoCampione, Count, "
                    "Media) VALUES (?, ?, ?, 20, ?)",
                    zona, kIdSolo, tipo, media);
        return p.conta("SELECT max(ID) FROM ContaminantiElaborati");
    }
    static std::vector<long long> id(const std::vector<RigaStatistiche>& righe) {
        std::vector<long long> ids;
        for (const RigaStatistiche& r : righe)
            ids.push_back(r.id);
        return ids;
    }

    ProgettoScreening p;
};

// Zones interleaved in the table: each zone's rows come by type S, P, F, E, 2 and within a type in
// stored order; codes and types compare as the columns' NOCASE collation compares them.
TEST_F(VistaStatisticheTest, EveryZoneHasItsRowsByTypeInStoredOrder) {
    const long long profondo = riga("A", "P", 1);
    const long long suolo1 = riga("a", "s", 2);
    const long long altraZona = riga("B", "S", 3);
    const long long suolo2 = riga("A", "S", 4);
    riga("A", "X", 5);
    const long long falda = riga("A", "f", 6);
    RigheStatisticheZone righe(p.db(), p.modello, true, '.');
    EXPECT_EQ(id(righe.righe("A")), (std::vector<long long>{suolo1, suolo2, profondo, falda}));
    EXPECT_EQ(id(righe.righe("a")), id(righe.righe("A")));
    EXPECT_EQ(id(righe.righe("B")), std::vector<long long>{altraZona});
    EXPECT_TRUE(righe.righe("C").empty());
    EXPECT_EQ(righe.letture(), 1);

    RigheStatisticheZone inglese(p.db(), p.modello, false, ',');
    const RigaStatistiche& prima = inglese.righe("A").front();
    EXPECT_EQ(prima.celle[2], "S.Soil");
    EXPECT_EQ(prima.celle[4], "2,0000");
}

// Held rows serve every zone until a row changes through the connection; then all are read again.
TEST_F(VistaStatisticheTest, RowsAreReadAgainOnlyAfterAWrite) {
    const long long id = riga("A", "S", 1);
    RigheStatisticheZone righe(p.db(), p.modello, true, '.');
    for (int volta = 0; volta < 3; ++volta) {
        EXPECT_EQ(righe.righe("A").front().celle[4], "1.0000");
        EXPECT_TRUE(righe.righe("B").empty());
    }
    EXPECT_EQ(righe.letture(), 1);

    p.db().exec("UPDATE ContaminantiElaborati SET Media = 2.5 WHERE ID = ?", id);
    EXPECT_EQ(righe.righe("A").front().celle[4], "2.5000");
    EXPECT_EQ(righe.letture(), 2);
    p.db().exec("DELETE FROM ContaminantiElaborati");
    EXPECT_TRUE(righe.righe("A").empty());
    EXPECT_EQ(righe.letture(), 3);
}

}  // namespace
}  // namespace screeningtest
