/*
 * Builds the main window: a stack that shows the workspace of child windows while any child is
 * open and the flow diagram otherwise, plus a menu bar built from the kVoci table and wired to
 * catalogue rows. Navigation commands, from the menu or from a diagram box, close the working
 * windows through ChiudiForm, run the command's computation, then open and fill its window. Open
 * windows are tracked by name in finestre_. During a navigation, each computation's progress
 * dialog is held in an AvanzamentoSospeso so that its last count shows only when the next
 * computation starts or the command ends. The file entries check the chosen file before
 * ScaricaTutto closes everything, then report the outcome through dopoComando.
 */
#include "app/shell/gui/Menu.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "app/common/ComandoDiCalcolo.h"
#include "app/common/IntestazioneDocumenti.h"
#include "app/common/ProgramState.h"
#include "app/common/Testi.h"
#include "app/common/gui/EditAperto.h"
#include "app/common/gui/CasellaProgetto.h"
#include "app/common/gui/Protezione.h"
#include "app/common/gui/VistaZone.h"
#include "app/shell/NomiFile.h"
#include "app/shell/gui/DiagrammaFlusso.h"
#include "app/shell/gui/DisponiFinestre.h"
#include "app/store/ModelloProgetto.h"
#include "app/store/StatisticheInCorso.h"
#include "platform/numbers/Separator.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Twips.h"
#include "platform/ui/ProgressDialog.h"
#include "platform/ui/WaitCursor.h"

using platform::ui::Dialogs;

namespace {

using V = VoceMenu;

// How long a closed dialog's place is given to be uncovered and painted again.
constexpr int kAttesaRidisegnoMs = 150;

// One entry of the menu bar: its title has no parent. A null caption keeps the design one.
struct RigaMenu {
    VoceMenu voce;
    // The title whose menu holds this entry. The title must come earlier in kVoci, because
    // creaMenu looks it up through voce() while building.
    std::optional<VoceMenu> sotto;
    // The caption set at build time. impostaDidascalie replaces it with the language's caption
    // when that one is not null, so MenuChiudi keeps this text in Italian.
    const char* progetto;
    const char* italiano;
    const char* inglese;
};

// Order matters: every title precedes its entries, and menus join the bar and actions join each
// menu in this order.
const RigaMenu kVoci[] = {
    {V::MenuFile, std::nullopt, "File", nullptr, nullptr},
    {V::MenuNuovo, V::MenuFile, "Nuovo progetto", "Nuovo progetto", "New project"},
    {V::MenuApri, V::MenuFile, "Apri progetto", "Apri progetto", "Open project"},
    {V::MenuSalva, V::MenuFile, "Salva con nome", "Salva progetto", "Save project"},
    {V::MenuChiudi, V::MenuFile, "Chiudi progetto", nullptr, "Close project"},
    {V::MenuEsci, V::MenuFile, "Uscita", "Uscita", "Exit"},
    {V::MenuDati, std::nullopt, "Acquisizione dati", "Acquisizione dati", "Data acquisition"},
    {V::MenuDiretta, V::MenuDati, "Definizione area di campionamento", "Definizione area di campionamento",
     "Area definition"},
    {V::MenuContPunti, V::MenuDati, "Contaminazioni nei punti", "Contaminazione nei punti",
     "Samplig points contamination"},
    {V::MenuLivello1, std::nullopt, "Livello 1", "Livello 1", "Level 1"},
    {V::MenuLivello1Int, V::MenuLivello1, "Comparazione Concentrazioni Soglia  di Contaminazione",
     "Comparazione Concentrazioni Soglia  di Contaminazione", "Statutory Limits exceedences"},
    {V::MenuLivello2, std::nullopt, "Parametri", "Parametri", "Parameters"},
    {V::MenuRiassunto, V::MenuLivello2, "Caratteristiche del sito e Percorsi di esposizione",
     "Caratteristiche del sito e Percorsi di esposizione", "Land use and exposure pathways selection"},
    {V::MenuParametri, V::MenuLivello2, "Parametri", "Database dei parametri", "Parameters database"},
    {V::MenuCrit, std::nullopt, "Criteri di analisi dei dati", "Criteri di analisi dei dati", "Data analisys criteria"},
    {V::MenuStat, V::MenuCrit, "Metodi Statistici", "Metodi statistici", "Statistical procedures"},
    {V::MenuRisultati, std::nullopt, "Risultati", "Risultati", "Results"},
    {V::MenuRischiCanc, V::MenuRisultati, "Rischi per sostanze cancerogene", "Rischi per sostanze cancerogene",
     "Carcinogenic risk estimates"},
    {V::MenuRischiNonCanc, V::MenuRisultati, "HI per sostanze non cancerogene", "HI per sostanze non cancerogene",
     "Non-Carcinogenic HI estimates"},
    {V::MenuHi, V::MenuRisultati, "HI per la falda", "HI per la falda", "HI to water resource"},
    {V::MenuCra, V::MenuRisultati, "Concentrazioni residue ammissibili", "Concentrazioni residue ammissibili", "RBCL"},
    {V::MenuRischiIdrocarburi, V::MenuRisultati, "Rischi Idrocarburi", nullptr, "Hydrocarbons risk estimates"},
    {V::MenuCraIdrocarburi, V::MenuRisultati, "Concentrazioni residue ammissibili idrocarburi", nullptr,
     "RBCL Hydrocarbons"},
    {V::MenuPeso, V::MenuRisultati, "Peso dei percorsi", "Peso dei percorsi", "Charts"},
    {V::MenuVisualizza, std::nullopt, "Visualizza", "Visualizza", "View"},
    {V::MenuSovrapponi, V::MenuVisualizza, "Sovrapponi finestre", "Sovrapponi finestre", "Cascade windows"},
    {V::MenuAffianca1, V::MenuVisualizza, "Affianca in orizzontale", "Affianca in orizzontale", "Tile horizzontal"},
    {V::MenuAffianca2, V::MenuVisualizza, "Affianca in verticale", "Affianca in verticale", "Tile vertical"},
    {V::MenuRiduci, V::MenuVisualizza, "Riduci a icona", nullptr, nullptr},
    {V::MenuOpzioni, std::nullopt, "Opzioni", "Opzioni", "Options"},
    {V::MenuUser, V::MenuOpzioni, "Impostazioni utente", "Impostazioni Utente", "User preferences"},
    {V::MenuInfo, V::MenuOpzioni, "Informazioni", "Informazioni", "Informations"},
};

QString testo(const std::string& s) { return QString::fromStdString(s); }

// An empty setting falls back to the help folder beside the executable.
QString cartellaAiuto(const std::string& data) {
    return data.empty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/help") : testo(data);
}

// The window a catalogue row made: a child's own widget inside its frame.
VistaZone* vistaDi(QWidget* finestra) {
    // Workspace children are registered by their QMdiSubWindow frame and separate windows by
    // themselves. Either way the result is null when the inner widget is not a VistaZone.
    if (auto* figlia = qobject_cast<QMdiSubWindow*>(finestra))
        finestra = figlia->widget();
    return dynamic_cast<VistaZone*>(finestra);
}

// A computation's progress that keeps its last count back; when the computation is done with it,
// the dialog and that count go to whoever gives the count later.
class UltimoTrattenuto final : public platform::system::Progress {
public:
    using Conteggio = std::optional<std::pair<int, int>>;
    using Consegna = std::function<void(std::unique_ptr<platform::ui::ProgressDialog>, Conteggio)>;
    // Wraps the dialog of one computation; consegna receives it back together with the final count
    // when the computation drops its progress.
    UltimoTrattenuto(std::unique_ptr<platform::ui::ProgressDialog> dialogo, Consegna consegna)
        : dialogo_(std::move(dialogo)), consegna_(std::move(consegna)) {}
    // In naviga, consegna hands both to the AvanzamentoSospeso, which shows the count later or
    // drops it.
    ~UltimoTrattenuto() override { consegna_(std::move(dialogo_), ultimo_); }
    UltimoTrattenuto(const UltimoTrattenuto&) = delete;
    UltimoTrattenuto& operator=(const UltimoTrattenuto&) = delete;

