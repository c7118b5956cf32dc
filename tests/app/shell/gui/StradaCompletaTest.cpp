#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/common/ChiaviAlbero.h"
#include "app/common/ProgramState.h"
#include "app/entry/gui/ContNeiPunti.h"
#include "app/entry/gui/Contaminanti.h"
#include "app/entry/gui/Idrocarburi.h"
#include "app/results/gui/Grafici.h"
#include "app/shell/ServiziDelProgramma.h"
#include "app/shell/gui/DiagrammaFlusso.h"
#include "app/shell/gui/Menu.h"
#include "app/shell/gui/Sito.h"
#include "app/store/ModelloProgetto.h"
#include "platform/component/ComponentRuntime.h"
#include "platform/db/Recordset.h"
#include "platform/numbers/Format.h"
#include "platform/ui/ClickLabel.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyedTree.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/Env.h"
#include "support/PdfLayout.h"
#include "support/TempFolder.h"
#include "support/qt/StampantiPdf.h"

using platform::ui::FlexGrid;
using platform::ui::KeyedTree;
using platform::ui::ScriptedDialogs;
using testsupport::TempFolder;

namespace {

namespace numbers = platform::numbers;

// The catalogue's own entries the walk enters: a carcinogen, a non-carcinogen and a
// hydrocarbon fraction, each above its level-1 limit.
constexpr int kArsenico = 4;      // soil limit 20 mg/kg (residential)
constexpr int kToluene = 30;      // soil limit 0.5 mg/kg
constexpr int kAromatici = 108;   // aromatic C11-C22 (MADEP), a C>12 fraction

// The program as a user meets it after the start-up window: the main window over the built
// template, the engine library built beside the program, the store and the risk engine wired
// as main() wires them; only the dialogs answer from a script.
class Strada {
public:
    Strada(const std::string& lingua, const std::string& modo) {
        stato.Lingua = lingua;
        stato.ModoProgramma = modo;
        menu = std::make_unique<Menu>(Programma{stato, dialogs, progetto, componenti,
                                                ServiziDelProgramma(progetto, &componenti), modello,
                                                CORVANEL_BIN_DIR "/help"});
        // The main window takes the separator from the machine's locale; the Italian walk runs
        // as on a machine that writes a decimal comma.
        stato.SeparatoreDecimale = lingua == "IT" ? ',' : '.';
        menu->mostraDiagramma(true);
        menu->resize(1400, 1000);
        menu->show();
        QApplication::processEvents();
    }
    ~Strada() {
        menu.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Controls found by name inside a window, clicked and typed into as a user does.
    template <typename T = QWidget>
    static T* in(QWidget* dove, const char* nome) {
        T* trovato = dove->findChild<T*>(QString::fromLatin1(nome));
        EXPECT_NE(trovato, nullptr) << nome;
        return trovato;
    }
    static void premi(QWidget* dove, const char* nome) {
        auto* b = in<QAbstractButton>(dove, nome);
        ASSERT_TRUE(b && b->isVisible() && b->isEnabled()) << nome;
        if (b->isCheckable()) {
            // An option or a box: the space bar on it, as a click on its text or mark would.
            b->setFocus();
            QTest::keyClick(b, Qt::Key_Space);
        } else {
            QTest::mouseClick(b, Qt::LeftButton);
        }
    }
    static void scrivi(QWidget* dove, const char* nome, const QString& testo) {
        auto* e = in<QLineEdit>(dove, nome);
        ASSERT_TRUE(e && e->isVisible()) << nome;
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, testo);
    }
    static void cliccaNodo(KeyedTree* albero, const std::string& chiave) {
        QTreeWidgetItem* nodo = albero->node(QString::fromStdString(chiave));
        ASSERT_NE(nodo, nullptr) << chiave;
        for (QTreeWidgetItem* su = nodo->parent(); su; su = su->parent())
            su->setExpanded(true);
        albero->scrollToItem(nodo);
        QTest::mouseClick(albero->viewport(), Qt::LeftButton, {}, albero->visualItemRect(nodo).center());
    }
    // A click on the grid row whose row data is `dato`.
    static void cliccaRiga(FlexGrid* griglia, long dato) {
        int riga = -1;
        for (int r = 1; r < griglia->rows(); ++r)
            if (griglia->rowData(r) == dato)
                riga = r;
        ASSERT_GT(riga, 0) << dato;
        QTableView* vista = griglia->tableView();
        const QModelIndex indice = vista->model()->index(riga, 1);
        vista->scrollTo(indice);
        QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, vista->visualRect(indice).center());
    }
    // A click on a box of the flow diagram.
    void casella(const char* area) {
        auto* cliccabile = menu->findChild<platform::ui::ClickLabel*>(QString::fromLatin1(area));
        ASSERT_TRUE(cliccabile && cliccabile->isVisible()) << area;
        QTest::mouseClick(cliccabile, Qt::LeftButton);
        QApplication::processEvents();
    }
    template <typename T = QWidget>
    T* aperta(Finestra nome) {
        QWidget* w = menu->finestra(nome);
        if (auto* cornice = qobject_cast<QMdiSubWindow*>(w))
            w = cornice->widget();
        auto* finestra = qobject_cast<T*>(w);
        EXPECT_NE(finestra, nullptr) << NomeFinestra(nome);
        return finestra;
    }
    // The close button of a child window's frame: the diagram comes back.
    void chiudi(Finestra nome) {
        auto* cornice = qobject_cast<QMdiSubWindow*>(menu->finestra(nome));
        ASSERT_NE(cornice, nullptr) << NomeFinestra(nome);
        cornice->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(menu->finestra(nome), nullptr) << NomeFinestra(nome);
        EXPECT_TRUE(menu->diagrammaVisibile()) << NomeFinestra(nome);
    }
    // The complex case's zone picker: zone 1 clicked, unless it shows as chosen already (a click
    // would take it out) and the window draws the chosen zones by itself.
    void scegliZona(bool sempre) {
        auto* sito = qobject_cast<Sito*>(menu->finestra(Finestra::Sito));
        ASSERT_NE(sito, nullptr);
        ASSERT_TRUE(sito->isVisible());
        const QString zona = QString::fromStdString(ChiaveZona(1));
        if (sempre || sito->immagine(zona) != Sito::kImmagineScelta)
            cliccaNodo(sito->albero(), zona.toStdString());
        QApplication::processEvents();
    }

