/*
 * Builds the risk computation's messages in Italian or English and hands them to a Notifier.
 * Warnings about a single event go out at once through messaggio or nonEseguito. Problems found
 * row by row are gathered in a RapportoRischi during the run, and invia sends them at the end as
 * at most two grouped warnings. An unfinished statistics step, or a file another program holds, is
 * reported as a PassoNonEseguito. Any other save failure becomes an Errore message that carries
 * the exception's reason.
 */
#include "app/risk/MessaggiRischi.h"

#include "app/common/MotivoErrore.h"

namespace {

using Tipo = Notifier::Tipo;

// Picks the Italian text when italiano is true and the English one otherwise, returning it as a
// std::string.
std::string Testo(bool italiano, const char* it, const char* en) { return italiano ? it : en; }

// Puts the header first, then each line after a newline: header "H" with lines {"a","b"} gives
// "H\na\nb", and with no lines the header stands alone.
std::string Elenca(const std::string& intestazione, const std::vector<std::string>& righe) {
    std::string testo = intestazione;
    for (const std::string& r : righe)
        testo += "\n" + r;
    return testo;
}

}  // namespace

// The title is "Errore"/"Error" but the type is Attenzione. The switch covers the three enum
// values; any other value leaves testo empty, so only the zone code would be shown.
void AvvisaRigaZonaMancante(Notifier& n, bool italiano, RigaZonaMancante tabella, const std::string& codiceZona) {
    std::string testo;
    switch (tabella) {
    case RigaZonaMancante::ParametriEsposizioneUmana:
        testo = Testo(italiano, "La tabella ParametriEsposizioneUmana non contiene valori Zona : ",
                      "Table Human exposure parameters is empty for Zone : ");
        break;
    case RigaZonaMancante::ParametriSito:
        testo = Testo(italiano, "La tabella ParametriSito non contiene valori Zona : ",
                      "Table Site parameters is empty for Zone : ");
        break;
    case RigaZonaMancante::Zone:
        testo = Testo(italiano, "La tabella Caratteristiche Sito non contiene valori Zona : ",
                      "Table Site characteristics is empty for Zone : ");
        break;
    }
    // The zone code is appended straight after the " : " that ends each text, e.g. "Table Site
    // parameters is empty for Zone : Z1".
    n.messaggio(testo + codiceZona, Testo(italiano, "Errore", "Error"), Tipo::Attenzione);
}

// The brace list fills the cause, the text and the language flag, in that order. Rischi selects
// the risk wording, and any other value selects the groundwater-index wording.
void AvvisaStatisticheNonAggiornate(Notifier& n, bool italiano, CalcoloNonSalvato calcolo) {
    n.nonEseguito({PassoNonEseguito::Causa::StatisticheNonAggiornate,
                   calcolo == CalcoloNonSalvato::Rischi
                       ? Testo(italiano, "I rischi non sono stati calcolati: restano i risultati precedenti.",
                               "No risk was computed: the previous results stay.")
                       : Testo(italiano,
                               "Gli indici per la falda non sono stati calcolati: restano i risultati precedenti.",
                               "No groundwater index was computed: the previous results stay."),
                   italiano});
}

// This message is always in Italian, because it takes no language flag; both contaminant messages
// are titled "Errore interno".
void AvvisaParametriContaminanteMancanti(Notifier& n, std::int64_t idContaminante) {
    n.messaggio("ID Contaminante " + std::to_string(idContaminante) + " non trovato in tabella ParametriContaminanti",
                "Errore interno", Tipo::Attenzione);
}

void AvvisaContaminanteFuoriCatalogo(Notifier& n, std::int64_t idContaminante, const std::string& descrizione) {
    n.messaggio("ID Contaminante " + std::to_string(idContaminante) + " " + descrizione +
                    " non trovata in tabella Contaminanti",
                "Errore interno", Tipo::Attenzione);
}

