// Every writer of the program on a full disk, in a folder it may not write in, and aimed at a
// link that leads nowhere or at a folder: the old file stays byte for byte, nothing is left
// beside it, no removed file is still held open, and the message names the file and says the
// cause in the language of the run. A full disk is a file-size limit (EFBIG, the disk full of a
// process), set in a child process of its own and swept across the size of every file a writer
// makes; the folder is refused to an ordinary user, which the child becomes.
#include <gtest/gtest.h>

#include <QString>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>

#include "app/common/MotivoErrore.h"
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
#include "platform/system/IniFile.h"
#include "platform/system/Progress.h"
#include "platform/ui/DesktopOpener.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/Child.h"
#include "support/FolderContents.h"
#include "support/HeldFiles.h"
#include "support/StreamWriteFault.h"
#include "support/TempFolder.h"
#include "support/ToolOutput.h"
#include "support/WriteLimits.h"

namespace {

using namespace scambiotest;
using platform::ui::Dialogs;
using platform::ui::ScriptedDialogs;

struct PrincipaleFinta : FinestraPrincipale {
    void mostraDiagramma(bool) override {}
};

enum class Causa { DiscoPieno, Permesso, AnelloDiCollegamenti, Cartella };

struct Parole {
    const char* italiano;
    const char* inglese;
};
constexpr Parole kDiscoPieno{"il disco è pieno", "the disk is full"};
constexpr Parole kPermesso{"mancano i permessi di scrittura", "there is no permission to write there"};
constexpr Parole kAnello{"il collegamento non può essere seguito", "the link cannot be followed"};
constexpr Parole kCartella{"il nome è quello di una cartella", "the name is that of a folder"};

std::string scriviFile(const std::string& percorso, const std::string& testo) {
    std::ofstream(percorso, std::ios::binary) << testo;
    return percorso;
}

std::string leggiFile(const std::string& percorso) {
    std::ifstream in(percorso, std::ios::binary);
    std::ostringstream testo;
    testo << in.rdbuf();
    return testo.str();
}

// What a writer's file holds for the user: a PDF's text (its dates and identity change with
// every print), a workbook's parts but the time, any other file's bytes.
std::string contenuto(const std::string& percorso) {
    if (percorso.ends_with(".pdf"))
        return testsupport::pdfText(percorso);
    if (percorso.ends_with(".xlsx"))
        return testsupport::workbookContent(percorso);
    return leggiFile(percorso);
}

// The removed files the child still holds open, after what the writer told.
std::string conTenuti(const std::string& visto, const std::string& tenutiPrima) {
    const std::string tenuti = testsupport::deletedFilesHeld();
    return tenuti == tenutiPrima ? visto : visto + "\n(still held: " + tenuti + ")";
}

// A workbook of `righe` rows, one text a row.
platform::sheet::SheetModel foglioDiRighe(int righe) {
    platform::sheet::SheetModel foglio("Punti");
    for (int riga = 1; riga <= righe; ++riga)
        foglio.set("A" + std::to_string(riga), platform::sheet::Cell{"Riga " + std::to_string(riga)});
    return foglio;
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
        if (causa == Causa::Permesso)
            limiti.ordinaryUser = true;
        return testsupport::inChild(limiti, scrittore);
    }
    // The workbook export of `righe` rows, told of its progress through `avanzamento`.
    std::string esportaFoglio(int righe, platform::system::Progress& avanzamento) {
        ::setenv("TMPDIR", destinazione.c_str(), 1);   // the child's own environment
        platform::ui::RecordingOpener apritore;
        const ContestoFoglio c{dialogs, apritore, p.stato.Lingua, '.', nullptr, &avanzamento};
        MostraFoglio([righe](const AvanzamentoFoglio&) { return foglioDiRighe(righe); }, c);
        return ultimoMessaggio();
    }
    // The workbook an export left in the folder, the only one there.
    std::string foglioScritto() const {
        for (const auto& voce : std::filesystem::directory_iterator(destinazione))
            if (voce.path().extension() == ".xlsx")
                return voce.path().string();
        return {};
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
    bool nomeNeiDettagli = false;   // the settings file is named by its failure's text
};

// Each writer as the program runs it: what the user saw, the message then "--" and its details.
std::vector<Scrittore> scrittori() {
    return {
        {"text export", "punti.csv",
         [](ScrittoriSenzaSpazio& t, const std::string& percorso) {
             t.dialogs.chooseFile(QString::fromStdString(percorso));
             t.dialogs.answerNext(Dialogs::Answer::Yes);   // overwrite
             EsportaPuntiCsv(t.contesto(), nullptr);
             return t.ultimoMessaggio();
         }},
        {"settings", "componenti.ini",
         [](ScrittoriSenzaSpazio& t, const std::string& percorso) {
             try {
                 platform::system::IniFile impostazioni(percorso);
                 for (const char* chiave : {"{6A2C0F31-5B7E-4C1D-9F00-0123456789AB}", "{6A2C0F32-5B7E-4C1D-9F00-0123456789AB}"})
                     impostazioni.setValue("CLSID", chiave, t.cartella.file("libTabrine5.so"));
                 impostazioni.save();
                 return std::string("(no message)");
             } catch (const std::exception& e) {
                 return MotivoErrore(e, t.p.stato.Lingua == "IT") + "\n--\n" + e.what();
             }
         },
         true},
        {"workbook", nullptr,
         [](ScrittoriSenzaSpazio& t, const std::string&) {
             platform::system::NoProgress avanzamento;
             return t.esportaFoglio(200, avanzamento);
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
}

TEST_F(ScrittoriSenzaSpazio, OgniScrittoreLasciaIlVecchioFileEDiceLaCausaNominandoIlFile) {
    // A loop of two links, and a link to a folder, where the user's file would be.
    const std::string collegamenti = cartella.file("collegamenti");
    std::filesystem::create_directory(collegamenti);
    std::filesystem::create_directory(collegamenti + "/cartella");
    // Each writer's own extension, which a file dialog would otherwise add.
    for (const Scrittore& s : scrittori()) {
        if (!s.file)
            continue;
        const std::string estensione = std::filesystem::path(s.file).extension().string();
        std::filesystem::create_symlink("anello2" + estensione, collegamenti + "/anello" + estensione);
        std::filesystem::create_symlink("anello" + estensione, collegamenti + "/anello2" + estensione);
        std::filesystem::create_symlink("cartella", collegamenti + "/versocartella" + estensione);
    }
    struct Colonna {
        Causa causa;
        Parole parole;
    };
    // The names alone: a loop of links has no contents to read.
    const auto nomi = [&] {
        std::vector<std::string> trovati;
        for (const auto& voce : std::filesystem::recursive_directory_iterator(collegamenti))
            trovati.push_back(voce.path().string() + " " + std::to_string(voce.symlink_status().type() == std::filesystem::file_type::symlink));
        std::sort(trovati.begin(), trovati.end());
        return trovati;
    };
    const Colonna colonne[] = {{Causa::DiscoPieno, kDiscoPieno},
                               {Causa::Permesso, kPermesso},
                               {Causa::AnelloDiCollegamenti, kAnello},
                               {Causa::Cartella, kCartella}};
    for (const Scrittore& s : scrittori()) {
        for (const Colonna& colonna : colonne) {
            const bool collegamento = colonna.causa == Causa::AnelloDiCollegamenti || colonna.causa == Causa::Cartella;
            if (collegamento && !s.file)
                continue;   // the workbook's name is the program's own
            for (const bool italiano : {true, false}) {
                std::string percorso = s.file ? destinazione + "/" + s.file : std::string();
                const std::string estensione = s.file ? std::filesystem::path(s.file).extension().string() : "";
                if (colonna.causa == Causa::AnelloDiCollegamenti)
                    percorso = collegamenti + "/anello" + estensione;
                if (colonna.causa == Causa::Cartella)
                    percorso = collegamenti + "/versocartella" + estensione;
                if (s.file && !collegamento) {
                    const std::string vecchio = std::string("%PDF-1.4 the user's old ") + s.file;
                    scriviFile(percorso, vecchio);
                }
                const auto prima = nomi();
                const testsupport::FolderContents primaContenuti = testsupport::folderContents(destinazione);
                p.stato.Lingua = italiano ? "IT" : "UK";
                const std::string visto = scrivi(colonna.causa, [&] {
                    const std::string tenuti = testsupport::deletedFilesHeld();
                    return conTenuti(s.scrivi(*this, percorso), tenuti);
                });
                const std::string messaggio = visto.substr(0, visto.find("\n--\n"));
                const std::string caso = std::string(s.nome) + ", " + colonna.parole.inglese +
                                         (italiano ? ", Italian" : ", English") + ":\n" + visto;
                EXPECT_NE(messaggio.find(italiano ? colonna.parole.italiano : colonna.parole.inglese), std::string::npos)
                    << caso;
                EXPECT_NE((s.nomeNeiDettagli ? visto : messaggio).find(s.file ? percorso : destinazione), std::string::npos)
                    << caso;
                EXPECT_EQ(visto.find("(still held"), std::string::npos) << caso;
                // The system's and the library's own words go to the details only.
                for (const char* inglese : {"Permission denied", "File too large", "disk I/O", "Zip", "printer"})
                    EXPECT_EQ(messaggio.find(inglese), std::string::npos) << caso;
                EXPECT_EQ(nomi(), prima) << caso;
                EXPECT_EQ(testsupport::folderContents(destinazione), primaContenuti) << caso;
            }
        }
    }
}

// Each writer under a file-size limit swept across the size of every file it makes, its
// temporaries included (for the workbook, finely around its rows' size): each write ends with
// the old file byte for byte and the disk full named, or a file with the content of a write
// made without a limit. The language alternates from one limit to the next.
// One case a writer, so the sweeps run side by side.
class LimitiScrittore : public ScrittoriSenzaSpazio, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(LimitiScrittore, SottoOgniLimiteScriveTuttoOLasciaIlVecchioFile) {
    {
        const Scrittore s = scrittori().at(GetParam());
        const std::string percorso = s.file ? destinazione + "/" + s.file : std::string();
        const auto vecchioFile = [&] {
            if (s.file)
                scriviFile(percorso, std::string("%PDF-1.4 the user's old ") + s.file);
        };
        vecchioFile();
        p.stato.Lingua = "UK";
        const std::string libero = testsupport::inChild({}, [&] { return s.scrivi(*this, percorso); });
        const std::string scritto = s.file ? percorso : foglioScritto();
        ASSERT_FALSE(scritto.empty()) << s.nome << ": " << libero;
        const std::string atteso = contenuto(scritto);
        const std::set<std::size_t> limiti = s.file ? testsupport::limitsAcross({std::filesystem::file_size(scritto)})
                                                    : testsupport::workbookLimits(scritto, 50);
        if (!s.file)
            std::filesystem::remove(scritto);
        std::size_t rifiutati = 0;
        bool italiano = false;
        for (const std::size_t limite : limiti) {
            italiano = !italiano;
            p.stato.Lingua = italiano ? "IT" : "UK";
            vecchioFile();
            const testsupport::FolderContents prima = testsupport::folderContents(destinazione);
            const std::string visto = testsupport::inChild({.fileSizeBytes = limite}, [&] {
                const std::string tenuti = testsupport::deletedFilesHeld();
                return conTenuti(s.scrivi(*this, percorso), tenuti);
            });
            const std::string caso = std::string(s.nome) + ", limit " + std::to_string(limite) + ":\n" + visto;
            EXPECT_EQ(visto.find("(still held"), std::string::npos) << caso;
            testsupport::FolderContents dopo = testsupport::folderContents(destinazione);
            if (dopo == prima) {
                ++rifiutati;
                const std::string messaggio = visto.substr(0, visto.find("\n--\n"));
                EXPECT_NE(messaggio.find(italiano ? kDiscoPieno.italiano : kDiscoPieno.inglese), std::string::npos)
                    << caso;
                continue;
            }
            const std::string nuovo = s.file ? percorso : foglioScritto();
            EXPECT_EQ(contenuto(nuovo), atteso) << caso;
            // Nothing else changed beside it.
            dopo.erase(std::filesystem::path(nuovo).filename().string());
            testsupport::FolderContents primaSenza = prima;
            primaSenza.erase(std::filesystem::path(nuovo).filename().string());
            EXPECT_EQ(dopo, primaSenza) << caso;
            if (!s.file)
                std::filesystem::remove(nuovo);
        }
        EXPECT_GT(rifiutati, 0u) << s.nome;
        EXPECT_LT(rifiutati, limiti.size()) << s.nome;
    }
}

INSTANTIATE_TEST_SUITE_P(Scrittori, LimitiScrittore, ::testing::Range<std::size_t>(0, scrittori().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             std::string nome = scrittori().at(info.param).nome;
                             std::erase_if(nome, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                             return nome;
                         });

// Room short while the workbook's rows go out, and back before it is assembled (another
// program freed some): the sheet's own temporary and the zip are written whole around rows cut
// in the middle, and the export is refused all the same.
TEST_F(ScrittoriSenzaSpazio, UnFoglioConLeSoleRigheTroncateVieneRifiutato) {
    // Room again once the cells are written: the export's progress reaches the cells' end.
    struct SpazioDopoLeCelle final : platform::system::Progress {
        bool advance(int fatte, int totale) override {
            if (totale > 0 && fatte * 10 >= totale * 8) {
                rlimit nessuno{};
                ::getrlimit(RLIMIT_FSIZE, &nessuno);
                nessuno.rlim_cur = nessuno.rlim_max;
                ::setrlimit(RLIMIT_FSIZE, &nessuno);
            }
            return true;
        }
    };
    const testsupport::FolderContents prima = testsupport::folderContents(destinazione);
    for (const bool italiano : {true, false}) {
        p.stato.Lingua = italiano ? "IT" : "UK";
        const std::string visto = testsupport::inChild({.fileSizeBytes = 20000}, [&] {
            SpazioDopoLeCelle avanzamento;
            return esportaFoglio(4000, avanzamento);
        });
        EXPECT_NE(visto.find(italiano ? kDiscoPieno.italiano : kDiscoPieno.inglese), std::string::npos) << visto;
        EXPECT_EQ(testsupport::folderContents(destinazione), prima) << visto;
    }
}

// The disk fills while the zip takes the workbook's parts: one before the sheet, which the
// library leaves open when it gives up, and the sheet. The export says the disk is full and
// gives back every file it took, so their room is free again.
TEST_F(ScrittoriSenzaSpazio, UnFoglioCheNonEntraNelloZipRestituisceLoSpazio) {
    platform::system::NoProgress nessuno;
    p.stato.Lingua = "UK";
    testsupport::inChild({}, [&] { return esportaFoglio(4000, nessuno); });
    const std::string riferimento = foglioScritto();
    ASSERT_FALSE(riferimento.empty());
    const auto parti = testsupport::workbookParts(riferimento);
    std::filesystem::remove(riferimento);
    const auto foglio =
        std::find_if(parti.begin(), parti.end(), [](const auto& parte) { return parte.name == "xl/worksheets/sheet1.xml"; });
    ASSERT_NE(foglio, parti.end());
    ASSERT_NE(foglio + 1, parti.end());
    const testsupport::FolderContents prima = testsupport::folderContents(destinazione);
    bool italiano = false;
    for (const std::size_t spazio : {foglio->offset / 2, (foglio->offset + (foglio + 1)->offset) / 2}) {
        italiano = !italiano;
        p.stato.Lingua = italiano ? "IT" : "UK";
        const std::string visto = testsupport::inChild({}, [&] {
            const std::string tenuti = testsupport::deletedFilesHeld();
            const testsupport::StreamWriteFault pieno(".xlsx", spazio);
            const std::string messaggio = esportaFoglio(4000, nessuno);
            return conTenuti(messaggio + (pieno.struck() ? "" : "\n(the disk never filled)"), tenuti);
        });
        EXPECT_NE(visto.find(italiano ? kDiscoPieno.italiano : kDiscoPieno.inglese), std::string::npos) << visto;
        EXPECT_EQ(visto.find("(still held"), std::string::npos) << visto;
        EXPECT_EQ(visto.find("(the disk never filled)"), std::string::npos) << visto;
        EXPECT_EQ(testsupport::folderContents(destinazione), prima) << visto;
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