    // A final count (done reaching a positive total) is kept back and reported as not cancelled,
    // so the dialog never reaches its end here; every other count goes to the dialog, whose answer
    // is returned. For example, advance(10, 10) stores (10, 10) and returns true, while advance(3,
    // 10) is shown.
    bool advance(int fatti, int totale) override {
        if (totale > 0 && fatti >= totale) {
            ultimo_ = std::pair(fatti, totale);
            return true;
        }
        return dialogo_->advance(fatti, totale);
    }

private:
    std::unique_ptr<platform::ui::ProgressDialog> dialogo_;
    Consegna consegna_;
    Conteggio ultimo_;
};

}  // namespace

// Holds the dialog and the final count of the latest computation of one navigation until the next
// computation begins or the navigation ends.
class Menu::AvanzamentoSospeso {
public:
    AvanzamentoSospeso() = default;
    AvanzamentoSospeso(const AvanzamentoSospeso&) = delete;
    AvanzamentoSospeso& operator=(const AvanzamentoSospeso&) = delete;

    void trattieni(std::unique_ptr<platform::ui::ProgressDialog> dialogo, UltimoTrattenuto::Conteggio ultimo) {
        // A dialog already held is concluded first, so at most one dialog waits at a time.
        concludi();
        dialogo_ = std::move(dialogo);
        ultimo_ = ultimo;
    }
    // The last count, on a dialog that is up (one never shown does not flash up for it), and
    // the dialog gone.
    void concludi() {
        if (dialogo_ && ultimo_ && dialogo_->dialog()->isVisible())
            dialogo_->advance(ultimo_->first, ultimo_->second);
        // The dialog object is destroyed whether or not the count was shown.
        dialogo_.reset();
        ultimo_.reset();
    }

private:
    std::unique_ptr<platform::ui::ProgressDialog> dialogo_;
    UltimoTrattenuto::Conteggio ultimo_;
};

