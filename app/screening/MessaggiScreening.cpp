#include "app/screening/MessaggiScreening.h"

#include "app/common/Testi.h"

namespace {

std::string Elenco(const std::vector<std::string>& voci) {
    std::string testo;
    for (const std::string& v : voci)
        testo += (testo.empty() ? "" : ", ") + v;
    return testo;
}

// One line of the statistics warning, left out when it has nothing to say.
std::string Riga(bool italiano, const char* it, const char* uk, const std::vector<std::string>& voci) {
    return voci.empty() ? std::string() : "\n" + std::string(italiano ? it : uk) + Elenco(voci);
}

}  // namespace

void AvvisaRigaNonTrovata(Notifier& n, RigaNonTrovata cosa) {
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

void AvvisaVerificaFallita(Notifier& n, bool italiano, const std::string& dettaglio) {
    n.messaggio((italiano ? "Verifica dei superamenti non eseguita, il progetto non è stato modificato: "
                          : "Level 1 check not carried out, the project was not changed: ") +
                    dettaglio,
                Testo(TestoComune::Attenzione, italiano), Notifier::Tipo::Errore);
}

void AvvisaStatisticheIncomplete(Notifier& n, bool italiano, const MancanzeStatistiche& m) {
    std::string testo = italiano ? "Statistiche incomplete: i rischi che ne dipendono mancano o sono parziali."
                                 : "Statistics incomplete: the risks that depend on them are missing or partial.";
    testo += Riga(italiano, "Scenari non eseguiti: ", "Scenarios that failed: ", m.scenari);
    testo += Riga(italiano, "Motivo: ", "Reason: ", m.motivi);
    testo += Riga(italiano, "Tabelle non leggibili: ", "Tables that could not be read: ", m.tabelle);
    testo += Riga(italiano, "Righe non scritte: ", "Rows not written: ", m.righe);
    if (!m.ricostruzione.empty())
        testo += (italiano ? "\nContaminantiElaborati non ricostruita: " : "\nContaminantiElaborati not rebuilt: ") +
                 m.ricostruzione;
    n.messaggio(testo, Testo(TestoComune::Attenzione, italiano), Notifier::Tipo::Attenzione);
}
