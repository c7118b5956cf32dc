#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/screening/CercaCampione.h"

namespace {

constexpr int kId = 7;

struct Campione {
    std::string codice;
    double profondita;
    std::string tipoSuolo;   // "S" or "P"
    std::string suolo, falda, eluato, sopra2mm;   // sample flags
    double tq, ss, concFalda, concEluato, concEluato2mm;
};

// One zone "Z1" of the given points, each holding contaminant kId with the given concentrations
// after a row of another contaminant; zone "Z2" holds a point "A" of its own.
ModelloProgetto Modello(const std::vector<Campione>& campioni) {
    ModelloProgetto m;
    for (const char* codice : {"Z1", "Z2"}) {
        DatiZona zona;
        zona.CodiceCatastale = codice;
        m.ElencoZone.push_back(zona);
        ++m.NumeroZone;
    }
    auto aggiungi = [&m](int z, const Campione& c) {
        DatiPunto p;
        p.Codice = c.codice;
        p.CoordZ = c.profondita;
        p.TipoSuolo = c.tipoSuolo;
        p.CampioneSuolo = c.suolo;
        p.CampioneFalda = c.falda;
        p.CampioneEluato = c.eluato;
        p.Eluatosopra2mm = c.sopra2mm;
        m.ElencoPunti[z].push_back(p);
        const int indice = ++m.NumeroPuntiZona[z];
        NuovoContaminanteInMemoria(m, z, indice).IDContaminante = kId + 1;
        DatiContaminantePunto& r = NuovoContaminanteInMemoria(m, z, indice);
        r.IDContaminante = kId;
        r.ConcSuoloTQ = c.tq;
        r.ConcSuoloSS = c.ss;
        r.ConcFalda = c.concFalda;
        r.ConcEluato = c.concEluato;
        r.ConcEluato2mm = c.concEluato2mm;
    };
    for (const Campione& c : campioni)
        aggiungi(1, c);
    aggiungi(2, {"ALTRA", 9.9, "S", "1", "1", "1", "1", 100, 100, 100, 100, 100});
    return m;
}

// Soil samples at the surface: codes A..E, depths 0.1..0.5; the values the cases below need.
const std::vector<Campione> kCampioni = {
    // codice profondita tipo  suolo falda eluato 2mm   TQ   SS  falda eluato 2mm
    {"A", 0.1, "S", "1", "1", "1", "1", 10, 90, 5, 1, 2},
    {"B", 0.2, "S", "1", "0", "0", "1", 30, 10, 50, 9, 8},
    {"C", 0.3, "P", "1", "1", "1", "0", 50, 10, 7, 3, 20},
    {"D", 0.4, "S", "0", "1", "1", "1", 99, 99, 6, 4, 6},
    {"E", 1.5, "P", "1", "1", "1", "1", 50, 10, 7, 3, 4},
};

TEST(CercaCampioneVicino, NearestCandidateOfTheMedium) {
    // Expected points found by hand from kCampioni; ties keep the lower index.
    struct Caso { const char* nome; double valore; const char* tipo; double profondita; const char* punto; };
    for (const Caso& c : {
             Caso{"soil compares ConcSuoloTQ, not ConcSuoloSS", 85, "S", 0.2, "B"},   // A's SS 90 is nearer
             Caso{"equal distances keep the lower index", 20, "S", 0.1, "A"},          // |20-10| = |20-30|
             Caso{"a target equal to a value is distance 0", 30, "S", 0.2, "B"},
             Caso{"D has no soil sample", 99, "S", 0.2, "B"},
             Caso{"deep soil ignores surface points", 12, "P", 0.3, "C"},              // C and E tie at 50
             Caso{"groundwater ignores CampioneFalda 0", 49, "F", 0.3, "C"},           // B's 50 not a candidate
             Caso{"leaching test uses ConcEluato", 3.9, "E", 0.4, "D"},
             Caso{"above 2 mm uses ConcEluato2mm of flagged points", 19, "2", 0.2, "B"},  // C (20) not flagged
         }) {
        ProgramState stato;
        const ModelloProgetto m = Modello(kCampioni);
        EXPECT_EQ(CercaCampioneVicino(stato, m, "Z1", kId, c.valore, c.tipo), c.profondita) << c.nome;
        EXPECT_EQ(stato.PuntoCampioneScelto, c.punto) << c.nome;
    }
}

TEST(CercaCampioneMassimo, LargestConcentrationOfTheMedium) {
    // Expected points found by hand from kCampioni.
    struct Caso { const char* nome; const char* tipo; double profondita; const char* punto; };
    for (const Caso& c : {
             Caso{"soil maximum on ConcSuoloTQ (A has the largest SS)", "S", 0.2, "B"},
             Caso{"equal maxima keep the lower index", "P", 0.3, "C"},
             Caso{"groundwater ignores CampioneFalda 0", "F", 0.3, "C"},
             Caso{"leaching test", "E", 0.4, "D"},
             Caso{"above 2 mm", "2", 0.2, "B"},
         }) {
        ProgramState stato;
        const ModelloProgetto m = Modello(kCampioni);
        EXPECT_EQ(CercaCampioneMassimo(stato, m, "Z1", kId, c.tipo), c.profondita) << c.nome;
        EXPECT_EQ(stato.PuntoCampioneScelto, c.punto) << c.nome;
    }
}

TEST(CercaCampioneMassimo, ZeroIsTheMaximumOfALoneCandidate) {
    ProgramState stato;
    const ModelloProgetto m = Modello({{"SOLO", 0.7, "S", "1", "0", "0", "0", 0, 0, 0, 0, 0}});
    EXPECT_EQ(CercaCampioneMassimo(stato, m, "Z1", kId, "S"), 0.7);
    EXPECT_EQ(stato.PuntoCampioneScelto, "SOLO");
}

// Nothing qualifies: the answer is none, and the point of the search before is not left
// behind for the caller to take as this one's.
TEST(CercaCampione, NoCandidateGivesNoneAndClearsTheChosenPoint) {
    struct Caso { const char* nome; const char* zona; int id; const char* tipo; double valore; };
    for (const Caso& c : {
             Caso{"unknown zone", "Z9", kId, "S", 10},
             Caso{"contaminant at no point", "Z1", kId + 5, "S", 10},
             Caso{"zone codes compare with letter case", "z1", kId, "S", 10},
             Caso{"all candidates too far from the target", "Z1", kId, "S", 2'000'000},
         }) {
        ProgramState stato;
        stato.PuntoCampioneScelto = "PRIMA";
        const ModelloProgetto m = Modello(kCampioni);
        EXPECT_EQ(CercaCampioneVicino(stato, m, c.zona, c.id, c.valore, c.tipo), std::nullopt) << c.nome;
        EXPECT_EQ(stato.PuntoCampioneScelto, "") << c.nome;
        if (c.valore < 1'000'000) {
            stato.PuntoCampioneScelto = "PRIMA";
            EXPECT_EQ(CercaCampioneMassimo(stato, m, c.zona, c.id, c.tipo), std::nullopt) << c.nome;
            EXPECT_EQ(stato.PuntoCampioneScelto, "") << c.nome;
        }
    }
}

TEST(CercaCampione, PointsOfOtherZonesAreNeverCandidates) {
    ProgramState stato;
    const ModelloProgetto m = Modello({{"ALTRA", 0.5, "S", "1", "1", "1", "1", 1, 1, 1, 1, 1}});
    EXPECT_EQ(CercaCampioneMassimo(stato, m, "Z1", kId, "S"), 0.5);   // not Z2's 9.9 with 100
    EXPECT_EQ(CercaCampioneVicino(stato, m, "Z1", kId, 100, "S"), 0.5);
}

}  // namespace