// Members are initialised in their declaration order, so stato_, dialogs_ and percorsoModello_
// must be declared before contesto_, which keeps references to them.
Menu::Menu(Programma programma, Catalogo catalogo, QWidget* parent)
    : QMainWindow(parent),
      stato_(programma.stato),
      dialogs_(programma.dialogs),
      servizi_(std::move(programma.servizi)),
      percorsoModello_(std::move(programma.percorsoModello)),
      contesto_{stato_, dialogs_, *this, *this, programma.modello, programma.componenti, percorsoModello_},
      catalogo_(std::move(catalogo)),
      chiudiForm_(ListaChiusura(catalogo_, &RigaCatalogo::inChiudiForm)),
      scaricaTutto_(ListaChiusura(catalogo_, &RigaCatalogo::inScaricaTutto)) {
    setObjectName(QStringLiteral("Menu"));
    setWindowTitle(QStringLiteral("Corvanel Ver 3.1"));
    resize(1024, 768);

    // The stack holds the workspace and the diagram, and mostraDiagramma switches between them.
    // The workspace shows first, and the diagram stays hidden until a child window closes.
    pagine_ = new QStackedWidget(this);
    diagramma_ = new DiagrammaFlusso(stato_, cartellaAiuto(programma.cartellaAiuto), pagine_);
    area_ = new QMdiArea(pagine_);
    area_->setBackground(palette().brush(QPalette::Dark));
    pagine_->addWidget(area_);
    pagine_->addWidget(diagramma_);
    pagine_->setCurrentWidget(area_);
    setCentralWidget(pagine_);
    connect(diagramma_, &DiagrammaFlusso::nuovoProgetto, this, &Menu::onMenuNuovo);
    connect(diagramma_, &DiagrammaFlusso::apriProgetto, this, &Menu::onMenuApri);
    // Diagram clicks are wrapped by Sorvegliato with contesto_, as every catalogue command is.
    connect(diagramma_, &DiagrammaFlusso::casellaCliccata, this,
            Sorvegliato(this, contesto_, [this](Casella casella) { clicCasella(casella); }));
    // Ending the event loop directly skips closeEvent and its questions; onMenuEsci does its own
    // checks before emitting.
    connect(this, &Menu::uscitaImmediata, this, [] { QCoreApplication::exit(0); });

    // creaMenu must run first, because collegaCatalogo and the lines below look actions up in
    // voci_.
    creaMenu();
    collegaCatalogo();

    // The load: stage, file menus, captions and title by language, separator.
    stato_.FaseDiagramma = ProgramState::kFaseNessunProgetto;
    voce(VoceMenu::MenuSalva)->setEnabled(false);
    voce(VoceMenu::MenuChiudi)->setEnabled(false);
    // Before any project is open, PercorsoProgetto holds the language's "no project" text.
    stato_.PercorsoProgetto = Testo(TestoShell::NessunProgetto, stato_.italiano());
    impostaDidascalie();
    setWindowTitle(testo(Testo(TestoShell::TitoloAllAvvio, stato_.italiano())));
    stato_.SeparatoreDecimale = platform::numbers::decimalSeparator();
    DisabilitaMenu(*this);
}

// Children still open go with the window; on their way out they must not reach it.
Menu::~Menu() {
    // Closed ones waiting for their deletion are no longer in the area's list.
    for (QMdiSubWindow* figlia : area_->findChildren<QMdiSubWindow*>())
        disconnect(figlia, nullptr, this, nullptr);
}

// Titles (entries with no sotto) become menus on the bar; other entries become actions in their
// title's menu. Both kinds of action are named by NomeVoce and stored in voci_, so voce() finds
// titles and entries alike.
void Menu::creaMenu() {
    for (const RigaMenu& v : kVoci) {
        const QString nome = QString::fromLatin1(NomeVoce(v.voce));
        const QString didascalia = QString::fromUtf8(v.progetto);
        QAction* azione = nullptr;
        if (!v.sotto) {
            QMenu* menu = menuBar()->addMenu(didascalia);
            menu->setObjectName(nome);
            azione = menu->menuAction();
        } else {
            QMenu* menu = voce(*v.sotto)->menu();
            azione = menu->addAction(didascalia);
        }
        azione->setObjectName(nome);
        voci_.emplace(v.voce, azione);
    }
    // The Visualizza menu and its Riduci entry are hidden, but they are built and connected all
    // the same.
    voce(VoceMenu::MenuVisualizza)->setVisible(false);
    voce(VoceMenu::MenuRiduci)->setVisible(false);

    connect(voce(VoceMenu::MenuNuovo), &QAction::triggered, this, &Menu::onMenuNuovo);
    connect(voce(VoceMenu::MenuApri), &QAction::triggered, this, &Menu::onMenuApri);
    connect(voce(VoceMenu::MenuSalva), &QAction::triggered, this, &Menu::onMenuSalva);
    connect(voce(VoceMenu::MenuChiudi), &QAction::triggered, this, &Menu::onMenuChiudi);
    connect(voce(VoceMenu::MenuEsci), &QAction::triggered, this, &Menu::onMenuEsci);
    connect(voce(VoceMenu::MenuSovrapponi), &QAction::triggered, area_, &QMdiArea::cascadeSubWindows);
    connect(voce(VoceMenu::MenuAffianca1), &QAction::triggered, this, [this] { AffiancaInOrizzontale(*area_); });
    connect(voce(VoceMenu::MenuAffianca2), &QAction::triggered, this, [this] { AffiancaInVerticale(*area_); });
    connect(voce(VoceMenu::MenuRiduci), &QAction::triggered, this, [this] { DisponiIcone(*area_); });
}

