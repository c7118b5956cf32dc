#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QLabel>
#include <QMdiSubWindow>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>

#include "app/common/ProgramState.h"
#include "app/common/gui/VistaZone.h"
#include "app/shell/ServiziDelProgramma.h"
#include "app/shell/gui/DiagrammaFlusso.h"
#include "app/shell/gui/Menu.h"
#include "app/shell/gui/Sito.h"
#include "app/store/ModelloProgetto.h"
#include "app/store/StatisticheInCorso.h"
#include "platform/component/ComponentRuntime.h"
#include "platform/ui/ClickLabel.h"
#include "platform/ui/HelpViewer.h"
#include "platform/ui/KeyedTree.h"
#include "platform/ui/ProgressDialog.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/Twips.h"
#include "support/AltroProgramma.h"
#include "support/FileBloccato.h"
#include "support/TempFolder.h"
#include "support/qt/OrologioDiProva.h"

using platform::ui::ScriptedDialogs;
using platform::ui::Twip;
using testsupport::TempFolder;

namespace {

// What the windows, the computations and the picker did, in order.
std::vector<std::string>* gRegistro = nullptr;
void registra(const std::string& voce) {
    if (gRegistro)
        gRegistro->push_back(voce);
}

// A window standing in for one built elsewhere: it records its opening, its closing and
// every call the shell makes on it.
class FinestraDiProva : public QLabel, public VistaZone {
public:
    FinestraDiProva(Finestra nome, QWidget* genitore) : QLabel(QString::fromLatin1(NomeFinestra(nome)), genitore), nome_(NomeFinestra(nome)) {
        if (genitore)
            setWindowFlag(Qt::Window);
        registra("aperta " + nome_);
    }
    void mostraSelezioneZone(bool visibile) override { registra(nome_ + " Command1 " + (visibile ? "visibile" : "nascosto")); }
    void VedoDati(const std::string& lettera) override {
        registra(nome_ + " VedoDati " + lettera);
        if (allaVista)
            allaVista();
    }
    int opzioneScelta() const override { return opzione; }
    void scegliOpzione(int scelta) override {
        if (scelta == opzione)
            return;
        opzione = scelta;
        registra(nome_ + " Option" + std::to_string(scelta));
    }
    void mostraZona(const std::string& codice) override { registra(nome_ + " mostraZona " + codice); }

    int opzione = 0;
    std::function<void()> allaVista;   // what a redraw does beyond drawing: a redraw that lets events run

protected:
    void closeEvent(QCloseEvent* event) override {
        registra("chiusa " + nome_);
        QLabel::closeEvent(event);
    }

private:
    std::string nome_;
};

template <Finestra F>
QWidget* Fai(const ContestoFinestra&, QWidget* genitore) {
    return new FinestraDiProva(F, genitore);
}

bool Occupato() {
    const QCursor* puntatore = QApplication::overrideCursor();
    return puntatore && puntatore->shape() == Qt::WaitCursor;
}

// Whether the pointer was busy each time the level-1 window was built.
std::vector<bool>* gOccupato = nullptr;
QWidget* Livello1Guardato(const ContestoFinestra& contesto, QWidget* genitore) {
    if (gOccupato)
        gOccupato->push_back(Occupato());
    return Fai<Finestra::Livello1>(contesto, genitore);
}

// What a progress dialog drew, the words of each count in turn, and the level-1 window's
// building as "built", in the order they came.
std::vector<std::string>* gPassi = nullptr;
QWidget* Livello1Annotato(const ContestoFinestra& contesto, QWidget* genitore) {
    if (gPassi)
        gPassi->push_back("built");
    return Fai<Finestra::Livello1>(contesto, genitore);
}
class ConteggiDisegnati : public QObject {
public:
    explicit ConteggiDisegnati(std::vector<std::string>& passi) : passi_(passi) { qApp->installEventFilter(this); }
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() != QEvent::Paint || !qobject_cast<QProgressBar*>(oggetto))
            return false;
        const auto* dialogo = qobject_cast<QProgressDialog*>(static_cast<QWidget*>(oggetto)->window());
        if (dialogo && (passi_.empty() || passi_.back() != dialogo->labelText().toStdString()))
            passi_.push_back(dialogo->labelText().toStdString());
        return false;
    }

private:
    std::vector<std::string>& passi_;
};

// The main window over a project of three zones, every working window a stand-in.
class Navigazione : public ::testing::Test {
protected:
    void SetUp() override {
        gRegistro = &registro;
        const std::string file = cartella.copyOfTemplate("p.mdb");
        stato.DatabaseProgetto = platform::db::Database::open(file);
        modello.CodiceArea = "A1";
        modello.DescrizioneArea = "Area nord";
        modello.NumeroZone = 3;
        modello.ElencoZone.resize(4);
        for (int i = 1; i <= 3; ++i) {
            modello.ElencoZone[i].CodiceCatastale = "Z" + std::to_string(i);
            modello.ElencoZone[i].Descrizione = "Zona " + std::to_string(i);
            modello.ElencoZone[i].SelDest = "R";
        }
        costruisci<Finestra::DatiIniziali, Finestra::ContNeiPunti, Finestra::Livello1, Finestra::Percorsi,
                   Finestra::Riepilogo, Finestra::Statistiche, Finestra::RischiCanc, Finestra::RischiNonCanc,
                   Finestra::HIFalda, Finestra::CRA, Finestra::RischiIdrocarburi, Finestra::CRAIdrocarburi,
                   Finestra::Grafici>();
    }
    void TearDown() override {
        menu.reset();
        gRegistro = nullptr;
        gOccupato = nullptr;
        gPassi = nullptr;
    }

