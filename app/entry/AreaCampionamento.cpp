/*
 * Turns the project model's zones and points into the rows and texts the area window shows. It
 * also holds the rules that window applies to typed values: the moisture limit, the simple case's
 * depth rule, counts of points by kind, and the last zone with a given code. Nothing here touches
 * a widget. Zone and point arrays in the model are read from index 1.
 */
#include "app/entry/AreaCampionamento.h"

#include <string_view>

#include "platform/numbers/Format.h"
#include "platform/numbers/Parse.h"

using platform::numbers::general;
using platform::numbers::parseNumber;

std::string TestoDestinazione(const std::string& destinazione, bool italiano) {
    if (destinazione == "R") return italiano ? "Residenziale" : "Residential";
    if (destinazione == "V") return italiano ? "Verde" : "Green";
    if (destinazione == "I") return italiano ? "Industriale" : "Industrial";
    if (destinazione == "C") return italiano ? "Commerciale" : "Commercial";
    return destinazione;
}

std::array<std::string, 5> RigaZona(const DatiZona& zona, bool italiano) {
    return {zona.CodiceCatastale, zona.CodiceInterno, zona.Descrizione,
            TestoDestinazione(zona.Destinazione, italiano), zona.FileImmagine};
}

// The order must match the grid's 14 columns; numbers use the program's separator, and the sample
// flags stay as stored.
std::array<std::string, 14> RigaPunto(const DatiPunto& p, char sep) {
    return {std::to_string(p.NCampione), p.Codice, general(p.CoordX, sep), general(p.CoordY, sep),
            general(p.CoordZ, sep), general(p.PianoCampagna, sep), general(p.Umidita, sep),
            p.CampioneSuolo, p.CampioneFalda, p.CampioneEluato, p.Eluatosopra2mm, p.LNAPL,
            p.FileImmagine, p.Sondaggio};
}

std::string CodicePunto(const std::string& sondaggio, const std::string& profondita) {
    return sondaggio + "/" + profondita;
}

std::string LimiteUmidita(const std::string& testo, char sep) {
    if (testo.empty())
        return testo;
    // A separator just typed ends a number still being written: "5," is 5 so far.
    std::string_view finora = testo;
    // Only a separator after at least one other character is dropped; a lone separator is parsed
    // as typed.
    if (finora.size() > 1 && (finora.back() == ',' || finora.back() == '.'))
        finora.remove_suffix(1);
    const auto valore = parseNumber(finora, sep);
    // A valid text comes back unchanged, so "45," stays as typed, while "120" becomes 99.9 written
    // in the program's separator.
    if (!valore || *valore >= 100)
        return general(99.9, sep);
    return testo;
}

namespace {
// A stored flag "1"/"0" as the counts read it.
bool Segnato(const std::string& flag) { return parseNumber(flag, '.').value_or(0) == 1; }
}  // namespace

ConteggiPunti ContaPunti(const ModelloProgetto& m, int z) {
    ConteggiPunti conta;
    // Points run from 1 to NumeroPuntiZona[z]. A groundwater sample counts as falda whatever its
    // TipoSuolo, and a TipoSuolo other than "S" or "P" is not counted at all.
    for (int i = 1; i <= m.NumeroPuntiZona[z]; ++i) {
        const DatiPunto& p = m.ElencoPunti[z][i];
        if (Segnato(p.CampioneFalda))
            ++conta.falda;
        else if (p.TipoSuolo == "S")
            ++conta.superficiali;
        else if (p.TipoSuolo == "P")
            ++conta.profondi;
    }
    return conta;
}

int UltimaZonaConCodice(const ModelloProgetto& m, const std::string& codice) {
    // Later matches overwrite earlier ones, so with a duplicated code the highest index wins; 0
    // means none, since zones start at 1.
    int trovata = 0;
    for (int z = 1; z <= m.NumeroZone; ++z)
        if (m.ElencoZone[z].CodiceCatastale == codice)
            trovata = z;
    return trovata;
}

std::string ControlloProfonditaSemplice(const std::string& profondita, const std::string& tipoPunto, char sep) {
    if (profondita.empty())
        return "Attenzione, inserire il valore di Z ";
    // A depth that fails to parse reads as 0, so a "P" point is then refused as not deep. An "F"
    // point passes any typed depth.
    const double z = parseNumber(profondita, sep).value_or(0);
    // Exactly 1 m counts as superficial: 1 with "P" is refused, and 1 with "S" passes.
    if (z <= 1 && tipoPunto == "P")
        return "Attenzione, il campione deve essere di suolo profondo (Z > 1m)";
    if (z > 1 && tipoPunto == "S")
        return "Attenzione, il campione deve essere di suolo superficiale (Z <= 1m)";
    return {};
}

std::vector<RigaRiassunto> RigheRiassunto(const ModelloProgetto& m, const std::string& codice,
                                          const std::string& descrizione, const std::string& proprietario,
                                          const std::vector<std::array<std::string, 4>>& righeZone,
                                          bool italiano, char sep) {
    std::vector<RigaRiassunto> righe;
    // Adds a one-cell row; titles mark the heading rows.
    auto testo = [&righe](std::string t, bool titolo = false) { righe.push_back({{std::move(t)}, titolo}); };
    testo("");
    testo("AREA", true);
    testo("");
    testo((italiano ? "   Codice : " : "   Code : ") + codice);
    testo((italiano ? "   Descrizione : " : "   Description : ") + descrizione);
    testo((italiano ? "   Proprietario : " : "   Owner : ") + proprietario);
    testo("");
    testo("ZONE", true);
    testo("");
    // Zone rows come from the grid as passed in, not from the model, so the summary shows whatever
    // the grid holds.
    for (const auto& zona : righeZone)
        testo("   " + zona[0] + " - " + zona[1] + " - " + zona[2] + " - " + zona[3]);
    for (int z = 1; z <= m.NumeroZone; ++z) {
        testo("");
        testo((italiano ? "PUNTI ZONA " : "ZONE POINTS") + m.ElencoZone[z].Descrizione, true);
        testo("");
        // A zone without points gets a single line instead of a point list.
        if (m.NumeroPuntiZona[z] == 0) {
            testo("Nessun punto");
            continue;
        }
        for (int i = 1; i <= m.NumeroPuntiZona[z]; ++i) {
            const DatiPunto& p = m.ElencoPunti[z][i];
            // Point rows spread over ten cells: the numbered code, X, Y, Z, ground level, moisture
            // and the four sample flags.
            righe.push_back({{"   " + std::to_string(i) + "  -  " + p.Codice, general(p.CoordX, sep),
                              general(p.CoordY, sep), general(p.CoordZ, sep), general(p.PianoCampagna, sep),
                              general(p.Umidita, sep), p.CampioneSuolo, p.CampioneFalda, p.CampioneEluato,
                              p.Eluatosopra2mm},
                             false});
        }
    }
    return righe;
}
