#include "app/screening/CalcolaStatistiche.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <iterator>
#include <string>

#include "app/common/MotivoErrore.h"
#include "app/screening/ContaminantiElaborati.h"
#include "app/screening/EseguiScenario.h"
#include "app/screening/IngressoScenario.h"
#include "app/screening/MessaggiScreening.h"
#include "app/screening/SuoloSenzaTalQuale.h"
#include "app/common/VociMenu.h"
#include "app/store/StatisticheInCorso.h"
#include "platform/db/Database.h"

namespace {

namespace db = platform::db;

constexpr const char* kTabelleMotore[] = {"StatisticheSuoli", "StatisticheFalda", "StatisticheEluato",
                                          "StatisticheEluato2mm", "PercentiliSuolo", "PercentiliFalda",
                                          "PercentiliEluato", "PercentiliEluato2mm"};
constexpr std::int32_t kScenari[] = {2, 3, 6, 7, 8, 9, 10, 11};

// Old statistics must not outlive a run that fails to replace them. A table the engine dropped
// and did not re-create has nothing to empty.
void SvuotaTabelleMotore(db::Database& d, MancanzeStatistiche& mancanze) {
    for (const char* tabella : kTabelleMotore) {
        try {
            if (d.hasTable(tabella))
                d.execute("DELETE FROM " + db::quote(tabella));
        } catch (const db::Error& e) {
            mancanze.tabelle.push_back(tabella);
            mancanze.fileInUso = mancanze.fileInUso || FileInUso(e);
        }
    }
}

void AggiungiMotivo(MancanzeStatistiche& mancanze, const std::string& motivo) {
    if (std::find(mancanze.motivi.begin(), mancanze.motivi.end(), motivo) == mancanze.motivi.end())
        mancanze.motivi.push_back(motivo);
}

void NonEseguiti(MancanzeStatistiche& mancanze, std::size_t primo) {
    for (std::size_t i = primo; i < std::size(kScenari); ++i)
        mancanze.scenari.push_back(std::to_string(kScenari[i]));
}

// The engine's run, the program told as soon as it is over, a raised error too.
bool EseguiEAvvisa(ProgramState& stato, platform::component::ComponentRuntime& componenti, std::int32_t& numero,
                   std::string& errorInfo, bool& bloccoIncontrato, Notifier& notifier) {
    struct Fine {
        Notifier& notifier;
        ~Fine() { notifier.motoreConcluso(); }
    } fine{notifier};
    return EseguiScenario(stato, componenti, numero, errorInfo, bloccoIncontrato);
}

// A run that another program's hold on the file stops ends the runs there: the ones after it
// would wait and fail the same way, and the step is left to be repeated whole. The run itself
// tells whether SQLite answered it "busy": a hold that ended before the run returned leaves no
// trace in the file, and the run's error text may name only what followed from it (a table it
// could not drop, then could not create over the old one).
void EseguiScenari(ProgramState& stato, platform::component::ComponentRuntime& componenti,
                   MancanzeStatistiche& mancanze, Notifier& notifier) {
    for (std::size_t i = 0; i < std::size(kScenari); ++i) {
        std::int32_t numero = kScenari[i];
        std::string errorInfo;
        std::string motivo;
        bool inUso = false;
        try {
            // A refused run over an empty input (no leaching tests, say) leaves an empty table, as it should.
            if (EseguiEAvvisa(stato, componenti, numero, errorInfo, inUso, notifier) ||
                IngressoScenarioVuoto(stato.DatabaseProgetto, numero))
                continue;
        } catch (const std::exception& e) {
            inUso = FileInUso(e);
            motivo = e.what();
        }
        if (inUso) {
            mancanze.fileInUso = true;
            NonEseguiti(mancanze, i);
            return;
        }
        if (!motivo.empty())
            AggiungiMotivo(mancanze, motivo);
        mancanze.scenari.push_back(std::to_string(numero));
    }
}

}  // namespace

void CalcolaStatistiche(ProgramState& stato, const ModelloProgetto& m,
                        platform::component::ComponentRuntime& componenti, Notifier& notifier) {
    if (!stato.casoSemplice() || stato.FaseDiagramma >= 4)
        AbilitaMenu(notifier);
    MancanzeStatistiche mancanze;
    try {
        mancanze.suoloSenzaTalQuale = SuoloSenzaTalQuale(stato.DatabaseProgetto, stato.italiano());
    } catch (const std::exception&) {
        // A file that cannot be read here fails the step below, which says so.
    }
    // Nothing is emptied until the file says a step is under way: a step that stops before its
    // end is then known for one at the next opening or risk computation.
    try {
        SegnaStatisticheInCorso(stato.DatabaseProgetto);
    } catch (const std::exception& e) {
        AvvisaStatisticheNonIniziate(notifier, stato.italiano(), FileInUso(e), e.what());
        return;
    }
    SvuotaTabelleMotore(stato.DatabaseProgetto, mancanze);
    // A step another program stops keeps its mark: the next opening or risk computation runs it
    // again rather than trust statistics half rebuilt.
    if (mancanze.fileInUso)
        NonEseguiti(mancanze, 0);
    else
        EseguiScenari(stato, componenti, mancanze, notifier);
    if (!mancanze.fileInUso)
        RicostruisciContaminantiElaborati(stato, m, mancanze);
    if (stato.FaseDiagramma == 4)
        stato.FaseDiagramma = 5;
    if (!mancanze.vuote() || !mancanze.suoloSenzaTalQuale.empty())
        AvvisaStatisticheIncomplete(notifier, stato.italiano(), mancanze);
}