    // A print button pressed and confirmed, the report saved as the PDF file picked (no printer is
    // used): it is in the report's orientation, no word runs off the sheet and its header lines
    // are centred on it.
    void stampa(QWidget* dove, const char* pulsante, const std::string& report, bool orizzontale,
                const std::vector<double>& righeCentrate = testsupport::kReportHeaderTops) {
        const std::string pdf = cartella.file(report + "-" + stato.Lingua + ".pdf");
        nessunMessaggio();
        const bool conferma = !qobject_cast<Grafici*>(dove);   // the chart prints without a question
        if (conferma)
            dialogs.answerNext(platform::ui::Dialogs::Answer::Yes);
        dialogs.chooseFile(QString::fromStdString(pdf));
        premi(dove, pulsante);
        QApplication::processEvents();
        EXPECT_TRUE(dialogs.scriptUsedUp()) << report;
        EXPECT_EQ(dialogs.messages().size(), conferma ? 1u : 0u) << report << ": a print raises no message";
        dialogs.clear();
        EXPECT_EQ(testsupport::pdfSheetFaults(pdf, {orizzontale, righeCentrate}), "") << report << " " << stato.Lingua;
    }

    // A step of the walk raises no message box.
    void nessunMessaggio() {
        for (const auto& m : dialogs.messages())
            ADD_FAILURE() << m.text.toStdString() << " / " << m.detail.toStdString();
        dialogs.clear();
    }

