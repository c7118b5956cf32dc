#pragma once
// The site of the most points a project holds: 100 zones of 1,000 points, one concentration
// row each, which exceeds its soil limit at every other point; with `gruppi`, one group sum per
// point as well, above its soil limit at every tenth point. Filled, checked at level 1 and
// loaded once, in a file in the temporary folder.
#include <string>
#include <vector>

#include "ProgettoRiempito.h"
#include "app/screening/VerificaSuperamenti.h"

namespace benchsupport {

inline constexpr int kZoneSitoGrande = 100;
inline constexpr int kPuntiPerZonaSitoGrande = 1000;

inline void RiempiSitoGrande(ProgramState& stato, bool gruppi) {
    platform::db::Database& d = stato.DatabaseProgetto;
    const int contaminante =
        static_cast<int>(d.scalar("SELECT ID FROM ElencoContaminanti WHERE SuoloMaxA > 0 ORDER BY ordinamento").toInt());
    platform::db::Transaction t(d);
    for (int z = 1; z <= kZoneSitoGrande; ++z) {
        const std::string zona = "Z" + std::to_string(z);
        AggiungiZona(stato, zona);
        d.exec("UPDATE Zone SET Descrizione = ? WHERE CodiceCatastale = ?", "Zona " + std::to_string(z), zona);
        for (int p = 1; p <= kPuntiPerZonaSitoGrande; ++p) {
            const std::string punto = "S" + std::to_string(p) + "/1";
            d.exec("INSERT INTO Punti (CodiceCatastaleZona, Codice, NCampione, CoordX, CoordY, CoordZ, PianoCampagna, "
                   "Umidita, CampioneSuolo, CampioneFalda, CampioneEluato, Eluatosopra2mm, TipoSuolo) "
                   "VALUES (?, ?, ?, ?, ?, ?, 120.5, 12.5, '1', '0', '0', '0', 'S')",
                   zona, punto, p, 1510283.25 + p, 5031190.5 + z, 0.1 + p * 0.001);
            const double suolo = p % 2 == 0 ? 1e6 : 1e-9;
            d.exec("INSERT INTO ContaminantiSelezionati (CodiceCatastaleZona, CodicePunto, IDContaminante, "
                   "ConcSuoloSS, ConcSuoloTQ, TipoSuolo) VALUES (?, ?, ?, ?, ?, 'S')",
                   zona, punto, contaminante, suolo, suolo);
            if (gruppi)
                d.exec("INSERT INTO RagSup (Numero, CodiceCatastaleZona, CodicePunto, LimiteSuoloA, LimiteSuoloB, "
                       "LimiteFalda, Descrizione, DescrizioneUK, ConcSuolo, ConcFalda) "
                       "VALUES (1, ?, ?, 10, 100, 1, 'Gruppo 1', 'Group 1', ?, 0)",
                       zona, punto, p % 10 == 0 ? 50.0 : 1.0);
        }
    }
    t.commit();
}

template <typename Avvisi>
struct SitoGrande : ProgettoRiempito<Avvisi> {
    SitoGrande(const std::string& nome, bool gruppi)
        : ProgettoRiempito<Avvisi>(nome, [gruppi](ProgramState& stato) { RiempiSitoGrande(stato, gruppi); }) {
        VerificaSuperamenti(this->stato, this->modello, this->avvisi);
    }
};

}  // namespace benchsupport
