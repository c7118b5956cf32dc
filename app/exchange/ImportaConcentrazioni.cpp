/*
 * Reads a concentrations file in two passes. LetturaConcentrazioni checks each line that
 * LeggiRighe hands over, resolving zone, point and contaminant number against the model, and keeps
 * the good lines. Only after every line is read does ScriviConcentrazioni write them. The reader
 * keeps state across the lines of one import, a set of (zone, point, ID) keys and a count per
 * point, so duplicates and overfull points are caught among the file's own lines. SommeGruppo
 * rebuilds the group sums from the accepted lines in file order, and the writer stores them after
 * the rows.
 */
#include "app/exchange/ImportaConcentrazioni.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "app/common/IntestazioneDocumenti.h"
#include "app/common/Testi.h"
#include "app/store/LeggiProgetto.h"
#include "app/store/SommeGruppo.h"
#include "platform/db/Statement.h"
#include "platform/numbers/EmptyAsZero.h"
#include "platform/numbers/Format.h"
#include "platform/numbers/Parse.h"

namespace {

namespace db = platform::db;
namespace num = platform::numbers;

// Field positions in a line: field kPrimaConcentrazione + i fills valori[i], in the order of
// kConcentrazioni.
enum Campo : std::size_t { kZona, kPunto, kId, kPrimaConcentrazione };

struct Concentrazione {
    const char* italiano;
    const char* inglese;
};
// The names used in the bad-value message, picked by the program's language; entry i names
// valori[i].
constexpr std::array<Concentrazione, 5> kConcentrazioni = {{
    {"la concentrazione nel suolo (sostanza secca)", "the soil concentration (dry matter)"},
    {"la concentrazione nel suolo (tal quale)", "the soil concentration (as sampled)"},
    {"la concentrazione in falda", "the groundwater concentration"},
    {"la concentrazione nell'eluato", "the leaching-test concentration"},
    {"la concentrazione nell'eluato sopra 2 mm", "the leaching-test concentration above 2 mm"},
}};

// One accepted line: zona and punto are the model's 1-based indices, voceCatalogo is the catalogue
// index and id is that entry's ID, so the writer needs no further lookup.
struct RigaLetta {
    int zona = 0;
    int punto = 0;
    int voceCatalogo = 0;   // index in CatalogoContaminanti
    int id = 0;
    std::array<double, 5> valori{};   // ConcSuoloSS, ConcSuoloTQ, ConcFalda, ConcEluato, ConcEluato2mm
};

// Puts the zone in the top 16 bits, the point in the next 16 and the ID in the low 32. Two rows
// share a key only for the same triple while zone and point stay below 65536: zone 2, point 5, ID
// 10 gives 0x000200050000000A.
std::uint64_t Chiave(const RigaLetta& r) {
    return (static_cast<std::uint64_t>(r.zona) << 48) | (static_cast<std::uint64_t>(r.punto) << 32) |
           static_cast<std::uint32_t>(r.id);
}

class LetturaConcentrazioni {
public:
    LetturaConcentrazioni(const ProgramState& stato, const ModelloProgetto& m, Notifier& notifier)
        : stato_(stato), m_(m), notifier_(notifier), codici_(m, true) {
        for (int i = m.NumeroContaminanti; i >= 1; --i)   // the first of equal numbers wins
            catalogo_[m.CatalogoContaminanti[i].ID] = i;
        // perPunto_ is indexed [zone][point] with the model's 1-based numbers, so slot 0 at each
        // level is never counted and zone 0 gets an empty row.
        perPunto_.resize(static_cast<std::size_t>(m.NumeroZone) + 1);
        for (int z = 1; z <= m.NumeroZone; ++z)
            perPunto_[z].assign(static_cast<std::size_t>(m.NumeroPuntiZona[z]) + 1, 0);
    }

    std::optional<EsitoImportazione> riga(int n, const Campi& c);
    const std::vector<RigaLetta>& righe() const { return righe_; }

private:
    // Every refusal comes through here: the message is shown and the line marked, but riga keeps
    // checking, so one line can report several faults.
    void avvisa(const std::string& testo, const std::string& titolo = kNomeProgramma) {
        Avvisa(notifier_, testo, titolo);
        scartata_ = true;
    }
    int voceCatalogo(int n, std::string_view campo);
    void controlliPropri(int n, const RigaLetta& r);

