/*
 * Collects shared helpers of the result windows: caller labels, zone destinations, the list of
 * zones to show, upper-casing of headings, number formatting and parsing, and the step before a
 * window opens. PreparaApertura writes the shared ProgramState. In the simple case it marks zone
 * 1, or sets ZonaGrafici to 1, and returns true. Otherwise it records the caller's label in
 * FormChiamante and returns false.
 */
#include "app/results/CorniceRisultati.h"

#include <algorithm>

#include "app/common/ProgramState.h"
#include "app/store/ModelloProgetto.h"
#include "platform/numbers/Format.h"
#include "platform/numbers/Parse.h"

// Any value not listed gives an empty label.
const char* EtichettaChiamante(Finestra finestra) {
    switch (finestra) {
    case Finestra::RischiCanc: return "RISCHICANC";
    case Finestra::RischiNonCanc: return "RISCHINONCANC";
    case Finestra::RischiIdrocarburi: return "RISCHIIDROCARBURI";
    case Finestra::HIFalda: return "RISCHIFALDA";
    case Finestra::CRA: return "CRA";
    case Finestra::CRAIdrocarburi: return "CRAIDROCARBURI";
    case Finestra::Grafici: return "GRAFICI";
    default: return "";
    }
}

// The match is exact and case-sensitive, so "v" or "" gives nullopt. Only "I" and "C" set
// `lavoratori`.
std::optional<DestinazioneZona> DestinazioneDi(const std::string& selDest, bool italiano) {
    struct Voce { const char* codice; const char* italiano; const char* inglese; bool lavoratori; };
    static constexpr Voce kVoci[] = {
        {"V", "Verde", "Green", false},
        {"R", "Residenziale", "Residential", false},
        {"I", "Industriale", "Industrial", true},
        {"C", "Commerciale", "Commercial", true},
    };
    for (const Voce& v : kVoci)
        if (selDest == v.codice)
            return DestinazioneZona{italiano ? v.italiano : v.inglese, v.lavoratori};
    return std::nullopt;
}

std::vector<int> ZoneDaMostrare(const ProgramState& stato, const ModelloProgetto& modello) {
    std::vector<int> zone;
    // The upper limit is bounded by both NumeroZone and the vector's last index, and index 0 is
    // never checked. For example, NumeroZone 5 with 4 entries gives zones up to 3, and an empty
    // vector gives none.
    const int ultima = std::min(modello.NumeroZone, static_cast<int>(stato.ZoneSelezionate.size()) - 1);
    for (int z = 1; z <= ultima; ++z)
        if (stato.ZoneSelezionate[z] == 1)
            zone.push_back(z);
    return zone;
}

std::string Maiuscolo(const std::string& testo) {
    std::string esito = testo;
    for (std::size_t i = 0; i < esito.size(); ++i) {
        const auto c = static_cast<unsigned char>(esito[i]);
        // Only ASCII letters and two-byte sequences led by 0xC3 change; all other bytes pass
        // through untouched.
        if (c >= 'a' && c <= 'z') {
            esito[i] = static_cast<char>(c - 'a' + 'A');
        } else if (c == 0xC3 && i + 1 < esito.size()) {
            // U+00E0..U+00FE are the small Latin-1 letters, U+00F7 (division sign) aside;
            // their capitals lie 0x20 lower, in the same lead byte.
            const auto d = static_cast<unsigned char>(esito[i + 1]);
            if (d >= 0xA0 && d <= 0xBE && d != 0xB7)
                esito[i + 1] = static_cast<char>(d - 0x20);
            // This skips the second byte, so it is never read again as a lead byte.
            ++i;
        }
    }
    return esito;
}

std::string IntestazioneZona(const std::string& descrizione, const std::string& nomeDestinazione) {
    return Maiuscolo(descrizione) + " - " + Maiuscolo(nomeDestinazione);
}

std::string Scientifico(double valore, char separatore) { return platform::numbers::scientific(valore, separatore); }

double ValoreCella(const std::string& testo, char separatore) {
    try {
        // NotANumber yields 0; any other exception propagates to the caller.
        return platform::numbers::readPrefixZero(testo, separatore);
    } catch (const platform::numbers::NotANumber&) {
        return 0;
    }
}

// The caller's label is stored only when the case is not simple, for use when the window is opened
// by another route.
bool PreparaApertura(ProgramState& stato, Finestra finestra) {
    if (!stato.casoSemplice()) {
        stato.FormChiamante = EtichettaChiamante(finestra);
        return false;
    }
    if (finestra == Finestra::Grafici)
        stato.ZonaGrafici = 1;
    else
        stato.ZoneSelezionate[1] = 1;
    return true;
}