    template <Finestra... F>
    void costruisci() {
        ((riga(F).fabbrica = Fai<F>), ...);
    }
    RigaCatalogo& riga(Finestra nome) {
        return *std::find_if(catalogo.begin(), catalogo.end(), [nome](const RigaCatalogo& r) { return r.finestra == nome; });
    }

    Menu& apri(const std::string& lingua, const std::string& modo, int fase = 5) {
        stato.Lingua = lingua;
        stato.ModoProgramma = modo;
        auto operazione = [this](const char* nome) {
            return [this, nome](ProgramState&, Notifier& n) {
                registra(nome);
                if (durante)
                    durante(n);
            };
        };
        ServiziProgetto servizi{operazione("LeggiProgetto"), operazione("CalcolaRischi"), operazione("CalcolaHIFalda"),
                                {}, operazione("VerificaSuperamenti")};
        menu = std::make_unique<Menu>(Programma{stato, dialogs, modello, componenti, servizi, cartella.path(),
                                                CORVANEL_BIN_DIR "/help"},
                                      catalogo);
        AbilitaMenu(*menu);
        menu->mostraDiagramma(true);
        stato.FaseDiagramma = fase;
        return *menu;
    }

    FinestraDiProva* vista(Finestra nome) {
        return dynamic_cast<FinestraDiProva*>(menu->vistaZone(nome));
    }
    Sito* sito() const { return qobject_cast<Sito*>(menu->finestra(Finestra::Sito)); }
    void cliccaZona(int zona) {
        platform::ui::KeyedTree* albero = sito()->albero();
        QTreeWidgetItem* nodo = albero->node(QStringLiteral("Liv1%1").arg(zona));
        QTest::mouseClick(albero->viewport(), Qt::LeftButton, {}, albero->visualItemRect(nodo).center());
    }
    void clicca(const char* controllo) {
        auto* area = menu->diagramma()->findChild<platform::ui::ClickLabel*>(QString::fromLatin1(controllo));
        ASSERT_NE(area, nullptr) << controllo;
        QTest::mouseClick(area, Qt::LeftButton);
    }
    void svuota() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        registro.clear();
    }

    TempFolder cartella;
    ProgramState stato;
    ScriptedDialogs dialogs;
    ModelloProgetto modello;
    platform::component::ComponentRuntime componenti{
        platform::component::ComponentRegistry(cartella.file("components.ini")), cartella.path()};
    Catalogo catalogo = CatalogoFinestre();
    std::vector<std::string> registro;
    std::function<void(Notifier&)> durante;   // what each computation does besides, when set
    std::unique_ptr<Menu> menu;
};

using R = std::vector<std::string>;

}  // namespace

