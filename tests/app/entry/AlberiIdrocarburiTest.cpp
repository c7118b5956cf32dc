/*
 * Builds a contamination project in each language and adds nine hydrocarbon fractions to both
 * contaminant lists. It then checks the nodes NodiAlberoIdrocarburi returns for trees 1 and 2. The
 * type and scheme headings must appear in both trees. Each fraction must hang under Liv1 plus its
 * type and scheme, and only in its own tree. A saved fraction's values must appear as lines under
 * it, formatted with the program's separator.
 */
#include "app/entry/AlberiIdrocarburi.h"

#include <gtest/gtest.h>

#include <map>

#include "ProgettoContaminazione.h"
#include "app/store/FrazioniIdrocarburi.h"

using namespace entrytest;

namespace {

// One row of the lists: its id, the tree it belongs to (the Idrocarburi column), its type and its
// scheme.
struct Frazione { int id; int idrocarburi; const char* tipo; const char* classe; };
// The eight combinations of tree, type and scheme, and one of a type no tree shows.
constexpr Frazione kFrazioni[] = {
    {9301, 1, "AL", "MA"}, {9302, 1, "AL", "TP"}, {9303, 1, "AR", "MA"}, {9304, 1, "AR", "TP"},
    {9305, 2, "AL", "MA"}, {9306, 2, "AL", "TP"}, {9307, 2, "AR", "MA"}, {9308, 2, "AR", "TP"},
    {9309, 1, "XX", "MA"},
};

void aggiungiFrazioni(ProgettoContaminazione& p) {
    // Each fraction goes into both ElencoContaminanti and ElencoContaminantiUK with the same id,
    // so the IT and UK runs look for the same keys. Its description is in the list's language, and
    // its ordering is 300000 plus the id.
    for (const Frazione& f : kFrazioni)
        for (bool it : {true, false})
            p.stato.DatabaseProgetto.exec(
                "INSERT INTO " + std::string(it ? "ElencoContaminanti" : "ElencoContaminantiUK") +
                    " (ID, Descrizione, ordinamento, Idrocarburi, TipoIdrocarburi, ClasseIdrocarburi, "
                    "GruppoIdrocarburi) VALUES (?, ?, ?, ?, ?, ?, 99)",
                f.id, (it ? "Frazione " : "Fraction ") + std::to_string(f.id), 300000 + f.id, f.idrocarburi, f.tipo,
                f.classe);
}

// Indexes the nodes by key for lookup; if a key repeats, the last node wins.
std::map<std::string, NodoFrazione> perChiave(const std::vector<NodoFrazione>& nodi) {
    std::map<std::string, NodoFrazione> mappa;
    for (const NodoFrazione& n : nodi)
        mappa[n.chiave] = n;
    return mappa;
}

}  // namespace

TEST(AlberiIdrocarburi, EachFractionUnderItsTypeAndSchemeInItsTreeOnlyInBothLanguages) {
    for (const char* lingua : {"IT", "UK"}) {
        ProgettoContaminazione p(lingua);
        aggiungiFrazioni(p);
        const bool it = std::string(lingua) == "IT";
        for (int albero : {1, 2}) {
            const auto nodi = perChiave(NodiAlberoIdrocarburi(p.stato, albero, "Z1", "P1"));
            EXPECT_EQ(nodi.at("Liv0AL").testo, it ? "ALIFATICI" : "ALIPHATICS");
            EXPECT_EQ(nodi.at("Liv0AR").testo, it ? "AROMATICI" : "AROMATICS");
            EXPECT_EQ(nodi.at("Liv0AR").etichetta, "AROMATICI");
            EXPECT_EQ(nodi.at("Liv1ARTP").testo, "TPHCWG");
            for (const Frazione& f : kFrazioni) {
                const std::string chiave = "Liv2" + std::to_string(f.id);
                // A fraction is expected only in the tree its Idrocarburi value names, and never
                // when its type is XX.
                const bool attesa = f.idrocarburi == albero && std::string(f.tipo) != "XX";
                // ASSERT stops this test here, so the at() calls below never meet a missing key.
                ASSERT_EQ(nodi.count(chiave), attesa ? 1u : 0u) << lingua << albero << " " << f.id;
                if (!attesa)
                    continue;
                const NodoFrazione& n = nodi.at(chiave);
                EXPECT_EQ(n.genitore, "Liv1" + std::string(f.tipo) + f.classe);
                EXPECT_EQ(n.testo, (it ? "Frazione " : "Fraction ") + std::to_string(f.id));
                EXPECT_EQ(n.etichetta, std::to_string(f.id));
                // With nothing saved, each fraction still has an E2 line reading 0.
                EXPECT_EQ(nodi.at("Liv3E2" + std::to_string(f.id)).testo, "0 mg/l Eluato>2 mm");
            }
        }
    }
}

TEST(AlberiIdrocarburi, StoredValuesInTheGeneralFormWithTheSeparator) {
    ProgettoContaminazione p;
    aggiungiFrazioni(p);
    p.zona("Z1");
    p.punto("Z1", "P1");
    // With a comma separator, stored numbers come back with it, for example 12,5.
    p.stato.SeparatoreDecimale = ',';
    ASSERT_EQ(SalvaFrazioneIdrocarburi(p.stato, p.modello, "Z1", "P1", 9301, {12.5, 10, 0.00001, 0.0001, 0}), "OK");
    const auto nodi = perChiave(NodiAlberoIdrocarburi(p.stato, 1, "Z1", "P1"));
    EXPECT_EQ(nodi.at("Liv3SS9301").testo, "12,5 mg/Kg S.S.");
    EXPECT_EQ(nodi.at("Liv3TQ9301").testo, "10 mg/Kg T.Q.");
    // 0.00001 shows as 1E-05 while 0.0001 stays 0,0001: the general form takes an exponent once
    // the exponent falls below -4.
    EXPECT_EQ(nodi.at("Liv3FA9301").testo, "1E-05 mg/l Falda");
    EXPECT_EQ(nodi.at("Liv3EL9301").testo, "0,0001 mg/l Eluato");
    EXPECT_EQ(nodi.at("Liv3SS9301").etichetta, "SS9301");
}
