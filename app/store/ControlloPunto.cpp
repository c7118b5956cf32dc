/*
 * Checks a point's panel values in three stages, each stopping at its first refusal:
 * ControllaCodice checks the code for control bytes, mancante checks for required empty fields,
 * and convertiti checks the numbers and their ranges. testi supplies the messages in the run's
 * language, with the English ground-level text coming from the caller. misure is written only when
 * every check passes.
 */
#include "app/store/ControlloPunto.h"

#include <optional>

#include "app/store/ControlloCodice.h"
#include "app/common/Esito.h"
#include "platform/numbers/Checked.h"
#include "platform/numbers/Parse.h"

namespace {

// One coded refusal per check, in the language chosen by testi.
struct Testi {
    std::string codice, x, y, z, tipo, piano, umidita;
};

Testi testi(const ProgramState& s, const char* pianoCampagnaInglese) {
    if (s.italiano())
        return {"ER002Specificare il codice del punto", "ER003Specificare le coordinate X del punto",
                "ER004Specificare le coordinate Y del punto", "ER005Specificare le coordinate Z del punto",
                "ER006Specificare la tipologia del campione nel punto",
                "ER007Specificare le coordinate del piano campagna",
                "ER011Specificare un valore numerico non negativo per l'umidità"};
    return {"ER002Insert point code", "ER003Insert X value", "ER004Insert Y value", "ER005Insert Z value",
            "ER006Insert sample type", pianoCampagnaInglese, "ER011Insert a non-negative moisture value"};
}

// An empty text is 0; any other must be a number, with either decimal separator.
std::optional<double> numero(const std::string& testo, char separatore) {
    try {
        return platform::numbers::readPrefixZero(testo, separatore);
    } catch (const platform::numbers::NotANumber&) {
        return std::nullopt;
    }
}

// Order: code, X, Y, Z, ground level, sample type. The code and Z are always required, while X, Y
// and the ground level are required only when obbligatorie is set; moisture is never required.
std::string mancante(const CampiPunto& p, bool obbligatorie, const Testi& t) {
    if (p.Codice.empty()) return t.codice;
    if (obbligatorie && p.CoordX.empty()) return t.x;
    if (obbligatorie && p.CoordY.empty()) return t.y;
    if (p.CoordZ.empty()) return t.z;
    if (obbligatorie && p.PianoCampagna.empty()) return t.piano;
    // At least one of the three sample kinds must be marked.
    if (p.CampioneSuolo == 0 && p.CampioneFalda == 0 && p.CampioneEluato == 0) return t.tipo;
    return {};
}

// Coordinates and ground level may be negative; a depth or a moisture may not.
std::string convertiti(const CampiPunto& p, char sep, const Testi& t, MisurePunto& m) {
    const auto x = numero(p.CoordX, sep), y = numero(p.CoordY, sep), z = numero(p.CoordZ, sep);
    const auto piano = numero(p.PianoCampagna, sep), umidita = numero(p.Umidita, sep);
    if (!x) return t.x;
    if (!y) return t.y;
    // Z is a depth here, so a negative Z is refused even though it parses.
    if (!z || *z < 0) return t.z;
    if (!piano) return t.piano;
    if (!umidita || *umidita < 0) return t.umidita;
    // deltasuolo is the ground level less the depth: beyond the range of a number it is no level.
    if (!platform::numbers::checkedResult(*piano - *z)) return t.piano;
    // misure is assigned only at this point, so a refused point leaves it untouched.
    m = {*x, *y, *z, *piano, *umidita};
    return {};
}

}  // namespace

std::string ControllaPunto(const ProgramState& stato, const CampiPunto& punto, bool coordinateObbligatorie,
                           const char* pianoCampagnaInglese, MisurePunto& misure) {
    if (auto errore = ControllaCodice(stato, punto.Codice, TipoCodice::Punto, "ER002"); !errore.empty())
        return errore;
    const Testi t = testi(stato, pianoCampagnaInglese);
    if (auto errore = mancante(punto, coordinateObbligatorie, t); !errore.empty())
        return errore;
    // The separator is the one Startup recorded from the system.
    return convertiti(punto, stato.SeparatoreDecimale, t, misure);
}
