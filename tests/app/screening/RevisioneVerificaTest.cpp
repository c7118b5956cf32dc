#include <gtest/gtest.h>

#include "ProgettoScreening.h"
#include "app/screening/VerificaSuperamenti.h"
#include "platform/db/Recordset.h"

namespace screeningtest {
namespace {

TEST(RevisioneVerifica, WithoutDefaultSizesTheAddedRowGetsZeroForAllNine) {
    ProgettoScreening p;
    p.zona("Z1");
    p.punto("Z1", "P1");
    p.contaminante("Z1", "P1", kIdSolo, {"50"});   // 50 > 10: exceeds
    p.db().exec("DELETE FROM DefaultParametriContaminanti");

    VerificaSuperamenti(p.stato, p.modello, p.notifier);

    auto rs = p.db().query("SELECT LarSorSS, LarSorSP, LunSorSP, SpeSorSP, LarSorFalda, SpeSorFalda, LunSorSS, "
                           "LunSorSSWind, LunSorSPWind FROM ParametriContaminanti WHERE CodiceCatastaleZona = 'Z1' "
                           "AND IDContaminante = ?",
                           {kIdSolo});
    ASSERT_FALSE(rs.eof());
    for (int i = 0; i < 9; ++i) {
        EXPECT_FALSE(rs[i].isNull()) << i;
        EXPECT_EQ(rs[i].toDouble(), 0) << i;
    }
}

// Group G's groundwater sum at P1 is 0.5 + 4.6 = 5.1 > its limit 5, while each member stays
// below its own FaldaMax (0.5 < 1, 4.6 < 1000). Both rows are marked through the group, never
// with SuperamentoFalda; the group opens the groundwater statistics of a row with a positive
// ConcFalda, but not the leaching statistics of a row without a leaching concentration.
TEST(RevisioneVerifica, AGroundwaterGroupSumMarksMembersButNotTheirOwnFlags) {
    ProgettoScreening p;
    p.zona("Z1");
    p.punto("Z1", "P1");
    p.contaminante("Z1", "P1", kIdInG, {"", "", "0.5"});
    p.contaminante("Z1", "P1", kIdAltoInG, {"", "", "4.6", "0"});

    VerificaSuperamenti(p.stato, p.modello, p.notifier);

    for (int id : {kIdInG, kIdAltoInG}) {
        const DatiContaminantePunto& r = p.inMemoria("Z1", "P1", id);
        EXPECT_EQ(r.SuperamentoFalda, 0) << id;
        EXPECT_EQ(r.SuperamentoGruppo, 1) << id;
        EXPECT_EQ(p.conta("SELECT EseguiStatisticheFalda FROM ContaminantiSelezionati WHERE IDContaminante = ?", {id}),
                  1)
            << id;
        EXPECT_EQ(p.conta("SELECT EseguiStatisticheEluato FROM ContaminantiSelezionati WHERE IDContaminante = ?", {id}),
                  0)
            << id;
    }
    const DatiPunto& punto = p.puntoInMemoria("Z1", "P1");
    EXPECT_EQ(punto.SuperamentoFalda, 1);
    EXPECT_EQ(punto.SuperamentoLiv1, 0);
    EXPECT_EQ(punto.SuperamentoEluato, 0);
}

}  // namespace
}  // namespace screeningtest
