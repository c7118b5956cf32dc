#include "app/screening/VerificaSuperamenti.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <tuple>
#include <type_traits>
#include <cstdint>
#include <memory>
#include <exception>
#include <iterator>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/screening/ConfrontoLivello1.h"
#include "app/screening/MessaggiScreening.h"
#include "app/screening/ParametriSorgente.h"
#include "app/screening/RigheSalvate.h"
#include "app/screening/TestiLivello1.h"
#include "app/common/Esito.h"
#include "app/store/LeggiProgetto.h"
#include "app/store/TuttoONiente.h"
#include "platform/db/Recordset.h"
#include "platform/db/Statement.h"

namespace {

namespace db = platform::db;

// The result fields of a point contaminant as the table keeps them.
const std::vector<std::string> kCampiRiga = {
    "SuperamentoLiv1", "ValoreSuperamentoLiv1", "ValoreLimite", "TipoLimite", "SuperamentoFalda",
    "EseguiStatisticheSuoli", "EseguiStatisticheFalda", "EseguiStatisticheEluato", "EseguiStatisticheEluato2mm",
    "ValoreSuperamentoFalda", "ValoreLimiteFalda", "SuperamentoEluato", "ValoreSuperamentoEluato",
    "ValoreLimiteEluato", "SuperamentoEluato2mm", "ValoreSuperamentoEluato2mm", "ValoreLimiteEluato2mm",
    "SuperamentoGruppo"};
// The statistics marks, the result fields the model does not keep; read after the model's columns.
const std::vector<std::string> kMarche = {"EseguiStatisticheSuoli", "EseguiStatisticheFalda",
                                          "EseguiStatisticheEluato", "EseguiStatisticheEluato2mm"};
// At most this many UPDATEs of different fields are kept prepared.
constexpr std::size_t kInsiemiPreparati = 64;
const std::vector<std::string> kCampiPunto = {"SuperamentoLiv1", "SuperamentoFalda", "SuperamentoEluato",
                                              "SuperamentoEluato2mm"};

// The kind of value each result field is written as: a stored value of another kind is never
// the one the check would write, whatever it reads as.
enum class Tipo { Intero, Reale, Testo };
Tipo TipoDi(const std::string& campo) {
    if (campo == "TipoLimite")
        return Tipo::Testo;
    return campo.rfind("Superamento", 0) == 0 || campo.rfind("Esegui", 0) == 0 ? Tipo::Intero : Tipo::Reale;
}

bool DelTipo(const db::Value& v, Tipo t) {
    switch (t) {
    case Tipo::Intero: return v.isInteger();
    case Tipo::Reale: return v.isReal();
    case Tipo::Testo: return v.isText();
    }
    return false;
}

// What the check needs of a stored row beyond the model's copy of it: where it is, its
// statistics marks (-1 for any stored value but 0 or 1), which result fields hold another kind
// of value than the one written there, and what decides whether its zone and contaminant get
// source sizes.
struct RigaLetta {
    std::int64_t rowid = 0;
    std::int64_t id = 0;          // the contaminant ID as stored, when an integer; else its place in altriId_
    std::uint32_t zona = 0;       // its zone code as stored: a place in zoneLette_
    std::array<std::int8_t, 4> marche{};
    std::uint32_t altriTipi = 0;   // by the order of kCampiRiga
    bool idIntero = false;
    bool superataLetta = false;     // a flag of 1 as stored
    bool superataScritta = false;   // a flag of 1 as last written
};

// A flag "= 1" as the database compares it: a number equal to 1, never a text.
bool Uno(const db::Value& v) { return (v.isInteger() && v.toInt() == 1) || (v.isReal() && v.toDouble() == 1.0); }

// A stored value and its kind, as a key: values of different kinds stay apart.
std::string ChiaveValore(const db::Value& v) {
    return v.visit([](const auto& x) -> std::string {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, std::int64_t>) {
            return "i" + std::to_string(x);
        } else if constexpr (std::is_same_v<T, double>) {
            std::string k(1 + sizeof x, 'r');
            std::memcpy(k.data() + 1, &x, sizeof x);
            return k;
        } else if constexpr (std::is_same_v<T, std::string>) {
            return "t" + x;
        } else {
            return "n";
        }
    });
}

using SommePunto = std::vector<std::pair<std::int64_t, SommaGruppo>>;   // by group number, first row first
using SommePerPunto = std::unordered_map<std::string, SommePunto>;

