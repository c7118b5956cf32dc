#include "app/shell/Navigazione.h"

#include <gtest/gtest.h>

#include "app/common/ProgramState.h"
#include "app/store/ModelloProgetto.h"

namespace {

std::string flag(const ProgramState& s) {
    std::string t;
    for (int i = 0; i <= 3; ++i)
        t += std::to_string(s.ZoneSelezionate[i]);
    return t;
}

}  // namespace

// Clicks in turn on zones at these positions, for each caller, from zones 1 and 3 selected
// and zone 1 last chosen for the charts: the flags of entries 0 to 3, `ZonaGrafici` and
// `ZonaRiepilogo` after the last click.
TEST(Navigazione, ZoneClicksByCaller) {
    struct Caso {
        const char* chiamante;
        std::vector<int> clic;
        const char* flag;
        int zonaGrafici;
    };
    const Caso casi[] = {
        {"RISCHICANC", {2}, "0111", 1},          // flags 1 and 3 were set already
        {"RISCHICANC", {2, 2}, "0101", 1},       // a second click takes the zone back
        {"CRA", {1}, "0001", 1},
        {"RISCHIIDROCARBURI", {2}, "0010", 2},   // the one zone alone
        {"RISCHIIDROCARBURI", {2, 2}, "0010", 2},
        {"GRAFICI", {3}, "0100", 3},             // the flag still flips: the other windows read it later
        {"RIEPILOGO", {2}, "0111", 2},
        {"RISCHICANC", {0}, "1101", 1},          // a code not found toggles entry 0, which no view reads
        {"RIEPILOGO", {0}, "1101", 0},
    };
    for (const Caso& c : casi) {
        ProgramState stato;
        stato.ZoneSelezionate[1] = stato.ZoneSelezionate[3] = 1;
        stato.ZonaGrafici = 1;
        for (int posizione : c.clic)
            RegistraClicZona(stato, c.chiamante, "Z" + std::to_string(posizione), posizione);
        EXPECT_EQ(flag(stato), c.flag) << c.chiamante << " " << c.clic.size();
        EXPECT_EQ(stato.ZonaGrafici, c.zonaGrafici) << c.chiamante;
        EXPECT_EQ(stato.ZonaRiepilogo, "Z" + std::to_string(c.clic.back())) << c.chiamante;
    }
}

TEST(Navigazione, ZonesMarkedWhenThePickerOpens) {
    ProgramState stato;
    stato.ZoneSelezionate[1] = stato.ZoneSelezionate[2] = 1;
    stato.ZonaGrafici = 3;
    for (const char* chiamante : {"GRAFICI", "RIEPILOGO"}) {
        EXPECT_FALSE(ZonaMarcata(stato, chiamante, 1)) << chiamante;
        EXPECT_TRUE(ZonaMarcata(stato, chiamante, 3)) << chiamante;
    }
    for (const char* chiamante : {"RISCHICANC", "RISCHIIDROCARBURI", ""}) {
        EXPECT_TRUE(ZonaMarcata(stato, chiamante, 2)) << chiamante;
        EXPECT_FALSE(ZonaMarcata(stato, chiamante, 3)) << chiamante;
    }
}

// The letter the picker's refresh passes: by the window's selected option where it has options.
TEST(Navigazione, RefreshLetterByCallerAndOption) {
    struct Caso {
        const char* chiamante;
        int opzione;
        std::optional<std::string> lettera;
    };
    const Caso casi[] = {
        {"RISCHIFALDA", 1, "N"},     {"RISCHIFALDA", 2, "A"},     {"RISCHIFALDA", 0, std::nullopt},
        {"RISCHINONCANC", 1, "B"},   {"RISCHINONCANC", 2, "A"},   {"RISCHINONCANC", 3, "L"},
        {"RISCHINONCANC", 0, std::nullopt},
        {"RISCHICANC", 0, ""},       {"CRA", 0, ""},              {"CRAIDROCARBURI", 0, ""},
        {"RISCHIIDROCARBURI", 2, ""}, {"RIEPILOGO", 0, ""},
        {"GRAFICI", 0, std::nullopt}, {"rischicanc", 0, std::nullopt},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(LetteraAggiornamento(c.chiamante, c.opzione), c.lettera) << c.chiamante << " " << c.opzione;
}

// "Adulti" for residential and green zones, "Lavoratori" otherwise; the code's case counts.
TEST(Navigazione, ReceptorOptionOfTheSimpleCase) {
    for (auto [uso, opzione] : {std::pair{"R", 2}, std::pair{"V", 2}, std::pair{"I", 3}, std::pair{"C", 3},
                                std::pair{"r", 3}, std::pair{"", 3}}) {
        ModelloProgetto modello;
        modello.NumeroZone = 1;
        modello.ElencoZone.resize(2);
        modello.ElencoZone[1].SelDest = uso;
        EXPECT_EQ(OpzioneRecettore(modello), opzione) << uso;
    }
    EXPECT_EQ(OpzioneRecettore(ModelloProgetto{}), 3);
    EXPECT_EQ(LetteraRecettore(2), "A");
    EXPECT_EQ(LetteraRecettore(3), "L");
}