// Each entry that opens a window opens it from its catalogue row; a working window
// first closes the others, as every navigation command does.
void Menu::collegaCatalogo() {
    // Entries with no catalogue row in the run's language are skipped and keep only the
    // connections creaMenu gave them.
    for (const auto& [nome, azione] : voci_) {
        const RigaCatalogo* riga = rigaDi(nome);
        if (!riga)
            continue;
        // An entry whose row has no factory is disabled, and abilitaMenu keeps it so through
        // costruita.
        azione->setEnabled(riga->fabbrica != nullptr);
        // Navigation commands go through naviga, which computes before opening. Any other row only
        // opens its window, and a workspace child first closes the working windows.
        if (ComandoDi(nome)) {
            connect(azione, &QAction::triggered, this,
                    Sorvegliato(this, contesto_, [this, nome = nome] { naviga(nome); }));
            continue;
        }
        connect(azione, &QAction::triggered, this, Sorvegliato(this, contesto_, [this, riga] {
            if (riga->posto == RigaCatalogo::Posto::Figlia && !ChiudiForm())
                return;
            apri(riga->finestra);
        }));
    }
}

const RigaCatalogo* Menu::rigaDi(Finestra nome) const {
    for (const RigaCatalogo& riga : catalogo_)
        if (riga.finestra == nome)
            return &riga;
    return nullptr;
}

// The row an entry opens in the language of the run.
const RigaCatalogo* Menu::rigaDi(VoceMenu nome) const {
    const RigaCatalogo::Lingua lingua =
        stato_.italiano() ? RigaCatalogo::Lingua::Italiano : RigaCatalogo::Lingua::Inglese;
    for (const RigaCatalogo& riga : catalogo_)
        if (riga.voce == nome && (riga.lingua == RigaCatalogo::Lingua::Entrambe || riga.lingua == lingua))
            return &riga;
    return nullptr;
}

// An entry with no catalogue row counts as built; only a row without a factory stops abilitaMenu
// from enabling the entry.
bool Menu::costruita(VoceMenu nome) const {
    const RigaCatalogo* riga = rigaDi(nome);
    return !riga || riga->fabbrica;
}

void Menu::impostaDidascalie() {
    const bool italiano = stato_.italiano();
    for (const RigaMenu& v : kVoci) {
        // A null caption leaves the current text in place.
        const char* didascalia = italiano ? v.italiano : v.inglese;
        if (didascalia)
            voce(v.voce)->setText(QString::fromUtf8(didascalia));
    }
}

void Menu::messaggio(const std::string& testoMessaggio, const std::string& titolo, Tipo tipo) {
    // Any tipo other than Informazione or Attenzione shows the critical icon.
    const Dialogs::Icon icona = tipo == Tipo::Informazione ? Dialogs::Icon::Information
                                : tipo == Tipo::Attenzione ? Dialogs::Icon::Warning
                                                           : Dialogs::Icon::Critical;
    dialogs_.message(this, testo(testoMessaggio), testo(titolo), icona, Dialogs::Buttons::Ok);
}

// An entry whose catalogue row has no factory stays disabled whatever the caller asks.
void Menu::abilitaMenu(VoceMenu nome, bool abilitata) { voce(nome)->setEnabled(abilitata && costruita(nome)); }

// Outside naviga, sospeso_ is null and the plain dialog is returned. Inside naviga, the dialog is
// wrapped so that its final count waits in the navigation's AvanzamentoSospeso.
std::unique_ptr<platform::system::Progress> Menu::avanzamento(TestoAvanzamento testo) {
    // A second computation of the command: the first one's dialog goes before this one's comes.
    if (sospeso_)
        sospeso_->concludi();
    // The caller's text function is moved into the dialog and turns each count into the label.
    auto dialogo = std::make_unique<platform::ui::ProgressDialog>(
        this, platform::ui::ProgressDialog::Texts{
                  QString::fromLatin1(kNomeProgramma), [testo = std::move(testo)](int fatti, int totale) {
                      return QString::fromStdString(testo(fatti, totale));
                  },
                  QString()});
    if (!sospeso_)
        return dialogo;
    // The lambda copies a pointer to the AvanzamentoSospeso on naviga's stack, so the computation
    // must drop this progress before naviga returns.
    return std::make_unique<UltimoTrattenuto>(
        std::move(dialogo), [sospeso = sospeso_](std::unique_ptr<platform::ui::ProgressDialog> d,
                                                 UltimoTrattenuto::Conteggio ultimo) {
            sospeso->trattieni(std::move(d), ultimo);
        });
}

