#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Motori.h"
#include "ProgettoScreening.h"
#include "app/entry/ChiusuraContaminazione.h"
#include "app/parameters/CicloPercorsi.h"
#include "app/shell/CicloProgetto.h"
#include "app/shell/ServiziDelProgramma.h"
#include "app/store/StatisticheInCorso.h"
#include "support/AltroProgramma.h"
#include "support/RecordingNotifier.h"

// Commands that run several steps of computation on a project file another program holds. The
// steps run as before and each meets the hold; the user hears one message, at the end of the
// command, naming every step not done, and the cause once, last: no message asks for the
// computation to be run again while the command goes on. The hold begins at a chosen statement
// and messages are counted, so no outcome hangs on time.

namespace screeningtest {
namespace {

using Messaggi = std::vector<testsupport::RecordingNotifier::Messaggio>;

struct Frase {
    const char* italiano;
    const char* inglese;
};

const Frase kCausa{"Il file di progetto è in uso da un altro programma: chiuderlo e ripetere il calcolo.",
                   "The project file is in use by another program: close it and run the computation again."};
const Frase kVerificaNonEseguita{"Verifica dei superamenti non eseguita, il progetto non è stato modificato.",
                                 "Level 1 check not carried out, the project was not changed."};
const Frase kStatisticheNonIniziate{"Statistiche non ricalcolate, nessun dato è stato cancellato.",
                                    "Statistics not recomputed, no data was emptied."};
const Frase kStatisticheInterrotte{"Calcolo delle statistiche interrotto", "Statistics computation interrupted"};
const Frase kScenari{"Scenari non eseguiti: 2, 3, 6, 7, 8, 9, 10, 11", "Scenarios not run: 2, 3, 6, 7, 8, 9, 10, 11"};
const Frase kRischiNonSalvati{"Impossibile salvare il calcolo dei rischi: restano i risultati precedenti.",
                              "The risk computation could not be saved: the previous results stay."};
const Frase kIndiciNonSalvati{
    "Impossibile salvare il calcolo degli indici per la falda: restano i risultati precedenti.",
    "The groundwater index computation could not be saved: the previous results stay."};
const Frase kRischiNonCalcolati{"I rischi non sono stati calcolati: restano i risultati precedenti.",
                                "No risk was computed: the previous results stay."};
const Frase kIndiciNonCalcolati{"Gli indici per la falda non sono stati calcolati: restano i risultati precedenti.",
                                "No groundwater index was computed: the previous results stay."};

std::string Tutti(const Messaggi& messaggi) {
    std::string testo;
    for (const auto& m : messaggi)
        testo += "[" + m.testo + "]\n";
    return testo;
}

std::size_t Volte(const std::string& testo, const std::string& parte) {
    std::size_t volte = 0;
    for (std::size_t da = testo.find(parte); da != std::string::npos; da = testo.find(parte, da + 1))
        ++volte;
    return volte;
}

// One zone of two points, not yet checked at level 1: the check has marks to write.
void Sito(ProgettoScreening& p) {
    p.zona("Z1");
    for (const char* punto : {"P1", "P2"}) {
        p.punto("Z1", punto);
        p.contaminante("Z1", punto, kIdSolo, {"50", "50", "2"});
    }
    ASSERT_TRUE(p.notifier.messaggi.empty()) << Tutti(p.notifier.messaggi);
}

// The opening of the file as the program wires it, the statistics engine out of reach.
Messaggi Apertura(ProgettoScreening& p, SenzaMotore& motore) {
    const std::string lingua = p.stato.Lingua;
    p.db().close();
    ProgramState stato;
    stato.Lingua = lingua;
    stato.ModoProgramma = "E";
    ModelloProgetto modello;
    testsupport::RecordingNotifier notifier;
    const EsitoComando esito = ApriProgetto(stato, p.percorso, ServiziDelProgramma(modello, &motore.componenti), notifier);
    EXPECT_TRUE(esito.fatto()) << esito.messaggio;
    return notifier.messaggi;
}

Messaggi ChiusuraContaminazioneSemplice(ProgettoScreening& p, SenzaMotore& motore) {
    ChiusuraContaminazione(p.stato, CalcoliDelProgetto(p.stato, p.modello, motore.componenti, p.notifier), p.notifier);
    return p.notifier.messaggi;
}

Messaggi ChiusuraPercorsiSemplice(ProgettoScreening& p, SenzaMotore& motore) {
    ChiusuraPercorsi(p.stato, PassiDelProgetto(p.stato, p.modello, motore.componenti, p.notifier), p.notifier);
    return p.notifier.messaggi;
}

TEST(FileTenutoNeiComandi, EachCommandTellsTheCauseOnceAtItsEndNamingWhatWasNotDone) {
    struct Caso {
        const char* nome;
        const char* modo;
        bool statisticheDaRipetere;   // a step left half-way before the command
        const char* presa;            // the statement at which the other program takes the file
        std::function<Messaggi(ProgettoScreening&, SenzaMotore&)> comando;
        std::vector<Frase> nonFatti;   // in the order the steps ran
    };
    const Caso casi[] = {
        {"opening", "E", false, "", Apertura, {kRischiNonSalvati, kIndiciNonSalvati}},
        // The opening runs the step again first, which cannot even mark the file; the risks and the
        // indices then find the statistics out of date, because of that same hold.
        {"opening with the statistics to repeat", "E", true, "", Apertura,
         {kStatisticheNonIniziate, kRischiNonCalcolati, kIndiciNonCalcolati}},
        {"closing the contamination window", "S", false, "", ChiusuraContaminazioneSemplice,
         {kVerificaNonEseguita, kStatisticheNonIniziate, kRischiNonSalvati, kIndiciNonSalvati}},
        // The answers are saved; the hold begins once the statistics step has marked the file.
        {"closing the site-characteristics window", "S", false, "DELETE FROM \"StatisticheSuoli\"",
         ChiusuraPercorsiSemplice,
         {kStatisticheInterrotte, kScenari, kRischiNonCalcolati, kIndiciNonCalcolati}},
    };
    for (const Caso& c : casi) {
        for (const char* lingua : {"IT", "UK"}) {
            SCOPED_TRACE(std::string(c.nome) + " " + lingua);
            const bool italiano = std::string(lingua) == "IT";
            ProgettoScreening p(c.modo);
            ASSERT_NO_FATAL_FAILURE(Sito(p));
            if (c.statisticheDaRipetere)
                SegnaStatisticheInCorso(p.db());
            p.stato.Lingua = lingua;
            SenzaMotore motore;

            testsupport::AltroProgramma altro(p.percorso, c.presa);
            if (p.db().isOpen())
                altro.osserva(p.db());
            const Messaggi messaggi = c.comando(p, motore);

            ASSERT_TRUE(altro.preso());
            EXPECT_EQ(messaggi.size(), 1u) << Tutti(messaggi);
            if (messaggi.size() != 1)
                continue;
            const std::string& testo = messaggi[0].testo;
            std::size_t dopo = 0;
            for (const Frase& f : c.nonFatti) {
                const std::size_t dove = testo.find(italiano ? f.italiano : f.inglese, dopo);
                ASSERT_NE(dove, std::string::npos) << (italiano ? f.italiano : f.inglese) << "\n" << testo;
                dopo = dove;
            }
            EXPECT_TRUE(testo.ends_with(italiano ? kCausa.italiano : kCausa.inglese)) << testo;
            EXPECT_EQ(Volte(testo, italiano ? "in uso da un altro programma" : "in use by another program"), 1u)
                << testo;
        }
    }
}

}  // namespace
}  // namespace screeningtest
