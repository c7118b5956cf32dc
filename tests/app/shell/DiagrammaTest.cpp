#include "app/shell/Diagramma.h"

#include <gtest/gtest.h>

#include <string>

#include "app/common/ProgramState.h"

namespace {

// One letter a box: Y yellow, G grey, V green, W window background, - not repainted;
// in the order of Casella (project, five steps, six results, charts).
std::string colori(const ProgramState& stato) {
    std::string testo;
    for (int i = 0; i < kNumeroCaselle; ++i) {
        const auto c = ColoreCasella(stato, static_cast<Casella>(i));
        testo += !c ? '-' : *c == Colore::Giallo ? 'Y' : *c == Colore::Grigio ? 'G' : *c == Colore::Verde ? 'V' : 'W';
    }
    return testo;
}

}  // namespace

// The timer's table: the stage, the mode, the blink phase and the result flags.
TEST(Diagramma, ColoursByStageModeAndFlags) {
    struct Caso {
        int fase;
        const char* modo;
        int lampeggio;
        bool risultati;   // only the carcinogenic-risk and residual-concentration tables hold rows
        const char* atteso;
    };
    const Caso casi[] = {
        {99, "E", 1, false, "YGGGGGGGGGGGG"},
        {99, "E", 0, true, "GGGGGGGGGGGGG"},
        {0, "E", 1, false, "WYGGGGGGGGGGG"},
        {1, "E", 0, false, "WVGGGGGGGGGGG"},
        {2, "S", 1, false, "WVVYGGGGGGGGG"},
        {3, "E", 1, true, "WVVVYGGGGGGGG"},    // flags below stage 5 leave the results grey
        {4, "E", 1, false, "WVVVVYGGGGGGG"},
        {4, "S", 1, false, "WVVVVGGGGGGGG"},   // the simple case has no data analysis to blink
        {5, "E", 0, true, "WVVVVVYGGYGGY"},
        {5, "S", 1, true, "WVVVVGYGGYGGY"},
        {5, "E", 1, false, "WVVVVVGGGGGGY"},   // the charts are yellow with no result at all
        {6, "E", 1, true, "-------------"},
        {-1, "E", 1, true, "-------------"},
    };
    for (const Caso& c : casi) {
        ProgramState stato;
        stato.FaseDiagramma = c.fase;
        stato.ModoProgramma = c.modo;
        stato.Lampeggio = c.lampeggio;
        if (c.risultati)
            stato.RisultatoDisponibileRischiCanc = stato.RisultatoDisponibileCRA = 1;
        EXPECT_EQ(colori(stato), c.atteso) << "stage " << c.fase << " mode " << c.modo << " blink " << c.lampeggio;
    }
}

TEST(Diagramma, EachTickFlipsTheBlinkPhaseOnly) {
    ProgramState stato;
    stato.FaseDiagramma = 0;
    BattitoDiagramma(stato);
    EXPECT_EQ(stato.Lampeggio, 1);
    EXPECT_EQ(colori(stato), "WYGGGGGGGGGGG");
    BattitoDiagramma(stato);
    EXPECT_EQ(stato.Lampeggio, 0);
    EXPECT_EQ(colori(stato), "WGGGGGGGGGGGG");
    EXPECT_EQ(stato.FaseDiagramma, 0);
}

TEST(Diagramma, HelpDocumentsByLanguage) {
    struct Caso {
        Casella casella;
        const char* titolo;
        const char* italiano;
        const char* inglese;
    };
    for (const Caso& c : {Caso{Casella::Livello1, "HELP MENU COMPARAZIONE CON I LIMITI", "Comparazione Limiti D.html",
                               "Level 1 evaluation.html"},
                          Caso{Casella::RischiNonCanc, "HELP MENU RISCHI PER SOSTANZE NON CANCEROGENE",
                               "HI per sostanze non cancerogene.html", "HI.html"},
                          Caso{Casella::Grafici, "HELP MENU PESO DEI PERCORSI", "Peso dei percorsi.html", "Charts.html"}}) {
        const auto documento = AiutoDellaCasella(c.casella);
        ASSERT_TRUE(documento);
        EXPECT_STREQ(documento->titolo, c.titolo);
        EXPECT_EQ(FileAiuto(*documento, true), c.italiano);
        EXPECT_EQ(FileAiuto(*documento, false), c.inglese);
    }
    EXPECT_FALSE(AiutoDellaCasella(Casella::Progetto));
    EXPECT_FALSE(ComandoDellaCasella(Casella::Progetto));
}