void Menu::motoreConcluso() { platform::ui::WaitCursor::showAgain(); }

void Menu::esegui(VoceMenu nome) { voce(nome)->trigger(); }

// Every refusal returns before anything is computed: no catalogue row or factory, a complex-only
// command in the simple case, no open project, or a working window that will not close.
void Menu::naviga(VoceMenu nome) {
    const ComandoNavigazione* comando = ComandoDi(nome);
    const RigaCatalogo* riga = comando ? rigaDi(comando->finestra) : nullptr;
    if (!riga || !riga->fabbrica)
        return;
    if (comando->soloComplesso && stato_.casoSemplice())
        return;
    // The result flags outlive "Chiudi progetto": without a project there is nothing to compute or show.
    if (!stato_.progettoAperto())
        return;
    if (!ChiudiForm())
        return;
    // Busy from the computation until the window it feeds stands painted with its contents and
    // the windows closed for it are gone: building, filling and deleting may each take seconds.
    const platform::ui::WaitCursor attesa;
    AvanzamentoSospeso sospeso;
    // sospeso_ points at this local for the whole command. The previous value comes back
    // explicitly before the held dialog is concluded, or through the guard if apriComando throws.
    AvanzamentoSospeso* const prima = std::exchange(sospeso_, &sospeso);
    const auto ripristina = qScopeGuard([this, prima] { sospeso_ = prima; });
    const auto apriComando = [&] {
        calcola(comando->calcolo);
        // The calling form is recorded here only for commands without the zone picker; commands
        // with the picker record it after their window has opened.
        if (comando->chiamante && !comando->selettore)
            stato_.FormChiamante = comando->chiamante;
        QWidget* aperta = apri(comando->finestra);
        if (!comando->selettore || !aperta)
            return;
        VistaZone* vista = vistaDi(aperta);
        // In the simple case the picker is never shown, and casoSemplice fills the window at once.
        if (stato_.casoSemplice()) {
            casoSemplice(*comando, vista);
            return;
        }
        if (vista)
            vista->mostraSelezioneZone(true);
        stato_.FormChiamante = comando->chiamante;
        mostraSelettoreZone();
    };
    apriComando();
    sospeso_ = prima;
    // The final count of the last computation shows now, once the window stands open.
    sospeso.concludi();
    // The windows closed go now: none of them is running this command, which came from the menu
    // or the diagram.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::ui::WaitCursor::runQueuedWork();
}

// The operations run in list order, and an empty function is skipped. With CalcolaHIFalda and
// interrupted statistics, the list is CalcolaRischi followed by CalcolaHIFalda.
void Menu::calcola(Calcolo calcolo) {
    std::vector<const ServiziProgetto::Operazione*> operazioni;
    switch (calcolo) {
    case Calcolo::Nessuno: break;
    case Calcolo::VerificaSuperamenti: operazioni.push_back(&servizi_.VerificaSuperamenti); break;
    case Calcolo::CalcolaRischi: operazioni.push_back(&servizi_.CalcolaRischi); break;
    case Calcolo::CalcolaHIFalda:
        // The indices stand on the statistics as the risks do: a step left half-way is run again
        // first, by the risk computation's road, which says why when it cannot be.
        if (StatisticheInterrotte(stato_.DatabaseProgetto))
            operazioni.push_back(&servizi_.CalcolaRischi);
        operazioni.push_back(&servizi_.CalcolaHIFalda);
        break;
    }
    // comando stays alive across every operation in the list.
    ComandoDiCalcolo comando(*this);
    for (const ServiziProgetto::Operazione* operazione : operazioni)
        if (*operazione)
            (*operazione)(stato_, *this);
}

// The simple case shows zone 1 at once, in the view its land use calls for.
void Menu::casoSemplice(const ComandoNavigazione& comando, VistaZone* vista) {
    if (vista)
        vista->mostraSelezioneZone(false);
    const ModelloProgetto& modello = contesto_.modello;
    // Zona only sets ZonaGrafici and shows zone 1 when the model has at least one zone. Every
    // other case marks entry 1 of ZoneSelezionate, then works on the view if there is one.
    if (comando.semplice == CasoSemplice::Zona) {
        stato_.ZonaGrafici = 1;
        if (vista && modello.NumeroZone >= 1)
            vista->mostraZona(TrovaCodiceZona(modello, 1));
        return;
    }
    stato_.ZoneSelezionate[1] = 1;
    if (!vista)
        return;
    // For Recettore the option chosen is the model's receptor option, and VedoDati receives that
    // option's letter.
    const int recettore = OpzioneRecettore(modello);
    switch (comando.semplice) {
    case CasoSemplice::Vista:
        vista->VedoDati("");
        break;
    case CasoSemplice::OpzioneHI:
        vista->scegliOpzione(1);
        vista->VedoDati("N");
        break;
    case CasoSemplice::Recettore:
        vista->scegliOpzione(recettore);
        vista->VedoDati(LetteraRecettore(recettore));
        break;
    case CasoSemplice::SoloRecettore:
        // The window draws from its option's handler once it has shown itself.
        QCoreApplication::processEvents();
        vista->scegliOpzione(recettore);
        break;
    case CasoSemplice::Nessuno:
    case CasoSemplice::Zona:
        break;
    }
}

