/*
 * Holds the fixed texts shown beside the source-area drawings in two tables. LegendaSchema filters
 * the symbol table by drawing number and joins the matching entries into one text, in table order.
 * VociLegenda builds the symbol strip's entries on its first call and returns that same vector on
 * every later call.
 */
#include "app/parameters/LegendeSchema.h"

namespace {

// One legend line: disegno is the drawing, 1 to 3, whose legend shows it; the symbol is the same
// in both languages.
struct Simbolo {
    int disegno;
    const char* simbolo;
    const char* italiano;
    const char* inglese;
};

// Entries are grouped by drawing, and their order inside a group is the order of the legend lines.
// A symbol shown in two drawings has one entry per drawing, as Lsp and Sdsp do for drawings 2 and
// 3.
const Simbolo kSimboli[] = {
    {1, "Sd-w", "Spessore della sorgente in falda", "Source area thickness in groundwater"},
    {1, "Sw-w", "Larghezza della sorgente in falda", "Source area width in groundwater"},
    {1, "X", "Distanza dal punto di conformità", "Distance from 'compliance point'"},
    {1, "Csource", "Concentrazione alla sorgente", "Source area concentration"},
    {1, "C(x)", "Concentrazione al punto di conformità", "'Compliance point' concentration"},
    {2, "Lsp", "Lunghezza della sorgente in suolo profondo", "Source area length in deep soil"},
    {2, "Sdsp", "Spessore della sorgente in suolo profondo", "Source area thickness in deep soil"},
    {2, "Ugw", "Velocità della falda", "Groundwater velocity"},
    {2, "dgw", "Spessore della zona di miscelazione in falda", "Thickness of groundwater mixing zone"},
    {3, "Wsp", "Larghezza della sorgente in suolo profondo", "Source area width in deep soil"},
    {3, "Lsp", "Lunghezza della sorgente in suolo profondo", "Source area length in deep soil"},
    {3, "Sdsp", "Spessore della sorgente in suolo profondo", "Source area thickness in deep soil"},
};

}  // namespace

// Example: drawing 2 in English yields four lines, the first "Lsp\t=   Source area length in deep
// soil\r\n". A number outside 1 to 3 matches no entry and yields an empty string.
std::string LegendaSchema(int disegno, bool italiano) {
    std::string testo;
    for (const Simbolo& s : kSimboli)
        if (s.disegno == disegno)
            testo += std::string(s.simbolo) + "\t=   " + (italiano ? s.italiano : s.inglese) + "\r\n";
    return testo;
}

const std::vector<VoceLegenda>& VociLegenda() {
    // Built once, on the first call, and kept for the run. Rows 0, 2, 3 and 4 each hold a left and
    // a right entry; row 1 holds only Wvs, on the left. The order of the entries follows
    // LabelLegenda1 to 9 and matches DimensioniSorgente.
    static const std::vector<VoceLegenda> voci = {
        {"Wss", "LabelLegenda1", 0, false, "Larghezza sorg. suolo sup. perpendicolare dir falda",
         "Source width in s.s. (cm)"},
        {"Wvs", "LabelLegenda2", 1, false, "Lunghezza sorg. suolo sup. nella direzione del vento dominante",
         "Source length in the direction of the main wind s.s. (cm)"},
        {"Lss", "LabelLegenda3", 0, true, "Lunghezza sorg. suolo sup. nella direzione della falda",
         "Source length in the direction of groundwater flow s.s. (cm)"},
        {"Wsp", "LabelLegenda4", 2, false, "Larghezza della sorgente in suolo profondo", "Source width in d.s. (cm)"},
        {"Lsp", "LabelLegenda5", 2, true, "Lunghezza della sorgente in suolo profondo nella direzione della falda",
         "Source length in the direction of groundwater flow d.s. (cm)"},
        {"Sdsp", "LabelLegenda6", 3, false, "Spessore della sorgente in suolo profondo",
         "Source tickness in d.s. (cm)"},
        {"Wvp", "LabelLegenda7", 3, true,
         "Lunghezza della sorgente nel Suolo Profondo in direzione del vento dominante",
         "Source length in the direction of the main wind d.s. (cm)"},
        {"Sw-w", "LabelLegenda8", 4, false, "Larghezza della sorgente in falda", "Source width in groundwater (cm)"},
        {"Sd-w", "LabelLegenda9", 4, true, "Spessore della sorgente in falda", "Source tickness in groundwater (cm)"},
    };
    return voci;
}
