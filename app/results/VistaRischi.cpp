/*
 * Builds both risk grids. LayoutRischi fixes the main grid's columns from the media shown.
 * CalcolaVistaRischi reads each shown medium's table once into rows grouped by zone code, then
 * walks the zones from ZoneDaMostrare. Each zone that Vedi passes gets an empty row, a heading,
 * and for each medium a heading and contaminant rows, with values picked by receptor suffix and
 * pathway index. The medium sums feed the zone's totals row and the area row. Colora marks cells
 * against the limit after formatting, so colour follows the shown text.
 */
#include "app/results/VistaRischi.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>

#include "app/common/ProgramState.h"
#include "app/results/CorniceRisultati.h"
#include "app/results/TestiRischi.h"
#include "app/store/ModelloProgetto.h"
#include "platform/db/Recordset.h"

namespace db = platform::db;

namespace {

using T = TestoRischi;

// One medium: its table stem, its pathways and where they sit.
struct Mezzo {
    const char* tabella;                     // after "RischiCancerogeni" / "RischiNonCancerogeni"
    std::vector<const char*> percorsi;       // field prefixes
    T intestazione;                          // medium heading row
};

// Pathway order here must match both the field order read by LeggiMezzo and the heads in
// LayoutRischi. Groundwater's last two pathways are the free-product ones.
const Mezzo kSuperficiale{"SS", {"IngSuo", "ConDer", "PolInd", "PolApe", "VapIndSS", "VapApeSS"}, T::MezzoSS};
const Mezzo kProfondo{"SP", {"VapIndSP", "VapApeSP"}, T::MezzoSP};
const Mezzo kFalda{"Falda", {"VapIndFalda", "VapApeFalda", "VapIndPro", "VapApePro"}, T::MezzoFalda};

// An absent value yields an empty cell rather than a zero.
std::string Cella(std::optional<double> valore, char sep) { return valore ? Scientifico(*valore, sep) : std::string(); }

// Resets every flag and skips column 0, so heading text is never coloured. Each other cell is
// compared through the number read back from its shown text.
void Colora(RigaRischi& riga, double limite, char sep) {
    riga.rosse.assign(riga.celle.size(), false);
    for (std::size_t c = 1; c < riga.celle.size(); ++c)
        riga.rosse[c] = ValoreCella(riga.celle[c], sep) > limite;
}

// Every row gets exactly colonne cells and flags, with column 0 carrying the given text.
RigaRischi Riga(RigaRischi::Tipo tipo, int colonne, std::string prima = {}) {
    RigaRischi riga;
    riga.tipo = tipo;
    riga.celle.assign(static_cast<std::size_t>(colonne), std::string());
    riga.rosse.assign(static_cast<std::size_t>(colonne), false);
    riga.celle[0] = std::move(prima);
    return riga;
}

// The zone as a view sees it: shown or not, its land-use name, field suffix and receptor mark.
struct ZonaVista {
    bool mostrata = false;
    std::string nome;
    std::string suffisso;   // empty: the zone has no values to show
    long marca = 0;
};

// The hazard indices' field suffix of a receptor code: "B" children, "L" workers, else adults.
std::string SuffissoRecettore(const std::string& recettore) {
    // Any code but B or L, the empty one included, gives the adult suffix.
    return recettore == "B" ? "Bam" : recettore == "L" ? "Lav" : "Adu";
}

ZonaVista Vedi(const DatiZona& zona, const OpzioniVistaRischi& o) {
    const auto dest = DestinazioneDi(zona.SelDest, o.italiano);
    ZonaVista v;
    v.nome = dest ? dest->nome : std::string();
    if (o.cancerogeni) {
        if (dest) {
            // Risks: workers' land use reads the Lav fields with mark 1, any other known land use
            // reads Res with mark 2. A zone with no land use keeps an empty suffix.
            v.suffisso = dest->lavoratori ? "Lav" : "Res";
            v.marca = dest->lavoratori ? 1 : 2;
        }
        // Both boxes: every zone; one box: zones of that receptor; none: no zone.
        v.mostrata = (o.residenti && o.lavoratori) || (dest && (dest->lavoratori ? o.lavoratori : o.residenti));
        return v;
    }
    v.suffisso = SuffissoRecettore(o.recettore);
    // A zone with no land use is shown for every receptor. Otherwise a worker zone is shown only
    // for L, and any other zone only for B or A.
    v.mostrata = !dest || dest->lavoratori == (o.recettore == "L");
    return v;
}

// Each table is read once per fill and its rows parted by zone, in the table's order.
struct RigaLetta {
    std::string descrizione;
    std::vector<std::optional<double>> valori;   // suffix after suffix, pathway after pathway
};
using RighePerZona = std::unordered_map<std::string, std::vector<RigaLetta>>;

// Selects prefix+suffix fields, suffixes outer and pathways inner. E.g. deep soil with Res and Lav
// reads VapIndSPRes, VapApeSPRes, VapIndSPLav, VapApeSPLav, so a value sits at index suffix*2 +
// pathway.
RighePerZona LeggiMezzo(db::Database& d, const std::string& tabella, const Mezzo& mezzo,
                        const std::vector<std::string>& suffissi) {
    std::string sql = "SELECT CodiceCatastaleZona, DescrizioneContaminante";
    for (const std::string& suffisso : suffissi)
        for (const char* prefisso : mezzo.percorsi)
            sql += ", " + db::quote(prefisso + suffisso);
    sql += " FROM " + db::quote(tabella) + " ORDER BY rowid";
    RighePerZona righe;
    for (db::Recordset rs = d.query(sql); !rs.eof(); rs.moveNext()) {
        RigaLetta riga{rs[1].toText(), {}};
        // Reads from field 2 to the end, so valori holds one entry per suffix and pathway; a NULL
        // becomes nullopt.
        for (int i = 2; i < rs.fieldCount(); ++i)
            riga.valori.push_back(rs[i].isNull() ? std::nullopt : std::optional<double>(rs[i].toDouble()));
        righe[ChiaveZona(rs[0].toText())].push_back(std::move(riga));
    }
    return righe;
}

// The acceptable risk of each zone code, from its first record; an empty limit reads 0.
std::unordered_map<std::string, double> LimitiZone(db::Database& d) {
    std::unordered_map<std::string, double> limiti;
    for (db::Recordset rs = d.query("SELECT CodiceCatastale, LimiteAccCanc FROM Zone ORDER BY rowid"); !rs.eof();
         rs.moveNext())
        limiti.emplace(ChiaveZona(rs[0].toText()), rs[1].isNull() ? 0 : rs[1].toDouble());
    return limiti;
}

}  // namespace