// Every group sum of the project, by zone and point; among rows of one group at one point the
// first counts.
SommePerPunto LeggiSomme(db::Database& d) {
    auto rs = d.query("SELECT CodiceCatastaleZona, CodicePunto, Numero, ConcSuolo, ConcFalda, LimiteSuoloA, "
                      "LimiteSuoloB, LimiteFalda FROM RagSup ORDER BY rowid");
    SommePerPunto somme;
    for (; !rs.eof(); rs.moveNext()) {
        SommePunto& punto = somme[RigheSalvate::chiave(rs[0].toText(), rs[1].toText(), 0)];
        const std::int64_t numero = rs[2].toInt();
        if (std::none_of(punto.begin(), punto.end(), [&](const auto& s) { return s.first == numero; }))
            punto.emplace_back(numero, SommaGruppo{rs[3].toDouble(), rs[4].toDouble(), rs[5].toDouble(),
                                                   rs[6].toDouble(), rs[7].toDouble()});
    }
    return somme;
}

// The catalogue index of each contaminant ID: the first entry of that ID, as a search in order finds.
std::unordered_map<int, int> IndiciCatalogo(const ModelloProgetto& m) {
    std::unordered_map<int, int> indici;
    for (int i = 1; i <= m.NumeroContaminanti; ++i)
        indici.try_emplace(m.CatalogoContaminanti[i].ID, i);
    return indici;
}

// The four flags of a point: soil, groundwater, leaching test, leaching test above 2 mm.
using FlagPunto = std::array<int, 4>;

// The point contaminants are read once, by one statement: the rows that fill the model are
// those compared and rewritten, each by the rowid it was read with, and only when the check
// changes what it holds.
class Verifica {
public:
    Verifica(ProgramState& stato, ModelloProgetto& m, Notifier& notifier)
        : m_(m), notifier_(notifier), db_(stato.DatabaseProgetto),
          punti_(stato.DatabaseProgetto, "Punti", "Codice", "", kCampiPunto),
          somme_(LeggiSomme(stato.DatabaseProgetto)), catalogo_(IndiciCatalogo(m)) {
        std::vector<std::string> altre = kMarche;
        altre.push_back("rowid");
        const std::vector<std::string>& colonne = ColonneContaminantiPunti();
        const auto posizione = [&](const std::string& nome) {
            const auto trovata = std::find(colonne.begin(), colonne.end(), nome);
            if (trovata != colonne.end())
                return static_cast<int>(trovata - colonne.begin());
            return static_cast<int>(colonne.size() + (std::find(altre.begin(), altre.end(), nome) - altre.begin()));
        };
        std::vector<std::pair<int, Tipo>> tipi;   // position among the values read, kind written
        for (const std::string& campo : kCampiRiga)
            tipi.emplace_back(posizione(campo), TipoDi(campo));
        std::vector<int> flag;
        for (const char* campo :
             {"SuperamentoLiv1", "SuperamentoFalda", "SuperamentoEluato", "SuperamentoEluato2mm", "SuperamentoGruppo"})
            flag.push_back(posizione(campo));
        const int rowid = posizione("rowid"), zona = posizione("CodiceCatastaleZona"), id = posizione("IDContaminante");
        const int marche = posizione(kMarche[0]);
        std::size_t righeModello = 0;   // as many as the last load, most likely
        for (const auto& zona : m_.NumeroContaminantiPunto)
            for (int n : zona)
                righeModello += static_cast<std::size_t>(n);
        lette_.reserve(righeModello);
        RiempiContaminantiPunti(m_, db_, altre, &segnalibri_, [&](const std::vector<db::Value>& v, std::size_t) {
            RigaLetta r;
            r.rowid = v[rowid].toInt();
            for (std::size_t i = 0; i < kMarche.size(); ++i) {
                const db::Value& marca = v[marche + static_cast<int>(i)];
                r.marche[i] = marca.isInteger() && (marca.toInt() == 0 || marca.toInt() == 1)
                                  ? static_cast<std::int8_t>(marca.toInt())
                                  : std::int8_t{-1};
            }
            for (std::size_t c = 0; c < tipi.size(); ++c)
                if (!DelTipo(v[tipi[c].first], tipi[c].second))
                    r.altriTipi |= std::uint32_t{1} << c;
            r.superataLetta = std::any_of(flag.begin(), flag.end(), [&](int f) { return Uno(v[f]); });
            r.zona = zonaLetta(v[zona]);
            r.idIntero = v[id].isInteger();
            if (r.idIntero) {
                r.id = v[id].toInt();
            } else {
                r.id = static_cast<std::int64_t>(altriId_.size());
                altriId_.push_back(v[id]);
            }
            lette_.push_back(r);
        });
        scritte_.assign(lette_.size(), false);
    }