    // What the computation stored, as the program writes numbers.
    std::string sci(double v) const { return numbers::scientific(v, stato.SeparatoreDecimale); }
    std::string gen(double v) const { return numbers::general(v, stato.SeparatoreDecimale); }
    platform::db::Database& db() { return stato.DatabaseProgetto; }
    std::vector<std::string> testi(const std::vector<double>& valori) const {
        std::vector<std::string> t;
        for (double v : valori)
            t.push_back(sci(v));
        return t;
    }
    static std::vector<double> nonNulli(const std::vector<double>& valori) {
        std::vector<double> r;
        for (double v : valori)
            if (v != 0)
                r.push_back(v);
        return r;
    }
    // The contaminant's name in the run's language.
    std::string descrizione(int id) {
        return db().scalar("SELECT Descrizione FROM " +
                               platform::db::quote(stato.italiano() ? "ElencoContaminanti" : "ElencoContaminantiUK") +
                               " WHERE ID = ?",
                           {static_cast<long long>(id)})
            .toText();
    }
    // The non-null values of `colonne` in the row of `tabella` for zone Z1 and the contaminant.
    std::vector<double> memorizzati(const std::string& tabella, int id, const std::vector<std::string>& colonne) {
        std::vector<double> valori;
        auto rs = db().query("SELECT * FROM " + platform::db::quote(tabella) +
                                 " WHERE CodiceCatastaleZona = ? AND IDContaminante = ?",
                             {std::string("Z1"), static_cast<long long>(id)});
        EXPECT_FALSE(rs.eof()) << tabella << " " << id;
        if (rs.eof())
            return valori;
        for (const std::string& c : colonne)
            if (!rs[c].isNull())
                valori.push_back(rs[c].toDouble());
        return valori;
    }

    // Every row of every grid of a window, as texts.
    static std::vector<QStringList> righe(QWidget* w) {
        std::vector<QStringList> tutte;
        for (FlexGrid* g : w->findChildren<FlexGrid*>()) {
            for (int r = 0; r < g->rows(); ++r) {
                QStringList riga;
                for (int c = 0; c < g->cols(); ++c)
                    riga << g->textMatrix(r, c);
                tutte.push_back(riga);
            }
        }
        return tutte;
    }
    // A row of the window's grids names `nome` and shows every text of `attesi`.
    static ::testing::AssertionResult mostra(QWidget* w, const std::string& nome, const std::vector<std::string>& attesi) {
        for (const QStringList& r : righe(w)) {
            if (!r.contains(QString::fromStdString(nome)))
                continue;
            bool tutti = true;
            for (const std::string& a : attesi)
                tutti = tutti && r.contains(QString::fromStdString(a));
            if (tutti)
                return ::testing::AssertionSuccess();
        }
        std::string elenco;
        for (const std::string& a : attesi)
            elenco += a + " ";
        return ::testing::AssertionFailure() << "no row of " << nome << " shows " << elenco;
    }

    // The road, step by step.
    void nuovoProgetto();
    void area();
    void contaminazione();
    void livello1();
    void caratteristiche();
    void riepilogo();
    void statistiche();
    void risultati();
    // A result box clicked, the zone chosen (complex case) and the view the user picks.
    QWidget* risultato(const char* area, Finestra nome, const char* opzione);

    TempFolder cartella;
    std::string modello = cartella.copyOfTemplate("Corvanel31.mdb");
    ProgramState stato;
    ScriptedDialogs dialogs;
    ModelloProgetto progetto;
    TempFolder impostazioni;
    platform::component::ComponentRuntime componenti{
        platform::component::ComponentRegistry(impostazioni.file("components.ini")), testsupport::binDir()};
    testsupport::StampantiPdf stampanti;
    std::unique_ptr<Menu> menu;
};

// The walk stops at the first step that could not be taken.
#define PASSO(chiamata)                                \
    do {                                               \
        chiamata;                                      \
        if (::testing::Test::HasFatalFailure())        \
            return;                                    \
    } while (false)