// A box tied to a result flag navigates only when that flag is 1, whatever the menus show. Any
// other box follows the enabled state of both its menu title and its entry, and Analisi does
// nothing in the simple case.
void Menu::clicCasella(Casella casella) {
    const auto comando = ComandoDellaCasella(casella);
    if (!comando)
        return;
    if (comando->flag) {
        // comando->flag is a pointer to a member of ProgramState, read on stato_.
        if (stato_.*(comando->flag) == 1)
            naviga(comando->voce);
        return;
    }
    if (casella == Casella::Analisi && stato_.casoSemplice())
        return;
    if (voce(*comando->titolo)->isEnabled() && voce(comando->voce)->isEnabled())
        naviga(comando->voce);
}

void Menu::mostraSelettoreZone() {
    // The picker opens at a fixed place given in twips.
    if (QWidget* sito = apri(Finestra::Sito))
        sito->move(platform::ui::Twip(7800), platform::ui::Twip(1500));
}

void Menu::chiudiSelettoreZone() {
    if (QWidget* sito = finestra(Finestra::Sito))
        sito->close();
}

VistaZone* Menu::vistaZone(Finestra nome) const { return vistaDi(finestra(nome)); }

bool Menu::ChiudiForm() { return chiudi(chiudiForm_); }

bool Menu::ScaricaTutto() { return chiudi(scaricaTutto_); }

// Editors are saved first, and a refused save closes nothing. A window may also refuse to close;
// the loop goes on with the rest and returns false if any window stayed.
bool Menu::chiudi(const std::vector<Finestra>& nomi) {
    if (!salvaEditAperti(nomi))
        return false;
    bool chiuse = true;
    for (Finestra nome : nomi) {
        QWidget* w = finestra(nome);
        if (!w)
            continue;
        // A closed window is only deleted later: the command that goes on opens a new one.
        const bool eliminata = w->testAttribute(Qt::WA_DeleteOnClose);
        const bool chiusa = w->close();
        // A window that closes without deleting itself stays registered, and apri shows it again
        // later.
        if (chiusa && eliminata)
            finestre_.erase(nome);
        chiuse = chiuse && chiusa;
    }
    return chiuse;
}

// The loop stops at the first editor whose save fails, so the windows after it are left unsaved.
bool Menu::salvaEditAperti(const std::vector<Finestra>& nomi) const {
    for (Finestra nome : nomi) {
        QWidget* w = finestra(nome);
        if (!w)
            continue;
        // The window itself or one held inside it: a child in its frame, the editor it opened.
        QList<QWidget*> dentro = w->findChildren<QWidget*>();
        dentro.prepend(w);
        for (QWidget* parte : dentro)
            if (auto* edit = dynamic_cast<EditAperto*>(parte); edit && !edit->salvaEditAperto())
                return false;
    }
    return true;
}

// Entries whose stored pointer reads null are left out.
std::vector<Finestra> Menu::aperte() const {
    std::vector<Finestra> nomi;
    for (const auto& [nome, w] : finestre_)
        if (w)
            nomi.push_back(nome);
    return nomi;
}

// A registered window is only brought forward. A new one is made by its row's factory: a workspace
// child with no parent, any other window as a separate window with this window as parent.
QWidget* Menu::apri(Finestra nome) {
    if (!finestra(nome)) {
        const RigaCatalogo* riga = rigaDi(nome);
        if (!riga || !riga->fabbrica)
            return nullptr;
        if (riga->posto == RigaCatalogo::Posto::Figlia)
            apriFiglia(nome, riga->fabbrica(contesto_, nullptr));
        else
            registraFinestra(nome, riga->fabbrica(contesto_, this));
    }
    // From here the window is registered, because both branches above register it or return.
    QWidget* aperta = finestra(nome);
    aperta->show();
    aperta->raise();
    aperta->activateWindow();
    return aperta;
}

// figlieAperte_ counts the workspace children. The first one hides the diagram, and the destroyed
// handler shows the diagram again when the count falls back to zero.
QMdiSubWindow* Menu::apriFiglia(Finestra nome, QWidget* finestraFiglia) {
    QMdiSubWindow* sotto = area_->addSubWindow(finestraFiglia);
    sotto->setAttribute(Qt::WA_DeleteOnClose);
    sotto->setObjectName(QString::fromLatin1(NomeFinestra(nome)));
    registraFinestra(nome, sotto);
    ++figlieAperte_;
    mostraDiagramma(false);
    connect(sotto, &QObject::destroyed, this, [this, nome, sotto] {
        if (--figlieAperte_ == 0)
            mostraDiagramma(true);
        // A window that chose its zones in the picker takes it along, unless the command
        // that closed it has opened another that uses it.
        if (UsaSelettore(nome) && !apertaConSelettore(sotto))
            if (QWidget* sito = finestra(Finestra::Sito))
                sito->close();
    });
    sotto->showMaximized();
    return sotto;
}

