/*
 * Finds, among a zone's points, the sample of one contaminant in one medium that stands for a
 * statistic, returning its depth and recording its point code in the program state. Qualifica
 * filters points by their sample flags, and Candidato extracts the concentration of the point's
 * first matching contaminant row. The template Cerca walks the points in index order with a
 * predicate that keeps its own running best. The two public searches differ only in that
 * predicate: nearest to a value, or largest.
 */
#include "app/screening/CercaCampione.h"

#include <cmath>

namespace {

bool Qualifica(const DatiPunto& p, const std::string& tipoCampione) {
    // Soil types "S" and "P" need both a matching TipoSuolo and the soil sample flag "1"; any
    // unknown type never qualifies.
    if (tipoCampione == "S" || tipoCampione == "P")
        return p.TipoSuolo == tipoCampione && p.CampioneSuolo == "1";
    if (tipoCampione == "F")
        return p.CampioneFalda == "1";
    if (tipoCampione == "E")
        return p.CampioneEluato == "1";
    if (tipoCampione == "2")
        return p.Eluatosopra2mm == "1";
    return false;
}

double ConcentrazioneDi(const DatiContaminantePunto& r, const std::string& tipoCampione) {
    if (tipoCampione == "F")
        return r.ConcFalda;
    if (tipoCampione == "E")
        return r.ConcEluato;
    if (tipoCampione == "2")
        return r.ConcEluato2mm;
    // Every other type, "S" and "P" included, reads the as-sampled soil concentration.
    return r.ConcSuoloTQ;
}

// The concentration point p of zone z offers for the search, when it is a candidate.
std::optional<double> Candidato(const ModelloProgetto& m, int z, int p, int idContaminante,
                                const std::string& tipoCampione) {
    if (!Qualifica(m.ElencoPunti[z][p], tipoCampione))
        return std::nullopt;
    if (static_cast<std::size_t>(z) >= m.ContaminantiPunto.size() ||
        static_cast<std::size_t>(p) >= m.ContaminantiPunto[z].size())
        return std::nullopt;   // a point added since the last load holds no rows yet
    const auto& righe = m.ContaminantiPunto[z][p];
    // Rows run from index 1 to NumeroContaminantiPunto, so index 0 is never read, and the first
    // row with the contaminant wins.
    for (int i = 1; i <= m.NumeroContaminantiPunto[z][p]; ++i)
        if (righe[i].IDContaminante == idContaminante)
            return ConcentrazioneDi(righe[i], tipoCampione);
    return std::nullopt;
}

// Visits the candidates in point order and keeps the one `migliore` prefers to the current choice.
template <typename Preferisci>
std::optional<double> Cerca(ProgramState& stato, const ModelloProgetto& m, const std::string& codiceZona,
                            int idContaminante, const std::string& tipoCampione, Preferisci migliore) {
    stato.PuntoCampioneScelto.clear();
    std::optional<double> profondita;
    const int z = TrovaIndiceZona(m, codiceZona);
    // A zone index of 0 means the code was not found: nothing is chosen, and PuntoCampioneScelto
    // stays cleared.
    if (z == 0)
        return profondita;
    for (int p = 1; p <= m.NumeroPuntiZona[z]; ++p) {
        const auto c = Candidato(m, z, p, idContaminante, tipoCampione);
        // The predicate moves its best only when it returns true, and its comparison is strict, so
        // on a tie the earlier point is kept.
        if (!c || !migliore(*c))
            continue;
        profondita = m.ElencoPunti[z][p].CoordZ;
        stato.PuntoCampioneScelto = m.ElencoPunti[z][p].Codice;
    }
    return profondita;
}

}  // namespace

std::optional<double> CercaCampioneVicino(ProgramState& stato, const ModelloProgetto& m, const std::string& codiceZona,
                                          int idContaminante, double valore, const std::string& tipoCampione) {
    // Example: with valore 5 and candidates 7 then 4, the distances are 2 then 1, so the point
    // holding 4 is chosen.
    double distanzaMigliore = 1'000'000;
    return Cerca(stato, m, codiceZona, idContaminante, tipoCampione, [&](double c) {
        const double distanza = std::abs(valore - c);
        if (!(distanza < distanzaMigliore))
            return false;
        distanzaMigliore = distanza;
        return true;
    });
}

std::optional<double> CercaCampioneMassimo(ProgramState& stato, const ModelloProgetto& m,
                                           const std::string& codiceZona, int idContaminante,
                                           const std::string& tipoCampione) {
    // Starting at -1 lets a concentration of 0 be chosen, while a value of -1 or below never is.
    double massimo = -1;
    return Cerca(stato, m, codiceZona, idContaminante, tipoCampione, [&](double c) {
        if (!(c > massimo))
            return false;
        massimo = c;
        return true;
    });
}
