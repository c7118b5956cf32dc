/*
 * Reads a points file and replaces the project's points with its good lines. LetturaPunti checks
 * each line from LeggiRighe: a missing field or a model limit drops the line with a warning, while
 * a numeric column that does not read returns a failed result. Accepted codes and counts are kept
 * per zone within this import only, because ScriviPunti first empties the points and their
 * contaminants. After writing, the model reloads the points and then their contaminants from the
 * store.
 */
#include "app/exchange/ImportaPunti.h"

#include <array>
#include <optional>
#include <string>
#include <unordered_set>

#include "app/common/IntestazioneDocumenti.h"
#include "app/store/ControlloCodice.h"
#include "app/store/LeggiProgetto.h"
#include "platform/db/Statement.h"
#include "platform/numbers/Parse.h"
#include "platform/numbers/Rounding.h"

namespace {

namespace db = platform::db;
namespace num = platform::numbers;

// The columns of a line, 1 to 15 less one.
enum Colonna : std::size_t {
    // Positions 0 to 14 of a line; kX to kUmidita are the numeric columns read through numero.
    kZona, kCodice, kCampione, kSondaggio, kX, kY, kZ, kPiano, kUmidita, kImmagine,
    kSuolo, kFalda, kEluato, kEluato2mm, kLNAPL
};

struct PuntoLetto {
    int zona = 0;
    DatiPunto punto;
};

// Only the exact text "1" sets a flag; "true", " 1" or an empty column are stored as "0".
std::string Flag(std::string_view colonna) { return colonna == "1" ? "1" : "0"; }

// Surface soil down to 1 m, deep soil below.
std::string TipoSuolo(double profondita) { return profondita <= 1 ? "S" : "P"; }

class LetturaPunti {
public:
    LetturaPunti(const ProgramState& stato, const ModelloProgetto& m, Notifier& notifier)
        : stato_(stato), notifier_(notifier), codici_(m, false), accettati_(kMaxZone + 1) {}

    std::optional<EsitoImportazione> riga(int n, const Campi& c);
    const std::vector<PuntoLetto>& punti() const { return punti_; }

private:
    void scarta(ScartoPunto motivo, int n, std::string_view codice = {}) {
        Avvisa(notifier_, MessaggioScartoPunto(motivo, n, std::string(codice)), kNomeProgramma);
        scartata_ = true;
    }
    // Columns 5 to 9: "0" in front of the text, as the files have always been read, with
    // either decimal separator. Nothing when it is no number, or is negative where only a
    // depth or a moisture can stand.
    std::optional<double> numero(std::string_view testo, bool negativoAmmesso) const;
    EsitoImportazione nonValido(const char* it, const char* en, int n, std::string_view testo) const {
        return {EsitoImportazione::Stato::Fallito,
                ValoreNonValido(stato_.italiano(), stato_.italiano() ? it : en, n, std::string(testo))};
    }
    void controlliPropri(int n, int zona, std::string_view codice, double campione);