// Complex case: the open window closes first, then the computation, then the window; the
// result and chart windows show their zone button and the picker comes with their tag.
TEST_F(Navigazione, EachCommandClosesComputesAndOpens) {
    struct Caso {
        VoceMenu voce;
        R atteso;
        const char* chiamante;   // the tag and picker expected; null: no picker
    };
    const Caso casi[] = {
        {VoceMenu::MenuDiretta, {"chiusa Livello1", "aperta DatiIniziali"}, nullptr},
        {VoceMenu::MenuContPunti, {"chiusa Livello1", "aperta ContNeiPunti"}, nullptr},
        {VoceMenu::MenuLivello1Int, {"chiusa Livello1", "VerificaSuperamenti", "aperta Livello1"}, nullptr},
        {VoceMenu::MenuRiassunto, {"chiusa Livello1", "aperta Percorsi"}, nullptr},
        {VoceMenu::MenuStat, {"chiusa Livello1", "aperta Statistiche"}, nullptr},
        {VoceMenu::MenuRischiCanc,
         {"chiusa Livello1", "CalcolaRischi", "aperta RischiCanc", "RischiCanc Command1 visibile"}, "RISCHICANC"},
        {VoceMenu::MenuRischiNonCanc,
         {"chiusa Livello1", "CalcolaRischi", "aperta RischiNonCanc", "RischiNonCanc Command1 visibile"},
         "RISCHINONCANC"},
        {VoceMenu::MenuHi, {"chiusa Livello1", "CalcolaHIFalda", "aperta HIFalda", "HIFalda Command1 visibile"},
         "RISCHIFALDA"},
        {VoceMenu::MenuCra, {"chiusa Livello1", "CalcolaRischi", "aperta CRA", "CRA Command1 visibile"}, "CRA"},
        {VoceMenu::MenuRischiIdrocarburi,
         {"chiusa Livello1", "CalcolaRischi", "aperta RischiIdrocarburi", "RischiIdrocarburi Command1 visibile"},
         "RISCHIIDROCARBURI"},
        {VoceMenu::MenuCraIdrocarburi,
         {"chiusa Livello1", "CalcolaRischi", "aperta CRAIdrocarburi", "CRAIdrocarburi Command1 visibile"},
         "CRAIDROCARBURI"},
        // No computation: the charts read the tables of the last one. The picker marks
        // the zone last chosen for the charts and shows it.
        {VoceMenu::MenuPeso, {"chiusa Livello1", "aperta Grafici", "Grafici Command1 visibile", "Grafici mostraZona Z2"},
         "GRAFICI"},
    };
    Menu& m = apri("IT", "E");
    stato.ZonaGrafici = 2;
    for (const Caso& c : casi) {
        m.esegui(VoceMenu::MenuLivello1Int);
        svuota();
        stato.FormChiamante.clear();
        m.esegui(c.voce);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(registro, c.atteso) << NomeVoce(c.voce);
        EXPECT_EQ(m.finestra(Finestra::Livello1) != nullptr, c.voce == VoceMenu::MenuLivello1Int) << NomeVoce(c.voce);
        const auto* comando = ComandoDi(c.voce);
        auto* figlia = qobject_cast<QMdiSubWindow*>(m.finestra(comando->finestra));
        ASSERT_NE(figlia, nullptr) << NomeVoce(c.voce);
        EXPECT_EQ(figlia->mdiArea(), m.area());
        EXPECT_FALSE(m.diagrammaVisibile());
        if (c.chiamante) {
            EXPECT_EQ(stato.FormChiamante, c.chiamante);
            ASSERT_NE(sito(), nullptr) << NomeVoce(c.voce);
            EXPECT_TRUE(sito()->isVisible());
            EXPECT_EQ(sito()->pos(), QPoint(Twip(7800), Twip(1500)));
        } else {
            EXPECT_EQ(sito(), nullptr) << NomeVoce(c.voce);
        }
    }
    // The parameter summary tags itself without opening the picker.
    m.esegui(VoceMenu::MenuParametri);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(stato.FormChiamante, "RIEPILOGO");
    EXPECT_NE(m.finestra(Finestra::Riepilogo), nullptr);
    EXPECT_EQ(sito(), nullptr);
}

// Simple case: zone 1 selected and shown at once, in the view its land use calls for; no picker.
TEST_F(Navigazione, SimpleCaseShowsZoneOne) {
    struct Caso {
        VoceMenu voce;
        const char* uso;
        R coda;   // what the command did after the computation and the opening
    };
    const Caso casi[] = {
        {VoceMenu::MenuRischiCanc, "R", {"RischiCanc Command1 nascosto", "RischiCanc VedoDati "}},
        {VoceMenu::MenuCra, "I", {"CRA Command1 nascosto", "CRA VedoDati "}},
        {VoceMenu::MenuCraIdrocarburi, "I", {"CRAIdrocarburi Command1 nascosto", "CRAIdrocarburi VedoDati "}},
        {VoceMenu::MenuHi, "C", {"HIFalda Command1 nascosto", "HIFalda Option1", "HIFalda VedoDati N"}},
        {VoceMenu::MenuRischiNonCanc, "R", {"RischiNonCanc Command1 nascosto", "RischiNonCanc Option2", "RischiNonCanc VedoDati A"}},
        {VoceMenu::MenuRischiNonCanc, "V", {"RischiNonCanc Command1 nascosto", "RischiNonCanc Option2", "RischiNonCanc VedoDati A"}},
        {VoceMenu::MenuRischiNonCanc, "I", {"RischiNonCanc Command1 nascosto", "RischiNonCanc Option3", "RischiNonCanc VedoDati L"}},
        {VoceMenu::MenuRischiNonCanc, "r", {"RischiNonCanc Command1 nascosto", "RischiNonCanc Option3", "RischiNonCanc VedoDati L"}},
        // The option's own handler draws this one.
        {VoceMenu::MenuRischiIdrocarburi, "V", {"RischiIdrocarburi Command1 nascosto", "RischiIdrocarburi Option2"}},
        {VoceMenu::MenuRischiIdrocarburi, "C", {"RischiIdrocarburi Command1 nascosto", "RischiIdrocarburi Option3"}},
    };
    Menu& m = apri("IT", "S");
    for (const Caso& c : casi) {
        modello.ElencoZone[1].SelDest = c.uso;
        stato.ZoneSelezionate.fill(0);
        svuota();
        m.esegui(c.voce);
        ASSERT_GE(registro.size(), c.coda.size()) << NomeVoce(c.voce);
        EXPECT_EQ(R(registro.end() - static_cast<long>(c.coda.size()), registro.end()), c.coda)
            << NomeVoce(c.voce) << " " << c.uso;
        EXPECT_EQ(stato.ZoneSelezionate[1], 1) << NomeVoce(c.voce);
        EXPECT_EQ(stato.ZoneSelezionate[2], 0) << NomeVoce(c.voce);
        EXPECT_EQ(sito(), nullptr) << NomeVoce(c.voce);
    }

    // The charts: zone 1 for the charts, its code on show; no selection flag touched.
    stato.ZoneSelezionate.fill(0);
    svuota();
    m.esegui(VoceMenu::MenuPeso);
    EXPECT_EQ(registro, (R{"chiusa RischiIdrocarburi", "aperta Grafici", "Grafici Command1 nascosto", "Grafici mostraZona Z1"}));
    EXPECT_EQ(stato.ZonaGrafici, 1);
    EXPECT_EQ(stato.ZoneSelezionate[1], 0);
    EXPECT_EQ(sito(), nullptr);

    // "Metodi statistici" does nothing at all, and the open window stays.
    svuota();
    m.esegui(VoceMenu::MenuStat);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(registro.empty());
    EXPECT_NE(m.finestra(Finestra::Grafici), nullptr);
    EXPECT_EQ(m.finestra(Finestra::Statistiche), nullptr);
}