    void zona(int z);
    const std::vector<std::string>& fuoriCatalogo() const { return fuoriCatalogo_; }
    std::vector<RigaSuperata> superate() const;

private:
    std::uint32_t zonaLetta(const db::Value& zona);
    void punto(int z, int p);
    bool riga(int z, int p, DatiContaminantePunto& r, FlagPunto& flag);
    bool gruppi(const DatiContaminante& voce, FlagPunto& flag) const;
    void scrivi(std::size_t indice, const DatiContaminantePunto& prima, const DatiContaminantePunto& r,
                const MarcheStatistiche& s);
    void segnalaFuoriCatalogo(int z, int p, int id);

    ModelloProgetto& m_;
    Notifier& notifier_;
    db::Database& db_;
    RigheSalvate punti_;
    SegnalibriRighe segnalibri_;
    std::vector<RigaLetta> lette_;
    std::vector<db::Value> zoneLette_;                         // each zone code as stored, once
    std::unordered_map<std::string, std::uint32_t> postiZone_;   // their places, by ChiaveValore
    std::uint32_t ultimaZona_ = 0;
    std::vector<db::Value> altriId_;                           // contaminant IDs stored as other than integers
    std::vector<bool> scritte_;   // by row read: written already, so no longer holding what was read
    const SommePerPunto somme_;
    const std::unordered_map<int, int> catalogo_;
    std::string zona_;
    std::string tipoLimite_;
    const SommePunto* sommePunto_ = nullptr;
    std::vector<DatiContaminantePunto> comeLette_;   // the point's rows as read, before the check
    std::unordered_map<int, std::size_t> primaRiga_;  // by contaminant ID: its first row at the point
    std::unordered_map<std::uint32_t, std::unique_ptr<db::Statement>> aggiornamenti_;   // by the fields they set
    std::uint32_t cambiatiUltimi_ = 0;   // the fields the last row written set, through ultimo_
    db::Statement* ultimo_ = nullptr;
    std::vector<std::string> fuoriCatalogo_;
    std::set<std::string> giaSegnalati_;
};

// Rows come zone by zone: the zone of the row before usually answers at once.
std::uint32_t Verifica::zonaLetta(const db::Value& zona) {
    if (!zoneLette_.empty() && zoneLette_[ultimaZona_] == zona)
        return ultimaZona_;
    const auto [posto, nuovo] = postiZone_.try_emplace(ChiaveValore(zona), static_cast<std::uint32_t>(zoneLette_.size()));
    if (nuovo)
        zoneLette_.push_back(zona);
    ultimaZona_ = posto->second;
    return ultimaZona_;
}

// The zone and contaminant of every row with a flag of 1 once the check has written, in the
// order added; a zone and contaminant stored with the same values as an earlier one's is left out.
std::vector<RigaSuperata> Verifica::superate() const {
    std::vector<RigaSuperata> superate;
    std::set<std::tuple<std::uint32_t, std::int64_t, bool>> viste;
    for (std::size_t i = 0; i < lette_.size(); ++i) {
        const RigaLetta& r = lette_[i];
        if (!(scritte_[i] ? r.superataScritta : r.superataLetta) || !viste.emplace(r.zona, r.id, r.idIntero).second)
            continue;
        superate.push_back({zoneLette_[r.zona], r.idIntero ? db::Value(r.id) : altriId_[static_cast<std::size_t>(r.id)]});
    }
    return superate;
}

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
    const auto somme = somme_.find(RigheSalvate::chiave(zona_, punto.Codice, 0));
    sommePunto_ = somme == somme_.end() ? nullptr : &somme->second;
    const CampioniPunto campioni = CampioniDi(punto);
    FlagPunto flag{};
    primaRiga_.clear();
    auto& righe = m_.ContaminantiPunto[z][p];
    comeLette_.assign(righe.begin(), righe.begin() + m_.NumeroContaminantiPunto[z][p]);
    for (int i = 1; i <= m_.NumeroContaminantiPunto[z][p]; ++i) {
        DatiContaminantePunto& r = righe[i];
        const std::size_t prima = primaRiga_.try_emplace(r.IDContaminante, i - 1).first->second;
        if (!riga(z, p, r, flag))
            continue;
        scrivi(segnalibri_[z][p][prima], comeLette_[prima], r, MarcheDi(r, campioni));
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
    const auto indice = catalogo_.find(r.IDContaminante);
    if (indice == catalogo_.end()) {
        segnalaFuoriCatalogo(z, p, r.IDContaminante);
        return false;
    }
    const DatiContaminante& voce = m_.CatalogoContaminanti[indice->second];
    ConfrontaConLimiti(r, voce, tipoLimite_);
    r.SuperamentoGruppo = gruppi(voce, flag) ? 1 : 0;
    flag[0] |= r.SuperamentoLiv1;
    flag[1] |= r.SuperamentoFalda;
    flag[2] |= r.SuperamentoEluato;
    flag[3] |= r.SuperamentoEluato2mm;
    return true;
}

