/*
 * Tests the view logic without widgets. ConcentrazioneTQ formats an "as received" value from a dry
 * one. AggiornaLivello1 moves the diagram stage and the level-1 menu. The row builders produce the
 * point grid, the summary and the point heading. ElencoCatalogo filters and orders the dialog's
 * list.
 */
#include "app/entry/VistaContaminazione.h"

#include <gtest/gtest.h>

#include "ProgettoContaminazione.h"
#include "app/entry/CatalogoDialogo.h"

using namespace entrytest;

// The cases trace s.s. × (1 − moisture/100). For example, 100 at 12.5% gives 87.5, or "87,5" with
// ',' and from "100,0". A tiny result prints as "0", and an empty or unparsable input gives "".
TEST(ConcentrazioneTQ, DryWeightLessMoistureWithoutATrailingSeparator) {
    struct Caso { const char* ss; double umidita; char sep; const char* atteso; };
    for (const Caso& c : {Caso{"100", 20, '.', "80"}, Caso{"100", 12.5, '.', "87.5"}, Caso{"100", 12.5, ',', "87,5"},
                          Caso{"100,0", 12.5, ',', "87,5"}, Caso{"0", 20, '.', "0"}, Caso{"1", 0, '.', "1"},
                          Caso{"0.0000001", 0, '.', "0"}, Caso{"", 20, '.', ""}, Caso{"1.2.3", 20, '.', ""}})
        EXPECT_EQ(ConcentrazioneTQ(c.ss, c.umidita, c.sep), c.atteso) << c.ss << " " << c.umidita;
}

TEST(AggiornaLivello1, StagesOneAndTwoMoveAndOnlyTheSimpleCaseDisables) {
    struct Caso { const char* modo; int fase; bool con; int faseAttesa; bool menuToccato; bool menuAtteso; };
    // With contaminants, stage 1 becomes 2 and the menu is enabled, while stages 0 and 3 stay.
    // Without them, mode "S" turns 2 back to 1 and disables the menu, while mode "E" at stage 2
    // touches nothing.
    for (const Caso& c : {Caso{"E", 1, true, 2, true, true}, Caso{"S", 1, true, 2, true, true},
                          Caso{"E", 0, true, 0, true, true}, Caso{"E", 3, true, 3, true, true},
                          Caso{"S", 2, false, 1, true, false}, Caso{"S", 3, false, 3, true, false},
                          Caso{"E", 2, false, 2, false, false}}) {
        ProgramState stato;
        stato.ModoProgramma = c.modo;
        stato.FaseDiagramma = c.fase;
        testsupport::RecordingNotifier notifier;
        AggiornaLivello1(stato, notifier, c.con);
        const std::string caso = std::string(c.modo) + std::to_string(c.fase) + (c.con ? "+" : "-");
        EXPECT_EQ(stato.FaseDiagramma, c.faseAttesa) << caso;
        // count tells apart "menu left alone" from "menu set", before the value is read.
        ASSERT_EQ(notifier.menu.count("MenuLivello1"), c.menuToccato ? 1u : 0u) << caso;
        if (c.menuToccato) {
            EXPECT_EQ(notifier.menu["MenuLivello1"], c.menuAtteso) << caso;
        }
    }
}

TEST(RigheContaminazione, PointRowsCarryTheirCodesAndTheSummaryItsHeadings) {
    ProgettoContaminazione p("UK");
    p.zona("Z1");
    // VUOTA has no points, so the summary skips it. Z11 checks that zone codes sharing a prefix
    // stay apart.
    p.zona("VUOTA");
    p.zona("Z11");
    p.punto("Z1", "P1");
    p.punto("Z11", "Q1");
    p.contaminante("Z1", "P1", kIdOrganico, "12.5", "10", "0.00001");
    const int z = TrovaIndiceZona(p.modello, "Z1");
    // Index 1 is the zone's first point. The ',' separator turns "12.5" into "12,5", and the
    // groundwater value 0.00001 comes out as "1E-05".
    const auto punto = RigheContaminantiPunto(p.modello, z, 1, ',');
    ASSERT_EQ(punto.size(), 1u);
    EXPECT_EQ(punto[0].id, kIdOrganico);
    EXPECT_EQ(punto[0].celle, (std::array<std::string, 9>{"CAS-9101", "ZZ Alpha", "12,5", "10", "1E-05", "0", "0",
                                                          "Z1", "P1"}));

    const auto riassunto = RigheRiassuntivo(p.modello, false, '.');
    using Tipo = RigaContaminazione::Tipo;
    std::vector<std::pair<Tipo, std::string>> visti;
    for (const auto& r : riassunto)
        visti.push_back({r.tipo, r.celle[0] + "|" + r.celle[1]});
    EXPECT_EQ(visti, (std::vector<std::pair<Tipo, std::string>>{
                         {Tipo::Vuota, "|"}, {Tipo::Zona, "ZONE|Zona Z1"}, {Tipo::Punto, "POINT|P1"},
                         {Tipo::Contaminante, "CAS-9101|ZZ Alpha"}, {Tipo::Vuota, "|"}, {Tipo::Zona, "ZONE|Zona Z11"},
                         {Tipo::Punto, "POINT|Q1"}}));
    // Only Contaminante rows are counted, so the headings and empty rows add nothing.
    EXPECT_EQ(ContaContaminanti(riassunto), 1);
    EXPECT_EQ(TitoloPuntoContaminazione(p.modello, z, 1, true, ','),
              "CONTAMINANTI RITROVATI NEL PUNTO DI CAMPIONAMENTO: P1 ( X=1 / Y=2 / Z=0,5 )");
}

TEST(ElencoCatalogo, NoHydrocarbonFractionAndTheFilterAndOrderAsked) {
    ProgettoContaminazione p("UK");
    auto nostri = [&](FiltroCatalogo filtro, OrdineCatalogo ordine) {
        // Keeps only ids from 9101 to 9103, ignoring the template's catalogue. kIdFrazione lies in
        // range, so its absence shows that fractions are left out.
        std::vector<int> ids;
        for (const VoceCatalogo& v : ElencoCatalogo(p.stato, filtro, ordine))
            if (v.id >= kIdOrganico && v.id <= kIdFrazione)
                ids.push_back(v.id);
        return ids;
    };
    EXPECT_EQ(nostri(FiltroCatalogo::Tutti, OrdineCatalogo::Nome), (std::vector<int>{kIdOrganico, kIdInorganico}));
    EXPECT_EQ(nostri(FiltroCatalogo::Organici, OrdineCatalogo::CAS), (std::vector<int>{kIdOrganico}));
    EXPECT_EQ(nostri(FiltroCatalogo::Inorganici, OrdineCatalogo::DM471), (std::vector<int>{kIdInorganico}));
    const auto tutti = ElencoCatalogo(p.stato, FiltroCatalogo::Tutti, OrdineCatalogo::Nome);
    ASSERT_FALSE(tutti.empty());
    // The "ZZ" names sort last, and "ZZ Beta" comes after "ZZ Alpha".
    EXPECT_EQ(tutti.back().Descrizione, "ZZ Beta");   // the English table, by name
}