// The groundwater indices stand on the statistics as the risks do: while a statistics step that
// began has not completed, their entry first takes the risk entries' road, which runs the step
// again or says why it cannot.
TEST_F(Navigazione, TheGroundwaterIndexEntryFirstRepeatsAStatisticsStepLeftHalfWay) {
    for (const bool interrotte : {false, true}) {
        SCOPED_TRACE(interrotte ? "step left half-way" : "step completed");
        Menu& m = apri("IT", "E");
        if (interrotte)
            SegnaStatisticheInCorso(stato.DatabaseProgetto);
        svuota();
        m.esegui(VoceMenu::MenuHi);
        R calcoli;
        std::copy_if(registro.begin(), registro.end(), std::back_inserter(calcoli),
                     [](const std::string& voce) { return voce.starts_with("Calcola"); });
        EXPECT_EQ(calcoli, (interrotte ? R{"CalcolaRischi", "CalcolaHIFalda"} : R{"CalcolaHIFalda"}));
        EXPECT_NE(m.finestra(Finestra::HIFalda), nullptr);
        m.ChiudiForm();
    }
}

// The same road through the program's own computations, on a file another program holds: the step
// run again cannot mark the file, and the risks and the indices find the statistics out of date
// because of that hold. One message, at the end of the computation, names the three and the cause
// once, last; the window opens all the same.
TEST_F(Navigazione, TheGroundwaterIndexRoadOnAHeldFileTellsTheCauseOnceAtItsEnd) {
    stato.Lingua = "IT";
    stato.ModoProgramma = "E";
    menu = std::make_unique<Menu>(Programma{stato, dialogs, modello, componenti,
                                            ServiziDelProgramma(modello, &componenti), cartella.path(),
                                            CORVANEL_BIN_DIR "/help"},
                                  catalogo);
    AbilitaMenu(*menu);
    stato.FaseDiagramma = 5;
    SegnaStatisticheInCorso(stato.DatabaseProgetto);
    dialogs.clear();
    {
        testsupport::AltroProgramma altro(cartella.file("p.mdb"), "");
        altro.osserva(stato.DatabaseProgetto);
        menu->esegui(VoceMenu::MenuHi);
        ASSERT_TRUE(altro.preso());
    }
    QString tutti;
    for (const auto& m : dialogs.messages())
        tutti += "[" + m.text + "]\n";
    ASSERT_EQ(dialogs.messages().size(), 1u) << tutti.toStdString();
    const std::string testo = dialogs.messages()[0].text.toStdString();
    std::size_t dopo = 0;
    for (const char* nonFatto : {"Statistiche non ricalcolate, nessun dato è stato cancellato.",
                                 "I rischi non sono stati calcolati: restano i risultati precedenti.",
                                 "Gli indici per la falda non sono stati calcolati: restano i risultati precedenti."}) {
        const std::size_t dove = testo.find(nonFatto, dopo);
        ASSERT_NE(dove, std::string::npos) << nonFatto << "\n" << testo;
        dopo = dove;
    }
    EXPECT_TRUE(testo.ends_with("Il file di progetto è in uso da un altro programma: chiuderlo e ripetere il calcolo."))
        << testo;
    EXPECT_EQ(testo.find("in uso da un altro programma"), testo.rfind("in uso da un altro programma")) << testo;
    EXPECT_NE(menu->finestra(Finestra::HIFalda), nullptr);
}

// Opening a result window twice computes twice; with no project, or no window built, nothing runs.
TEST_F(Navigazione, CommandsComputeEachTimeAndNeverWithoutProjectOrWindow) {
    riga(Finestra::CRA).fabbrica = nullptr;
    Menu& m = apri("IT", "E");
    m.naviga(VoceMenu::MenuRischiCanc);
    m.naviga(VoceMenu::MenuRischiCanc);
    EXPECT_EQ(std::count(registro.begin(), registro.end(), "CalcolaRischi"), 2);

    svuota();
    m.naviga(VoceMenu::MenuCra);
    EXPECT_TRUE(registro.empty());
    EXPECT_FALSE(m.voce(VoceMenu::MenuCra)->isEnabled());
    EXPECT_NE(m.finestra(Finestra::RischiCanc), nullptr);

    m.ChiudiForm();
    stato.DatabaseProgetto.close();
    svuota();
    stato.RisultatoDisponibileRischiCanc = 1;
    m.naviga(VoceMenu::MenuRischiCanc);
    clicca("Image7");
    EXPECT_TRUE(registro.empty());
}