// Column 0 is empty. Then come the pathways of each shown medium, the two free-product pathways
// always, and the sub-totals. E.g. with only deep soil shown: VapIndSP 1, VapApeSP 2, VapIndPro 3,
// VapApePro 4, RischioSP 5, RischioProdotto 6. The indexes of hidden media stay 0.
ColonneRischi LayoutRischi(const OpzioniVistaRischi& o) {
    ColonneRischi c;
    c.teste.push_back({});
    const auto testa = [&](T chiave) {
        c.teste.push_back(Testo(chiave, o.italiano));
        // testa returns the index of the column it just added.
        return c.colonne() - 1;
    };
    if (o.suoloSuperficiale)
        for (T k : {T::IngSuo, T::ConDer, T::PolInd, T::PolApe, T::VapIndSS, T::VapApeSS})
            testa(k);
    if (o.suoloProfondo)
        for (T k : {T::VapIndSP, T::VapApeSP})
            testa(k);
    if (o.falda)
        for (T k : {T::VapIndFalda, T::VapApeFalda})
            testa(k);
    // The free-product columns are always present, but they are filled only when groundwater is
    // shown, since otherwise no groundwater rows are read.
    c.ColonnaVapIndPro = testa(T::VapIndPro);
    c.ColonnaVapApePro = testa(T::VapApePro);
    const bool hi = !o.cancerogeni;
    if (o.suoloSuperficiale)
        c.ColonnaRischioSS = testa(hi ? T::HISS : T::RischioSS);
    if (o.suoloProfondo)
        c.ColonnaRischioSP = testa(hi ? T::HISP : T::RischioSP);
    if (o.falda)
        c.ColonnaRischioFalda = testa(hi ? T::HIFalda : T::RischioFalda);
    c.ColonnaRischioProdotto = testa(hi ? T::HIProdotto : T::RischioProdotto);
    return c;
}

