#include "app/screening/VerificaSuperamenti.h"

#include <array>
#include <exception>
#include <set>
#include <unordered_map>
#include <vector>

#include "app/screening/ConfrontoLivello1.h"
#include "app/screening/MessaggiScreening.h"
#include "app/screening/ParametriSorgente.h"
#include "app/screening/RigheSalvate.h"
#include "app/common/Esito.h"
#include "app/store/LeggiProgetto.h"
#include "app/store/TuttoONiente.h"
#include "platform/db/Recordset.h"

namespace {

namespace db = platform::db;

// The result fields of a point contaminant as the table keeps them.
const std::vector<std::string> kCampiRiga = {
    "SuperamentoLiv1", "ValoreSuperamentoLiv1", "ValoreLimite", "TipoLimite", "SuperamentoFalda",
    "EseguiStatisticheSuoli", "EseguiStatisticheFalda", "EseguiStatisticheEluato", "EseguiStatisticheEluato2mm",
    "ValoreSuperamentoFalda", "ValoreLimiteFalda", "SuperamentoEluato", "ValoreSuperamentoEluato",
    "ValoreLimiteEluato", "SuperamentoEluato2mm", "ValoreSuperamentoEluato2mm", "ValoreLimiteEluato2mm",
    "SuperamentoGruppo"};
const std::vector<std::string> kCampiPunto = {"SuperamentoLiv1", "SuperamentoFalda", "SuperamentoEluato",
                                              "SuperamentoEluato2mm"};

std::vector<db::Value> ValoriRiga(const DatiContaminantePunto& r, const MarcheStatistiche& s) {
    return {r.SuperamentoLiv1,      r.ValoreSuperamentoLiv1, r.ValoreLimite,          r.TipoLimite,
            r.SuperamentoFalda,     s.Suoli,                 s.Falda,                 s.Eluato,
            s.Eluato2mm,            r.ValoreSuperamentoFalda, r.ValoreLimiteFalda,    r.SuperamentoEluato,
            r.ValoreSuperamentoEluato, r.ValoreLimiteEluato, r.SuperamentoEluato2mm, r.ValoreSuperamentoEluato2mm,
            r.ValoreLimiteEluato2mm, r.SuperamentoGruppo};
}

using SommePerChiave = std::unordered_map<std::string, SommaGruppo>;

// Every group sum of the project, each found by zone, point and group number.
SommePerChiave LeggiSomme(db::Database& d) {
    auto rs = d.query("SELECT CodiceCatastaleZona, CodicePunto, Numero, ConcSuolo, ConcFalda, LimiteSuoloA, "
                      "LimiteSuoloB, LimiteFalda FROM RagSup ORDER BY rowid");
    SommePerChiave somme;
    for (; !rs.eof(); rs.moveNext())
        somme.try_emplace(RigheSalvate::chiave(rs[0].toText(), rs[1].toText(), rs[2].toInt()),
                          SommaGruppo{rs[3].toDouble(), rs[4].toDouble(), rs[5].toDouble(), rs[6].toDouble(),
                                      rs[7].toDouble()});
    return somme;
}

// The four flags of a point: soil, groundwater, leaching test, leaching test above 2 mm.
using FlagPunto = std::array<int, 4>;

// The point contaminants are read once: the rows that fill the model are those compared
// and rewritten, each through the bookmark the model's row came from.
class Verifica {
public:
    Verifica(ProgramState& stato, ModelloProgetto& m, Notifier& notifier)
        : m_(m), notifier_(notifier),
          righe_(stato.DatabaseProgetto, "ContaminantiSelezionati", "CodicePunto", "IDContaminante", kCampiRiga,
                 ColonneContaminantiPunti()),
          punti_(stato.DatabaseProgetto, "Punti", "Codice", "", kCampiPunto),
          somme_(LeggiSomme(stato.DatabaseProgetto)) {
        RiempiContaminantiPunti(m_, righe_.righe(), &segnalibri_);
    }

    void zona(int z);
    const std::vector<std::string>& fuoriCatalogo() const { return fuoriCatalogo_; }

private:
    void punto(int z, int p);
    bool riga(int z, int p, DatiContaminantePunto& r, FlagPunto& flag);
    bool gruppi(const std::string& punto, const DatiContaminante& voce, FlagPunto& flag) const;
    void segnalaFuoriCatalogo(int z, int p, int id);

