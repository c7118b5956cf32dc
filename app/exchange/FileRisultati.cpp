/*
 * Writes a result file's text by pairing a layout with a writer. TracciatoDi picks the tables,
 * columns and heads for each kind of file. ScritturaRisultati walks the zones in code order, and
 * within each zone it walks each section's rows for that zone. For every row it appends the
 * fields, the tag and a tail: the representative concentration from ContaminantiElaborati and, for
 * a maximum, the point found by CercaCampioneMassimo with its model coordinates.
 */
#include "app/exchange/FileRisultati.h"

#include <initializer_list>
#include <vector>

#include "app/exchange/FileSeparato.h"
#include "app/screening/CercaCampione.h"
#include "platform/db/Recordset.h"
#include "platform/numbers/Format.h"

namespace {

namespace db = platform::db;

// One table of a file. The three-section files tag their rows and search the sample type of
// the section; the single-section files write and search the row's own sample type.
struct Sezione {
    const char* tabella;
    const char* etichetta;      // the "Tipo" value; nullptr: the row's TipoCampione
    const char* tipoCampione;   // "S", "P", "F"; nullptr: the row's TipoCampione
    bool suolo;                 // under the soil head, which the zone's soil sections share
    std::vector<std::string> colonne;
};

struct Tracciato {
    std::vector<Sezione> sezioni;
    bool unaSezione = false;    // one head for the file, rows by contaminant and sample type
    std::string testaSuolo;     // the head of the soil sections, or of the single section
    // The head of the groundwater section; single-section layouts leave it empty.
    std::string testaFalda;
};

// Every head starts with these four fields and ends with the tail's five, matching what riga and
// coda write. The order is zone, contaminant number and name, tag, the table's columns, then
// concentration, X, Y, Z and point.
const char* kInizioTesta = "Cod. Zona;ID Cont.;Cont.;Tipo;";
const char* kFineTesta = "Conc.;X;Y;Z;Punto Utilizzato";

// Per receptor, a soil row holds its own medium's vapour values under the head's
// "Vap Ind SS" and "Vap Ape SS", and the free product's under "Vap Ind SP" and "Vap Ape SP".
std::vector<std::string> ColonneSuolo(const char* vapore, const std::vector<const char*>& recettori) {
    std::vector<std::string> colonne;
    // For vapore "SS" and receptors Res, Lav this gives IngSuoRes, ConDerRes, PolIndRes,
    // PolApeRes, VapIndSSRes, VapApeSSRes, VapIndProRes, VapApeProRes, RischioRes, then the same
    // nine with Lav.
    const std::string indoor = "VapInd" + std::string(vapore), outdoor = "VapApe" + std::string(vapore);
    for (const char* r : recettori)
        for (const std::string& prefisso : std::initializer_list<std::string>{
                 "IngSuo", "ConDer", "PolInd", "PolApe", indoor, outdoor, "VapIndPro", "VapApePro", "Rischio"})
            colonne.push_back(prefisso + r);
    return colonne;
}

std::vector<std::string> ColonneFalda(const std::vector<const char*>& recettori) {
    std::vector<std::string> colonne;
    // Five columns per receptor, receptor by receptor, in the order of the groundwater head built
    // by Testa.
    for (const char* r : recettori)
        for (const char* prefisso : {"VapIndFalda", "VapApeFalda", "VapIndPro", "VapApePro", "Rischio"})
            colonne.push_back(prefisso + std::string(r));
    return colonne;
}

std::string Testa(const std::vector<const char*>& testi, const std::vector<const char*>& recettori) {
    std::string testa = kInizioTesta;
    // The texts are grouped receptor by receptor, each followed by a blank and the receptor:
    // {"Rischio"} with {"Res","Lav"} gives "Rischio Res;Rischio Lav;" between the fixed start and
    // end.
    for (const char* r : recettori)
        for (const char* t : testi)
            testa += t + std::string(" ") + r + ";";
    return testa + kFineTesta;
}

Tracciato TreSezioni(const char* ss, const char* sp, const char* falda, const char* etichettaFalda,
                     const std::vector<const char*>& recettori) {
    Tracciato t;
    // Both soil sections are marked suolo, so a zone writes one soil head for them. The
    // groundwater tag differs by file ("FALDA" or "FAL"), while its sample type is always "F".
    t.sezioni = {{ss, "SS", "S", true, ColonneSuolo("SS", recettori)},
                 {sp, "SP", "P", true, ColonneSuolo("SP", recettori)},
                 {falda, etichettaFalda, "F", false, ColonneFalda(recettori)}};
    t.testaSuolo = Testa({"Ing Suo", "Con Der", "Pol Ind", "Pol Ape", "Vap Ind SS", "Vap Ape SS", "Vap Ind SP",
                          "Vap Ape SP", "Rischio"},
                         recettori);
    t.testaFalda = Testa({"Vap Ind Falda", "Vap Ape Falda", "Vap Ind Pro", "Vap Ape Pro", "Rischio"}, recettori);
    return t;
}

Tracciato UnaSezione(const char* tabella, std::vector<std::string> colonne, const char* testi) {
    Tracciato t;
    // With no tag and no sample type, riga writes and searches each row's own TipoCampione. scrivi
    // writes the head once for the whole file, before the first zone.
    t.sezioni = {{tabella, nullptr, nullptr, true, std::move(colonne)}};
    t.unaSezione = true;
    t.testaSuolo = kInizioTesta + std::string(testi) + kFineTesta;
    return t;
}

Tracciato TracciatoDi(FileRisultati file) {
    const std::vector<const char*> residenteLavoratore = {"Res", "Lav"};
    const std::vector<const char*> bambiniAdultiLavoratori = {"Bam", "Adu", "Lav"};
    const std::vector<std::string> colonneCRA = {"SSRes", "SPRes",      "FaldaRes",   "SSInd",      "SPInd",
                                                 "FaldaInd", "FaldaSuolo", "FaldaFalda", "FaldaEluato"};
    const char* testiCRA = "S.S. Res;S.P. Res;Falda Res;SS Ind;SP Ind;Falda Ind;Falda Suolo;Falda Falda;Falda Eluato;";
    // HIFalda leaves the switch and takes the return below it, as does any value outside the enum.
    switch (file) {
    case FileRisultati::RischiCanc:
        return TreSezioni("RischiCancerogeniSS", "RischiCancerogeniSP", "RischiCancerogeniFalda", "FALDA",
                          residenteLavoratore);
    case FileRisultati::RischiNonCanc:
        return TreSezioni("RischiNonCancerogeniSS", "RischiNonCancerogeniSP", "RischiNonCancerogeniFalda", "FAL",
                          bambiniAdultiLavoratori);
    case FileRisultati::RischiIdrocarburi:
        return TreSezioni("RischiIdrocarburiSS", "RischiIdrocarburiSP", "RischiIdrocarburiFalda", "FAL",
                          bambiniAdultiLavoratori);
    case FileRisultati::CRA: return UnaSezione("CRA", colonneCRA, testiCRA);
    case FileRisultati::CRAIdrocarburi: return UnaSezione("CRAIdrocarburi", colonneCRA, testiCRA);
    case FileRisultati::HIFalda: break;
    }
    // The head's order of the four indices, not the table's.
    return UnaSezione("HIFalda", {"RischioSuolo", "RischioFalda", "RischioEluato", "RischioProdotto"},
                      "Rischio Suolo;Rischio Falda;Rischio Eluato;Rischio Prodotto;");
}

class ScritturaRisultati {
public:
    ScritturaRisultati(ProgramState& stato, const ModelloProgetto& m)
        : stato_(stato), m_(m), d_(stato.DatabaseProgetto), sep_(stato.SeparatoreDecimale) {}

