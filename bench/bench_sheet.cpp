// Writing the workbook of the contamination window's general summary on the large synthetic
// site: 20 zones × 200 points × 50 contaminants, 200,000 rows of values. The sheet is built
// before the timed loop; the counters say how much memory writing it adds on top of the sheet.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/exchange/FogliEsportati.h"
#include "app/store/ModelloProgetto.h"
#include "platform/sheet/XlsxWriter.h"
#include "support/ProgettoSintetico.h"

namespace {

using namespace benchsupport;

// The zones and points with their coordinates, as the summary's point rows read them.
ModelloProgetto Modello() {
    ModelloProgetto m;
    m.NumeroZone = kZone;
    m.ElencoZone.resize(kZone + 1);
    for (int z = 1; z <= kZone; ++z) {
        m.ElencoZone[z].CodiceCatastale = "Z" + std::to_string(z);
        m.NumeroPuntiZona[z] = kPuntiPerZona;
        m.ElencoPunti[z].resize(kPuntiPerZona + 1);
        for (int p = 1; p <= kPuntiPerZona; ++p) {
            DatiPunto& punto = m.ElencoPunti[z][p];
            punto.Codice = "P" + std::to_string(p);
            punto.CoordX = 1510283.25 + p;
            punto.CoordY = 5031190.5 + z;
            punto.CoordZ = 0.1 + p * 0.001;
        }
    }
    return m;
}

// The window's general view: the head row, then per zone its heading, and per point its
// heading followed by one row per contaminant (CAS, description, five concentrations).
GrigliaFoglio Griglia() {
    std::vector<std::vector<std::string>> g;
    g.push_back({"CAS", "Descrizione", "Suolo SS (mg/kg ss)", "Suolo TQ (mg/kg tq)", "Falda (mg/l)",
               "Eluato (mg/l)", "Eluato>2mm (mg/l)", "", ""});
    for (int z = 1; z <= kZone; ++z) {
        g.push_back({"ZONA", "Z" + std::to_string(z), "", "", "", "", "", "", ""});
        for (int p = 1; p <= kPuntiPerZona; ++p) {
            g.push_back({"PUNTO", "P" + std::to_string(p), "", "", "", "", "", "", ""});
            for (int c = 1; c <= kContaminantiPerPunto; ++c)
                g.push_back({std::to_string(7000 + c) + "-" + std::to_string(c % 90) + "-5",
                             "Contaminante " + std::to_string(c), "0,00" + std::to_string(p), "1,5E-05",
                             "0,0" + std::to_string(c), "", "12,5", std::to_string(c), std::to_string(p)});
        }
    }
    return GrigliaFoglio(std::move(g));
}

// A figure of /proc/self/status in kB ("VmRSS" resident, "VmHWM" peak); writing 5 to
// clear_refs brings the peak back to the resident size.
long StatoKb(const std::string& campo) {
    std::ifstream status("/proc/self/status");
    for (std::string riga; std::getline(status, riga);)
        if (riga.rfind(campo + ":", 0) == 0)
            return std::stol(riga.substr(campo.size() + 1));
    return -1;
}

// Memory freed earlier goes back to the system first, so that what the next step allocates
// shows in the resident size rather than landing in pages the process already holds.
long ResidenteDopoRilascio() {
    malloc_trim(0);
    return StatoKb("VmRSS");
}

bool AzzeraPicco() { return static_cast<bool>(std::ofstream("/proc/self/clear_refs") << "5"); }

constexpr double kMb = 1024.0;

void BM_FoglioRiassuntivoContaminazione(benchmark::State& state) {
    const long primaDelFoglio = ResidenteDopoRilascio();
    const ModelloProgetto modello = Modello();
    const platform::sheet::SheetModel foglio =
        FoglioContaminantiPunti(FoglioContaminanti::Contaminazione, Griglia(), {true, "", ""},
                                {"SITO.MDB", "AR1", "Area", "Proprietario", ""}, modello, "IT", ',');
    const double foglioMb = (StatoKb("VmRSS") - primaDelFoglio) / kMb;
    const std::string percorso =
        (std::filesystem::temp_directory_path() / ("bench-sheet-" + std::to_string(::getpid()) + ".xlsx")).string();

    double piccoAggiunto = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const long residente = ResidenteDopoRilascio();
        const bool azzerato = AzzeraPicco();
        state.ResumeTiming();
        platform::sheet::writeXlsx(foglio, percorso, ',');
        state.PauseTiming();
        if (azzerato)
            piccoAggiunto = std::max(piccoAggiunto, (StatoKb("VmHWM") - residente) / kMb);
        state.ResumeTiming();
    }
    state.counters["sheet_cells"] = static_cast<double>(foglio.cells().size());
    state.counters["sheet_model_MB"] = foglioMb;
    state.counters["write_peak_added_MB"] = piccoAggiunto;
    state.counters["workbook_MB"] = static_cast<double>(std::filesystem::file_size(percorso)) / (kMb * kMb);
    std::filesystem::remove(percorso);
}
BENCHMARK(BM_FoglioRiassuntivoContaminazione)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
