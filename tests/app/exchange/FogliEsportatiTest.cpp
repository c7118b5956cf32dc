/*
 * Tests the builders that turn a window's grid of texts into a SheetModel: the standard layout
 * under a title block, the contamination point views, the soil and aquifer sheet, source zones,
 * the parameter summary and hydrocarbon risks. The helpers build grids whose cells read
 * "row.column", so any expected value shows which grid cell it came from. They also build a small
 * project model with four zones, from which the point views take coordinates and exceedance flags.
 * Each test builds one sheet and checks values, styles, column widths and which cells stay absent.
 */
#include "app/exchange/FogliEsportati.h"

#include <gtest/gtest.h>

#include "app/store/ModelloProgetto.h"

namespace {

using platform::sheet::Cell;
using platform::sheet::HorizontalAlignment;
using platform::sheet::SheetModel;
using platform::sheet::VerticalAlignment;

// Its last field is the caption, which the standard sheets write in A5.
const IntestazioneFoglio kIntestazione{"SITO.MDB", "AR1", "Area nord", "Comune", "Titolo del pannello"};

// An absent cell becomes a default Cell, so style checks on it read default flags instead of
// failing on an empty optional.
Cell cella(const SheetModel& foglio, const char* indirizzo) { return foglio.find(indirizzo).value_or(Cell{}); }

// A grid of `righe` rows of `colonne` cells, each "<row>.<column>" unless given.
GrigliaFoglio Griglia(int righe, int colonne) {
    // The indices are 0-based: "2.6" found in G9 means grid row 2, column 6.
    std::vector<std::vector<std::string>> testi(righe);
    for (int r = 0; r < righe; ++r)
        for (int c = 0; c < colonne; ++c)
            testi[r].push_back(std::to_string(r) + "." + std::to_string(c));
    return GrigliaFoglio(std::move(testi));
}

std::vector<std::string> Riga(std::initializer_list<const char*> testi, int colonne) {
    std::vector<std::string> riga(testi.begin(), testi.end());
    // Pads with empty strings or truncates, so every row of a grid has the same width.
    riga.resize(colonne);
    return riga;
}

// Zones Z1 (points P1 exceeding, P2 not) and Z2 (Q1 not exceeding), Z3 (no points),
// Z4 (R1 exceeding).
ModelloProgetto Modello() {
    // Zones are numbered from 1 in the order zona is called, and punto files a point under that
    // number. MaxPuntiZona grows with every point, so it ends at 4.
    ModelloProgetto m;
    const auto zona = [&](const char* codice) {
        ++m.NumeroZone;
        m.ElencoZone.emplace_back();
        m.ElencoZone.back().CodiceCatastale = codice;
    };
    const auto punto = [&](int z, const char* codice, double x, double y, double profondita, bool eccede) {
        DatiPunto p;
        p.Codice = codice;
        p.CoordX = x;
        p.CoordY = y;
        p.CoordZ = profondita;
        // Exceedance is stored as 1 or 0; the level-1 general view picks its zones from points
        // marked 1.
        p.SuperamentoLiv1 = eccede ? 1 : 0;
        m.ElencoPunti[z].push_back(p);
        ++m.NumeroPuntiZona[z];
        ++m.MaxPuntiZona;
    };
    zona("Z1");
    zona("Z2");
    zona("Z3");
    zona("Z4");
    punto(1, "P1", 1500.5, -20.25, 0.5, true);
    punto(1, "P2", 1501, 21, 2.5, false);
    punto(2, "Q1", 7, 8, 9, false);
    // This depth of 0.00001 reappears as "1E-05" in D17 of the level-1 test.
    punto(4, "R1", 3, 4, 0.00001, true);
    return m;
}

TEST(GrigliaFoglio, ReadsOutsideTheGridGiveEmptyTextsAndNoMark) {
    // The second list gives one mark per row, so row 1 carries mark 2.
    GrigliaFoglio g{{{"a", "b"}, {"c"}}, {0, 2}};
    EXPECT_EQ(g.rows(), 2);
    EXPECT_EQ(g.cols(), 2);
    // Any read beyond a row's width, beyond the last row or at a negative index gives empty text,
    // and a mark beyond the list gives 0.
    EXPECT_EQ(g.testo(1, 1), "");
    EXPECT_EQ(g.testo(2, 0), "");
    EXPECT_EQ(g.testo(-1, 0), "");
    EXPECT_EQ(g.marca(1), 2);
    EXPECT_EQ(g.marca(5), 0);
    const GrigliaFoglio senzaMarche{{{"a"}, {"b", "c", "d"}, {}}};
    EXPECT_EQ(senzaMarche.cols(), 3) << "the widest row's width, wherever it stands";
    EXPECT_EQ(senzaMarche.marca(1), 0);
}

// The worked positions of the carcinogenic-risk export: an empty row, a residential zone
// heading, a risk row give sheet rows 8, 9, the receptor row 10 and the risk row 11.
TEST(FoglioStandard, ReceptorRowsFollowTheMarkedZoneHeadings) {
    // Marks 2 and 1 on the two zone headings pick the residents and workers rows. Grid row 0 lands
    // on sheet row 7 and each receptor row pushes the rows after it down by one: ZONA 2 lands on
    // 12, its receptor row on 13 and Toluene on 14.
    GrigliaFoglio g{{Riga({"", "Ingestione"}, 2), Riga({}, 2), Riga({"ZONA 1"}, 2), Riga({"Benzene", "1,5E-05"}, 2),
                     Riga({"ZONA 2"}, 2), Riga({"Toluene", "2E-07"}, 2)},
                    {0, 0, 2, 0, 1, 0}};
    const SheetModel f = FoglioStandard(EsportazioneFoglio::RischiCanc, g, kIntestazione, "IT");
    // The title block fills A1 with the file line, A3 with the site line and A5 with the caption.
    EXPECT_EQ(f.value("A1"), "File : SITO.MDB      Corvanel 3.1");
    EXPECT_EQ(f.value("A3"), "AR1 - Area nord - Comune");
    EXPECT_EQ(f.value("A5"), "Titolo del pannello");
    EXPECT_NE(f.find("A8"), std::nullopt);
    EXPECT_EQ(f.value("A9"), "ZONA 1");
    EXPECT_EQ(f.value("A10"), "RECETTORI : RESIDENTI");
    EXPECT_EQ(f.value("A11"), "Benzene");
    EXPECT_EQ(f.value("A13"), "RECETTORI : LAVORATORI");
    EXPECT_EQ(f.value("B14"), "2E-07");
    // Receptor rows keep the default format, while grid values are text-formatted and
    // left-aligned.
    EXPECT_FALSE(cella(f, "A10").style.textFormat);
    EXPECT_TRUE(cella(f, "B11").style.textFormat);
    EXPECT_EQ(cella(f, "B11").style.horizontal, HorizontalAlignment::Left);
}

// The unit suffix of the statistics export, on a grid as the statistics window fills it.
TEST(FoglioStandard, StatisticsValuesCarryTheUnitOfTheirSampleType) {
    // The third column holds the sample type. The four statistic columns E to H get that type's
    // unit only when they hold a value; "G.Water" is not one of the soil types, so it gets mg/l.
    GrigliaFoglio g{{Riga({"CAS", "Descrizione", "Tipo Camp.", "N.campioni", "Media", "Massimo", "Percentile",
                           "Limite confidenza"}, 8),
                     Riga({"71-43-2", "Benzene", "S.Pro", "4", "1,2", "3", "", "2"}, 8),
                     Riga({"71-43-2", "Benzene", "Falda", "2", "0,01", "", "", ""}, 8),
                     Riga({"71-43-2", "Benzene", "G.Water", "2", "0,5", "", "", ""}, 8)}};
    const SheetModel f = FoglioStandard(EsportazioneFoglio::Statistiche, g, kIntestazione, "IT");
    struct Caso { const char* indirizzo; const char* valore; };
    for (const Caso& c : {Caso{"E7", "Media"}, Caso{"D8", "4"}, Caso{"E8", "1,2 mg/Kg"}, Caso{"F8", "3 mg/Kg"},
                          Caso{"G8", ""}, Caso{"H8", "2 mg/Kg"}, Caso{"E9", "0,01 mg/l"}, Caso{"F9", ""},
                          Caso{"E10", "0,5 mg/l"}, Caso{"C10", "G.Water"}})
        EXPECT_EQ(f.value(c.indirizzo), c.valore) << c.indirizzo;
    // The head row gets no unit and stays plain.
    EXPECT_FALSE(cella(f, "E7").style.bold);
    EXPECT_EQ(f.columnWidth(1), 30.0);
    EXPECT_EQ(f.columnWidth(8), 30.0);
}

// Point view: the contamination sheet drops its two hidden columns, formats every cell as
// text and bolds the head row; the level-1 sheet keeps all columns in the default format.
TEST(FoglioContaminantiPunti, PointViewOfEachWindow) {
    const ModelloProgetto m = Modello();
    // With false as the first field (point view), the title gets the zone label and code in front
    // of it: "ZONA" in Italian, "ZONE" in English.
    const VistaContaminanti vista{false, "Z1", "CONTAMINANTI RITROVATI NEL PUNTO DI CAMPIONAMENTO: P1"};

    const SheetModel c = FoglioContaminantiPunti(FoglioContaminanti::Contaminazione, Griglia(3, 9), vista,
                                                 kIntestazione, m, "IT", ',');
    EXPECT_EQ(c.value("A5"), "ZONA : Z1 - CONTAMINANTI RITROVATI NEL PUNTO DI CAMPIONAMENTO: P1");
    EXPECT_EQ(cella(c, "A5").style.fontColor, platform::sheet::kRed);
    // Grid row r lands on sheet row 7 + r, so grid cell 2.6 lands in G9; column H is missing from
    // every row.
    EXPECT_EQ(c.value("G9"), "2.6");
    EXPECT_EQ(c.find("H7"), std::nullopt);
    EXPECT_EQ(c.find("H9"), std::nullopt);
    EXPECT_TRUE(cella(c, "A7").style.bold);
    EXPECT_TRUE(cella(c, "A7").style.textFormat);
    EXPECT_TRUE(cella(c, "B8").style.textFormat);
    EXPECT_EQ(cella(c, "B8").style.horizontal, HorizontalAlignment::Left);
    // The head row is bold and text-formatted but keeps general alignment; only later rows align
    // left.
    EXPECT_EQ(cella(c, "B7").style.horizontal, HorizontalAlignment::General);
    EXPECT_EQ(c.columnWidth(7), 30.0);
    EXPECT_FALSE(c.columnWidth(8).has_value());

    const SheetModel l = FoglioContaminantiPunti(FoglioContaminanti::Livello1, Griglia(2, 15), vista,
                                                 kIntestazione, m, "UK", ',');
    EXPECT_EQ(l.value("A5"), "ZONE : Z1 - CONTAMINANTI RITROVATI NEL PUNTO DI CAMPIONAMENTO: P1");
    // All fifteen level-1 columns are kept, so grid cell 1.14 lands in O8.
    EXPECT_EQ(l.value("O8"), "1.14");
    EXPECT_FALSE(cella(l, "A7").style.bold);
    EXPECT_FALSE(cella(l, "A7").style.textFormat);
    EXPECT_FALSE(cella(l, "O8").style.textFormat);
    EXPECT_EQ(cella(l, "O8").style.horizontal, HorizontalAlignment::Left);
}

// The general view as the contamination window builds it: one zone with two points, the first
// with two contaminants, the second with none, then a zone of its own points.
TEST(FoglioContaminantiPunti, GeneralViewPlacesZonesPointsAndValues) {
    const ModelloProgetto m = Modello();
    const int k = 9;
    // Rows starting with ZONE/ZONA or POINT/PUNTO are taken as headings in either language. The
    // grid is shifted four columns right to leave A to D for the point code and X, Y, Z.
    GrigliaFoglio g{{Riga({"CAS", "Descrizione", "Suolo SS"}, k), Riga({}, k), Riga({"ZONE", "Zona uno"}, k),
                     Riga({"POINT", "P1"}, k), Riga({"71-43-2", "Benzene", "5"}, k), Riga({"108-88-3", "Toluene"}, k),
                     Riga({"POINT", "P2"}, k), Riga({}, k), Riga({"ZONA", "Zona due"}, k), Riga({"PUNTO", "Q1"}, k),
                     Riga({"PUNTO", "X9"}, k)}};
    // In the general view the passed title is replaced by the fixed general title of the language,
    // while the ZONA and PUNTO labels stay Italian.
    const SheetModel f = FoglioContaminantiPunti(FoglioContaminanti::Contaminazione, g, {true, "Z2", "ignored"},
                                                 kIntestazione, m, "UK", ',');
    EXPECT_EQ(f.value("A5"), "CONTAMINANTS IN SAMPLING POINTS : GENERAL VIEW");
    struct Caso { const char* indirizzo; const char* valore; };
    // Headings map to model zones in order: Zona uno uses Z1's points and Zona due uses Z2's. X9
    // is not in the model, so its coordinates are 0, and coordinates use the given ',' separator.
    for (const Caso& c : {Caso{"E7", "CAS"}, Caso{"F7", "Descrizione"}, Caso{"A10", "ZONA : Zona uno"},
                          Caso{"A11", "PUNTO"}, Caso{"B11", "X"}, Caso{"D11", "Z"}, Caso{"A12", "P1"},
                          Caso{"B12", "1500,5"}, Caso{"C12", "-20,25"}, Caso{"D12", "0,5"},
                          Caso{"E12", "71-43-2"}, Caso{"G12", "5"}, Caso{"F13", "Toluene"}, Caso{"A14", "P2"},
                          Caso{"B14", "1501"}, Caso{"A16", "ZONA : Zona due"}, Caso{"A17", "PUNTO"},
                          Caso{"A18", "Q1"}, Caso{"B18", "7"}, Caso{"D18", "9"}, Caso{"A19", "X9"}, Caso{"B19", "0"}})
        EXPECT_EQ(f.value(c.indirizzo), c.valore) << c.indirizzo;
    // The blank row after P2, a point without contaminants, writes on P2's row from column E;
    // the next zone's title stands two rows below.
    EXPECT_NE(f.find("E14"), std::nullopt);
    EXPECT_EQ(f.find("E15"), std::nullopt);
    EXPECT_EQ(f.find("A15"), std::nullopt);
    // The grid's nine columns, shifted to start at E, would reach M; only E to K are written, so
    // two columns are dropped.
    EXPECT_EQ(f.find("L7"), std::nullopt) << "the hidden columns stay out";
    EXPECT_NE(f.find("K12"), std::nullopt);
    EXPECT_EQ(f.find("L12"), std::nullopt);
    // Formats: every written cell text-formatted; heads red; values bold only in row 7.
    for (const char* a : {"A10", "A11", "A12", "B12", "E12", "E8"})
        EXPECT_TRUE(cella(f, a).style.textFormat) << a;
    EXPECT_EQ(cella(f, "A10").style.fontColor, platform::sheet::kRed);
    EXPECT_EQ(cella(f, "C11").style.fontColor, platform::sheet::kRed);
    EXPECT_FALSE(cella(f, "A12").style.fontColor.has_value());
    EXPECT_TRUE(cella(f, "E7").style.bold);
    EXPECT_FALSE(cella(f, "E12").style.bold);
    // Coordinates also carry a numeric value, while a CAS code stays text only.
    EXPECT_EQ(cella(f, "B12").number, 1500.5);
    EXPECT_FALSE(cella(f, "E12").number.has_value());
    // Only column A and column E, where the grid starts, are widened.
    EXPECT_EQ(f.columnWidth(1), 30.0);
    EXPECT_EQ(f.columnWidth(5), 30.0);
    EXPECT_FALSE(f.columnWidth(2).has_value());
}

// On the level-1 window only zones with an exceeding point have rows: the second zone row is
// Z4, not Z2, and all fifteen columns reach the sheet (E to S).
TEST(FoglioContaminantiPunti, LevelOneGeneralViewTakesItsZonesFromTheExceedingPoints) {
    const ModelloProgetto m = Modello();
    const int k = 15;
    // Of the model's zones only Z1 (P1) and Z4 (R1) have an exceeding point, so the second heading
    // takes Z4's point R1 with x 3 and depth 1E-05. Fifteen columns starting at E end at S.
    GrigliaFoglio g{{Riga({"CAS"}, k), Riga({}, k), Riga({"ZONA", "Uno"}, k), Riga({"PUNTO", "P1"}, k),
                     Riga({"1", "A", "", "", "", "", "", "", "", "", "", "", "", "", "ultima"}, k), Riga({}, k),
                     Riga({"ZONA", "Quattro"}, k), Riga({"PUNTO", "R1"}, k), Riga({"2", "B"}, k)}};
    const SheetModel f = FoglioContaminantiPunti(FoglioContaminanti::Livello1, g,
                                                 {true, "Z4", "CONTAMINANTI CHE ECCEDONO LE CSC : RIASSUNTIVO"},
                                                 kIntestazione, m, "IT", '.');
    EXPECT_EQ(f.value("A5"), "CONTAMINANTI CHE ECCEDONO LE CSC : RIASSUNTIVO");
    EXPECT_EQ(f.value("A12"), "P1");
    EXPECT_EQ(f.value("S12"), "ultima");
    EXPECT_EQ(f.value("A15"), "ZONA : Quattro");
    EXPECT_EQ(f.value("A17"), "R1");
    EXPECT_EQ(f.value("B17"), "3");
    EXPECT_EQ(f.value("D17"), "1E-05");
}

// Unsaturated grid of a heading and five parameters: rows 9 to 14, "ZONA SATURA" in A16,
// saturated heading in row 18.
TEST(FoglioTerrenoAcquifero, TwoGridsOneBelowTheOther) {
    // Unsaturated grid row r lands on sheet row 9 + r. Each section title sits two rows above its
    // grid, with empty rows in between.
    const SheetModel f = FoglioTerrenoAcquifero(Griglia(6, 3), Griglia(2, 3), kIntestazione);
    EXPECT_EQ(f.value("A5"), "Titolo del pannello");
    EXPECT_EQ(f.value("A7"), "ZONA INSATURA");
    EXPECT_EQ(cella(f, "A7").style.fontColor, platform::sheet::kRed);
    EXPECT_FALSE(cella(f, "A7").style.textFormat);
    EXPECT_EQ(f.value("A9"), "0.0");
    EXPECT_EQ(f.value("C14"), "5.2");
    EXPECT_EQ(f.find("A15"), std::nullopt);
    EXPECT_EQ(f.value("A16"), "ZONA SATURA");
    EXPECT_EQ(cella(f, "A16").style.fontColor, platform::sheet::kRed);
    EXPECT_EQ(f.find("A17"), std::nullopt);
    EXPECT_EQ(f.value("A18"), "0.0");
    EXPECT_EQ(f.value("C19"), "1.2");
    // The first row of each grid is bold; later rows align column A left, and all grid values are
    // text-formatted, while the red section titles are not.
    for (const char* a : {"A9", "C9", "A18"})
        EXPECT_TRUE(cella(f, a).style.bold) << a;
    EXPECT_FALSE(cella(f, "A10").style.bold);
    EXPECT_EQ(cella(f, "A10").style.horizontal, HorizontalAlignment::Left);
    EXPECT_EQ(cella(f, "A19").style.horizontal, HorizontalAlignment::Left);
    EXPECT_EQ(cella(f, "A18").style.horizontal, HorizontalAlignment::General);
    EXPECT_TRUE(cella(f, "C19").style.textFormat);
    // Column A is widened to 70 and the others to 20.
    EXPECT_EQ(f.columnWidth(1), 70.0);
    EXPECT_EQ(f.columnWidth(2), 20.0);
    EXPECT_EQ(f.columnWidth(3), 20.0);
}

TEST(FoglioZoneSorgenti, HeadRowUnitRowAndAlignments) {
    // The nine symbols become heads B7 to J7 after "Contaminante" in A7; heads are red,
    // top-aligned, wrapped and sit in a row 40 high.
    const std::array<std::string, 9> simboli{"Wss", "Wvs", "Lss", "Wsp", "Lsp", "Sdsp", "Wvp", "Sw-w", "Sd-w"};
    const SheetModel tre = FoglioZoneSorgenti(Griglia(3, 10), simboli, kIntestazione);
    EXPECT_EQ(tre.value("A7"), "Contaminante");
    EXPECT_EQ(tre.value("B7"), "Wss");
    EXPECT_EQ(tre.value("J7"), "Sd-w");
    for (const char* a : {"A7", "E7", "J7"}) {
        EXPECT_EQ(cella(tre, a).style.fontColor, platform::sheet::kRed) << a;
        EXPECT_EQ(cella(tre, a).style.vertical, VerticalAlignment::Top) << a;
        EXPECT_TRUE(cella(tre, a).style.wrap) << a;
        EXPECT_FALSE(cella(tre, a).style.textFormat) << a;
    }
    EXPECT_EQ(tre.rowHeight(7), 40.0);
    // With three contaminants row 8 carries "cm" in B to H only, and grid row r lands on row 9 +
    // r.
    for (const char* a : {"B8", "E8", "H8"}) {
        EXPECT_EQ(tre.value(a), "cm") << a;
        EXPECT_TRUE(cella(tre, a).style.textFormat) << a;
        EXPECT_EQ(cella(tre, a).style.horizontal, HorizontalAlignment::Left) << a;
    }
    EXPECT_EQ(tre.find("A8"), std::nullopt);
    EXPECT_EQ(tre.find("I8"), std::nullopt);
    EXPECT_EQ(tre.find("J8"), std::nullopt);
    for (const char* a : {"A10", "I10", "J10"})
        EXPECT_EQ(cella(tre, a).style.horizontal, HorizontalAlignment::Left) << a;
    for (const char* a : {"B10", "H10", "A9", "A11", "J11"})
        EXPECT_EQ(cella(tre, a).style.horizontal, HorizontalAlignment::General) << a;
    EXPECT_EQ(tre.value("J11"), "2.9");
    EXPECT_TRUE(cella(tre, "J11").style.textFormat);
    for (int c = 1; c <= 10; ++c)
        EXPECT_EQ(tre.columnWidth(c), 20.0) << c;

    // A single contaminant still starts at row 9, with no unit row and no left alignment anywhere.
    const SheetModel uno = FoglioZoneSorgenti(Griglia(1, 10), simboli, kIntestazione);
    EXPECT_EQ(uno.value("B9"), "0.1");
    EXPECT_EQ(uno.find("B8"), std::nullopt) << "one contaminant: no unit row";
    for (const SheetModel::CellView c : uno.cells())
        EXPECT_EQ(c.style().horizontal, HorizontalAlignment::General) << c.position().row << "," << c.position().col;
}

TEST(FoglioRiepilogoParametri, OneLineTitleAndTheGridFromRowThree) {
    // The title is zone code, " - " and caption, so an empty code leaves " - " in front. The grid
    // starts at row 3 in the default format, and rows after its first align column A left.
    const SheetModel f = FoglioRiepilogoParametri(Griglia(3, 4), "", " Parametri chimico - fisici");
    EXPECT_EQ(f.value("A1"), " -  Parametri chimico - fisici");
    EXPECT_FALSE(cella(f, "A1").style.fontColor.has_value());
    EXPECT_EQ(f.find("A3")->value, "0.0");
    EXPECT_EQ(f.value("D5"), "2.3");
    EXPECT_FALSE(cella(f, "D5").style.textFormat);
    EXPECT_FALSE(cella(f, "A3").style.textFormat);
    EXPECT_EQ(cella(f, "A4").style.horizontal, HorizontalAlignment::Left);
    EXPECT_EQ(cella(f, "A3").style.horizontal, HorizontalAlignment::General);
    EXPECT_EQ(f.columnWidth(4), 30.0);
    // A 3 × 4 grid from row 3 ends in D5, which stays selected.
    EXPECT_EQ(f.selected(), (platform::sheet::CellPosition{5, 4})) << "the last cell written stays selected";
    EXPECT_EQ(FoglioRiepilogoParametri(Griglia(1, 1), "Z1", " Caratteristiche del sito").value("A1"),
              "Z1 -  Caratteristiche del sito");
}

TEST(FoglioRischiIdrocarburi, TitleNamesPathwayAndReceptorInItalian) {
    struct Caso { PercorsoIdrocarburi percorso; RecettoreIdrocarburi recettore; const char* titolo; const char* atteso; };
    // The title is the given text, " - " and the Italian name of the pathway and receptor,
    // whatever the language of the given text.
    const Caso casi[] = {
        {PercorsoIdrocarburi::Contatto, RecettoreIdrocarburi::Adulti, "Rischi idrocarburi : ADULTI",
         "Rischi idrocarburi : ADULTI - Contatto dermico Adulti"},
        {PercorsoIdrocarburi::Ingestione, RecettoreIdrocarburi::Bambini, "Hydrocarbon risks",
         "Hydrocarbon risks - Ingestione di suolo Bambini"},
        {PercorsoIdrocarburi::VaporiApertoSS, RecettoreIdrocarburi::Lavoratori, "T",
         "T - Vapori all'aperto Suolo superficiale Lavoratori"},
        {PercorsoIdrocarburi::VaporiIndoorFalda, RecettoreIdrocarburi::Adulti, "T", "T - Vapori indoor dalla falda Adulti"},
        {PercorsoIdrocarburi::PolvereAperto, RecettoreIdrocarburi::Adulti, "T", "T - Polvere all'aperto Adulti"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(TitoloRischiIdrocarburi(c.titolo, c.percorso, c.recettore), c.atteso);
}

// Light fractions: heading and three rows from 9 to 12, "C>12" in A14, heavy heading in 16.
TEST(FoglioRischiIdrocarburi, BothFractionGridsWithTheSchemeNamesInTheirHeadings) {
    // Four light rows fill rows 9 to 12, "C>12" stands in A14 with empty rows on either side, and
    // the heavy grid starts at 16.
    GrigliaFoglio leggere{{{"Contaminante", "Rischio", "Contaminante", "Rischio", "Rischio Max"},
                           {"C5-C8 alifatici", "1,2E-06", "C5-C6", "3E-07", "1,2E-06"},
                           {"a"}, {"b"}}};
    GrigliaFoglio pesanti{{{"Contaminant", "Risk", "Contaminant", "Risk", "Max Risk"}, {"C19-C36", "0"}}};
    IntestazioneFoglio intestazione = kIntestazione;
    intestazione.didascalia = "Rischi idrocarburi : ADULTI";
    const SheetModel f = FoglioRischiIdrocarburi(leggere, pesanti, PercorsoIdrocarburi::Contatto,
                                                 RecettoreIdrocarburi::Adulti, intestazione);
    EXPECT_EQ(f.value("A5"), "Rischi idrocarburi : ADULTI - Contatto dermico Adulti");
    EXPECT_EQ(f.value("A7"), "C<12");
    EXPECT_EQ(cella(f, "A7").style.fontColor, platform::sheet::kRed);
    struct Caso { const char* indirizzo; const char* valore; };
    // The heads of the first two columns gain " MADEP" and those of the next two " TPHCWG"; the
    // fifth head stays as it is, in either language.
    for (const Caso& c : {Caso{"A9", "Contaminante MADEP"}, Caso{"B9", "Rischio MADEP"},
                          Caso{"C9", "Contaminante TPHCWG"}, Caso{"D9", "Rischio TPHCWG"}, Caso{"E9", "Rischio Max"},
                          Caso{"B10", "1,2E-06"}, Caso{"A12", "b"}, Caso{"A14", "C>12"},
                          Caso{"A16", "Contaminant MADEP"}, Caso{"D16", "Risk TPHCWG"}, Caso{"E16", "Max Risk"},
                          Caso{"A17", "C19-C36"}})
        EXPECT_EQ(f.value(c.indirizzo), c.valore) << c.indirizzo;
    EXPECT_EQ(f.find("A13"), std::nullopt);
    EXPECT_EQ(f.find("A15"), std::nullopt);
    EXPECT_FALSE(cella(f, "B10").style.textFormat) << "values keep the default format";
    // Values align left and head rows stay general and not bold; all five columns are 30 wide.
    EXPECT_EQ(cella(f, "B10").style.horizontal, HorizontalAlignment::Left);
    EXPECT_EQ(cella(f, "B9").style.horizontal, HorizontalAlignment::General);
    EXPECT_FALSE(cella(f, "A9").style.bold);
    for (int c = 1; c <= 5; ++c)
        EXPECT_EQ(f.columnWidth(c), 30.0) << c;
}

}  // namespace