// The diagram's colours come from the 300 ms timer.
TEST_F(Navigazione, TheTimerColoursTheBoxes) {
    Menu& m = apri("IT", "E", 2);
    DiagrammaFlusso* d = m.diagramma();
    EXPECT_EQ(d->timer()->interval(), 300);
    EXPECT_TRUE(d->timer()->isActive());
    const QColor grigio(224, 224, 224), giallo(255, 255, 0), verde(0, 255, 0);
    stato.Lampeggio = 0;
    d->Timer1_Timer();
    EXPECT_EQ(d->colore(Casella::Area), verde);
    EXPECT_EQ(d->colore(Casella::Livello1), giallo);
    EXPECT_EQ(d->colore(Casella::CRA), grigio);
    d->Timer1_Timer();
    EXPECT_EQ(d->colore(Casella::Livello1), grigio);

    // The running timer blinks on its own, however long the machine takes to let it.
    const int prima = stato.Lampeggio;
    EXPECT_TRUE(QTest::qWaitFor([&] { return stato.Lampeggio != prima; }, 60'000));

    stato.FaseDiagramma = 5;
    stato.RisultatoDisponibileCRA = 1;
    d->Timer1_Timer();
    EXPECT_EQ(d->colore(Casella::CRA), giallo);
    EXPECT_EQ(d->colore(Casella::RischiCanc), grigio);
    EXPECT_EQ(d->colore(Casella::Grafici), giallo);
    // A stage the diagram does not know leaves the colours as they were.
    stato.FaseDiagramma = 7;
    stato.RisultatoDisponibileCRA = 0;
    d->Timer1_Timer();
    EXPECT_EQ(d->colore(Casella::CRA), giallo);
}

// A step box runs its command when its menu title and entry are on; a result box when its flag is 1.
TEST_F(Navigazione, ABoxClickOpensItsWindowOnlyWhenAllowed) {
    struct Caso {
        const char* area;
        std::function<void(Menu&, ProgramState&)> prepara;
        const char* aperta;   // the window opened; null: nothing happens
    };
    const Caso casi[] = {
        {"Image1", [](Menu&, ProgramState&) {}, "DatiIniziali"},
        {"Image2", [](Menu& m, ProgramState&) { m.voce(VoceMenu::MenuContPunti)->setEnabled(false); }, nullptr},
        {"Image3", [](Menu& m, ProgramState&) { m.voce(VoceMenu::MenuLivello1)->setEnabled(false); }, nullptr},
        {"Image4", [](Menu&, ProgramState&) {}, "Percorsi"},
        {"Image6", [](Menu&, ProgramState&) {}, "Statistiche"},
        {"Image6", [](Menu&, ProgramState& s) { s.ModoProgramma = "S"; }, nullptr},
        {"Image13", [](Menu&, ProgramState&) {}, "Grafici"},
        {"Image13", [](Menu& m, ProgramState&) { m.voce(VoceMenu::MenuRisultati)->setEnabled(false); }, nullptr},
        {"Image7", [](Menu&, ProgramState&) {}, nullptr},   // no flag: nothing, whatever the menu says
        {"Image7", [](Menu&, ProgramState& s) { s.RisultatoDisponibileRischiCanc = 1; }, "RischiCanc"},
        // A flag at 1 below stage 5 (the box is grey) still runs, menus off or not.
        {"Image12", [](Menu& m, ProgramState& s) {
             s.RisultatoDisponibileCRA = 1;
             s.FaseDiagramma = 1;
             m.voce(VoceMenu::MenuRisultati)->setEnabled(false);
         }, "CRA"},
        {"Image9", [](Menu&, ProgramState& s) { s.RisultatoDisponibileRischiNonCanc = 1; }, "RischiNonCanc"},
        {"Image11", [](Menu&, ProgramState& s) { s.RisultatoDisponibileHIFalda = 1; }, "HIFalda"},
        {"Image8", [](Menu&, ProgramState& s) { s.RisultatoDisponibileRischiIdrocarburi = 1; }, "RischiIdrocarburi"},
        {"Image10", [](Menu&, ProgramState& s) { s.RisultatoDisponibileCRAIdrocarburi = 1; }, "CRAIdrocarburi"},
    };
    for (const Caso& c : casi) {
        Menu& m = apri("IT", "E");
        stato.RisultatoDisponibileRischiCanc = stato.RisultatoDisponibileCRA = stato.RisultatoDisponibileRischiNonCanc = 0;
        stato.RisultatoDisponibileHIFalda = stato.RisultatoDisponibileRischiIdrocarburi = 0;
        stato.RisultatoDisponibileCRAIdrocarburi = 0;
        m.show();
        c.prepara(m, stato);
        svuota();
        clicca(c.area);
        const auto aperta = std::find_if(registro.begin(), registro.end(),
                                         [](const std::string& r) { return r.rfind("aperta ", 0) == 0; });
        if (c.aperta) {
            ASSERT_NE(aperta, registro.end()) << c.area;
            EXPECT_EQ(*aperta, std::string("aperta ") + c.aperta) << c.area;
        } else {
            EXPECT_TRUE(registro.empty()) << c.area << ": " << (registro.empty() ? "" : registro.front());
        }
        menu.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The help icons load the document of the run's language under the Italian title.
TEST_F(Navigazione, AHelpClickLoadsTheDocumentOfTheLanguage) {
    struct Caso {
        const char* lingua;
        const char* icona;
        const char* titolo;
        const char* documento;
        const char* testo;   // a line of the document
    };
    const Caso casi[] = {
        {"IT", "Image14", "HELP MENU DEFINIZIONE AREA DI CAMPIONAMENTO", "Definizione area di campionamento.html", "Cosa si inserisce"},
        {"UK", "Image14", "HELP MENU DEFINIZIONE AREA DI CAMPIONAMENTO", "Area definition.html", "What you enter"},
        {"UK", "Image24", "HELP MENU CRA", "RBCL.html", "SSTL Site Specific Target Levels"},
        {"IT", "Image23", "HELP MENU HI PER LA FALDA", "HI per la falda.html", "HI per la falda"},
    };
    for (const Caso& c : casi) {
        Menu& m = apri(c.lingua, "E", 99);
        m.show();
        DiagrammaFlusso* d = m.diagramma();
        EXPECT_FALSE(d->aiutoVisibile());
        clicca(c.icona);
        EXPECT_TRUE(d->aiutoVisibile()) << c.icona;
        EXPECT_EQ(d->didascalia("TitoloHelp"), c.titolo);
        EXPECT_EQ(d->documentoAiuto(), c.documento);
        EXPECT_TRUE(d->testoAiuto()->toPlainText().contains(QString::fromUtf8(c.testo))) << c.documento;
        QTest::mouseClick(d->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        EXPECT_FALSE(d->aiutoVisibile());
        // Esc closes the pane as its button does.
        m.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
        clicca(c.icona);
        ASSERT_TRUE(d->aiutoVisibile());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(d->aiutoVisibile()) << c.icona;
        menu.reset();
    }

    // Every icon has its document in both languages.
    for (const char* lingua : {"IT", "UK"}) {
        Menu& m = apri(lingua, "E");
        for (int i = 14; i <= 25; ++i) {
            m.diagramma()->chiudiAiuto();
            clicca(QStringLiteral("Image%1").arg(i).toLatin1().constData());
            EXPECT_FALSE(m.diagramma()->documentoAiuto().isEmpty()) << lingua << " Image" << i;
            EXPECT_FALSE(m.diagramma()->testoAiuto()->toPlainText().isEmpty()) << lingua << " Image" << i;
        }
        menu.reset();
    }
}

// Several-zone windows: each click toggles a zone, its picture and the window's view.
TEST_F(Navigazione, ThePickerTogglesZonesAndRedrawsTheTaggedWindow) {
    Menu& m = apri("IT", "E");
    stato.ZoneSelezionate[1] = 1;
    m.esegui(VoceMenu::MenuRischiCanc);
    ASSERT_NE(sito(), nullptr);
    EXPECT_EQ(sito()->windowTitle(), "Suddivisione dell'area");
    EXPECT_EQ(sito()->immagine("Liv0"), Sito::kImmagineRadice);
    EXPECT_EQ(sito()->immagine("Liv11"), Sito::kImmagineScelta);   // chosen earlier in the run
    EXPECT_EQ(sito()->immagine("Liv12"), Sito::kImmagineZona);
    EXPECT_EQ(sito()->albero()->node("Liv0")->text(0), "A1 - Area nord");
    EXPECT_EQ(sito()->albero()->node("Liv12")->text(0), "Z2 - Zona 2");

    svuota();
    cliccaZona(2);
    EXPECT_EQ(stato.ZoneSelezionate[2], 1);
    EXPECT_EQ(sito()->immagine("Liv12"), Sito::kImmagineScelta);
    cliccaZona(1);
    EXPECT_EQ(stato.ZoneSelezionate[1], 0);
    EXPECT_EQ(sito()->immagine("Liv11"), Sito::kImmagineZona);
    EXPECT_EQ(registro, (R{"RischiCanc VedoDati ", "RischiCanc VedoDati "}));
    EXPECT_EQ(stato.ZonaRiepilogo, "Z1");

    // The hazard-index window redraws with the letter of its receptor, and not at all with none.
    m.esegui(VoceMenu::MenuRischiNonCanc);
    svuota();
    cliccaZona(3);
    EXPECT_EQ(stato.ZoneSelezionate[3], 1);
    EXPECT_EQ(sito()->immagine("Liv13"), Sito::kImmagineScelta);
    EXPECT_TRUE(registro.empty());
    vista(Finestra::RischiNonCanc)->opzione = 1;
    cliccaZona(3);
    EXPECT_EQ(registro, (R{"RischiNonCanc VedoDati B"}));

    // Closing the window takes the picker along.
    m.finestra(Finestra::RischiNonCanc)->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(sito(), nullptr);
}

// A redraw that cannot read the file another program holds: the picker says why, and the next
// click is served as usual.
TEST_F(Navigazione, APickerClickOnALockedFileIsToldAndTheNextClickWorks) {
    Menu& m = apri("IT", "E");
    m.esegui(VoceMenu::MenuRischiCanc);
    vista(Finestra::RischiCanc)->allaVista = [this] { stato.DatabaseProgetto.scalar("SELECT count(*) FROM Zone"); };
    svuota();
    dialogs.clear();
    {
        testsupport::FileBloccato blocco(stato.DatabaseProgetto, cartella.file("p.mdb"),
                                         testsupport::FileBloccato::Blocco::Esclusivo);
        cliccaZona(2);
    }
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_TRUE(dialogs.messages()[0].text.contains("il file è in uso da un altro programma"));
    cliccaZona(3);
    EXPECT_EQ(registro, (R{"RischiCanc VedoDati ", "RischiCanc VedoDati "}));
    EXPECT_EQ(dialogs.messages().size(), 1u);
}

// One-zone windows: a click chooses that zone alone.
TEST_F(Navigazione, ThePickerChoosesOneZoneForTheOneZoneWindows) {
    Menu& m = apri("UK", "E");
    stato.ZoneSelezionate[1] = stato.ZoneSelezionate[3] = 1;
    m.esegui(VoceMenu::MenuRischiIdrocarburi);
    EXPECT_EQ(sito()->windowTitle(), "Area definition");
    EXPECT_EQ(sito()->findChild<QLabel*>("Label2")->text(), "Select a zone");
    EXPECT_EQ(sito()->findChild<QLabel*>("Label1")->text(), "Visualizza :");
    svuota();
    cliccaZona(2);
    EXPECT_EQ(stato.ZoneSelezionate[1], 0);
    EXPECT_EQ(stato.ZoneSelezionate[2], 1);
    EXPECT_EQ(stato.ZoneSelezionate[3], 0);
    EXPECT_EQ(stato.ZonaGrafici, 2);
    for (auto [chiave, immagine] : {std::pair{"Liv11", 2}, std::pair{"Liv12", 5}, std::pair{"Liv13", 2}})
        EXPECT_EQ(sito()->immagine(chiave), immagine) << chiave;
    cliccaZona(2);   // the clicked zone stays the one chosen
    EXPECT_EQ(sito()->immagine("Liv12"), Sito::kImmagineScelta);
    EXPECT_EQ(stato.ZoneSelezionate[2], 1);
    EXPECT_EQ(registro, (R{"RischiIdrocarburi VedoDati ", "RischiIdrocarburi VedoDati "}));

    // The charts show the zone clicked; the picker reopened marks it.
    m.esegui(VoceMenu::MenuPeso);
    svuota();
    cliccaZona(3);
    EXPECT_EQ(registro, (R{"Grafici mostraZona Z3"}));
    EXPECT_EQ(stato.ZonaGrafici, 3);
    m.esegui(VoceMenu::MenuPeso);
    EXPECT_EQ(sito()->immagine("Liv13"), Sito::kImmagineScelta);
    EXPECT_EQ(sito()->immagine("Liv12"), Sito::kImmagineZona);
}

// A click that comes while a redraw lets events run waits until that redraw ends.
TEST_F(Navigazione, ASecondRedrawNeverStartsInsideTheFirst) {
    Menu& m = apri("IT", "E");
    m.esegui(VoceMenu::MenuCra);
    FinestraDiProva* cra = vista(Finestra::CRA);
    int dentro = 0;
    int massimo = 0;
    bool primo = true;
    cra->allaVista = [&] {
        ++dentro;
        massimo = std::max(massimo, dentro);
        if (primo) {
            primo = false;
            cliccaZona(3);   // the user clicks again while the first redraw is under way
        }
        --dentro;
    };
    svuota();
    cliccaZona(2);
    EXPECT_EQ(massimo, 1);
    EXPECT_EQ(registro, (R{"CRA VedoDati ", "CRA VedoDati "}));
    EXPECT_EQ(stato.ZoneSelezionate[2], 1);
    EXPECT_EQ(stato.ZoneSelezionate[3], 1);
}

TEST_F(Navigazione, ResizingThePickerKeepsTheTreeAtItsLeast) {
    Menu& m = apri("IT", "E");
    m.esegui(VoceMenu::MenuCra);
    sito()->resize(Twip(400), Twip(800));
    EXPECT_EQ(sito()->albero()->size(), QSize(Twip(500), Twip(1000)));
    sito()->resize(Twip(4500), Twip(9000));
    EXPECT_EQ(sito()->albero()->size(), QSize(Twip(4000), Twip(8000)));
}

TEST_F(Navigazione, EscapeClosesThePicker) {
    Menu& m = apri("IT", "E");
    m.esegui(VoceMenu::MenuRischiCanc);
    ASSERT_NE(sito(), nullptr);
    QTest::keyClick(sito()->albero(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(sito(), nullptr);
    EXPECT_NE(m.finestra(Finestra::RischiCanc), nullptr) << "the window it served stays";
}

// Building the window the check feeds may take seconds after the check has ended.
TEST_F(Navigazione, TheBusyPointerStaysUntilTheCheckedWindowIsShown) {
    std::vector<bool> occupato;
    riga(Finestra::Livello1).fabbrica = Livello1Guardato;
    gOccupato = &occupato;
    Menu& m = apri("IT", "E");
    m.esegui(VoceMenu::MenuLivello1Int);
    EXPECT_EQ(occupato, std::vector<bool>{true});
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A stand-in that, like a window filling its grids, leaves work queued for after it is shown: it
// notes whether the pointer is busy when that work runs.
template <Finestra F>
QWidget* FaiConLavoroInCoda(const ContestoFinestra& contesto, QWidget* genitore) {
    QWidget* w = Fai<F>(contesto, genitore);
    QMetaObject::invokeMethod(
        w, [] { gOccupato->push_back(Occupato()); }, Qt::QueuedConnection);
    return w;
}

// Opening a window goes on after it is shown: it lays out, fills and paints what it queued, and
// the window closed for it is deleted (a grid of a hundred thousand rows takes its time). The
// busy pointer covers all of it, from the menu entry, and is gone after.
TEST_F(Navigazione, TheBusyPointerLastsThroughWhatTheOpeningQueuesAndTheClosedWindowsDeletion) {
    struct Caso {
        VoceMenu prima;   // opens the window that is open before
        Finestra chiusa;
        VoceMenu voce;
        Finestra aperta;
    };
    for (const Caso& c :
         {Caso{VoceMenu::MenuLivello1Int, Finestra::Livello1, VoceMenu::MenuStat, Finestra::Statistiche},
          Caso{VoceMenu::MenuDiretta, Finestra::DatiIniziali, VoceMenu::MenuContPunti, Finestra::ContNeiPunti}}) {
        riga(c.aperta).fabbrica = c.aperta == Finestra::Statistiche ? FaiConLavoroInCoda<Finestra::Statistiche>
                                                                    : FaiConLavoroInCoda<Finestra::ContNeiPunti>;
        Menu& m = apri("IT", "E");
        m.esegui(c.prima);
        svuota();
        std::vector<bool> occupato;
        gOccupato = &occupato;
        ASSERT_NE(m.finestra(c.chiusa), nullptr);
        QObject::connect(m.finestra(c.chiusa), &QObject::destroyed, [&occupato] { occupato.push_back(Occupato()); });
        m.esegui(c.voce);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(occupato, (std::vector<bool>{true, true})) << NomeFinestra(c.aperta);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << NomeFinestra(c.aperta);
        gOccupato = nullptr;
        menu.reset();
    }
}

// The statistics engine puts the pointer back to the arrow when a run fails, by emptying the
// pointer stack; the computation that called it shows its wait to its end all the same.
TEST_F(Navigazione, AnEngineRunThatDropsThePointerLeavesTheWaitOn) {
    std::vector<bool> occupato;
    durante = [&](Notifier& n) {
        const auto avanzamento = n.avanzamento([](int, int) { return std::string(); });
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        n.motoreConcluso();
        occupato.push_back(Occupato());
    };
    riga(Finestra::Livello1).fabbrica = Livello1Guardato;
    gOccupato = &occupato;
    Menu& m = apri("IT", "E");
    m.esegui(VoceMenu::MenuLivello1Int);
    EXPECT_EQ(occupato, (std::vector<bool>{true, true}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Building the level-1 window takes seconds on a large site: the check's dialog stays up through
// it, short of its last count, and gives that count once the window is built.
TEST_F(Navigazione, TheChecksLastCountIsGivenOnceTheLevelOneWindowIsBuilt) {
    std::vector<std::string> passi;
    const ConteggiDisegnati disegnati(passi);
    riga(Finestra::Livello1).fabbrica = Livello1Annotato;
    gPassi = &passi;
    durante = [&](Notifier& n) {
        const auto avanzamento =
            n.avanzamento([](int fatte, int totale) { return std::to_string(fatte) + " / " + std::to_string(totale); });
        testsupport::AvanzaOrologio(platform::ui::ProgressDialog::kDelayMs);
        avanzamento->advance(19, 20);
        avanzamento->advance(20, 20);
    };
    Menu& m = apri("IT", "E");
    m.esegui(VoceMenu::MenuLivello1Int);
    gPassi = nullptr;
    EXPECT_EQ(passi, (std::vector<std::string>{"19 / 20", "built", "20 / 20"}));
    EXPECT_TRUE(m.findChildren<QProgressDialog*>().isEmpty()) << "gone once the window is built";
}

// A level-1 check that runs long shows its progress over the main window, with no Cancel: the
// check is all or nothing.
TEST_F(Navigazione, ALongLevelOneCheckShowsItsProgressOverTheMainWindow) {
    QStringList mostrati;
    bool annullabile = false;
    durante = [&](Notifier& n) {
        const auto avanzamento =
            n.avanzamento([](int fatte, int totale) { return std::to_string(fatte) + " / " + std::to_string(totale); });
        testsupport::AvanzaOrologio(platform::ui::ProgressDialog::kDelayMs);
        avanzamento->advance(3, 20);
        for (const QProgressDialog* d : menu->findChildren<QProgressDialog*>()) {
            if (d->isVisible())
                mostrati << d->labelText();
            annullabile = annullabile || d->findChild<QPushButton*>() != nullptr;
        }
    };
    Menu& m = apri("IT", "E");
    m.esegui(VoceMenu::MenuLivello1Int);
    EXPECT_EQ(mostrati, QStringList{"3 / 20"});
    EXPECT_FALSE(annullabile);
    EXPECT_TRUE(m.findChildren<QProgressDialog*>().isEmpty()) << "gone with the check";
}
