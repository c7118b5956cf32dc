/*
 * Builds the screening step's warnings in Italian or English and sends them through the Notifier.
 * A busy file, detected by FileInUso, goes to nonEseguito as a step not done. Other problems go to
 * messaggio with a warning or error type. AvvisaStatisticheIncomplete assembles a multi-line
 * report from the MancanzeStatistiche lists, each line present only when its list is non-empty,
 * followed by the soil rows that lack their as-received value.
 */
#include "app/screening/MessaggiScreening.h"

#include "app/common/MotivoErrore.h"
#include "app/common/Testi.h"

namespace {

std::string Elenco(const std::vector<std::string>& voci) {
    std::string testo;
    // The separator is added only once text exists, so {"2", "6"} gives "2, 6".
    for (const std::string& v : voci)
        testo += (testo.empty() ? "" : ", ") + v;
    return testo;
}

// One line of the statistics warning, left out when it has nothing to say.
std::string Riga(bool italiano, const char* it, const char* uk, const std::vector<std::string>& voci) {
    // Each line carries its own leading newline, so the heading stays on the first line of the
    // report.
    return voci.empty() ? std::string() : "\n" + std::string(italiano ? it : uk) + Elenco(voci);
}

}  // namespace

void AvvisaRigaNonTrovata(Notifier& n, RigaNonTrovata cosa) {
    // This message is in Italian only, whatever language the program is set to.
    n.messaggio(cosa == RigaNonTrovata::Contaminante ? "Contaminante non trovato in verifica superamenti"
                                                     : "Punto non trovato in verifica superamenti",
                "Errore", Notifier::Tipo::Attenzione);
}

void AvvisaFuoriCatalogo(Notifier& n, bool italiano, const std::vector<std::string>& voci) {
    n.messaggio((italiano ? "Contaminanti assenti dal catalogo, esclusi dalla verifica dei superamenti: "
                          : "Contaminants missing from the catalogue, left out of the level 1 check: ") +
                    Elenco(voci),
                Testo(TestoComune::Attenzione, italiano), Notifier::Tipo::Attenzione);
}

void AvvisaVerificaFallita(Notifier& n, bool italiano, const std::exception& errore) {
    const char* testo = italiano ? "Verifica dei superamenti non eseguita, il progetto non è stato modificato"
                                 : "Level 1 check not carried out, the project was not changed";
    // A busy file is no fault of the data, so it goes to the not-done channel with only the short
    // sentence and without the error text.
    if (FileInUso(errore)) {
        n.nonEseguito({PassoNonEseguito::Causa::FileInUso, std::string(testo) + ".", italiano});
        return;
    }
    n.messaggio(std::string(testo) + ": " + MotivoOTesto(errore, italiano), Testo(TestoComune::Attenzione, italiano),
                Notifier::Tipo::Errore);
}

namespace {

std::string ElencoSuoloSenzaTalQuale(bool italiano, const std::vector<std::string>& righe) {
    if (righe.empty())
        return {};
    // Each row is listed on its own line below this heading.
    std::string testo = italiano ? "Suolo \"tal quale\" mancante, rischio calcolato da 0 (zona, punto, contaminante):"
                                 : "Soil \"as received\" missing, risk computed from 0 (zone, point, contaminant):";
    for (const std::string& riga : righe)
        testo += "\n" + riga;
    return testo;
}

}  // namespace

void AvvisaStatisticheNonIniziate(Notifier& n, bool italiano, bool fileInUso, const std::string& dettaglio) {
    const std::string testo = italiano ? "Statistiche non ricalcolate, nessun dato è stato cancellato."
                                       : "Statistics not recomputed, no data was emptied.";
    // As with the level-1 check, a busy file drops the detail and is told as a step not done.
    if (fileInUso) {
        n.nonEseguito({PassoNonEseguito::Causa::FileInUso, testo, italiano});
        return;
    }
    // Other failures append the raw detail on a new line below the sentence.
    n.messaggio(testo + "\n" + dettaglio, Testo(TestoComune::Attenzione, italiano), Notifier::Tipo::Attenzione);
}

void AvvisaStatisticheIncomplete(Notifier& n, bool italiano, const MancanzeStatistiche& m) {
    std::string testo;
    // The busy-file heading takes precedence over the incomplete heading; with neither, testo
    // starts empty.
    if (m.fileInUso)
        testo = italiano ? "Calcolo delle statistiche interrotto: nessun rischio sarà calcolato da statistiche "
                           "incomplete. Il calcolo sarà ripetuto alla prossima apertura del progetto o alla "
                           "prossima richiesta dei rischi."
                         : "Statistics computation interrupted: no risk will be computed from incomplete "
                           "statistics. The computation will be run again at the next opening of the project or "
                           "the next request for risks.";
    else if (!m.vuote())
        testo = italiano ? "Statistiche incomplete: i rischi che ne dipendono mancano o sono parziali."
                         : "Statistics incomplete: the risks that depend on them are missing or partial.";
    testo += Riga(italiano, "Scenari non eseguiti: ", "Scenarios not run: ", m.scenari);
    testo += Riga(italiano, "Motivo: ", "Reason: ", m.motivi);
    testo += Riga(italiano, "Tabelle non leggibili: ", "Tables that could not be read: ", m.tabelle);
    testo += Riga(italiano, "Righe non scritte: ", "Rows not written: ", m.righe);
    if (!m.ricostruzione.empty())
        testo += (italiano ? "\nContaminantiElaborati non ricostruita: " : "\nContaminantiElaborati not rebuilt: ") +
                 m.ricostruzione;
    // The soil list is set off by a blank line only when something precedes it; when only
    // as-received values are missing, the list starts the message.
    if (const std::string suolo = ElencoSuoloSenzaTalQuale(italiano, m.suoloSenzaTalQuale); !suolo.empty())
        testo += (testo.empty() ? "" : "\n\n") + suolo;
    // Another program's hold is told, with what else it left undone, where the command ends.
    if (m.fileInUso) {
        n.nonEseguito({PassoNonEseguito::Causa::FileInUso, testo, italiano});
        return;
    }
    // Reached only without a busy file, so an incomplete report or the soil list alone is shown as
    // a plain warning.
    n.messaggio(testo, Testo(TestoComune::Attenzione, italiano), Notifier::Tipo::Attenzione);
}