// The text names which computation was lost: risks for Rischi, groundwater indices otherwise.
void AvvisaCalcoloNonSalvato(Notifier& n, bool italiano, CalcoloNonSalvato calcolo, const std::exception& errore) {
    const std::string testo =
        calcolo == CalcoloNonSalvato::Rischi
            ? Testo(italiano, "Impossibile salvare il calcolo dei rischi: restano i risultati precedenti.",
                    "The risk computation could not be saved: the previous results stay.")
            : Testo(italiano,
                    "Impossibile salvare il calcolo degli indici per la falda: restano i risultati precedenti.",
                    "The groundwater index computation could not be saved: the previous results stay.");
    // The check comes first, so a file held by another program is told as a step not done and
    // returns without also raising an error message.
    if (FileInUso(errore)) {
        n.nonEseguito({PassoNonEseguito::Causa::FileInUso, testo, italiano});
        return;
    }
    n.messaggio(testo + "\n" + Frase(MotivoOTesto(errore, italiano)), Testo(italiano, "Errore", "Error"),
                Tipo::Errore);
}

// For example, Rischi, 3, 10 in English gives "Risk computation: zones done 3 of 10". Nothing
// checks that zone does not exceed totale.
std::string AvanzamentoCalcolo(CalcoloNonSalvato calcolo, int zone, int totale, bool italiano) {
    const std::string cosa =
        calcolo == CalcoloNonSalvato::Rischi
            ? Testo(italiano, "Calcolo dei rischi: zone calcolate ", "Risk computation: zones done ")
            : Testo(italiano, "Indici per la falda: zone calcolate ", "Groundwater indices: zones done ");
    return cosa + std::to_string(zone) + Testo(italiano, " di ", " of ") + std::to_string(totale);
}

// viste holds every line already added, so a repeated line is dropped while righe keeps the order
// lines were first seen. riga is moved into the vector only after insert has copied it into the
// set.
void RapportoRischi::Elenco::aggiungi(std::string riga) {
    if (viste.insert(riga).second)
        righe.push_back(std::move(riga));
}

// Lines read "zone : id description", so the same zone and contaminant reported twice with the
// same description yield one line.
void RapportoRischi::nonCalcolabile(const std::string& codiceZona, std::int64_t id, const std::string& descrizione) {
    nonCalcolabili_.aggiungi(codiceZona + " : " + std::to_string(id) + " " + descrizione);
}

// Because NumeroStatistica is part of the line, rows of one zone and contaminant with different
// statistic numbers stay as separate lines.
void RapportoRischi::rigaSaltata(const std::string& codiceZona, std::int64_t id, std::int64_t numeroStatistica) {
    saltate_.aggiungi(codiceZona + " : " + std::to_string(id) + " (NumeroStatistica " +
                      std::to_string(numeroStatistica) + ")");
}

// Each list is sent only when it is non-empty, so a run with no problems sends nothing.
// Non-computable cells are told before skipped rows, both under the "Attenzione"/"Warning" title.
void RapportoRischi::invia(Notifier& n, bool italiano) const {
    const std::string attenzione = Testo(italiano, "Attenzione", "Warning");
    if (!nonCalcolabili_.righe.empty())
        n.messaggio(Elenca(Testo(italiano,
                                 "Alcuni rischi o indici non sono calcolabili con i parametri inseriti e sono "
                                 "lasciati vuoti (zona : contaminante):",
                                 "Some risks or indices cannot be computed from the parameters entered and are "
                                 "left empty (zone : contaminant):"),
                           nonCalcolabili_.righe),
                    attenzione, Tipo::Attenzione);
    if (!saltate_.righe.empty())
        n.messaggio(Elenca(Testo(italiano,
                                 "Righe senza una concentrazione rappresentativa valida, non calcolate "
                                 "(zona : contaminante):",
                                 "Rows without a valid representative concentration, not computed "
                                 "(zone : contaminant):"),
                           saltate_.righe),
                    attenzione, Tipo::Attenzione);
}