void Strada::nuovoProgetto() {
    dialogs.chooseFile(QString::fromStdString(cartella.file("Sito")));
    QTest::mouseClick(in<QPushButton>(menu->diagramma(), "Command3"), Qt::LeftButton);
    ASSERT_TRUE(stato.progettoAperto());
    EXPECT_EQ(stato.PercorsoProgetto, cartella.file("Sito.mdb"));
    EXPECT_EQ(stato.FaseDiagramma, ProgramState::kFaseNuovo);
}

void Strada::area() {
    casella("Image1");
    QWidget* w = aperta(Finestra::DatiIniziali);
    ASSERT_NE(w, nullptr);
    premi(w, "CmdAggiungiZona");
    scrivi(w, "EditCodiceCatastaleZona", "Z1");
    scrivi(w, "EditCodiceInternoZona", "I1");
    scrivi(w, "EditDescrizioneZona", "Ex deposito");
    premi(w, "SelDestZonaR");
    premi(w, "Command2");
    const QString virgola = QString(QChar::fromLatin1(stato.SeparatoreDecimale));
    struct Punto {
        const char* comandoSemplice;
        const char* sondaggio;
        QString z;
    };
    for (const Punto& p : {Punto{"CmdAggiungiSup", "S1", "0" + virgola + "5"}, Punto{"CmdAggiungiPro", "S2", "2"}}) {
        premi(w, stato.casoSemplice() ? p.comandoSemplice : "CmdAggiungiPunto");
        scrivi(w, "EditSondaggioPunto", p.sondaggio);
        scrivi(w, "EditZPunto", p.z);
        if (!stato.casoSemplice()) {
            scrivi(w, "EditXPunto", "10");
            scrivi(w, "EditYPunto", "20");
            scrivi(w, "EditPCampPunto", "100");
            premi(w, "SelPuntoSuolo");
        }
        scrivi(w, "EditUmiditaPunto", "10");
        premi(w, "Command3");
    }
    EXPECT_EQ(progetto.NumeroZone, 1);
    EXPECT_EQ(progetto.NumeroPuntiZona[1], 2);
    EXPECT_EQ(stato.FaseDiagramma, 1);
    stampa(w, "Command12", "zone", false);
    stampa(w, "Command13", "punti", true);
    premi(w, "Command14");
    stampa(w, "Command16", "generale", true);
    nessunMessaggio();
    chiudi(Finestra::DatiIniziali);
}

void Strada::contaminazione() {
    casella("Image2");
    auto* w = aperta<ContNeiPunti>(Finestra::ContNeiPunti);
    ASSERT_NE(w, nullptr);
    struct Voce {
        int punto;
        int id;
        const char* suolo;
    };
    for (const Voce& v : {Voce{1, kArsenico, "50"}, Voce{1, kToluene, "5"}}) {
        cliccaNodo(w->albero(), ChiavePunto(1, v.punto));
        premi(w, "CmdAggiungiContaminante");
        Contaminanti* d = w->dialogo();
        ASSERT_NE(d, nullptr);
        cliccaRiga(d->elenco(), v.id);
        scrivi(d, "EditSuoloSS", v.suolo);
        premi(d, "Command1");   // "Calcola t.q.": the statistics read the soil as sampled
        premi(d, "Command3");
        QApplication::processEvents();
    }
    if (w->dialogo())
        w->dialogo()->close();
    cliccaNodo(w->albero(), ChiavePunto(1, 2));
    premi(w, "CmdIdrocarburi");
    Idrocarburi* e = w->editorIdrocarburi();
    ASSERT_NE(e, nullptr);
    cliccaNodo(e->ElencoCMag12(), "Liv3SS" + std::to_string(kAromatici));
    scrivi(e, "EditSuoloSS", "500");
    premi(e, "Command1");
    premi(e, "Command3");
    QApplication::processEvents();
    e->close();
    QApplication::processEvents();
    cliccaNodo(w->albero(), ChiavePunto(1, 1));
    EXPECT_EQ(stato.FaseDiagramma, 2);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM ContaminantiSelezionati").toInt(), 3);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM ContaminantiElaborati").toInt(), 0);
    stampa(w, "Command13", "contaminazione", false);
    chiudi(Finestra::ContNeiPunti);
    nessunMessaggio();
    // Closing the window checks level 1; the simple case, which has no statistics window, runs the
    // statistics and the risks there too.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM ContaminantiElaborati").toInt(), stato.casoSemplice() ? 3 : 0);
}

