// The area window's general-summary export against the contamination window's, from the
// window's grid to the workbook on disk: the grid's texts read, the sheet built, its cells
// written and the file closed. The grids are filled before the timed loops; the counters
// split the last run between reading the grid, building the sheet, writing its cells and
// closing the file, and count the pages the building touched for the first time, per cell.
// Every export starts on a heap that has handed its free pages back, as the program's does
// after each export: the sheet is built on pages the system has yet to give.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "app/entry/AreaCampionamento.h"
#include "app/exchange/FogliEsportati.h"
#include "app/exchange/gui/CorniceFoglio.h"
#include "app/store/ModelloProgetto.h"
#include "platform/sheet/XlsxWriter.h"
#include "platform/ui/GridData.h"
#include "support/PagineToccate.h"
#include "support/ProgettoSintetico.h"

namespace {

using namespace benchsupport;
using Orologio = std::chrono::steady_clock;

constexpr int kZoneRiepilogo = 100;   // the most zones a project holds

const IntestazioneFoglio kIntestazione{"SITO.MDB", "AR1", "Area", "Proprietario", ""};

// `zone` zones of `puntiPerZona` points each, with coordinates and samples.
ModelloProgetto Modello(int zone, int puntiPerZona) {
    ModelloProgetto m;
    m.NumeroZone = zone;
    m.ElencoZone.resize(zone + 1);
    for (int z = 1; z <= zone; ++z) {
        m.ElencoZone[z].CodiceCatastale = "Z" + std::to_string(z);
        m.ElencoZone[z].Descrizione = "Zona " + std::to_string(z);
        m.NumeroPuntiZona[z] = puntiPerZona;
        m.ElencoPunti[z].resize(puntiPerZona + 1);
        for (int p = 1; p <= puntiPerZona; ++p) {
            DatiPunto& punto = m.ElencoPunti[z][p];
            punto.Codice = "S" + std::to_string(p) + "/1";
            punto.CoordX = 1510283.25 + p;
            punto.CoordY = 5031190.5 + z;
            punto.CoordZ = 0.1 + p * 0.001;
            punto.PianoCampagna = 120.5;
            punto.Umidita = 12.5;
            punto.CampioneSuolo = "1";
            punto.CampioneFalda = "0";
            punto.CampioneEluato = "0";
            punto.Eluatosopra2mm = "0";
        }
    }
    return m;
}

// A grid of `colonne` columns holding these rows, as the window's FlexGrid holds them.
template <typename Righe>
std::unique_ptr<platform::ui::GridData> Griglia(const Righe& righe, int colonne) {
    auto g = std::make_unique<platform::ui::GridData>();
    g->setCols(colonne);
    g->setRows(static_cast<int>(righe.size()));
    g->setFixedRows(1);
    for (int r = 0; r < static_cast<int>(righe.size()); ++r)
        for (int c = 0; c < static_cast<int>(righe[r].size()) && c < colonne; ++c)
            g->setTextMatrix(r, c, QString::fromStdString(righe[r][c]));
    return g;
}

// The area window's general summary of `punti` points, spread over the most zones.
std::unique_ptr<platform::ui::GridData> GrigliaRiepilogo(int punti) {
    const ModelloProgetto m = Modello(kZoneRiepilogo, punti / kZoneRiepilogo);
    std::vector<std::array<std::string, 4>> zone;
    for (int z = 1; z <= m.NumeroZone; ++z)
        zone.push_back({m.ElencoZone[z].CodiceCatastale, "", m.ElencoZone[z].Descrizione, "Residenziale"});
    std::vector<std::vector<std::string>> righe{
        {"", "X", "Y", "Z", "Quota p.c.", "Umidità", "Suolo", "Falda", "Eluato", "Eluato>2mm"}};
    for (RigaRiassunto& riga : RigheRiassunto(m, "AR1", "Area", "Proprietario", zone, true, ','))
        righe.push_back(std::move(riga.celle));
    return Griglia(righe, 10);
}

// The contamination window's general view: 20 zones × 200 points × 50 contaminants.
std::unique_ptr<platform::ui::GridData> GrigliaContaminazione() {
    std::vector<std::vector<std::string>> righe{{"CAS", "Descrizione", "Suolo SS (mg/kg ss)", "Suolo TQ (mg/kg tq)",
                                                 "Falda (mg/l)", "Eluato (mg/l)", "Eluato>2mm (mg/l)", "", ""}};
    for (int z = 1; z <= kZone; ++z) {
        righe.push_back({"ZONA", "Z" + std::to_string(z)});
        for (int p = 1; p <= kPuntiPerZona; ++p) {
            righe.push_back({"PUNTO", "S" + std::to_string(p) + "/1"});
            for (int c = 1; c <= kContaminantiPerPunto; ++c)
                righe.push_back({std::to_string(7000 + c) + "-" + std::to_string(c % 90) + "-5",
                                 "Contaminante " + std::to_string(c), "0,00" + std::to_string(p), "1,5E-05",
                                 "0,0" + std::to_string(c), "", "12,5", std::to_string(c), std::to_string(p)});
        }
    }
    return Griglia(righe, 9);
}

std::string Percorso(const std::string& nome) {
    return (std::filesystem::temp_directory_path() / (nome + "-" + std::to_string(::getpid()) + ".xlsx")).string();
}

double Secondi(Orologio::duration d) { return std::chrono::duration<double>(d).count(); }

// Where an export stands once its grid is read.
struct GrigliaLetta {
    Orologio::time_point quando;
    long pagine = 0;
    void segna() {
        quando = Orologio::now();
        pagine = PagineToccate();
    }
};

// One export per iteration: `prepara` reads the grid, marks the moment it has read it, and
// builds the sheet; then the workbook is written. The counters hold the last run's stages,
// in seconds, and its building's page faults per cell.
template <typename Prepara>
void Esporta(benchmark::State& state, const std::string& nome, Prepara prepara) {
    const std::string percorso = Percorso(nome);
    double lettura = 0, costruzione = 0, celle = 0, chiusura = 0, pagineCostruzione = 0;
    std::size_t numeroCelle = 0;
    for (auto _ : state) {
        state.PauseTiming();
        RestituisciPagine();   // as the program does after every export
        state.ResumeTiming();
        const auto inizio = Orologio::now();
        GrigliaLetta letta;
        const platform::sheet::SheetModel foglio = prepara(letta);
        const auto costruito = Orologio::now();
        pagineCostruzione = static_cast<double>(PagineToccate() - letta.pagine);
        Orologio::time_point scritte = costruito;
        numeroCelle = foglio.cells().size();
        platform::sheet::writeXlsx(foglio, percorso, ',', [&](std::size_t fatte, std::size_t) {
            if (fatte == numeroCelle && scritte == costruito)
                scritte = Orologio::now();
        });
        const auto fine = Orologio::now();
        lettura = Secondi(letta.quando - inizio);
        costruzione = Secondi(costruito - letta.quando);
        celle = Secondi(scritte - costruito);
        chiusura = Secondi(fine - scritte);
    }
    state.counters["cells"] = static_cast<double>(numeroCelle);
    state.counters["read_s"] = lettura;
    state.counters["build_s"] = costruzione;
    state.counters["cells_s"] = celle;
    state.counters["close_s"] = chiusura;
    state.counters["build_faults_per_cell"] = numeroCelle ? pagineCostruzione / static_cast<double>(numeroCelle) : 0;
    std::filesystem::remove(percorso);
}

void BM_EsportaRiepilogoGenerale(benchmark::State& state) {
    static std::map<int, std::unique_ptr<platform::ui::GridData>> griglie;
    const int punti = static_cast<int>(state.range(0));
    auto& griglia = griglie[punti];
    if (!griglia)
        griglia = GrigliaRiepilogo(punti);
    Esporta(state, "bench-riepilogo", [&](GrigliaLetta& letta) {
        const GrigliaFoglio testi = GrigliaDa(*griglia);
        letta.segna();
        return FoglioStandard(EsportazioneFoglio::RiepilogoGenerale, testi, kIntestazione, "IT");
    });
    state.counters["grid_rows"] = griglia->rows();
}
BENCHMARK(BM_EsportaRiepilogoGenerale)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_EsportaRiassuntivoContaminazione(benchmark::State& state) {
    static const ModelloProgetto modello = Modello(kZone, kPuntiPerZona);
    static const std::unique_ptr<platform::ui::GridData> griglia = GrigliaContaminazione();
    Esporta(state, "bench-contaminazione", [&](GrigliaLetta& letta) {
        const GrigliaFoglio testi = GrigliaDa(*griglia);
        letta.segna();
        return FoglioContaminantiPunti(FoglioContaminanti::Contaminazione, testi, {true, "", ""}, kIntestazione,
                                       modello, "IT", ',');
    });
    state.counters["grid_rows"] = griglia->rows();
}
BENCHMARK(BM_EsportaRiassuntivoContaminazione)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
