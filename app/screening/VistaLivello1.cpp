#include "app/screening/VistaLivello1.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <utility>

#include "app/screening/TestiLivello1.h"
#include "app/store/IndicePunti.h"
#include "platform/db/Recordset.h"
#include "platform/numbers/Format.h"

namespace numbers = platform::numbers;
using Riga = RigaLivello1;

namespace {

// Concentration, limit and exceedance of one medium, into the cells `prima`, `prima` + 1 + `salto`
// and the next: soil leaves a cell for the limit type between the concentration and the limit.
void ScriviMezzo(Riga& riga, int prima, int salto, double conc, double limite, double superamento,
                 bool svuotaLimiteZero, const OpzioniLivello1& o) {
    const bool scientifico = limite < 0.0001;
    auto forma = [&](double v) {
        return scientifico ? numbers::scientific(v, o.separatore) : numbers::general(v, o.separatore);
    };
    riga.celle[prima] = forma(conc);
    if (svuotaLimiteZero && limite == 0)
        return;
    riga.celle[prima + 1 + salto] = forma(limite);
    riga.celle[prima + 2 + salto] = forma(superamento);
}

Riga RigaContaminante(const ModelloProgetto& m, const DatiContaminantePunto& c, const OpzioniLivello1& o) {
    Riga riga{Riga::Tipo::Contaminante};
    // A contaminant the catalogue lacks cannot enter through the store; its row shows no name.
    if (const int i = TrovaIndiceContaminante(m, c.IDContaminante); i > 0) {
        riga.celle[0] = m.CatalogoContaminanti[i].CAS;
        riga.celle[1] = m.CatalogoContaminanti[i].Descrizione;
    }
    if (c.SuperamentoLiv1 == 1) {
        ScriviMezzo(riga, 2, 1, c.ConcSuoloSS, c.ValoreLimite, c.ValoreSuperamentoLiv1, false, o);
        riga.celle[3] = Testo(c.TipoLimite == "A" ? TestoLivello1::LimiteResidenziale
                                                  : TestoLivello1::LimiteIndustriale, o.italiano);
    }
    if (c.SuperamentoFalda == 1)
        ScriviMezzo(riga, 6, 0, c.ConcFalda, c.ValoreLimiteFalda, c.ValoreSuperamentoFalda, true, o);
    if (c.SuperamentoEluato == 1)
        ScriviMezzo(riga, 9, 0, c.ConcEluato, c.ValoreLimiteEluato, c.ValoreSuperamentoEluato, true, o);
    if (c.SuperamentoEluato2mm == 1)
        ScriviMezzo(riga, 12, 0, c.ConcEluato2mm, c.ValoreLimiteEluato2mm, c.ValoreSuperamentoEluato2mm, true, o);
    return riga;
}

using Destinazione = std::function<void(Riga&&)>;

// One group sum of a point, as RagSup keeps it.
struct Somma {
    double suolo, falda, limiteSuoloA, limiteSuoloB, limiteFalda;
    std::string descrizione, descrizioneUK;
};
using SommePunto = std::span<const Somma>;   // in the order the rows were written

// The fields of a sum, first in every query that reads sums.
constexpr const char* kCampiSomma =
    "ConcSuolo, ConcFalda, LimiteSuoloA, LimiteSuoloB, LimiteFalda, Descrizione, DescrizioneUK";

Somma SommaLetta(const platform::db::Recordset& rs) {
    return {rs[0].toDouble(), rs[1].toDouble(), rs[2].toDouble(), rs[3].toDouble(), rs[4].toDouble(),
            rs[5].toText(),   rs[6].toText()};
}

std::vector<Somma> LeggiSommePunto(platform::db::Database& db, const std::string& codiceZona,
                                   const std::string& codicePunto) {
    std::vector<Somma> somme;
    for (auto rs = db.query(std::string("SELECT ") + kCampiSomma +
                                " FROM RagSup WHERE CodiceCatastaleZona = ? AND CodicePunto = ? ORDER BY rowid",
                            {codiceZona, codicePunto});
         !rs.eof(); rs.moveNext())
        somme.push_back(SommaLetta(rs));
    return somme;
}

// Every sum of the project, each row read once: RagSup has no index on its codes, so a read per
// point would go through the whole table for each. The rows come by slices in rowid order, `tra`
// called before each; each goes to the points of its codes, and the sums are then laid out point
// after point in the model's order, so that the summary's walk finds a point's sums by its place
// alone, with no code looked up or copied per point.
constexpr int kSommePerLettura = 10000;

class SommeProgetto {
public:
    SommeProgetto(platform::db::Database& db, const ModelloProgetto& m, const std::function<void()>& tra) {
        primo_.assign(static_cast<std::size_t>(m.NumeroZone) + 1, 0);
        std::uint32_t punti = 0;
        for (int z = 1; z <= m.NumeroZone; ++z) {
            primo_[z] = punti;
            punti += static_cast<std::uint32_t>(std::max(m.NumeroPuntiZona[z], 0));
        }
        std::vector<std::pair<std::uint32_t, Somma>> lette;   // (point's place, sum) in rowid order
        const IndicePunti indice(m);
        IndicePunti::Punti trovati;
        std::string zona, punto;
        const std::string sql = std::string("SELECT ") + kCampiSomma +
                                ", CodiceCatastaleZona, CodicePunto, rowid FROM RagSup WHERE rowid > ? ORDER BY rowid "
                                "LIMIT ?";
        std::int64_t ultima = std::numeric_limits<std::int64_t>::min();
        for (int n = kSommePerLettura; n == kSommePerLettura;) {
            tra();
            n = 0;
            for (auto rs = db.query(sql, {ultima, kSommePerLettura}); !rs.eof(); rs.moveNext(), ++n) {
                ultima = rs[9].toInt();
                // A point's sums mostly follow one another: its codes answer again without a lookup.
                if (std::string zonaRiga = rs[7].toText(), puntoRiga = rs[8].toText();
                    n == 0 || zonaRiga != zona || puntoRiga != punto) {
                    zona = std::move(zonaRiga);
                    punto = std::move(puntoRiga);
                    indice.trova(zona, punto, trovati);
                }
                if (trovati.empty())
                    continue;
                Somma somma = SommaLetta(rs);
                for (std::size_t i = 0; i + 1 < trovati.size(); ++i)
                    lette.emplace_back(posto(trovati[i].first, trovati[i].second), somma);
                lette.emplace_back(posto(trovati.back().first, trovati.back().second), std::move(somma));
            }
        }
        // Counted out by place, each point's sums keeping the order of their rows.
        inizio_.assign(static_cast<std::size_t>(punti) + 1, 0);
        for (const auto& [at, somma] : lette)
            ++inizio_[at + 1];
        for (std::size_t i = 1; i < inizio_.size(); ++i)
            inizio_[i] += inizio_[i - 1];
        std::vector<std::uint32_t> prossimo(inizio_.begin(), inizio_.end() - 1);
        somme_.resize(lette.size());
        for (auto& [at, somma] : lette)
            somme_[prossimo[at]++] = std::move(somma);
    }

