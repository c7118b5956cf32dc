#pragma once
// The synthetic project filled as the chain benchmarks need it: zones with their parameters,
// points, and concentrations of which some exceed their level-1 limits.
#include <functional>
#include <string>
#include <vector>

#include "app/common/ProgramState.h"
#include "app/store/LeggiProgetto.h"
#include "app/store/ModelloProgetto.h"
#include "app/store/ParametriDefault.h"
#include "platform/component/ComponentRuntime.h"
#include "platform/db/Database.h"
#include "ProgettoSintetico.h"

namespace benchsupport {

inline void AggiungiZona(ProgramState& stato, const std::string& zona) {
    stato.DatabaseProgetto.exec("INSERT INTO Zone (CodiceCatastale, Destinazione, SelDest, SitoPav, SpaziConf, Falda, "
                                "IngSuolo, ConDer, InaIndPol, InaApePol, VapIndSuoloSup, VapApeSuoloSup, "
                                "VapIndSuoloPro, VapApeSuoloPro, DilFalda, VapIndFalda, VapApeFalda, MigFaseFalda, "
                                "VapIndProdLib, VapApeProdLib, MigFaseProdLib, LimiteAccCanc) VALUES (?, 'R', 'R', "
                                "'0', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', "
                                "'1', 0.00001)",
                                zona);
    CreaParametriSito(stato, zona);
    CreaParametriEsposizione(stato, zona);
}

// Every tenth contaminant exceeds its soil limit at every point, so the later steps have work.
inline void Riempi(ProgramState& stato) {
    platform::db::Database& d = stato.DatabaseProgetto;
    const std::vector<int> id = PrimiIdentificativi(d);
    platform::db::Transaction t(d);
    for (int z = 1; z <= kZone; ++z) {
        const std::string zona = "Z" + std::to_string(z);
        AggiungiZona(stato, zona);
        for (int p = 1; p <= kPuntiPerZona; ++p) {
            const std::string punto = "P" + std::to_string(p);
            d.exec("INSERT INTO Punti (CodiceCatastaleZona, Codice, NCampione, CoordZ, CampioneSuolo, CampioneFalda, "
                   "CampioneEluato, Eluatosopra2mm, TipoSuolo) VALUES (?, ?, ?, ?, '1', '1', '0', '0', 'S')",
                   zona, punto, p, 0.1 + p * 0.001);
            for (std::size_t c = 0; c < id.size(); ++c) {
                const double suolo = c % 10 == 0 ? 1e6 : 1e-6 * p;
                d.exec("INSERT INTO ContaminantiSelezionati (CodiceCatastaleZona, CodicePunto, IDContaminante, "
                       "ConcSuoloSS, ConcSuoloTQ, ConcFalda, TipoSuolo) VALUES (?, ?, ?, ?, ?, ?, 'S')",
                       zona, punto, id[c], suolo, suolo, 1e-6 * p);
            }
        }
    }
    t.commit();
}


// One filled project for a whole run, in the temporary folder, open and loaded, with the engine
// library taken from beside this program: filled by `riempi`, Riempi unless told. `Avvisi` is the
// notifier the benchmarks read.
template <typename Avvisi>
struct ProgettoRiempito {
    explicit ProgettoRiempito(const std::string& nome, const std::function<void(ProgramState&)>& riempi = Riempi)
        : copia(nome),
          componenti(platform::component::ComponentRegistry(CartellaProgramma() + "/" + nome + "-components.ini"),
                     CartellaProgramma()) {
        stato.DatabaseProgetto =
            platform::db::Database::open(copia.percorso(), platform::db::Database::OpenMode::ExistingProject);
        stato.PercorsoProgetto = copia.percorso();
        stato.Lingua = "IT";
        stato.ModoProgramma = "E";
        riempi(stato);
        LeggiProgetto(stato, modello, avvisi);
    }

    CopiaModello copia;   // first, so the file outlives the connection to it
    ProgramState stato;
    ModelloProgetto modello;
    Avvisi avvisi;
    platform::component::ComponentRuntime componenti;
};

}  // namespace benchsupport