void Strada::livello1() {
    casella("Image3");
    auto* w = aperta(Finestra::Livello1);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(stato.FaseDiagramma, 3);
    KeyedTree* albero = in<KeyedTree>(w, "Tree1");
    ASSERT_NE(albero, nullptr);
    cliccaNodo(albero, ChiavePunto(1, 1));
    for (int id : {kArsenico, kToluene}) {
        auto rs = db().query("SELECT ConcSuoloSS, ValoreLimite, ValoreSuperamentoLiv1 FROM ContaminantiSelezionati "
                             "WHERE CodicePunto = ? AND IDContaminante = ?",
                             {std::string("S1/0") + stato.SeparatoreDecimale + "5", static_cast<long long>(id)});
        ASSERT_FALSE(rs.eof()) << id;
        const std::string nome = descrizione(id);
        EXPECT_TRUE(mostra(w, nome, {gen(rs["ConcSuoloSS"].toDouble()), gen(rs["ValoreLimite"].toDouble()),
                                     gen(rs["ValoreSuperamentoLiv1"].toDouble())}));
    }
    stampa(w, "Command13", "livello1-punto", true);
    premi(w, "Command1");
    stampa(w, "Command13", "livello1-generale", true);
    chiudi(Finestra::Livello1);
}

void Strada::caratteristiche() {
    casella("Image4");
    auto* w = aperta(Finestra::Percorsi);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(stato.FaseDiagramma, 4);
    KeyedTree* albero = in<KeyedTree>(w, "Tree1");
    ASSERT_NE(albero, nullptr);
    cliccaNodo(albero, "CAR1");
    cliccaNodo(albero, "SUO1");
    cliccaNodo(albero, "ESP1");
    // The exposure panel of the zone's parameter editors.
    const auto pannelli = w->findChildren<QWidget*>(QStringLiteral("FrameIntParEsp"));
    EXPECT_TRUE(std::any_of(pannelli.begin(), pannelli.end(), [](QWidget* p) { return p->isVisible(); }));
    stampa(w, "Command26", "esposizione", false);
    cliccaNodo(albero, "AMB1");
    stampa(w, "Command29", "ambientali", false);
    cliccaNodo(albero, "TER1");
    stampa(w, "Command30", "terreno", false);
    premi(w, "Command20");
    stampa(w, "Command33", "sorgenti", true);
    chiudi(Finestra::Percorsi);
    nessunMessaggio();
}

// The parameter summary, opened from its menu, printed in both its views.
void Strada::riepilogo() {
    menu->voce(VoceMenu::MenuParametri)->trigger();
    QApplication::processEvents();
    QWidget* w = aperta(Finestra::Riepilogo);
    ASSERT_NE(w, nullptr);
    stampa(w, "Stampa", "riepilogo-chimico-fisico", true);
    premi(w, "SelTos");
    stampa(w, "Stampa", "riepilogo-tossicologico", false);
    chiudi(Finestra::Riepilogo);
    nessunMessaggio();
}