    SommePunto di(int z, int p) const {
        const std::uint32_t at = posto(z, p);
        return SommePunto(somme_).subspan(inizio_[at], inizio_[at + 1] - inizio_[at]);
    }

private:
    std::uint32_t posto(int z, int p) const {
        return primo_[static_cast<std::size_t>(z)] + static_cast<std::uint32_t>(p - 1);
    }

    std::vector<std::uint32_t> primo_;    // by zone, the place of its first point
    std::vector<std::uint32_t> inizio_;   // by place, where its sums start in somme_; one more at the end
    std::vector<Somma> somme_;
};

bool ContaminanteEccede(const DatiContaminantePunto& c) {
    return c.SuperamentoLiv1 == 1 || c.SuperamentoFalda == 1 || c.SuperamentoEluato == 1 || c.SuperamentoEluato2mm == 1;
}

// Residential and green land use take a sum's A soil limit, any other use the B one.
bool Residenziale(const ModelloProgetto& m, int z) {
    const std::string destinazione = z > 0 ? m.ElencoZone[z].Destinazione : "";
    return destinazione == "R" || destinazione == "V";
}

bool SommaEccede(const Somma& s, bool residenziale) {
    const double limiteSuolo = residenziale ? s.limiteSuoloA : s.limiteSuoloB;
    return (limiteSuolo > 0 || s.limiteFalda > 0) && (s.suolo > limiteSuolo || s.falda > s.limiteFalda);
}

// The contaminant rows of point p of zone z; none for indexes the model does not hold.
std::span<const DatiContaminantePunto> ContaminantiPunto(const ModelloProgetto& m, int z, int p) {
    if (z <= 0 || p <= 0 || z >= static_cast<int>(m.ContaminantiPunto.size()) ||
        p >= static_cast<int>(m.ContaminantiPunto[z].size()))
        return {};
    const RighePunto& righe = m.ContaminantiPunto[z][p];
    return std::span(righe.begin(), std::min(righe.size(), static_cast<std::size_t>(m.NumeroContaminantiPunto[z][p])));
}

// How many rows the point gives: its exceeding contaminants and, when it has sums, an empty row
// and the sums that exceed.
int RighePunto(const ModelloProgetto& m, int z, int p, SommePunto somme) {
    const auto contaminanti = ContaminantiPunto(m, z, p);
    int righe = static_cast<int>(std::count_if(contaminanti.begin(), contaminanti.end(), ContaminanteEccede));
    if (somme.empty())
        return righe;
    const bool residenziale = Residenziale(m, z);
    return righe + 1 +
           static_cast<int>(std::count_if(somme.begin(), somme.end(),
                                          [residenziale](const Somma& s) { return SommaEccede(s, residenziale); }));
}

void AggiungiGruppi(const ModelloProgetto& m, int z, SommePunto somme, const OpzioniLivello1& o,
                    const Destinazione& righe) {
    if (somme.empty())
        return;
    righe(Riga{});
    const bool residenziale = Residenziale(m, z);
    const auto g = [&](double valore) { return numbers::general(valore, o.separatore); };
    for (const Somma& s : somme) {
        if (!SommaEccede(s, residenziale))
            continue;
        const double limiteSuolo = residenziale ? s.limiteSuoloA : s.limiteSuoloB;
        Riga riga{Riga::Tipo::Gruppo};
        riga.celle[0] = Testo(TestoLivello1::Gruppo, o.italiano);
        riga.celle[1] = o.italiano ? s.descrizione : s.descrizioneUK;
        if (limiteSuolo != 0 && s.suolo > limiteSuolo) {
            riga.celle[2] = g(s.suolo);
            riga.celle[3] = Testo(residenziale ? TestoLivello1::LimiteResidenziale
                                               : TestoLivello1::LimiteIndustriale, o.italiano);
            riga.celle[4] = g(limiteSuolo);
            riga.celle[5] = g(s.suolo - limiteSuolo);
        }
        if (s.limiteFalda != 0 && s.falda > s.limiteFalda) {
            riga.celle[6] = g(s.falda);
            riga.celle[7] = g(s.limiteFalda);
            riga.celle[8] = g(s.falda - s.limiteFalda);
        }
        righe(std::move(riga));
    }
}

// The rows of point p of zone z: its exceeding contaminants, then its exceeding groups among `somme`.
void AggiungiPunto(const ModelloProgetto& m, int z, int p, SommePunto somme, const OpzioniLivello1& o,
                   const Destinazione& righe) {
    for (const DatiContaminantePunto& c : ContaminantiPunto(m, z, p))
        if (ContaminanteEccede(c))
            righe(RigaContaminante(m, c, o));
    AggiungiGruppi(m, z, somme, o, righe);
}

Riga Intestazione(Riga::Tipo tipo, std::string colonna0, std::string colonna1) {
    Riga riga{tipo};
    riga.celle[0] = std::move(colonna0);
    riga.celle[1] = std::move(colonna1);
    return riga;
}

// The general summary's walk: the sums of each exceeding point, found among the project's sums read once.
class Riassuntivo {
public:
    Riassuntivo(platform::db::Database& db, const ModelloProgetto& m, const std::function<void()>& lettura)
        : m_(m), somme_(db, m, lettura) {}