std::vector<std::string> TesteTotaliRischi(const OpzioniVistaRischi& o) {
    std::vector<std::string> teste;
    for (T k : {o.cancerogeni ? T::TotaleRischi : T::TotaleHI, T::TotSuoloSup, T::TotSuoloPro, T::TotFalda,
                T::TotProdotto})
        teste.push_back(Testo(k, o.italiano));
    return teste;
}

VistaRischi CalcolaVistaRischi(db::Database& d, const ProgramState& stato, const ModelloProgetto& m,
                               const OpzioniVistaRischi& o) {
    VistaRischi vista;
    vista.colonne = LayoutRischi(o);
    const ColonneRischi& col = vista.colonne;
    const int n = col.colonne();
    const bool it = o.italiano;
    vista.testeTotali = TesteTotaliRischi(o);
    // The totals grid starts with one empty five-cell row.
    vista.totali.push_back(Riga(RigaRischi::Tipo::Vuota, 5));

    const std::string radice = o.cancerogeni ? "RischiCancerogeni" : "RischiNonCancerogeni";
    // Where each medium's pathways start: deep soil after shallow soil, groundwater after both.
    const int inizioSP = 1 + (o.suoloSuperficiale ? 6 : 0);
    const int inizioFalda = inizioSP + (o.suoloProfondo ? 2 : 0);

    // The suffixes read: both receptors for the risks, the chosen one for the hazard indices.
    const std::vector<std::string> suffissi = o.cancerogeni ? std::vector<std::string>{"Res", "Lav"}
                                                            : std::vector<std::string>{SuffissoRecettore(o.recettore)};
    const auto leggi = [&](const Mezzo& mezzo, bool mostrato) {
        return mostrato ? LeggiMezzo(d, radice + mezzo.tabella, mezzo, suffissi) : RighePerZona{};
    };
    const RighePerZona righeSS = leggi(kSuperficiale, o.suoloSuperficiale);
    const RighePerZona righeSP = leggi(kProfondo, o.suoloProfondo);
    const RighePerZona righeFalda = leggi(kFalda, o.falda);
    // Hazard indices need no limits table; their limit is fixed at 1 below.
    const auto limiti = o.cancerogeni ? LimitiZone(d) : std::unordered_map<std::string, double>{};
    // Room for every row at once: the rows read, and a medium heading and two rows per zone.
    std::size_t attese = 0;
    for (const RighePerZona* lette : {&righeSS, &righeSP, &righeFalda})
        for (const auto& [zona, righe] : *lette)
            attese += righe.size() + 1;
    const std::vector<int> zone = ZoneDaMostrare(stato, m);
    vista.righe.reserve(attese + 2 * zone.size());

    std::array<double, 4> area{};   // shallow soil, deep soil, groundwater, free product
    std::optional<double> limiteArea;
    for (int z : zone) {
        const DatiZona& zona = m.ElencoZone[z];
        const ZonaVista v = Vedi(zona, o);
        if (!v.mostrata)
            continue;
        const std::string codice = TrovaCodiceZona(m, z);
        const std::string chiave = ChiaveZona(codice);
        const auto limiteLetto = limiti.find(chiave);
        // A risks zone with no Zone record gets limit 0, so any positive value it shows turns red.
        const double limite = !o.cancerogeni ? 1.0 : limiteLetto == limiti.end() ? 0.0 : limiteLetto->second;
        // Where the zone's values sit among those read; none for a zone without a receptor.
        const int primoSuffisso = v.suffisso.empty() ? -1 : v.suffisso == "Lav" && o.cancerogeni ? 1 : 0;
        // Running minimum over the zones shown. It stays empty when no zone is shown, and then the
        // area row is skipped.
        limiteArea = std::min(limiteArea.value_or(limite), limite);
        const std::string intestazione = IntestazioneZona(zona.Descrizione, v.nome);

        vista.righe.push_back(Riga(RigaRischi::Tipo::Vuota, n));
        RigaRischi testa = Riga(RigaRischi::Tipo::Zona, n, intestazione);
        // Hazard-index headings always carry mark 0.
        testa.marca = o.cancerogeni ? v.marca : 0;
        vista.righe.push_back(std::move(testa));

        std::array<double, 4> somme{};
        const auto medio = [&](const Mezzo& mezzo, const RighePerZona& lette) {
            const auto trovate = lette.find(chiave);
            if (trovate == lette.end())
                return;
            vista.righe.push_back(Riga(RigaRischi::Tipo::Mezzo, n, Testo(mezzo.intestazione, it)));
            const std::size_t percorsi = mezzo.percorsi.size();
            for (const RigaLetta& letta : trovate->second) {
                RigaRischi riga = Riga(RigaRischi::Tipo::Contaminante, n, "      " + letta.descrizione);
                // With no suffix every value is nullopt, so the cells stay empty and the sums stay
                // 0.
                const auto valore = [&](std::size_t i) -> std::optional<double> {
                    if (primoSuffisso < 0)
                        return std::nullopt;
                    // E.g. risks, a Lav zone, groundwater with 4 pathways: VapApePro sits at 1*4+3
                    // = 7.
                    return letta.valori[static_cast<std::size_t>(primoSuffisso) * percorsi + i];
                };
                // A pair of pathways into two columns, their sum into a sub-total and a zone sum.
                const auto coppia = [&](std::size_t i, int colonna1, int colonna2, int totale, double& somma) {
                    const auto a = valore(i), b = valore(i + 1);
                    riga.celle[colonna1] = Cella(a, o.separatore);
                    riga.celle[colonna2] = Cella(b, o.separatore);
                    const double s = a.value_or(0) + b.value_or(0);
                    // The sub-total is always written, reading zero when both values are absent.
                    riga.celle[totale] = Scientifico(s, o.separatore);
                    somma += s;
                };
                // Media are compared by address with the three constants, so medio must be given
                // one of them. Shallow soil can fill columns 1 to 6 directly because, when shown,
                // it is always first.
                if (&mezzo == &kSuperficiale) {
                    double s = 0;
                    for (std::size_t i = 0; i < 6; ++i) {
                        const auto a = valore(i);
                        riga.celle[1 + i] = Cella(a, o.separatore);
                        s += a.value_or(0);
                    }
                    riga.celle[col.ColonnaRischioSS] = Scientifico(s, o.separatore);
                    somme[0] += s;
                } else if (&mezzo == &kProfondo) {
                    coppia(0, inizioSP, inizioSP + 1, col.ColonnaRischioSP, somme[1]);
                } else {
                    coppia(0, inizioFalda, inizioFalda + 1, col.ColonnaRischioFalda, somme[2]);
                    // Indexes 2 and 3 are the free-product pathways, summed into their own
                    // sub-total and zone sum.
                    coppia(2, col.ColonnaVapIndPro, col.ColonnaVapApePro, col.ColonnaRischioProdotto, somme[3]);
                }
                Colora(riga, limite, o.separatore);
                vista.righe.push_back(std::move(riga));
            }
        };
        medio(kSuperficiale, righeSS);
        medio(kProfondo, righeSP);
        medio(kFalda, righeFalda);

        // Totals rows always have five cells: heading, then shallow soil, deep soil, groundwater
        // and free product, whatever the main grid's columns are.
        RigaRischi totale = Riga(RigaRischi::Tipo::TotaleZona, 5, intestazione);
        // Free product follows the groundwater box. Hidden media leave empty cells and add nothing
        // to the area.
        const std::array<bool, 4> mostrati{o.suoloSuperficiale, o.suoloProfondo, o.falda, o.falda};
        for (std::size_t i = 0; i < 4; ++i)
            if (mostrati[i]) {
                totale.celle[i + 1] = Scientifico(somme[i], o.separatore);
                area[i] += somme[i];
            }
        Colora(totale, limite, o.separatore);
        vista.totali.push_back(std::move(totale));
    }

    if (limiteArea) {
        vista.totali.push_back(Riga(RigaRischi::Tipo::Vuota, 5));
        RigaRischi riga = Riga(RigaRischi::Tipo::TotaleArea, 5, Testo(o.cancerogeni ? T::AreaRischi : T::AreaHI, it));
        const std::array<bool, 4> mostrati{o.suoloSuperficiale, o.suoloProfondo, o.falda, o.falda};
        for (std::size_t i = 0; i < 4; ++i)
            if (mostrati[i])
                riga.celle[i + 1] = Scientifico(area[i], o.separatore);
        // E.g. zones with limits 1E-5 and 1E-6 colour the area row against 1E-6.
        Colora(riga, *limiteArea, o.separatore);
        vista.totali.push_back(std::move(riga));
    }
    return vista;
}