void Strada::statistiche() {
    casella("Image6");
    auto* w = aperta(Finestra::Statistiche);
    ASSERT_NE(w, nullptr);
    premi(w, "Command1");
    QApplication::processEvents();
    EXPECT_EQ(stato.FaseDiagramma, 5);
    // One row per contaminant and sample type: its count and statistics in four decimals.
    for (int id : {kArsenico, kToluene, kAromatici}) {
        auto rs = db().query("SELECT Count, Media, Max FROM ContaminantiElaborati WHERE CodiceCatastaleZona = ? "
                             "AND IDContaminante = ?",
                             {std::string("Z1"), static_cast<long long>(id)});
        ASSERT_FALSE(rs.eof()) << id;
        auto quattro = [&](const char* campo) {
            return numbers::formatPattern(rs[campo].toDouble(), "0.0000", stato.SeparatoreDecimale);
        };
        EXPECT_TRUE(mostra(w, descrizione(id), {rs["Count"].toText(), quattro("Media"), quattro("Max")}));
    }
    stampa(w, "Command13", "statistiche", false);
    chiudi(Finestra::Statistiche);
    nessunMessaggio();
}

QWidget* Strada::risultato(const char* area, Finestra nome, const char* opzione) {
    casella(area);
    QWidget* w = aperta(nome);
    if (!w)
        return nullptr;
    if (!stato.casoSemplice()) {
        // The hydrocarbon risks and the charts show one zone, the one clicked.
        scegliZona(nome == Finestra::RischiIdrocarburi || nome == Finestra::Grafici);
        if (opzione)
            premi(w, opzione);
    } else if (opzione) {
        EXPECT_TRUE(in<QRadioButton>(w, opzione)->isChecked()) << NomeFinestra(nome);
    }
    QApplication::processEvents();
    return w;
}

void Strada::risultati() {
    const std::string arsenico = descrizione(kArsenico), toluene = descrizione(kToluene),
                      aromatici = descrizione(kAromatici);
    // The zone is residential: residents for the risks, adults for the hazard indices.
    if (QWidget* w = risultato("Image7", Finestra::RischiCanc, nullptr)) {
        EXPECT_TRUE(mostra(w, "      " + arsenico,
                           testi(memorizzati("RischiCancerogeniSS", kArsenico,
                                             {"IngSuoRes", "ConDerRes", "PolIndRes", "PolApeRes", "VapIndSSRes",
                                              "VapApeSSRes", "RischioRes"}))));
        stampa(w, "Command13", "rischi", true);
        chiudi(Finestra::RischiCanc);
    }
    if (QWidget* w = risultato("Image9", Finestra::RischiNonCanc, "Option2")) {
        EXPECT_TRUE(mostra(w, "      " + toluene,
                           testi(memorizzati("RischiNonCancerogeniSS", kToluene,
                                             {"IngSuoAdu", "ConDerAdu", "PolIndAdu", "PolApeAdu", "VapIndSSAdu",
                                              "VapApeSSAdu", "RischioAdu"}))));
        stampa(w, "Command13", "hi", true);
        chiudi(Finestra::RischiNonCanc);
    }
    if (QWidget* w = risultato("Image11", Finestra::HIFalda, "Option1")) {
        for (int id : {kArsenico, kToluene, kAromatici})
            EXPECT_TRUE(mostra(w, "      " + descrizione(id), testi(memorizzati("HIFalda", id, {"RischioSuolo"}))));
        stampa(w, "Command13", "hi-falda", false);
        chiudi(Finestra::HIFalda);
    }
    // Admissible concentrations: a zero is no target and shows as an empty cell.
    const std::vector<std::string> cra = {"SSRes", "SPRes", "FaldaRes", "FaldaSuolo", "FaldaFalda", "FaldaEluato"};
    if (QWidget* w = risultato("Image12", Finestra::CRA, nullptr)) {
        for (int id : {kArsenico, kToluene}) {
            const std::vector<std::string> attesi = testi(nonNulli(memorizzati("CRA", id, cra)));
            EXPECT_FALSE(attesi.empty());
            EXPECT_TRUE(mostra(w, "      " + descrizione(id) + " (S)", attesi));
        }
        stampa(w, "Command2", "cra", false);
        chiudi(Finestra::CRA);
    }
    if (QWidget* w = risultato("Image8", Finestra::RischiIdrocarburi, "Option2")) {
        // The fraction lies in deep soil: its pathway is the vapours from deep soil.
        premi(w, "SelVapIndSP");
        QApplication::processEvents();
        EXPECT_TRUE(mostra(w, aromatici, testi(memorizzati("RischiIdrocarburiSP", kAromatici, {"VapIndSPAdu"}))));
        stampa(w, "Command13", "rischi-idrocarburi", true);
        chiudi(Finestra::RischiIdrocarburi);
    }
    if (QWidget* w = risultato("Image10", Finestra::CRAIdrocarburi, nullptr)) {
        const std::vector<std::string> attesi = testi(nonNulli(memorizzati("CRAIdrocarburi", kAromatici, cra)));
        EXPECT_FALSE(attesi.empty());
        EXPECT_TRUE(mostra(w, "      " + aromatici, attesi));
        stampa(w, "Command2", "cra-idrocarburi", false);
        chiudi(Finestra::CRAIdrocarburi);
    }
    if (auto* w = qobject_cast<Grafici*>(risultato("Image13", Finestra::Grafici, nullptr))) {
        // The carcinogen picked from its list with the keyboard: one bar per surface-soil pathway.
        auto* lista = in<QComboBox>(w, "ContCancUomo");
        ASSERT_NE(lista, nullptr);
        lista->setFocus();
        for (int i = 0; i < lista->count() && lista->currentText().toStdString() != arsenico; ++i)
            QTest::keyClick(lista, Qt::Key_Down);
        ASSERT_EQ(lista->currentText().toStdString(), arsenico);
        QApplication::processEvents();
        EXPECT_TRUE(w->graficoVisibile());
        std::vector<double> barre;
        for (const auto& b : w->grafico().bars)
            barre.push_back(b.value);
        std::vector<double> attese;
        for (double v : memorizzati("RischiCancerogeniSS", kArsenico,
                                    {"IngSuoRes", "ConDerRes", "PolIndRes", "PolApeRes", "VapIndSSRes", "VapApeSSRes"}))
            attese.push_back(numbers::scientificValue(v).value_or(0.0));
        EXPECT_EQ(barre, attese);
        // The chart goes to a PDF only where the machine has no printer.
        if (QPrinterInfo::defaultPrinter().isNull())
            stampa(w, "Command2", "grafico", true, {});
        chiudi(Finestra::Grafici);
    }
    nessunMessaggio();
}