    SommePunto somme(int z, int p) const { return somme_.di(z, p); }

    // Calls `punto(z, p, primoDellaZona)` for every exceeding point in model order.
    template <typename Punto>
    void perOgniPunto(Punto&& punto) const {
        for (int z = 1; z <= m_.NumeroZone; ++z) {
            bool primo = true;
            for (int p = 1; p <= m_.NumeroPuntiZona[z]; ++p)
                if (PuntoEccede(m_.ElencoPunti[z][p])) {
                    punto(z, p, primo);
                    primo = false;
                }
        }
    }

    int righe() const {
        int righe = 0, zone = 0;
        perOgniPunto([&](int z, int p, bool primo) {
            if (primo) {
                ++zone;
                righe += 2;
            }
            righe += 1 + RighePunto(m_, z, p, somme(z, p));
        });
        return zone == 0 ? 0 : righe + 2;
    }

private:
    const ModelloProgetto& m_;
    const SommeProgetto somme_;
};

}  // namespace

bool PuntoEccede(const DatiPunto& punto) {
    return punto.SuperamentoLiv1 == 1 || punto.SuperamentoFalda == 1 || punto.SuperamentoEluato == 1 ||
           punto.SuperamentoEluato2mm == 1;
}

std::vector<Riga> RigheLivello1Punto(platform::db::Database& db, const ModelloProgetto& m,
                                     const std::string& codiceZona, const std::string& codicePunto,
                                     const OpzioniLivello1& opzioni) {
    std::vector<Riga> righe;
    const std::vector<Somma> somme = LeggiSommePunto(db, codiceZona, codicePunto);
    AggiungiPunto(m, TrovaIndiceZona(m, codiceZona), TrovaIndicePunto(m, codiceZona, codicePunto), somme, opzioni,
                  [&righe](Riga&& r) { righe.push_back(std::move(r)); });
    return righe;
}