    const ProgramState& stato_;
    const ModelloProgetto& m_;
    Notifier& notifier_;
    CodiciDelModello codici_;
    std::unordered_map<int, int> catalogo_;   // ID -> index
    bool scartata_ = false;
    std::vector<RigaLetta> righe_;
    std::unordered_set<std::uint64_t> presenti_;      // (zone, point, ID) already accepted
    std::vector<std::vector<int>> perPunto_;          // rows accepted per zone and point
};

// The contaminant number: the field's leading number, "." as the decimal point.
int LetturaConcentrazioni::voceCatalogo(int n, std::string_view campo) {
    // A field with no leading number, or whose number is 0, counts as a missing contaminant
    // number.
    const double numero = num::leadingNumber(campo).value_or(0);
    if (numero == 0) {
        avvisa(IdContaminanteMancante(n));
        return 0;
    }
    // Only a whole number within ±32767 is looked up; 12.5 or 40000 skip the map and give the
    // not-found message, which shows the number with the project's decimal separator.
    const auto voce = std::trunc(numero) == numero && std::abs(numero) <= 32767
                          ? catalogo_.find(static_cast<int>(numero))
                          : catalogo_.end();
    if (voce == catalogo_.end()) {
        avvisa(IdContaminanteNonTrovato(num::general(numero, stato_.SeparatoreDecimale), n));
        return 0;
    }
    return voce->second;
}

// What the store refuses when one contaminant is added: a second row for the point, and
// more rows than a point holds.
void LetturaConcentrazioni::controlliPropri(int n, const RigaLetta& r) {
    // Runs only on a line that passed every lookup, because zone 0 has an empty row in perPunto_.
    // The duplicate test comes first, so a repeated contaminant is reported as such even in a full
    // point.
    if (presenti_.count(Chiave(r)))
        avvisa(ContaminanteGiaPresente(stato_.italiano(), r.id), Testo(TestoComune::Attenzione, stato_.italiano()));
    else if (perPunto_[r.zona][r.punto] >= kMaxContaminantiPerPunto)
        avvisa(PuntoPienoContaminante(n));
}

std::optional<EsitoImportazione> LetturaConcentrazioni::riga(int n, const Campi& c) {
    scartata_ = false;
    RigaLetta r;
    // Zone, point and contaminant are each resolved even after one of them fails, so every missing
    // one is reported; the point lookup is tried even with zone 0.
    r.zona = codici_.zona(c[kZona]);
    if (r.zona == 0)
        avvisa(ZonaNonTrovataContaminante(std::string(c[kZona]), n));
    r.punto = codici_.punto(r.zona, c[kPunto]);
    if (r.punto == 0)
        avvisa(PuntoNonTrovatoContaminante(std::string(c[kPunto]), n));
    r.voceCatalogo = voceCatalogo(n, c[kId]);
    if (r.voceCatalogo != 0)
        r.id = m_.CatalogoContaminanti[r.voceCatalogo].ID;
    for (std::size_t i = 0; i < kConcentrazioni.size(); ++i) {
        // "0" in front, so empty reads 0 and neither a word nor a negative value reads at all.
        const std::string_view testo = c[kPrimaConcentrazione + i];
        const auto valore = num::emptyAsZero(testo);
        // A concentration that does not read does not just drop the line: a Fallito result is
        // returned at once, skipping the remaining values and the duplicate and capacity checks.
        if (!valore) {
            const Concentrazione& nome = kConcentrazioni[i];
            return EsitoImportazione{EsitoImportazione::Stato::Fallito,
                                     ValoreNonValido(stato_.italiano(), stato_.italiano() ? nome.italiano : nome.inglese,
                                                     n, std::string(testo))};
        }
        r.valori[i] = *valore;
    }
    if (!scartata_)
        controlliPropri(n, r);
    if (scartata_)
        return std::nullopt;
    // Only an accepted row counts towards duplicates and the point's capacity, so a refused line
    // never blocks a later one.
    presenti_.insert(Chiave(r));
    ++perPunto_[r.zona][r.punto];
    righe_.push_back(r);
    return std::nullopt;
}

// The group sums of each point, added up line by line exactly as adding the contaminants
// one at a time would (each sum read back at 15 digits before the next value is added), so
// an import gives the sums the editor gives.
struct Somma {
    int zona, punto, numero;
    double suolo, falda;
};

// Sums are kept in the order each (zone, point, group) first appears, with the map giving each
// key's slot. A group number outside 1 to kMaxNumeroGruppo is skipped. Soil sums use the
// dry-matter value and groundwater sums the groundwater value.
std::vector<Somma> SommeGruppo(const ModelloProgetto& m, const std::vector<RigaLetta>& righe) {
    std::vector<Somma> somme;
    std::map<std::tuple<int, int, int>, std::size_t> posizione;
    for (const RigaLetta& r : righe) {
        const DatiContaminante& voce = m.CatalogoContaminanti[r.voceCatalogo];
        const double suolo = r.valori[0], falda = r.valori[2];
        for (int numero : {voce.NumeroGruppo1, voce.NumeroGruppo2, voce.NumeroGruppo3}) {
            if (numero <= 0 || numero > kMaxNumeroGruppo)
                continue;
            const auto [dove, nuova] = posizione.try_emplace({r.zona, r.punto, numero}, somme.size());
            if (nuova) {
                somme.push_back({r.zona, r.punto, numero, suolo, falda});
                continue;
            }
            Somma& s = somme[dove->second];
            // The running sum is passed through db::Value and ValoreSomma before each addition and
            // is clamped at 0.
            s.suolo = std::max(ValoreSomma(db::Value(s.suolo)) + suolo, 0.0);
            s.falda = std::max(ValoreSomma(db::Value(s.falda)) + falda, 0.0);
        }
    }
    return somme;
}

// Each row goes to the file and then, as the store adds one contaminant, to its point in
// memory: the points were emptied in both first.
void ScriviConcentrazioni(ProgramState& stato, ModelloProgetto& m, const std::vector<RigaLetta>& righe) {
    db::Database& d = stato.DatabaseProgetto;
    // Emptying comes before LeggiContaminantiPunti, so the model reloads its points with no
    // contaminants, and NuovoContaminanteInMemoria then adds to them in file order.
    SvuotaTabelleDerivate(stato, {"ContaminantiSelezionati"});
    LeggiContaminantiPunti(stato, m);
    db::Statement riga(d.handle(),
                       "INSERT INTO ContaminantiSelezionati (CodiceCatastaleZona, CodicePunto, IDContaminante, "
                       "ConcSuoloSS, ConcSuoloTQ, ConcFalda, ConcEluato, ConcEluato2mm, TipoSuolo, Idrocarburi) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0)");
    // One buffer of nine values is reused for every row: the codes and ID, the five concentrations
    // at 3 to 7, and the point's soil type at 8; Idrocarburi is written as 0 by the statement
    // itself.
    std::vector<db::Value> valori(9);
    for (const RigaLetta& r : righe) {
        const DatiPunto& p = m.ElencoPunti[r.zona][r.punto];
        valori[0] = m.ElencoZone[r.zona].CodiceCatastale;
        valori[1] = p.Codice;
        valori[2] = r.id;
        for (std::size_t i = 0; i < r.valori.size(); ++i)
            valori[3 + i] = r.valori[i];
        valori[8] = p.TipoSuolo;
        riga.reset();
        riga.bind(valori);
        riga.step();
        DatiContaminantePunto& inMemoria = NuovoContaminanteInMemoria(m, r.zona, r.punto);
        inMemoria.IDContaminante = r.id;
        inMemoria.ConcSuoloSS = r.valori[0];
        inMemoria.ConcSuoloTQ = r.valori[1];
        inMemoria.ConcFalda = r.valori[2];
        inMemoria.ConcEluato = r.valori[3];
        inMemoria.ConcEluato2mm = r.valori[4];
    }
    db::Statement somma(d.handle(),
                        "INSERT INTO RagSup (Numero, CodiceCatastaleZona, CodicePunto, LimiteSuoloA, LimiteSuoloB, "
                        "LimiteFalda, Descrizione, DescrizioneUK, ConcSuolo, ConcFalda) "
                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // Each sum is written with its group's limits and descriptions taken from GruppiContaminanti
    // by group number.
    for (const Somma& s : SommeGruppo(m, righe)) {
        const DatiGruppo& g = m.GruppiContaminanti[s.numero];
        somma.reset();
        somma.bind({s.numero, m.ElencoZone[s.zona].CodiceCatastale, m.ElencoPunti[s.zona][s.punto].Codice,
                    g.LimiteSuoloA, g.LimiteSuoloB, g.LimiteFalda, g.Descrizione, g.DescrizioneUK, s.suolo, s.falda});
        somma.step();
    }
}

}  // namespace

EsitoImportazione ImportaConcentrazioni(ProgramState& stato, ModelloProgetto& m, Notifier& notifier,
                                        std::string_view testo) {
    LetturaConcentrazioni lettura(stato, m, notifier);
    const auto fine = LeggiRighe(stato, m, notifier, testo, OggettoImportato::Contaminanti, 7,
                                 [&](int n, const Campi& campi) { return lettura.riga(n, campi); });
    // A result from reading, such as a bad concentration, ends the import before anything is
    // written; when no line was accepted, nothing is written either.
    if (fine)
        return *fine;
    if (lettura.righe().empty())
        return NessunaRigaImportata(stato, notifier);
    // All writing happens in one call after every line has been read, and the workflow is sent
    // back to stage 1.
    return ScriviImportazione(stato, m, notifier, 1, [&] { ScriviConcentrazioni(stato, m, lettura.righe()); });
}