    std::optional<std::string> scrivi(const Tracciato& t);

private:
    // Each head gets one CR LF before it and two after, so it sits between empty lines.
    void testa(const std::string& testa) { testo_.append(kFineRiga).append(testa).append(kFineRiga).append(kFineRiga); }
    void sezione(const Tracciato& t, const Sezione& s, const std::string& zona, bool& testaSuoloScritta);
    void riga(const Sezione& s, const db::Recordset& rs, const std::string& zona);
    void coda(const std::string& zona, const std::string& zonaRiga, const db::Value& id, const std::string& tipo);
    void numero(double valore) { testo_.append(platform::numbers::general(valore, sep_)).append(1, ';'); }

    ProgramState& stato_;
    const ModelloProgetto& m_;
    db::Database& d_;
    char sep_;
    std::string testo_;
    int righe_ = 0;
};

std::optional<std::string> ScritturaRisultati::scrivi(const Tracciato& t) {
    // The zones come from the Zone table, not from the model; rows with the same code follow each
    // other by ID.
    auto zone = d_.query("SELECT CodiceCatastale FROM Zone ORDER BY CodiceCatastale, ID");
    if (zone.eof())
        return std::nullopt;
    if (t.unaSezione)
        testa(t.testaSuolo);
    for (; !zone.eof(); zone.moveNext()) {
        const std::string zona = zone[0].toText();
        // In a single-section file the head is already written, so the flag starts set and sezione
        // never repeats it. Otherwise each zone writes its own soil head.
        bool testaSuoloScritta = t.unaSezione;
        for (const Sezione& s : t.sezioni)
            sezione(t, s, zona, testaSuoloScritta);
    }
    // A file of heads alone would pass for an export of results that are not there.
    if (righe_ == 0)
        return std::nullopt;
    testo_.append(kFineRiga);
    return std::move(testo_);
}

void ScritturaRisultati::sezione(const Tracciato& t, const Sezione& s, const std::string& zona,
                                 bool& testaSuoloScritta) {
    // Single-section files group rows by contaminant and sample type; section tables keep the
    // order of entry.
    const std::string ordine = t.unaSezione ? " ORDER BY IDContaminante, TipoCampione, rowid" : " ORDER BY rowid";
    auto rs = d_.query("SELECT * FROM " + db::quote(s.tabella) + " WHERE CodiceCatastaleZona = ?" + ordine, {zona});
    // A section with no rows for the zone writes neither head nor rows. A zone with deep-soil rows
    // but no surface-soil rows still gets the soil head, once.
    if (rs.eof())
        return;
    if (!s.suolo)
        testa(t.testaFalda);
    else if (!testaSuoloScritta)
        testa(t.testaSuolo);
    testaSuoloScritta = testaSuoloScritta || s.suolo;
    for (; !rs.eof(); rs.moveNext())
        riga(s, rs, zona);
}

void ScritturaRisultati::riga(const Sezione& s, const db::Recordset& rs, const std::string& zona) {
    // With a tag set, the row's TipoCampione is neither read nor written; the tail searches the
    // section's fixed type instead.
    const std::string tipoRiga = s.etichetta ? std::string() : rs["TipoCampione"].toText();
    for (const char* campo : {"CodiceCatastaleZona", "IDContaminante", "DescrizioneContaminante"})
        testo_.append(TestoValore(rs[campo], sep_)).append(1, ';');
    testo_.append(s.etichetta ? s.etichetta : tipoRiga).append(1, ';');
    for (const std::string& colonna : s.colonne)
        testo_.append(TestoValore(rs[colonna], sep_)).append(1, ';');
    coda(zona, rs["CodiceCatastaleZona"].toText(), rs["IDContaminante"], s.tipoCampione ? s.tipoCampione : tipoRiga);
    testo_.append(kFineRiga);
    ++righe_;
}

// The representative concentration of the row's contaminant in the sample type, and for a
// maximum the point of this row's own search with its coordinates: a search that finds no
// sample names no point.
void ScritturaRisultati::coda(const std::string& zona, const std::string& zonaRiga, const db::Value& id,
                              const std::string& tipo) {
    auto rs = d_.query("SELECT TipoStatistica, Max, Media, Percentile, LimiteConf FROM ContaminantiElaborati "
                       "WHERE CodiceCatastaleZona = ? AND IDContaminante = ? AND TipoCampione = ? ORDER BY ID LIMIT 1",
                       {zona, id, tipo});
    // With no statistics row for the contaminant, the line ends after the columns: no
    // concentration, no coordinates, no point.
    if (rs.eof())
        return;
    const std::string statistica = rs[0].toText();
    // An unknown statistic name writes no concentration, and since it is not "Massimo" the line
    // ends there.
    const char* colonna = statistica == "Massimo"        ? "Max"
                          : statistica == "Limite conf." ? "LimiteConf"
                          : statistica == "Media"        ? "Media"
                          : statistica == "Percentile"   ? "Percentile"
                                                         : nullptr;
    if (colonna)
        testo_.append(TestoValore(rs[colonna], sep_)).append(1, ';');
    if (statistica != "Massimo")
        return;
    // The search reports through stato_.PuntoCampioneScelto, which is read right after the call;
    // each row's search replaces the previous row's result.
    CercaCampioneMassimo(stato_, m_, zonaRiga, static_cast<int>(id.toInt()), tipo);
    const std::string punto = stato_.PuntoCampioneScelto;
    // The model's point lists count from 1, so an empty code or an index below 1 writes no
    // coordinates. The point code, possibly empty, is still appended.
    if (const int p = punto.empty() ? 0 : TrovaIndicePunto(m_, zonaRiga, punto); p > 0) {
        const DatiPunto& dati = m_.ElencoPunti[TrovaIndiceZona(m_, zonaRiga)][p];
        numero(dati.CoordX);
        numero(dati.CoordY);
        numero(dati.CoordZ);
    }
    testo_.append(punto);
}

}  // namespace

// A fresh writer for each call, so rows and text never carry over from an earlier file.
std::optional<std::string> TestoFileRisultati(ProgramState& stato, const ModelloProgetto& m, FileRisultati file) {
    return ScritturaRisultati(stato, m).scrivi(TracciatoDi(file));
}