void Menu::registraFinestra(Finestra nome, QWidget* w) { finestre_[nome] = w; }

bool Menu::apertaConSelettore(const QObject* tranne) const {
    for (const auto& [nome, w] : finestre_)
        if (w && w.data() != tranne && UsaSelettore(nome))
            return true;
    return false;
}

// Null for a name never registered, or for one whose stored pointer reads null.
QWidget* Menu::finestra(Finestra nome) const {
    const auto trovata = finestre_.find(nome);
    return trovata == finestre_.end() ? nullptr : trovata->second.data();
}

void Menu::mostraDiagramma(bool visibile) {
    // diagrammaAcceso_ records the page chosen, and diagrammaVisibile reports it even while the
    // main window itself is hidden.
    diagrammaAcceso_ = visibile;
    pagine_->setCurrentWidget(visibile ? static_cast<QWidget*>(diagramma_) : area_);
}

bool Menu::diagrammaVisibile() const { return diagrammaAcceso_; }

QString Menu::casellaProgetto() const { return diagramma_->casellaProgetto(); }

bool Menu::chiedi(const std::string& domanda, const QString& titolo) {
    // Only an explicit Yes counts; every other answer is taken as no.
    return dialogs_.message(this, testo(domanda), titolo, Dialogs::Icon::Question, Dialogs::Buttons::YesNo) ==
           Dialogs::Answer::Yes;
}

void Menu::avvisa(const std::string& testoAvviso, const std::string& dettaglio) {
    dialogs_.message(this, testo(testoAvviso), testo(Testo(TestoComune::Attenzione, stato_.italiano())),
                     Dialogs::Icon::Warning, Dialogs::Buttons::Ok, testo(dettaglio));
}

// A copy of the services whose MostraProgetto shows the title and the project box under the name
// picked in the dialog.
ServiziProgetto Menu::serviziPer(TestoShell titolo, const std::string& sceltoDalDialogo) {
    ServiziProgetto servizi = servizi_;
    servizi.MostraProgetto = [this, titolo, sceltoDalDialogo](ProgramState&, Notifier&) {
        mostraProgetto(titolo, sceltoDalDialogo);
    };
    return servizi;
}

namespace {

Dialogs::FileRequest richiestaMdb(bool apertura) {
    Dialogs::FileRequest richiesta;
    richiesta.filterDescription = QStringLiteral("File MDB (*.MDB)");
    richiesta.pattern = QStringLiteral("*.mdb");
    richiesta.defaultSuffix = apertura ? QStringLiteral("mdb") : QString();
    richiesta.initialName = apertura ? QStringLiteral("*.mdb") : QStringLiteral("*.MDB");
    return richiesta;
}

bool esiste(const std::string& percorso) {
    std::error_code errore;
    // The error_code overload makes a path that cannot be checked count as missing instead of
    // throwing.
    return std::filesystem::exists(percorso, errore);
}

}  // namespace

// Null when the dialog is cancelled or gives an empty name, when the destination is refused, or
// when the user declines to overwrite an existing file.
std::optional<Menu::FileDaScrivere> Menu::scegliFileDaScrivere() {
    const auto scelto = dialogs_.saveFile(this, richiestaMdb(false));
    if (!scelto || scelto->isEmpty())
        return std::nullopt;
    FileDaScrivere file{scelto->toStdString(), RegolaNomeMdb(scelto->toStdString())};
    // A file that may not be written is refused before the user is asked to overwrite it.
    if (const EsitoComando controllo = ControllaDestinazione(stato_, file.percorso); !controllo.fatto()) {
        avvisa(controllo.messaggio, controllo.dettaglio);
        return std::nullopt;
    }
    if (esiste(file.percorso) &&
        !chiedi(Testo(TestoComune::DomandaSovrascrivere, stato_.italiano()),
                testo(Testo(TestoComune::Attenzione, stato_.italiano()))))
        return std::nullopt;
    return file;
}

void Menu::onMenuNuovo() {
    const auto file = scegliFileDaScrivere();
    if (!file)
        return;
    // Every refusal comes before the open windows are closed.
    for (const EsitoComando& controllo :
         {ControllaDestinazione(stato_, file->percorso), ControllaModello(stato_, percorsoModello_)}) {
        if (!controllo.fatto()) {
            avvisa(controllo.messaggio, controllo.dettaglio);
            return;
        }
    }
    // The project may not be written onto the model file itself.
    if (StessoFile(file->percorso, percorsoModello_)) {
        avvisa(Testo(TestoShell::ErroreNomeModello, stato_.italiano()));
        return;
    }
    // Only now are all the windows closed; a window that refuses to close stops the command before
    // the project is created.
    if (!ScaricaTutto())
        return;
    dopoComando(CreaProgetto(stato_, percorsoModello_, file->percorso, serviziPer(TestoShell::TitoloProgetto, file->nome),
                             *this),
                TestoShell::TitoloProgetto, file->nome);
}

