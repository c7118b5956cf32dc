/*
 * Wires the project's four closing computations as closures and runs them when the contamination
 * window closes. CalcoliDelProgetto captures its arguments by reference, so they must outlive the
 * returned struct. ChiusuraContaminazione picks the steps from the case and runs them in order
 * under one ComandoDiCalcolo. It stops at the first exception, after telling the user through the
 * notifier.
 */
#include "app/entry/ChiusuraContaminazione.h"

#include <exception>

#include "app/common/ComandoDiCalcolo.h"
#include "app/common/MotivoErrore.h"
#include "app/common/Testi.h"
#include "app/risk/CalcolaHIFalda.h"
#include "app/risk/CalcolaRischi.h"
#include "app/screening/CalcolaStatistiche.h"
#include "app/screening/VerificaSuperamenti.h"

CalcoliChiusura CalcoliDelProgetto(ProgramState& stato, ModelloProgetto& m,
                                   platform::component::ComponentRuntime& componenti, Notifier& notifier) {
    return {
        [&] { VerificaSuperamenti(stato, m, notifier); },
        [&] { CalcolaStatistiche(stato, m, componenti, notifier); },
        [&] { CalcolaRischi(stato, m, notifier); },
        [&] { CalcolaHIFalda(stato, m, notifier); },
    };
}

void ChiusuraContaminazione(const ProgramState& stato, const CalcoliChiusura& calcoli, Notifier& notifier) {
    if (!stato.progettoAperto())
        return;
    // The level-1 check always runs; the other three steps run only in the simple case.
    std::vector<const std::function<void()>*> passi{&calcoli.VerificaSuperamenti};
    if (stato.casoSemplice())
        passi.insert(passi.end(), {&calcoli.CalcolaStatistiche, &calcoli.CalcolaRischi, &calcoli.CalcolaHIFalda});
    ComandoDiCalcolo comando(notifier);
    for (const auto* passo : passi) {
        // An empty function, as a test may hand in, is skipped rather than called.
        if (!*passo)
            continue;
        try {
            (*passo)();
        } catch (const std::exception& errore) {
            const bool it = stato.italiano();
            notifier.messaggio(Componi(Testo(TestoComune::OperazioneNonCompletata, it), {MotivoOTesto(errore, it)}),
                               Testo(TestoComune::Attenzione, it), Notifier::Tipo::Errore);
            return;
        }
    }
}
