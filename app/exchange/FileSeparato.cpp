/*
 * Turns stored values into the text of the exchange files, and splits import text into numbered
 * lines and ';'-separated fields. Both are views into the caller's text, which must outlive them.
 */
#include "app/exchange/FileSeparato.h"

#include "platform/numbers/Format.h"
#include "platform/system/TextFile.h"

std::string TestoValore(const platform::db::Value& valore, char separatore) {
    if (valore.isNull())
        return {};
    // Only reals take the general form with the separator; integers and texts come out as toText
    // gives them.
    if (valore.isReal())
        return platform::numbers::general(valore.toDouble(), separatore);
    return valore.toText();
}

std::optional<std::vector<std::string_view>> TagliaCampi(std::string_view riga, int separatori) {
    std::vector<std::string_view> campi;
    campi.reserve(static_cast<std::size_t>(separatori) + 1);
    std::size_t inizio = 0;
    // For "a;b;c;d" with 2 separators the fields are "a", "b", then "c;d".
    for (int i = 0; i < separatori; ++i) {
        const std::size_t separatore = riga.find(';', inizio);
        if (separatore == std::string_view::npos)
            return std::nullopt;
        campi.emplace_back(riga.substr(inizio, separatore - inizio));
        inizio = separatore + 1;
    }
    campi.emplace_back(riga.substr(inizio));
    return campi;
}

std::vector<RigaImportata> RigheDaImportare(std::string_view testo) {
    std::vector<RigaImportata> righe;
    for (const std::string_view riga : platform::system::textLines(testo))
        if (!riga.empty())
            righe.push_back({static_cast<int>(righe.size()) + 1, riga});
    return righe;
}