std::vector<Riga> RiassuntivoLivello1(platform::db::Database& db, const ModelloProgetto& m,
                                      const OpzioniLivello1& opzioni) {
    std::vector<Riga> righe;
    RiassuntivoLivello1(db, m, opzioni,
                        {.quante = [&righe](int quante) { righe.reserve(static_cast<std::size_t>(quante)); },
                         .riga = [&righe](Riga&& r) { righe.push_back(std::move(r)); }});
    return righe;
}

void RiassuntivoLivello1(platform::db::Database& db, const ModelloProgetto& m, const OpzioniLivello1& o,
                         const UscitaRiassuntivo& uscita) {
    const Riassuntivo riassuntivo(db, m, uscita.lettura);
    uscita.quante(riassuntivo.righe());
    const auto& righe = uscita.riga;
    int zone = 0;
    riassuntivo.perOgniPunto([&](int z, int p, bool primo) {
        if (primo) {
            ++zone;
            righe(Riga{});
            Riga intestazione =
                Intestazione(Riga::Tipo::Zona, Testo(TestoLivello1::Zona, o.italiano), m.ElencoZone[z].Descrizione);
            intestazione.codiceZona = m.ElencoZone[z].CodiceCatastale;
            righe(std::move(intestazione));
        }
        righe(Intestazione(Riga::Tipo::Punto, Testo(TestoLivello1::Punto, o.italiano), m.ElencoPunti[z][p].Codice));
        AggiungiPunto(m, z, p, riassuntivo.somme(z, p), o, righe);
    });
    if (zone == 0)
        return;
    righe(Riga{});
    const auto totale = zone == 1 ? TestoLivello1::TotaleZona : TestoLivello1::TotaleZone;
    righe(Intestazione(Riga::Tipo::Totale, "", "TOT : " + std::to_string(zone) + Testo(totale, o.italiano)));
}