    ModelloProgetto& m_;
    Notifier& notifier_;
    RigheSalvate righe_, punti_;
    SegnalibriRighe segnalibri_;
    const SommePerChiave somme_;
    std::string zona_;
    std::string tipoLimite_;
    std::vector<std::string> fuoriCatalogo_;
    std::set<std::string> giaSegnalati_;
};

void Verifica::zona(int z) {
    zona_ = TrovaCodiceZona(m_, z);
    tipoLimite_ = TipoLimiteDi(m_.ElencoZone[z].Destinazione);
    for (int p = 1; p <= m_.NumeroPuntiZona[z]; ++p)
        punto(z, p);
}

// A contaminant stored twice at a point is written through its first row, the one a lookup by
// zone, point and contaminant finds.
void Verifica::punto(int z, int p) {
    DatiPunto& punto = m_.ElencoPunti[z][p];
    FlagPunto flag{};
    std::unordered_map<int, db::Recordset::Bookmark> primaRiga;
    for (int i = 1; i <= m_.NumeroContaminantiPunto[z][p]; ++i) {
        DatiContaminantePunto& r = m_.ContaminantiPunto[z][p][i];
        const auto prima = primaRiga.try_emplace(r.IDContaminante, segnalibri_[z][p][i - 1]).first->second;
        if (!riga(z, p, r, flag))
            continue;
        righe_.scrivi(prima, ValoriRiga(r, MarcheDi(r, punto)));
    }
    punto.SuperamentoLiv1 = flag[0];
    punto.SuperamentoFalda = flag[1];
    punto.SuperamentoEluato = flag[2];
    punto.SuperamentoEluato2mm = flag[3];
    if (!punti_.scrivi(zona_, punto.Codice, 0, {flag[0], flag[1], flag[2], flag[3]}))
        AvvisaRigaNonTrovata(notifier_, RigaNonTrovata::Punto);
}

// Compares one row in memory and adds its outcome to the point's flags; false, with the row
// left as it was, when its contaminant is not in the catalogue: a limit of 0 would be no limit.
bool Verifica::riga(int z, int p, DatiContaminantePunto& r, FlagPunto& flag) {
    const int indice = TrovaIndiceContaminante(m_, r.IDContaminante);
    if (indice == 0) {
        segnalaFuoriCatalogo(z, p, r.IDContaminante);
        return false;
    }
    const DatiContaminante& voce = m_.CatalogoContaminanti[indice];
    ConfrontaConLimiti(r, voce, tipoLimite_);
    r.SuperamentoGruppo = gruppi(m_.ElencoPunti[z][p].Codice, voce, flag) ? 1 : 0;
    flag[0] |= r.SuperamentoLiv1;
    flag[1] |= r.SuperamentoFalda;
    flag[2] |= r.SuperamentoEluato;
    flag[3] |= r.SuperamentoEluato2mm;
    return true;
}

// Whether a sum of one of the contaminant's groups exceeds at the point; a group without its
// RagSup row there contributes nothing.
bool Verifica::gruppi(const std::string& punto, const DatiContaminante& voce, FlagPunto& flag) const {
    bool supera = false;
    for (int numero : {voce.NumeroGruppo1, voce.NumeroGruppo2, voce.NumeroGruppo3}) {
        if (numero <= 0)
            continue;
        const auto somma = somme_.find(RigheSalvate::chiave(zona_, punto, numero));
        if (somma == somme_.end())
            continue;
        const SuperamentoSomma s = ConfrontaSomma(somma->second, tipoLimite_);
        flag[0] |= s.suolo;
        flag[1] |= s.falda;
        supera = supera || s.suolo || s.falda;
    }
    return supera;
}

void Verifica::segnalaFuoriCatalogo(int z, int p, int id) {
    const std::string voce = "ID " + std::to_string(id) + " (" + zona_ + ", " + m_.ElencoPunti[z][p].Codice + ")";
    if (giaSegnalati_.insert(voce).second)
        fuoriCatalogo_.push_back(voce);
}

// A project beyond the model's capacities says so in the user's language.
std::string Dettaglio(const ProgramState& stato, const std::exception& e) {
    const auto* capacita = dynamic_cast<const ErroreCapacita*>(&e);
    return capacita ? capacita->testo(stato) : e.what();
}

}  // namespace

void VerificaSuperamenti(ProgramState& stato, ModelloProgetto& m, Notifier& notifier) {
    if (m.NumeroZone <= 0)
        return;
    try {
        db::Transaction transazione(stato.DatabaseProgetto);
        Verifica verifica(stato, m, notifier);
        for (int z = 1; z <= m.NumeroZone; ++z)
            verifica.zona(z);
        CreaParametriContaminanti(stato.DatabaseProgetto);
        transazione.commit();
        if (!verifica.fuoriCatalogo().empty())
            AvvisaFuoriCatalogo(notifier, stato.italiano(), verifica.fuoriCatalogo());
    } catch (const std::exception& e) {
        RiallineaModello(stato, m);
        AvvisaVerificaFallita(notifier, stato.italiano(), Dettaglio(stato, e));
    }
}
