#include "app/screening/VistaLivello1.h"

#include <functional>
#include <utility>

#include "app/screening/TestiLivello1.h"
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

void AggiungiGruppi(platform::db::Database& db, const ModelloProgetto& m, const std::string& codiceZona,
                    const std::string& codicePunto, const OpzioniLivello1& o, const Destinazione& righe) {
    auto rs = db.query("SELECT ConcSuolo, ConcFalda, LimiteSuoloA, LimiteSuoloB, LimiteFalda, Descrizione, "
                       "DescrizioneUK FROM RagSup WHERE CodiceCatastaleZona = ? AND CodicePunto = ? ORDER BY rowid",
                       {codiceZona, codicePunto});
    if (rs.recordCount() == 0)
        return;
    righe(Riga{});
    const int z = TrovaIndiceZona(m, codiceZona);
    const std::string destinazione = z > 0 ? m.ElencoZone[z].Destinazione : "";
    const bool residenziale = destinazione == "R" || destinazione == "V";
    const auto g = [&](const char* nome) { return numbers::general(rs[nome].toDouble(), o.separatore); };
    for (; !rs.eof(); rs.moveNext()) {
        const double suolo = rs["ConcSuolo"].toDouble();
        const double falda = rs["ConcFalda"].toDouble();
        const double limiteSuolo = rs[residenziale ? "LimiteSuoloA" : "LimiteSuoloB"].toDouble();
        const double limiteFalda = rs["LimiteFalda"].toDouble();
        if (!((limiteSuolo > 0 || limiteFalda > 0) && (suolo > limiteSuolo || falda > limiteFalda)))
            continue;
        Riga riga{Riga::Tipo::Gruppo};
        riga.celle[0] = Testo(TestoLivello1::Gruppo, o.italiano);
        riga.celle[1] = rs[o.italiano ? "Descrizione" : "DescrizioneUK"].toText();
        if (limiteSuolo != 0 && suolo > limiteSuolo) {
            riga.celle[2] = g("ConcSuolo");
            riga.celle[3] = Testo(residenziale ? TestoLivello1::LimiteResidenziale
                                               : TestoLivello1::LimiteIndustriale, o.italiano);
            riga.celle[4] = numbers::general(limiteSuolo, o.separatore);
            riga.celle[5] = numbers::general(suolo - limiteSuolo, o.separatore);
        }
        if (limiteFalda != 0 && falda > limiteFalda) {
            riga.celle[6] = g("ConcFalda");
            riga.celle[7] = numbers::general(limiteFalda, o.separatore);
            riga.celle[8] = numbers::general(falda - limiteFalda, o.separatore);
        }
        righe(std::move(riga));
    }
}

void AggiungiPunto(platform::db::Database& db, const ModelloProgetto& m, const std::string& codiceZona,
                   const std::string& codicePunto, const OpzioniLivello1& o, const Destinazione& righe) {
    const int z = TrovaIndiceZona(m, codiceZona);
    const int p = TrovaIndicePunto(m, codiceZona, codicePunto);
    if (z > 0 && p > 0 && z < static_cast<int>(m.ContaminantiPunto.size()) &&
        p < static_cast<int>(m.ContaminantiPunto[z].size())) {
        const auto& contaminanti = m.ContaminantiPunto[z][p];
        for (int i = 1; i <= m.NumeroContaminantiPunto[z][p]; ++i) {
            const DatiContaminantePunto& c = contaminanti[i];
            if (c.SuperamentoLiv1 == 1 || c.SuperamentoFalda == 1 || c.SuperamentoEluato == 1 ||
                c.SuperamentoEluato2mm == 1)
                righe(RigaContaminante(m, c, o));
        }
    }
    AggiungiGruppi(db, m, codiceZona, codicePunto, o, righe);
}

Riga Intestazione(Riga::Tipo tipo, std::string colonna0, std::string colonna1) {
    Riga riga{tipo};
    riga.celle[0] = std::move(colonna0);
    riga.celle[1] = std::move(colonna1);
    return riga;
}

}  // namespace

bool PuntoEccede(const DatiPunto& punto) {
    return punto.SuperamentoLiv1 == 1 || punto.SuperamentoFalda == 1 || punto.SuperamentoEluato == 1 ||
           punto.SuperamentoEluato2mm == 1;
}

std::vector<Riga> RigheLivello1Punto(platform::db::Database& db, const ModelloProgetto& m,
                                     const std::string& codiceZona, const std::string& codicePunto,
                                     const OpzioniLivello1& opzioni) {
    std::vector<Riga> righe;
    AggiungiPunto(db, m, codiceZona, codicePunto, opzioni, [&righe](Riga&& r) { righe.push_back(std::move(r)); });
    return righe;
}

std::vector<Riga> RiassuntivoLivello1(platform::db::Database& db, const ModelloProgetto& m,
                                      const OpzioniLivello1& opzioni) {
    std::vector<Riga> righe;
    RiassuntivoLivello1(db, m, opzioni, [&righe](Riga&& r) { righe.push_back(std::move(r)); });
    return righe;
}

void RiassuntivoLivello1(platform::db::Database& db, const ModelloProgetto& m, const OpzioniLivello1& o,
                         const std::function<void(RigaLivello1&&)>& righe) {
    int zone = 0;
    for (int z = 1; z <= m.NumeroZone; ++z) {
        const DatiZona& zona = m.ElencoZone[z];
        bool primo = true;
        for (int p = 1; p <= m.NumeroPuntiZona[z]; ++p) {
            const DatiPunto& punto = m.ElencoPunti[z][p];
            if (!PuntoEccede(punto))
                continue;
            if (primo) {
                ++zone;
                righe(Riga{});
                Riga intestazione = Intestazione(Riga::Tipo::Zona, Testo(TestoLivello1::Zona, o.italiano), zona.Descrizione);
                intestazione.codiceZona = zona.CodiceCatastale;
                righe(std::move(intestazione));
                primo = false;
            }
            righe(Intestazione(Riga::Tipo::Punto, Testo(TestoLivello1::Punto, o.italiano), punto.Codice));
            AggiungiPunto(db, m, zona.CodiceCatastale, punto.Codice, o, righe);
        }
    }
    if (zone == 0)
        return;
    righe(Riga{});
    const auto totale = zone == 1 ? TestoLivello1::TotaleZona : TestoLivello1::TotaleZone;
    righe(Intestazione(Riga::Tipo::Totale, "", "TOT : " + std::to_string(zone) + Testo(totale, o.italiano)));
}
