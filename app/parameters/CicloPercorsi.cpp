/*
 * Moves the diagram stage on when the site-characteristics window opens, and runs the closing
 * chain when it closes. The chain is the two writes, then, in the simple case only, statistics,
 * risks and the groundwater index, and it stops at the first failure. PassiDelProgetto binds the
 * real steps to the state, model and components by reference, so they must outlive the returned
 * steps.
 */
#include "app/parameters/CicloPercorsi.h"

#include <exception>
#include <vector>

#include "app/common/ComandoDiCalcolo.h"
#include "app/common/Esito.h"
#include "app/common/MotivoErrore.h"
#include "app/common/Testi.h"
#include "app/common/VociMenu.h"
#include "app/risk/CalcolaHIFalda.h"
#include "app/risk/CalcolaRischi.h"
#include "app/screening/CalcolaStatistiche.h"
#include "app/store/AreaERisposte.h"

void AperturaPercorsi(ProgramState& stato, Notifier& notifier) {
    if (stato.FaseDiagramma == 3)
        stato.FaseDiagramma = 4;
    notifier.abilitaMenu(VoceMenu::MenuCrit, true);
}

PassiChiusuraPercorsi PassiDelProgetto(ProgramState& stato, ModelloProgetto& m,
                                       platform::component::ComponentRuntime& componenti, Notifier& notifier) {
    // SalvaParCont is left empty for the source-size editor to supply.
    return {
        {},
        [&] { return SalvaPercorsiZona(stato, m); },
        [&] { CalcolaStatistiche(stato, m, componenti, notifier); },
        [&] { CalcolaRischi(stato, m, notifier); },
        [&] { CalcolaHIFalda(stato, m, notifier); },
    };
}

void ChiusuraPercorsi(const ProgramState& stato, const PassiChiusuraPercorsi& passi, Notifier& notifier) {
    // With no project open, nothing is written or computed.
    if (!stato.progettoAperto())
        return;
    const std::string titolo = Testo(TestoComune::Attenzione, stato.italiano());
    try {
        if (passi.SalvaParCont)
            passi.SalvaParCont();
        if (passi.SalvaPercorsiZona) {
            const std::string esito = passi.SalvaPercorsiZona();
            if (esito != kOK) {
                // The result text opens with its five-character code.
                notifier.messaggio(esito.size() > 5 ? esito.substr(5) : esito, titolo, Notifier::Tipo::Errore);
                return;
            }
        }
        // Outside the simple case, the chain ends after the writes.
        if (!stato.casoSemplice())
            return;
        // This object lives only while the three computations run.
        ComandoDiCalcolo comando(notifier);
        // Statistics, then risks, then the groundwater index; a step left empty is skipped.
        for (const auto* passo : {&passi.CalcolaStatistiche, &passi.CalcolaRischi, &passi.CalcolaHIFalda})
            if (*passo)
                (*passo)();
    } catch (const std::exception& errore) {
        // An exception from any step ends the chain there and shows the not-completed text with
        // its reason.
        notifier.messaggio(
            Componi(Testo(TestoComune::OperazioneNonCompletata, stato.italiano()), {MotivoOTesto(errore, stato.italiano())}),
            titolo, Notifier::Tipo::Errore);
    }
}