    const ProgramState& stato_;
    Notifier& notifier_;
    CodiciDelModello codici_;
    bool scartata_ = false;
    std::vector<PuntoLetto> punti_;
    // One set of codes per zone number up to kMaxZone, compared with the model's own hashing and
    // equality.
    std::vector<std::unordered_set<std::string, CodiciDelModello::Hash, CodiciDelModello::Uguale>> accettati_;
    // Counts only the points accepted from this file, since the project's existing points are
    // replaced.
    std::array<int, kMaxZone + 1> puntiPerZona_{};
};

std::optional<double> LetturaPunti::numero(std::string_view testo, bool negativoAmmesso) const {
    try {
        // readPrefixZero throws NotANumber for text that is not a number; both that and a
        // forbidden negative return nullopt, which riga turns into a failed result.
        const double valore = num::readPrefixZero(testo, stato_.SeparatoreDecimale);
        if (valore < 0 && !negativoAmmesso)
            return std::nullopt;
        return valore;
    } catch (const num::NotANumber&) {
        return std::nullopt;
    }
}

// Beyond what the file format checks: what the editors refuse and what the model can hold.
void LetturaPunti::controlliPropri(int n, int zona, std::string_view codice, double campione) {
    // Reached only when every earlier check passed. The else chain reports a single fault, and the
    // duplicate and capacity tests look only at lines accepted so far.
    if (CodiceConCaratteriDiControllo(codice))
        scarta(ScartoPunto::CodiceNonAmmesso, n);
    else if (!num::toInt16(campione))
        scarta(ScartoPunto::CampioneFuoriIntervallo, n);
    else if (accettati_[zona].find(codice) != accettati_[zona].end())
        scarta(ScartoPunto::PuntoDoppio, n, codice);
    else if (puntiPerZona_[zona] >= kMaxPuntiPerZona)
        scarta(ScartoPunto::ZonaPiena, n);
}

std::optional<EsitoImportazione> LetturaPunti::riga(int n, const Campi& c) {
    scartata_ = false;
    const int zona = codici_.zona(c[kZona]);
    if (zona == 0)
        scarta(ScartoPunto::ZonaNonTrovata, n, c[kZona]);
    if (c[kCodice].empty())
        scarta(ScartoPunto::CodiceMancante, n);
    // The sample number is the field's leading number; 0 or no number counts as missing, and the
    // 16-bit range is checked later by controlliPropri.
    const double campione = num::leadingNumber(c[kCampione]).value_or(0);
    if (campione == 0)
        scarta(ScartoPunto::CampioneMancante, n);
    if (c[kSondaggio].empty())
        scarta(ScartoPunto::SondaggioMancante, n);
    // Coordinates and ground level may be negative, as the point editor lets them be.
    const auto x = numero(c[kX], true);
    if (!x)
        return nonValido("Coordinata X", "X coordinate", n, c[kX]);
    // A coordinate of exactly 0 counts as missing, and an empty column reads as 0.
    if (*x == 0)
        scarta(ScartoPunto::XMancante, n);
    const auto y = numero(c[kY], true);
    if (!y)
        return nonValido("Coordinata Y", "Y coordinate", n, c[kY]);
    if (*y == 0)
        scarta(ScartoPunto::YMancante, n);
    // A negative depth fails the whole import instead of dropping the line; a depth of zero only
    // drops it.
    const auto z = numero(c[kZ], false);
    if (!z)
        return nonValido("Profondità di campionamento (Z)", "sampling depth (Z)", n, c[kZ]);
    if (*z == 0)
        scarta(ScartoPunto::ZMancante, n);
    const auto piano = numero(c[kPiano], true);
    if (!piano)
        return nonValido("Piano campagna", "ground level", n, c[kPiano]);
    // Ground level may really be 0, so only an empty column counts as missing.
    if (c[kPiano].empty())
        scarta(ScartoPunto::PianoCampagnaMancante, n);
    const auto umidita = numero(c[kUmidita], false);
    if (!umidita)
        return nonValido("Umidità", "moisture", n, c[kUmidita]);
    // Ground level below the sampling depth is refused: level 2 with depth 3 gives -1. Level 5
    // with depth 1.5 gives 3.5, the deltasuolo that ScriviPunti stores.
    if (*piano - *z < 0)
        scarta(ScartoPunto::DeltaSuoloNegativo, n);
    if (!scartata_)
        controlliPropri(n, zona, c[kCodice], campione);
    if (scartata_)
        return std::nullopt;

    DatiPunto p;
    // toInt16 has a value here, because controlliPropri dropped any sample outside 16 bits.
    p.NCampione = *num::toInt16(campione);
    p.Codice = std::string(c[kCodice]);
    p.Sondaggio = std::string(c[kSondaggio]);
    p.FileImmagine = std::string(c[kImmagine]);
    p.CoordX = *x;
    p.CoordY = *y;
    p.CoordZ = *z;
    p.PianoCampagna = *piano;
    p.Umidita = *umidita;
    p.CampioneSuolo = Flag(c[kSuolo]);
    p.CampioneFalda = Flag(c[kFalda]);
    p.CampioneEluato = Flag(c[kEluato]);
    p.Eluatosopra2mm = Flag(c[kEluato2mm]);
    p.LNAPL = Flag(c[kLNAPL]);
    // Soil type follows depth: 0.8 gives "S", 1.2 gives "P".
    p.TipoSuolo = TipoSuolo(*z);
    // The code and count are recorded only after acceptance, so a refused line never blocks a
    // later one.
    accettati_[zona].emplace(p.Codice);
    ++puntiPerZona_[zona];
    punti_.push_back({zona, std::move(p)});
    return std::nullopt;
}

void ScriviPunti(ProgramState& stato, const ModelloProgetto& m, const std::vector<PuntoLetto>& punti) {
    db::Database& d = stato.DatabaseProgetto;
    // Both tables are emptied before the inserts, so the file's points replace all existing ones
    // and no old contaminant row is left for them.
    SvuotaTabelleDerivate(stato, {"Punti", "ContaminantiSelezionati"});
    db::Statement inserisci(
        d.handle(),
        "INSERT INTO Punti (CodiceCatastaleZona, Codice, NCampione, Sondaggio, CoordX, CoordY, CoordZ, PianoCampagna, "
        "TipoSuolo, deltasuolo, Umidita, FileImmagine, CampioneSuolo, CampioneFalda, CampioneEluato, Eluatosopra2mm, "
        "LNAPL, SuperamentoLiv1, SuperamentoFalda, SuperamentoEluato, SuperamentoEluato2mm) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, 0)");
    for (const auto& [zona, p] : punti) {
        inserisci.reset();
        // deltasuolo is computed here as ground level minus depth, and the four exceedance flags
        // start at 0 in the statement.
        inserisci.bind({m.ElencoZone[zona].CodiceCatastale, p.Codice, p.NCampione, p.Sondaggio, p.CoordX, p.CoordY,
                        p.CoordZ, p.PianoCampagna, p.TipoSuolo, p.PianoCampagna - p.CoordZ, p.Umidita, p.FileImmagine,
                        p.CampioneSuolo, p.CampioneFalda, p.CampioneEluato, p.Eluatosopra2mm, p.LNAPL});
        inserisci.step();
    }
}

}  // namespace

EsitoImportazione ImportaPunti(ProgramState& stato, ModelloProgetto& m, Notifier& notifier, std::string_view testo) {
    LetturaPunti lettura(stato, m, notifier);
    const auto fine = LeggiRighe(stato, m, notifier, testo, OggettoImportato::Punti, 14,
                                 [&](int n, const Campi& campi) { return lettura.riga(n, campi); });
    if (fine)
        return *fine;
    if (lettura.punti().empty())
        return NessunaRigaImportata(stato, notifier);
    // Unlike the concentrations import, which goes back to stage 1, this one sends the workflow
    // back to kFaseNuovo.
    return ScriviImportazione(stato, m, notifier, ProgramState::kFaseNuovo, [&] {
        ScriviPunti(stato, m, lettura.punti());
        LeggiPunti(stato, m);
        LeggiContaminantiPunti(stato, m);
    });
}
