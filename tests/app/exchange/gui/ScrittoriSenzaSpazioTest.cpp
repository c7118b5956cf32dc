// Every writer of the program on a full disk and in a folder it may not write in: the old
// file stays byte for byte, nothing is left beside it, and the message names the file and
// says the cause in the language of the run. A full disk is a small file-size limit (EFBIG,
// the disk full of a process), set in a child process of its own; the folder is refused to an
// ordinary user, which the child becomes.
#include <gtest/gtest.h>

#include <QString>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>

#include "app/common/gui/FinestraPrincipale.h"
#include "app/exchange/DatiEsempio.h"
#include "app/exchange/gui/ComandiFileTesto.h"
#include "app/exchange/gui/CorniceFoglio.h"
#include "app/reports/gui/CorniceStampa.h"
#include "app/reports/gui/SoloPdf.h"
#include "app/shell/CicloProgetto.h"
#include "app/shell/ServiziProgetto.h"
#include "platform/component/ComponentRuntime.h"
#include "platform/db/BackupFault.h"
#include "platform/print/QtPrinterSurface.h"
#include "platform/system/Progress.h"
#include "platform/ui/DesktopOpener.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/Child.h"
#include "support/FolderContents.h"
#include "support/TempFolder.h"

namespace {

using namespace scambiotest;
using platform::ui::Dialogs;
using platform::ui::ScriptedDialogs;

struct PrincipaleFinta : FinestraPrincipale {
    void mostraDiagramma(bool) override {}
};

enum class Causa { DiscoPieno, Permesso };

struct Parole {
    const char* italiano;
    const char* inglese;
};
constexpr Parole kDiscoPieno{"il disco è pieno", "the disk is full"};
constexpr Parole kPermesso{"mancano i permessi di scrittura", "there is no permission to write there"};

std::string scriviFile(const std::string& percorso, const std::string& testo) {
    std::ofstream(percorso, std::ios::binary) << testo;
    return percorso;
}

// Public: the writers of the table below reach it.
class ScrittoriSenzaSpazio : public ::testing::Test {
public:
    ScrittoriSenzaSpazio() {
        RiempiEsempio(p);
        // The ordinary user reaches the folder, and may not write in it.
        ::chmod(cartella.path().c_str(), 0755);
        std::filesystem::create_directory(destinazione);
        ::chmod(destinazione.c_str(), 0755);
        // Fonts are found before any child is made, so only the writer meets the limit.
        platform::print::QtPrinterSurface::onPdfFile(cartella.file("prova.pdf"))->textWidth("x");
    }

    ContestoFinestra contesto() { return {p.stato, dialogs, p.notifier, principale, p.modello, componenti, ""}; }

    // The writer in a child under the cause; what the child saw: the message shown, or the
    // save-as refusal, with its details after a line of "--".
    std::string scrivi(Causa causa, const std::function<std::string()>& scrittore) {
        testsupport::ChildLimits limiti;
        if (causa == Causa::DiscoPieno)
            limiti.fileSizeBytes = 100;
        else
            limiti.ordinaryUser = true;
        return testsupport::inChild(limiti, scrittore);
    }
    std::string ultimoMessaggio() const {
        if (dialogs.messages().empty())
            return "(no message)";
        const auto& m = dialogs.messages().back();
        return m.text.toStdString() + "\n--\n" + m.detail.toStdString();
    }