// Whether a sum of one of the contaminant's groups exceeds at the point; a group without its
// RagSup row there contributes nothing.
bool Verifica::gruppi(const DatiContaminante& voce, FlagPunto& flag) const {
    bool supera = false;
    if (!sommePunto_)
        return false;
    for (int numero : {voce.NumeroGruppo1, voce.NumeroGruppo2, voce.NumeroGruppo3}) {
        if (numero <= 0)
            continue;
        const auto somma = std::find_if(sommePunto_->begin(), sommePunto_->end(),
                                        [&](const auto& s) { return s.first == numero; });
        if (somma == sommePunto_->end())
            continue;
        const SuperamentoSomma s = ConfrontaSomma(somma->second, tipoLimite_);
        flag[0] |= s.suolo;
        flag[1] |= s.falda;
        supera = supera || s.suolo || s.falda;
    }
    return supera;
}

// Writes the results of `r` into the stored row read at `indice`, unless it holds them already:
// `prima` is the model's copy of that row as read. A row written once is written again.
void Verifica::scrivi(std::size_t indice, const DatiContaminantePunto& prima, const DatiContaminantePunto& r,
                      const MarcheStatistiche& s) {
    RigaLetta& letta = lette_[indice];
    // The fields that change, in the order of kCampiRiga: those whose stored value is of another
    // kind or differs from the check's; all of them once the row no longer holds what was read.
    std::uint32_t cambiati = (std::uint32_t{1} << kCampiRiga.size()) - 1;
    if (!scritte_[indice]) {
        const bool uguali[] = {
            prima.SuperamentoLiv1 == r.SuperamentoLiv1, prima.ValoreSuperamentoLiv1 == r.ValoreSuperamentoLiv1,
            prima.ValoreLimite == r.ValoreLimite, prima.TipoLimite == r.TipoLimite,
            prima.SuperamentoFalda == r.SuperamentoFalda, letta.marche[0] == s.Suoli, letta.marche[1] == s.Falda,
            letta.marche[2] == s.Eluato, letta.marche[3] == s.Eluato2mm,
            prima.ValoreSuperamentoFalda == r.ValoreSuperamentoFalda, prima.ValoreLimiteFalda == r.ValoreLimiteFalda,
            prima.SuperamentoEluato == r.SuperamentoEluato, prima.ValoreSuperamentoEluato == r.ValoreSuperamentoEluato,
            prima.ValoreLimiteEluato == r.ValoreLimiteEluato, prima.SuperamentoEluato2mm == r.SuperamentoEluato2mm,
            prima.ValoreSuperamentoEluato2mm == r.ValoreSuperamentoEluato2mm,
            prima.ValoreLimiteEluato2mm == r.ValoreLimiteEluato2mm, prima.SuperamentoGruppo == r.SuperamentoGruppo};
        static_assert(std::size(uguali) == 18);
        for (std::size_t c = 0; c < std::size(uguali); ++c)
            if (uguali[c])
                cambiati &= ~(std::uint32_t{1} << c);
        cambiati |= letta.altriTipi;
    }
    if (cambiati == 0)
        return;
    scritte_[indice] = true;
    letta.superataScritta = r.SuperamentoLiv1 == 1 || r.SuperamentoFalda == 1 || r.SuperamentoEluato == 1 ||
                            r.SuperamentoEluato2mm == 1 || r.SuperamentoGruppo == 1;
    // One UPDATE by rowid for each set of changed fields, prepared once: a row is read again
    // and written whole whatever it sets, but binding the fields that stay was most of the cost.
    if (cambiati != cambiatiUltimi_ || !ultimo_) {
        if (aggiornamenti_.size() >= kInsiemiPreparati && !aggiornamenti_.count(cambiati))
            cambiati = (std::uint32_t{1} << kCampiRiga.size()) - 1;   // a project of many patterns: all fields
        std::unique_ptr<db::Statement>& aggiornamento = aggiornamenti_[cambiati];
        if (!aggiornamento) {
            std::string assegnazioni;
            for (std::size_t c = 0; c < kCampiRiga.size(); ++c)
                if (cambiati & (std::uint32_t{1} << c))
                    assegnazioni += (assegnazioni.empty() ? "" : ", ") + db::quote(kCampiRiga[c]) + " = ?";
            aggiornamento = std::make_unique<db::Statement>(
                db_.handle(), "UPDATE ContaminantiSelezionati SET " + assegnazioni + " WHERE rowid = ?");
        }
        cambiatiUltimi_ = cambiati;
        ultimo_ = aggiornamento.get();
    }
    // Bound straight from the row, its text read in place: the model's row outlives the statement.
    db::Statement& st = *ultimo_;
    int posto = 0;
    const auto intero = [&](std::int64_t v) { st.bindInteger(++posto, v); };
    const auto reale = [&](double v) { st.bindReal(++posto, v); };
    for (std::uint32_t resto = cambiati; resto != 0; resto &= resto - 1) {
        switch (std::countr_zero(resto)) {
        case 0: intero(r.SuperamentoLiv1); break;
        case 1: reale(r.ValoreSuperamentoLiv1); break;
        case 2: reale(r.ValoreLimite); break;
        case 3: st.bindTextInPlace(++posto, r.TipoLimite); break;
        case 4: intero(r.SuperamentoFalda); break;
        case 5: intero(s.Suoli); break;
        case 6: intero(s.Falda); break;
        case 7: intero(s.Eluato); break;
        case 8: intero(s.Eluato2mm); break;
        case 9: reale(r.ValoreSuperamentoFalda); break;
        case 10: reale(r.ValoreLimiteFalda); break;
        case 11: intero(r.SuperamentoEluato); break;
        case 12: reale(r.ValoreSuperamentoEluato); break;
        case 13: reale(r.ValoreLimiteEluato); break;
        case 14: intero(r.SuperamentoEluato2mm); break;
        case 15: reale(r.ValoreSuperamentoEluato2mm); break;
        case 16: reale(r.ValoreLimiteEluato2mm); break;
        case 17: intero(r.SuperamentoGruppo); break;
        }
    }
    intero(letta.rowid);
    while (st.step()) {
    }
    st.rewind();
}