void StradaSemplice(const char* lingua) {
    SCOPED_TRACE(lingua);
    Strada s(lingua, "S");
    PASSO(s.nuovoProgetto());
    PASSO(s.area());
    PASSO(s.contaminazione());
    PASSO(s.livello1());
    PASSO(s.caratteristiche());
    PASSO(s.riepilogo());
    // Closing the site characteristics ran the statistics: the results are open, and the data
    // analysis box opens nothing.
    EXPECT_EQ(s.stato.FaseDiagramma, 5);
    PASSO(s.casella("Image6"));
    EXPECT_EQ(s.menu->finestra(Finestra::Statistiche), nullptr);
    EXPECT_TRUE(s.menu->diagrammaVisibile());
    PASSO(s.risultati());
}

void StradaComplessa(const char* lingua) {
    SCOPED_TRACE(lingua);
    Strada s(lingua, "E");
    PASSO(s.nuovoProgetto());
    PASSO(s.area());
    PASSO(s.contaminazione());
    PASSO(s.livello1());
    PASSO(s.caratteristiche());
    PASSO(s.riepilogo());
    PASSO(s.statistiche());
    PASSO(s.risultati());
}

}  // namespace

TEST(StradaCompleta, SimpleCase) {
    for (const char* lingua : {"IT", "UK"})
        StradaSemplice(lingua);
}

TEST(StradaCompleta, ComplexCase) {
    for (const char* lingua : {"IT", "UK"})
        StradaComplessa(lingua);
}