void Menu::onMenuApri() {
    const auto scelto = dialogs_.openFile(this, richiestaMdb(true));
    if (!scelto || scelto->isEmpty())
        return;
    const std::string percorso = scelto->toStdString();
    EsitoComando controllo;
    {
        const platform::ui::WaitCursor attesa;
        // The file dialog's place is painted again before seconds of work that let no event run;
        // the window manager uncovers it a moment after the dialog has gone.
        QEventLoop ridisegno;
        QTimer::singleShot(kAttesaRidisegnoMs, &ridisegno, &QEventLoop::quit);
        ridisegno.exec(QEventLoop::ExcludeUserInputEvents);
        controllo = ControllaProgettoDaAprire(stato_, percorso);
    }
    if (!controllo.fatto()) {
        avvisa(controllo.messaggio, controllo.dettaglio);
        return;
    }
    if (!ScaricaTutto())
        return;
    EsitoComando esito;
    {
        // The wait cursor covers only ApriProgetto and is gone before dopoComando shows any
        // warning.
        const platform::ui::WaitCursor attesa;
        esito = ApriProgetto(stato_, percorso, serviziPer(TestoShell::TitoloProgettoAperto, percorso), *this);
    }
    dopoComando(esito, TestoShell::TitoloProgettoAperto, percorso);
}

void Menu::onMenuSalva() {
    const auto file = scegliFileDaScrivere();
    if (!file)
        return;
    dopoComando(
        SalvaProgettoCome(stato_, file->percorso, serviziPer(TestoShell::TitoloProgetto, file->nome), *this),
        TestoShell::TitoloProgetto, file->nome);
}

void Menu::onMenuChiudi() {
    // The working windows close first, and ChiudiProgetto runs only if all of them did.
    if (!ChiudiForm())
        return;
    ChiudiProgetto(stato_, *this);
    mostraSenzaProgetto();
}

void Menu::dopoComando(const EsitoComando& esito, TestoShell titolo, const std::string& sceltoDalDialogo) {
    // Niente and Rifiutato leave the title and the box as they were. Any message is shown after
    // the display is updated, whatever the state.
    switch (esito.stato) {
    case EsitoComando::Stato::Niente:
    case EsitoComando::Stato::Rifiutato:
        break;
    case EsitoComando::Stato::Fatto:
        mostraProgetto(titolo, sceltoDalDialogo);
        break;
    case EsitoComando::Stato::Fallito:
        // A project whose results failed is still open; otherwise nothing is.
        if (stato_.progettoAperto())
            mostraProgetto(titolo, sceltoDalDialogo);
        else
            mostraSenzaProgetto();
        break;
    }
    if (!esito.messaggio.empty())
        avvisa(esito.messaggio, esito.dettaglio);
}

void Menu::mostraProgetto(TestoShell titolo, const std::string& sceltoDalDialogo) {
    // The title comes from the name picked in the dialog and is set into the language's title
    // text, and the project box is refreshed from stato_.
    stato_.TitoloProgetto = TitoloFile(sceltoDalDialogo);
    setWindowTitle(testo(Testo(titolo, stato_.italiano(), {stato_.TitoloProgetto})));
    diagramma_->setCasellaProgetto(testo(CasellaProgetto(stato_)));
}

void Menu::mostraSenzaProgetto() {
    stato_.TitoloProgetto.clear();
    setWindowTitle(testo(Testo(TestoShell::TitoloSenzaProgetto, stato_.italiano())));
    diagramma_->setCasellaProgetto(testo(CasellaProgetto(stato_)));
}

void Menu::onMenuEsci() {
    // The run ends without the windows' closing work, but not with an entry left unsaved.
    if (chiedi(Testo(TestoShell::DomandaUscita, stato_.italiano()), QStringLiteral("Corvanel")) &&
        salvaEditAperti(aperte()))
        emit uscitaImmediata();
}

void Menu::closeEvent(QCloseEvent* event) {
    if (!chiedi(Testo(TestoShell::DomandaUscita, stato_.italiano()), QStringLiteral("Corvanel")) ||
        !salvaEditAperti(aperte())) {
        event->ignore();
        return;
    }
    // Every workspace child is asked to close, and one that stays open cancels the whole close.
    area_->closeAllSubWindows();
    if (!area_->subWindowList().isEmpty()) {
        event->ignore();
        return;
    }
    // The separate windows go too, so the run ends with its main window.
    for (const auto& [nome, w] : finestre_)
        if (w)
            w->close();
    event->accept();
}

void Menu::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Each time the window becomes active while ModoProgramma is empty, the user preferences entry
    // runs again, until a mode is set.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && stato_.ModoProgramma.empty())
        esegui(VoceMenu::MenuUser);
}
