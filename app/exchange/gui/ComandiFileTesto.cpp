#include "app/exchange/gui/ComandiFileTesto.h"

#include <QApplication>
#include <QString>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>

#include "app/common/IntestazioneDocumenti.h"
#include "app/common/MotivoErrore.h"
#include "app/common/ProgramState.h"
#include "app/common/Testi.h"
#include "app/exchange/EsportaDati.h"
#include "app/exchange/ImportaConcentrazioni.h"
#include "app/exchange/ImportaPunti.h"
#include "app/exchange/TestiScambio.h"
#include "platform/system/FileNames.h"
#include "platform/system/TextFile.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/WaitCursor.h"

namespace {

using platform::ui::Dialogs;

// The window's context and the window itself, for the boxes.
struct Comando {
    const ContestoFinestra& contesto;
    QWidget* finestra;
    Dialogs& dialogs;
    ProgramState& stato;
};

QString Q(const std::string& testo) { return QString::fromStdString(testo); }

// The dialog's settings: an import opens a file, an export saves one; the proposed name is
// the pattern that lists the .csv files.
Dialogs::FileRequest Richiesta(bool importa) {
    Dialogs::FileRequest r;
    r.filterDescription = importa ? QStringLiteral("CSV (*.csv)") : QStringLiteral("File CSV (*.CSV)");
    r.pattern = QStringLiteral("*.csv");
    r.defaultSuffix = importa ? QStringLiteral("csv") : QString();
    r.initialName = importa ? QStringLiteral("*.csv") : QStringLiteral("*.CSV");
    return r;
}

bool Chiedi(const Comando& c, const std::string& domanda) {
    return c.dialogs.message(c.finestra, Q(domanda), Q(Testo(TestoComune::Attenzione, c.stato.italiano())),
                             Dialogs::Icon::Question, Dialogs::Buttons::YesNo) == Dialogs::Answer::Yes;
}

// The box that ends a command well, or says what became of it.
void Concludi(const Comando& c, const std::string& testo) {
    c.dialogs.message(c.finestra, Q(testo), QString::fromUtf8(kNomeProgramma), Dialogs::Icon::Warning, Dialogs::Buttons::Ok);
}

// The box of a failure: its description, no title or icon of its own; the failure's own text,
// where there is one, in its details.
void Errore(const Comando& c, const std::string& testo, const std::string& dettagli = {}) {
    c.dialogs.message(c.finestra, Q(testo), QString(), Dialogs::Icon::None, Dialogs::Buttons::Ok, Q(dettagli));
}

// The import's own messages as boxes of the window, the pointer shown as usual while one is
// open; the menus are the main window's.
class AvvisiNellaFinestra : public Notifier {
public:
    explicit AvvisiNellaFinestra(const Comando& c) : c_(c) {}
    void messaggio(const std::string& testo, const std::string& titolo, Tipo tipo) override {
        const bool occupato = QApplication::overrideCursor() != nullptr;
        if (occupato)
            QApplication::restoreOverrideCursor();
        c_.dialogs.message(c_.finestra, Q(testo), Q(titolo),
                           tipo == Tipo::Informazione ? Dialogs::Icon::Information : Dialogs::Icon::Warning,
                           Dialogs::Buttons::Ok);
        if (occupato)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    void abilitaMenu(VoceMenu voce, bool abilitata) override { c_.contesto.notifier.abilitaMenu(voce, abilitata); }

private:
    const Comando& c_;
};

using Importazione = EsitoImportazione (*)(ProgramState&, ModelloProgetto&, Notifier&, std::string_view);

// The question, the file the user picks (read as it is, whatever its name), the import, and
// the box that tells how it ended.
bool Importa(const Comando& c, const std::string& domanda, Importazione importazione) {
    const bool italiano = c.stato.italiano();
    if (!Chiedi(c, domanda))
        return false;
    const auto scelto = c.dialogs.openFile(c.finestra, Richiesta(true));
    if (!scelto || scelto->isEmpty()) {
        Errore(c, SceltaFileAnnullata(italiano));
        return false;
    }
    const std::string percorso = scelto->toStdString();
    std::string testo;
    try {
        testo = platform::system::readTextFile(percorso);
    } catch (const std::exception&) {
        Errore(c, FileNonLetto(italiano, percorso));
        return false;
    }
    AvvisiNellaFinestra avvisi(c);
    EsitoImportazione esito;
    {
        const platform::ui::WaitCursor attesa;
        esito = importazione(c.stato, c.contesto.modello, avvisi, testo);
    }
    switch (esito.stato) {
    case EsitoImportazione::Stato::Importato: Concludi(c, ImportazioneTerminata(italiano)); return true;
    case EsitoImportazione::Stato::Fallito: Errore(c, esito.errore); return false;
    case EsitoImportazione::Stato::NienteCambiato: break;
    }
    return false;
}

bool Esiste(const std::string& percorso) {
    std::error_code errore;
    return std::filesystem::exists(percorso, errore);
}

// The text is gathered first, so that nothing to export is told before a file is chosen or an
// old one offered for overwriting; it is written over the old file only once complete.
// `silenziosoSeAnnullato`: a cancelled choice shows nothing.
void Esporta(const Comando& c, bool silenziosoSeAnnullato,
             const std::function<std::optional<std::string>()>& raccogli) {
    const bool italiano = c.stato.italiano();
    std::optional<std::string> testo;
    try {
        const platform::ui::WaitCursor attesa;
        testo = raccogli();
    } catch (const std::exception& e) {
        Errore(c, EsportazioneNonRiuscita(italiano, MotivoOTesto(e, italiano)));
        return;
    }
    if (!testo) {
        Concludi(c, NienteDaEsportare(italiano));
        return;
    }
    const auto scelto = c.dialogs.saveFile(c.finestra, Richiesta(false));
    if (!scelto || scelto->isEmpty()) {
        if (!silenziosoSeAnnullato)
            Errore(c, SceltaFileAnnullata(italiano));
        return;
    }
    const std::string nome = platform::system::forceExtension(scelto->toStdString(), ".csv");
    if (Esiste(nome) && !Chiedi(c, Testo(TestoComune::DomandaSovrascrivere, italiano)))
        return;
    try {
        platform::system::writeTextFile(nome, *testo);
    } catch (const std::exception& e) {
        Errore(c, FileNonScritto(italiano, nome, MotivoErrore(e, italiano)), e.what());
        return;
    }
    Concludi(c, EsportazioneTerminata(italiano));
}

}  // namespace

bool ImportaPuntiCsv(const ContestoFinestra& contesto, QWidget* finestra) {
    const Comando c{contesto, finestra, contesto.dialogs, contesto.stato};
    return Importa(c, DomandaImportaPunti(c.stato.italiano()), &ImportaPunti);
}

bool ImportaConcentrazioniCsv(const ContestoFinestra& contesto, QWidget* finestra) {
    const Comando c{contesto, finestra, contesto.dialogs, contesto.stato};
    return Importa(c, DomandaImportaConcentrazioni(c.stato.italiano()), &ImportaConcentrazioni);
}

void EsportaPuntiCsv(const ContestoFinestra& contesto, QWidget* finestra) {
    const Comando c{contesto, finestra, contesto.dialogs, contesto.stato};
    Esporta(c, false, [&] { return TestoFilePunti(c.stato); });
}

void EsportaConcentrazioniCsv(const ContestoFinestra& contesto, QWidget* finestra) {
    const Comando c{contesto, finestra, contesto.dialogs, contesto.stato};
    Esporta(c, false, [&] { return TestoFileConcentrazioni(c.stato); });
}

void EsportaRisultatiCsv(const ContestoFinestra& contesto, QWidget* finestra, FileRisultati file) {
    const Comando c{contesto, finestra, contesto.dialogs, contesto.stato};
    // The hydrocarbon windows have always ended a cancelled choice without a word.
    const bool silenzioso = file == FileRisultati::RischiIdrocarburi || file == FileRisultati::CRAIdrocarburi;
    Esporta(c, silenzioso, [&] { return TestoFileRisultati(c.stato, contesto.modello, file); });
}
