#include "app/screening/VistaStatistiche.h"

#include <cctype>
#include <iterator>

#include "app/screening/TestiStatistiche.h"
#include "platform/db/Recordset.h"
#include "platform/numbers/Format.h"

namespace {

constexpr int kTipi = static_cast<int>(std::size(kOrdineTipiCampione));

// The place of a stored sample type in the display order, compared as the column's NOCASE
// collation compares; -1 for a type the window does not show.
int PostoTipo(const std::string& tipo) {
    if (tipo.size() != 1)
        return -1;
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(tipo[0])));
    for (int i = 0; i < kTipi; ++i)
        if (kOrdineTipiCampione[i][0] == c)
            return i;
    return -1;
}

// A zone code as NOCASE compares it: ASCII letters folded, every other byte as it is.
std::string ChiaveZona(std::string codice) {
    for (char& c : codice)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return codice;
}

}  // namespace

RigheStatisticheZone::RigheStatisticheZone(platform::db::Database& db, const ModelloProgetto& m, bool italiano,
                                           char separatore)
    : db_(db), m_(m), italiano_(italiano), separatore_(separatore) {}

// Every row inserted, changed or deleted through the connection counts in total_changes(), which
// reads no table: asking takes no lock, so it is asked before every zone.
RigheStatisticheZone::Impronta RigheStatisticheZone::impronta() {
    if (!domandaImpronta_ || connessioneDomanda_ != db_.handle()) {
        domandaImpronta_ = std::make_unique<platform::db::Statement>(db_.handle(), "SELECT total_changes()");
        connessioneDomanda_ = db_.handle();
    }
    domandaImpronta_->reset();
    domandaImpronta_->step();
    const Impronta letta{connessioneDomanda_, domandaImpronta_->column(0).toInt()};
    domandaImpronta_->reset();
    return letta;
}

const std::vector<RigaStatistiche>& RigheStatisticheZone::righe(const std::string& codiceZona) {
    if (impronta() != letta_)
        leggi();
    static const std::vector<RigaStatistiche> nessuna;
    const auto zona = perZona_.find(ChiaveZona(codiceZona));
    return zona == perZona_.end() ? nessuna : zona->second;
}

// The table is read once in stored order and each row goes to its zone and type: within a type
// a zone's rows keep the order a query of that zone alone gives. Only text codes match a zone, as
// in the column's comparison with a text.
void RigheStatisticheZone::leggi() {
    perZona_.clear();
    ++letture_;
    letta_ = impronta();
    auto rs = db_.query("SELECT ID, IDContaminante, TipoCampione, Count, Media, Max, Percentile, LimiteConf, "
                        "CodiceCatastaleZona FROM ContaminantiElaborati "
                        "WHERE typeof(CodiceCatastaleZona) = 'text' ORDER BY rowid");
    std::unordered_map<std::string, std::array<std::vector<RigaStatistiche>, kTipi>> perTipo;
    std::unordered_map<long long, int> indiceContaminante;
    for (; !rs.eof(); rs.moveNext()) {
        const int tipo = rs[2].isNull() ? -1 : PostoTipo(rs[2].toText());
        if (tipo < 0)
            continue;
        RigaStatistiche riga;
        riga.id = rs[0].toInt();
        const long long idContaminante = rs[1].toInt();
        auto [trovato, nuovo] = indiceContaminante.try_emplace(idContaminante, 0);
        if (nuovo)
            trovato->second = TrovaIndiceContaminante(m_, static_cast<int>(idContaminante));
        // A contaminant the catalogue lacks keeps its row, unnamed: its statistics still stand.
        if (const int i = trovato->second; i > 0) {
            riga.celle[0] = m_.CatalogoContaminanti[i].CAS;
            riga.celle[1] = m_.CatalogoContaminanti[i].Descrizione;
        }
        riga.celle[2] = TestoTipoCampione(kOrdineTipiCampione[tipo], italiano_);
        riga.celle[3] = rs[3].toText();
        for (int c = 4; c < kColonneStatistiche; ++c) {
            const auto& v = rs[c];
            riga.celle[c] = v.isNull() ? "" : platform::numbers::formatPattern(v.toDouble(), "0.0000", separatore_);
        }
        perTipo[ChiaveZona(rs[8].toText())][tipo].push_back(std::move(riga));
    }
    for (auto& [zona, tipi] : perTipo) {
        std::vector<RigaStatistiche>& righe = perZona_[zona];
        for (auto& gruppo : tipi)
            righe.insert(righe.end(), std::make_move_iterator(gruppo.begin()), std::make_move_iterator(gruppo.end()));
    }
}