    ProgettoScambio p;
    ScriptedDialogs dialogs;
    PrincipaleFinta principale;
    platform::component::ComponentRuntime componenti;
    testsupport::TempFolder cartella;
    std::string destinazione = cartella.file("destinazione");
};

struct Scrittore {
    const char* nome;
    const char* file;   // the old file in the folder; none for the workbook, written under a new name
    std::function<std::string(ScrittoriSenzaSpazio&, const std::string& percorso)> scrivi;
};

TEST_F(ScrittoriSenzaSpazio, OgniScrittoreLasciaIlVecchioFileEDiceLaCausaNominandoIlFile) {
    const Scrittore scrittori[] = {
        {"text export", "punti.csv",
         [](ScrittoriSenzaSpazio& t, const std::string& percorso) {
             t.dialogs.chooseFile(QString::fromStdString(percorso));
             t.dialogs.answerNext(Dialogs::Answer::Yes);   // overwrite
             EsportaPuntiCsv(t.contesto(), nullptr);
             return t.ultimoMessaggio();
         }},
        {"workbook", nullptr,
         [](ScrittoriSenzaSpazio& t, const std::string&) {
             ::setenv("TMPDIR", t.destinazione.c_str(), 1);   // the child's own environment
             platform::ui::RecordingOpener apritore;
             platform::system::NoProgress avanzamento;
             const ContestoFoglio c{t.dialogs, apritore, t.p.stato.Lingua, '.', nullptr, &avanzamento};
             MostraFoglio(
                 [](const AvanzamentoFoglio&) {
                     platform::sheet::SheetModel foglio("Punti");
                     for (int riga = 1; riga <= 200; ++riga)
                         foglio.set("A" + std::to_string(riga), platform::sheet::Cell{"Riga " + std::to_string(riga)});
                     return foglio;
                 },
                 c);
             return t.ultimoMessaggio();
         }},
        {"print", "t.pdf",
         [](ScrittoriSenzaSpazio& t, const std::string& percorso) {
             SoloPdf stampanti;
             platform::system::NoProgress avanzamento;
             t.dialogs.answerNext(Dialogs::Answer::Yes);   // print
             t.dialogs.chooseFile(QString::fromStdString(percorso));
             t.dialogs.answerNext(Dialogs::Answer::Yes);   // overwrite
             Stampa(ContestoStampa{t.dialogs, stampanti, t.p.stato.Lingua, nullptr, &avanzamento},
                    [](platform::print::ReportSurface& carta) {
                        for (int riga = 0; riga < 60; ++riga)
                            carta.printLine("Riga " + std::to_string(riga));
                    });
             return t.ultimoMessaggio();
         }},
        {"save-as", "copia.mdb",
         [](ScrittoriSenzaSpazio& t, const std::string& percorso) {
             ServiziProgetto nessuno;
             t.p.stato.PercorsoProgetto = t.p.percorso;
             const EsitoComando esito = SalvaProgettoCome(t.p.stato, percorso, nessuno, t.p.notifier);
             return esito.messaggio + "\n--\n" + esito.dettaglio;
         }},
    };
    struct Colonna {
        Causa causa;
        Parole parole;
    };
    for (const Scrittore& s : scrittori) {
        for (const Colonna& colonna : {Colonna{Causa::DiscoPieno, kDiscoPieno}, Colonna{Causa::Permesso, kPermesso}}) {
            for (const bool italiano : {true, false}) {
                const std::string percorso = s.file ? destinazione + "/" + s.file : std::string();
                if (s.file) {
                    const std::string vecchio = std::string("%PDF-1.4 the user's old ") + s.file;
                    scriviFile(percorso, vecchio);
                }
                const testsupport::FolderContents prima = testsupport::folderContents(destinazione);
                p.stato.Lingua = italiano ? "IT" : "UK";
                const std::string visto = scrivi(colonna.causa, [&] { return s.scrivi(*this, percorso); });
                const std::string messaggio = visto.substr(0, visto.find("\n--\n"));
                const std::string caso = std::string(s.nome) + (colonna.causa == Causa::DiscoPieno ? ", full disk" : ", no permission") +
                                         (italiano ? ", Italian" : ", English") + ":\n" + visto;
                EXPECT_NE(messaggio.find(italiano ? colonna.parole.italiano : colonna.parole.inglese), std::string::npos)
                    << caso;
                EXPECT_NE(messaggio.find(s.file ? percorso : destinazione), std::string::npos) << caso;
                // The system's and the library's own words go to the details only.
                for (const char* inglese : {"Permission denied", "File too large", "disk I/O", "Zip", "printer"})
                    EXPECT_EQ(messaggio.find(inglese), std::string::npos) << caso;
                EXPECT_EQ(testsupport::folderContents(destinazione), prima) << caso;
            }
        }
    }
}

// The last step of a save-as, the sync of the copy and its rename, fails on a full disk too:
// the target stays and the message says so, not that a permission is missing.
TEST_F(ScrittoriSenzaSpazio, UnSalvataggioCheNonCompletaLaSostituzioneDiceIlDiscoPieno) {
    const std::string copia = scriviFile(destinazione + "/copia.mdb", "the user's old copy");
    const testsupport::FolderContents prima = testsupport::folderContents(destinazione);
    ServiziProgetto nessuno;
    p.stato.PercorsoProgetto = p.percorso;
    for (const bool italiano : {true, false}) {
        p.stato.Lingua = italiano ? "IT" : "UK";
        EsitoComando esito;
        {
            const platform::db::BackupCommitFault discoPieno(std::make_error_code(std::errc::no_space_on_device));
            esito = SalvaProgettoCome(p.stato, copia, nessuno, p.notifier);
        }
        EXPECT_EQ(esito.stato, EsitoComando::Stato::Rifiutato);
        EXPECT_NE(esito.messaggio.find(italiano ? kDiscoPieno.italiano : kDiscoPieno.inglese), std::string::npos)
            << esito.messaggio;
        EXPECT_NE(esito.messaggio.find(copia), std::string::npos) << esito.messaggio;
        EXPECT_EQ(testsupport::folderContents(destinazione), prima);
        EXPECT_EQ(p.stato.PercorsoProgetto, p.percorso);
    }
}

}  // namespace