void Verifica::segnalaFuoriCatalogo(int z, int p, int id) {
    const std::string voce = "ID " + std::to_string(id) + " (" + zona_ + ", " + m_.ElencoPunti[z][p].Codice + ")";
    if (giaSegnalati_.insert(voce).second)
        fuoriCatalogo_.push_back(voce);
}

}  // namespace

void VerificaSuperamenti(ProgramState& stato, ModelloProgetto& m, Notifier& notifier) {
    if (m.NumeroZone <= 0)
        return;
    std::vector<std::string> fuoriCatalogo;
    try {
        // The check is all or nothing and cannot be stopped half way: its progress is only shown,
        // and goes before any message.
        const bool italiano = stato.italiano();
        const auto avanzamento = notifier.avanzamento(
            [italiano](int fatte, int totale) { return AvanzamentoVerifica(fatte, totale, italiano); });
        db::Transaction transazione(stato.DatabaseProgetto);
        Verifica verifica(stato, m, notifier);
        for (int z = 1; z <= m.NumeroZone; ++z) {
            avanzamento->advance(z - 1, m.NumeroZone);
            verifica.zona(z);
        }
        avanzamento->advance(m.NumeroZone, m.NumeroZone);
        CreaParametriContaminanti(stato.DatabaseProgetto, verifica.superate());
        transazione.commit();
        fuoriCatalogo = verifica.fuoriCatalogo();
    } catch (const std::exception& e) {
        RiallineaModello(stato, m);
        AvvisaVerificaFallita(notifier, stato.italiano(), e);
        return;
    }
    if (!fuoriCatalogo.empty())
        AvvisaFuoriCatalogo(notifier, stato.italiano(), fuoriCatalogo);
}
