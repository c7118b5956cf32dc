#include "app/shell/gui/Menu.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStackedWidget>
#include <filesystem>

#include "app/common/Testi.h"
#include "app/shell/NomiFile.h"
#include "app/common/ProgramState.h"
#include "app/common/VociMenu.h"
#include "app/shell/gui/DiagrammaFlusso.h"
#include "app/shell/gui/DisponiFinestre.h"
#include "app/shell/gui/Info.h"
#include "app/shell/gui/SelMenu.h"
#include "platform/numbers/Separator.h"
#include "platform/ui/Dialogs.h"

using platform::ui::Dialogs;

namespace {

// One entry of the menu bar: its title has no parent. A null caption keeps the design one.
struct RigaMenu {
    VoceMenu voce;
    std::optional<VoceMenu> sotto;
    const char* progetto;
    const char* italiano;
    const char* inglese;
};

const RigaMenu kVoci[] = {
    {VoceMenu::MenuFile, std::nullopt, "File", nullptr, nullptr},
    {VoceMenu::MenuNuovo, VoceMenu::MenuFile, "Nuovo progetto", "Nuovo progetto", "New project"},
    {VoceMenu::MenuApri, VoceMenu::MenuFile, "Apri progetto", "Apri progetto", "Open project"},
    {VoceMenu::MenuSalva, VoceMenu::MenuFile, "Salva con nome", "Salva progetto", "Save project"},
    {VoceMenu::MenuChiudi, VoceMenu::MenuFile, "Chiudi progetto", nullptr, "Close project"},
    {VoceMenu::MenuEsci, VoceMenu::MenuFile, "Uscita", "Uscita", "Exit"},
    {VoceMenu::MenuDati, std::nullopt, "Acquisizione dati", "Acquisizione dati", "Data acquisition"},
    {VoceMenu::MenuDiretta, VoceMenu::MenuDati, "Definizione area di campionamento", "Definizione area di campionamento",
     "Area definition"},
    {VoceMenu::MenuContPunti, VoceMenu::MenuDati, "Contaminazioni nei punti", "Contaminazione nei punti",
     "Samplig points contamination"},
    {VoceMenu::MenuLivello1, std::nullopt, "Livello 1", "Livello 1", "Level 1"},
    {VoceMenu::MenuLivello1Int, VoceMenu::MenuLivello1, "Comparazione Concentrazioni Soglia  di Contaminazione",
     "Comparazione Concentrazioni Soglia  di Contaminazione", "Statutory Limits exceedences"},
    {VoceMenu::MenuLivello2, std::nullopt, "Parametri", "Parametri", "Parameters"},
    {VoceMenu::MenuRiassunto, VoceMenu::MenuLivello2, "Caratteristiche del sito e Percorsi di esposizione",
     "Caratteristiche del sito e Percorsi di esposizione", "Land use and exposure pathways selection"},
    {VoceMenu::MenuParametri, VoceMenu::MenuLivello2, "Parametri", "Database dei parametri", "Parameters database"},
    {VoceMenu::MenuCrit, std::nullopt, "Criteri di analisi dei dati", "Criteri di analisi dei dati", "Data analisys criteria"},
    {VoceMenu::MenuStat, VoceMenu::MenuCrit, "Metodi Statistici", "Metodi statistici", "Statistical procedures"},
    {VoceMenu::MenuRisultati, std::nullopt, "Risultati", "Risultati", "Results"},
    {VoceMenu::MenuRischiCanc, VoceMenu::MenuRisultati, "Rischi per sostanze cancerogene", "Rischi per sostanze cancerogene",
     "Carcinogenic risk estimates"},
    {VoceMenu::MenuRischiNonCanc, VoceMenu::MenuRisultati, "HI per sostanze non cancerogene", "HI per sostanze non cancerogene",
     "Non-Carcinogenic HI estimates"},
    {VoceMenu::MenuHi, VoceMenu::MenuRisultati, "HI per la falda", "HI per la falda", "HI to water resource"},
    {VoceMenu::MenuCra, VoceMenu::MenuRisultati, "Concentrazioni residue ammissibili", "Concentrazioni residue ammissibili", "RBCL"},
    {VoceMenu::MenuRischiIdrocarburi, VoceMenu::MenuRisultati, "Rischi Idrocarburi", nullptr, "Hydrocarbons risk estimates"},
    {VoceMenu::MenuCraIdrocarburi, VoceMenu::MenuRisultati, "Concentrazioni residue ammissibili idrocarburi", nullptr,
     "RBCL Hydrocarbons"},
    {VoceMenu::MenuPeso, VoceMenu::MenuRisultati, "Peso dei percorsi", "Peso dei percorsi", "Charts"},
    {VoceMenu::MenuVisualizza, std::nullopt, "Visualizza", "Visualizza", "View"},
    {VoceMenu::MenuSovrapponi, VoceMenu::MenuVisualizza, "Sovrapponi finestre", "Sovrapponi finestre", "Cascade windows"},
    {VoceMenu::MenuAffianca1, VoceMenu::MenuVisualizza, "Affianca in orizzontale", "Affianca in orizzontale", "Tile horizzontal"},
    {VoceMenu::MenuAffianca2, VoceMenu::MenuVisualizza, "Affianca in verticale", "Affianca in verticale", "Tile vertical"},
    {VoceMenu::MenuRiduci, VoceMenu::MenuVisualizza, "Riduci a icona", nullptr, nullptr},
    {VoceMenu::MenuOpzioni, std::nullopt, "Opzioni", "Opzioni", "Options"},
    {VoceMenu::MenuUser, VoceMenu::MenuOpzioni, "Impostazioni utente", "Impostazioni Utente", "User preferences"},
    {VoceMenu::MenuInfo, VoceMenu::MenuOpzioni, "Informazioni", "Informazioni", "Informations"},
};

QString testo(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

Menu::Menu(ProgramState& stato, Dialogs& dialogs, ServiziProgetto servizi, std::string percorsoModello,
           QWidget* parent)
    : QMainWindow(parent),
      stato_(stato),
      dialogs_(dialogs),
      servizi_(std::move(servizi)),
      percorsoModello_(std::move(percorsoModello)) {
    setObjectName(QStringLiteral("Menu"));
    setWindowTitle(QStringLiteral("Corvanel Ver 3.1"));
    resize(1024, 768);

    pagine_ = new QStackedWidget(this);
    diagramma_ = new DiagrammaFlusso(pagine_);
    area_ = new QMdiArea(pagine_);
    area_->setBackground(palette().brush(QPalette::Dark));
    pagine_->addWidget(area_);
    pagine_->addWidget(diagramma_);
    pagine_->setCurrentWidget(area_);
    setCentralWidget(pagine_);
    connect(diagramma_, &DiagrammaFlusso::nuovoProgetto, this, &Menu::onMenuNuovo);
    connect(diagramma_, &DiagrammaFlusso::apriProgetto, this, &Menu::onMenuApri);

    creaMenu();

    // The load: stage, file menus, captions and title by language, separator.
    stato_.FaseDiagramma = ProgramState::kFaseNessunProgetto;
    voce(VoceMenu::MenuSalva)->setEnabled(false);
    voce(VoceMenu::MenuChiudi)->setEnabled(false);
    stato_.PercorsoProgetto = stato_.italiano() ? " nessuno" : " none";
    impostaDidascalie();
    setWindowTitle(testo(Testo(TestoShell::TitoloAllAvvio, stato_.italiano())));
    stato_.SeparatoreDecimale = platform::numbers::decimalSeparator();
    DisabilitaMenu();
}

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
    voce(VoceMenu::MenuVisualizza)->setVisible(false);
    voce(VoceMenu::MenuRiduci)->setVisible(false);

    connect(voce(VoceMenu::MenuNuovo), &QAction::triggered, this, &Menu::onMenuNuovo);
    connect(voce(VoceMenu::MenuApri), &QAction::triggered, this, &Menu::onMenuApri);
    connect(voce(VoceMenu::MenuSalva), &QAction::triggered, this, &Menu::onMenuSalva);
    connect(voce(VoceMenu::MenuChiudi), &QAction::triggered, this, &Menu::onMenuChiudi);
    connect(voce(VoceMenu::MenuEsci), &QAction::triggered, this, &Menu::onMenuEsci);
    connect(voce(VoceMenu::MenuInfo), &QAction::triggered, this, &Menu::onMenuInfo);
    connect(voce(VoceMenu::MenuUser), &QAction::triggered, this, &Menu::onMenuUser);
    connect(voce(VoceMenu::MenuSovrapponi), &QAction::triggered, area_, &QMdiArea::cascadeSubWindows);
    connect(voce(VoceMenu::MenuAffianca1), &QAction::triggered, this, [this] { AffiancaInOrizzontale(*area_); });
    connect(voce(VoceMenu::MenuAffianca2), &QAction::triggered, this, [this] { AffiancaInVerticale(*area_); });
    connect(voce(VoceMenu::MenuRiduci), &QAction::triggered, this, [this] { DisponiIcone(*area_); });
}

void Menu::impostaDidascalie() {
    const bool italiano = stato_.italiano();
    for (const RigaMenu& v : kVoci) {
        const char* didascalia = italiano ? v.italiano : v.inglese;
        if (didascalia)
            voce(v.voce)->setText(QString::fromUtf8(didascalia));
    }
    if (!italiano)
        diagramma_->impostaInglese();
}

void Menu::messaggio(const std::string& testoMessaggio, const std::string& titolo, Tipo tipo) {
    const Dialogs::Icon icona = tipo == Tipo::Informazione ? Dialogs::Icon::Information
                                : tipo == Tipo::Attenzione ? Dialogs::Icon::Warning
                                                           : Dialogs::Icon::Critical;
    dialogs_.message(this, testo(testoMessaggio), testo(titolo), icona, Dialogs::Buttons::Ok);
}

void Menu::abilitaMenu(VoceMenu nome, bool abilitata) { voce(nome)->setEnabled(abilitata); }

void Menu::AbilitaMenu() { ::AbilitaMenu(*this); }

void Menu::AbilitaMenu1() { ::AbilitaMenu1(*this); }

void Menu::DisabilitaMenu() { ::DisabilitaMenu(*this); }

void Menu::ChiudiForm() {
    chiudi({"DatiIniziali", "ContNeiPunti", "Livello1", "Percorsi", "Sito", "Riepilogo", "Statistiche", "RischiCanc",
            "RischiNonCanc", "HIFalda", "CRA", "RischiIdrocarburi", "CRAIdrocarburi", "Grafici", "Info", "InfoUK",
            "SelMenu"});
}

void Menu::ScaricaTutto() {
    chiudi({"Contaminanti", "ContNeiPunti", "CRA", "DatiIniziali", "Grafici", "HIFalda", "Info", "InfoUK",
            "Livello1", "Percorsi", "Riepilogo", "RischiCanc", "RischiNonCanc", "Sito", "Statistiche"});
}

void Menu::chiudi(const std::initializer_list<const char*>& nomi) {
    for (const char* nome : nomi)
        if (QWidget* w = finestra(QString::fromLatin1(nome)))
            w->close();
}

QMdiSubWindow* Menu::apriFiglia(const QString& nome, QWidget* finestraFiglia) {
    QMdiSubWindow* sotto = area_->addSubWindow(finestraFiglia);
    sotto->setAttribute(Qt::WA_DeleteOnClose);
    sotto->setObjectName(nome);
    registraFinestra(nome, sotto);
    ++figlieAperte_;
    mostraDiagramma(false);
    connect(sotto, &QObject::destroyed, this, [this] {
        if (--figlieAperte_ == 0)
            mostraDiagramma(true);
    });
    sotto->showMaximized();
    return sotto;
}

void Menu::registraFinestra(const QString& nome, QWidget* w) { finestre_.insert(nome, w); }

QWidget* Menu::finestra(const QString& nome) const { return finestre_.value(nome).data(); }

void Menu::mostraDiagramma(bool visibile) {
    diagrammaAcceso_ = visibile;
    pagine_->setCurrentWidget(visibile ? static_cast<QWidget*>(diagramma_) : area_);
}

bool Menu::diagrammaVisibile() const { return diagrammaAcceso_; }

QString Menu::casellaProgetto() const { return diagramma_->casellaProgetto(); }

bool Menu::chiedi(const std::string& domanda, const QString& titolo) {
    return dialogs_.message(this, testo(domanda), titolo, Dialogs::Icon::Question, Dialogs::Buttons::YesNo) ==
           Dialogs::Answer::Yes;
}

void Menu::avvisa(const std::string& testoAvviso) {
    dialogs_.message(this, testo(testoAvviso), testo(Testo(TestoComune::Attenzione, stato_.italiano())), Dialogs::Icon::Warning,
                     Dialogs::Buttons::Ok);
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
    return std::filesystem::exists(percorso, errore);
}

}  // namespace

std::optional<Menu::FileDaScrivere> Menu::scegliFileDaScrivere() {
    const auto scelto = dialogs_.saveFile(this, richiestaMdb(false));
    if (!scelto || scelto->isEmpty())
        return std::nullopt;
    FileDaScrivere file{scelto->toStdString(), RegolaNomeMdb(scelto->toStdString())};
    if (esiste(file.percorso) &&
        !chiedi(Testo(TestoShell::DomandaSovrascrivere, stato_.italiano()), testo(Testo(TestoComune::Attenzione, stato_.italiano()))))
        return std::nullopt;
    return file;
}

void Menu::onMenuNuovo() {
    const auto file = scegliFileDaScrivere();
    if (!file)
        return;
    if (const EsitoComando controllo = ControllaModello(stato_, percorsoModello_); !controllo.fatto()) {
        avvisa(controllo.messaggio);
        return;
    }
    ScaricaTutto();
    dopoComando(CreaProgetto(stato_, percorsoModello_, file->percorso, servizi_, *this), TestoShell::TitoloProgetto, file->nome);
}

void Menu::onMenuApri() {
    const auto scelto = dialogs_.openFile(this, richiestaMdb(true));
    if (!scelto || scelto->isEmpty())
        return;
    const std::string percorso = scelto->toStdString();
    if (const EsitoComando controllo = ControllaProgettoDaAprire(stato_, percorso); !controllo.fatto()) {
        avvisa(controllo.messaggio);
        return;
    }
    ScaricaTutto();
    dopoComando(ApriProgetto(stato_, percorso, servizi_, *this), TestoShell::TitoloProgettoAperto, percorso);
}

void Menu::onMenuSalva() {
    const auto file = scegliFileDaScrivere();
    if (!file)
        return;
    dopoComando(SalvaProgettoCome(stato_, file->percorso, servizi_, *this), TestoShell::TitoloProgetto, file->nome);
}

void Menu::onMenuChiudi() {
    ChiudiForm();
    ChiudiProgetto(stato_, *this);
    mostraSenzaProgetto();
}

void Menu::dopoComando(const EsitoComando& esito, TestoShell titolo, const std::string& sceltoDalDialogo) {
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
        avvisa(esito.messaggio);
}

void Menu::mostraProgetto(TestoShell titolo, const std::string& sceltoDalDialogo) {
    const std::string file = TitoloFile(sceltoDalDialogo);
    setWindowTitle(testo(Testo(titolo, stato_.italiano(), {file})));
    diagramma_->setCasellaProgetto(testo(file).toUpper());
}

void Menu::mostraSenzaProgetto() {
    setWindowTitle(testo(Testo(TestoShell::TitoloSenzaProgetto, stato_.italiano())));
    diagramma_->setCasellaProgetto(testo(Testo(TestoShell::CasellaSenzaProgetto, stato_.italiano())));
}

void Menu::onMenuEsci() {
    if (chiedi(Testo(TestoShell::DomandaUscita, stato_.italiano()), QStringLiteral("Corvanel")))
        emit uscitaImmediata();
}

void Menu::closeEvent(QCloseEvent* event) {
    if (!chiedi(Testo(TestoShell::DomandaUscita, stato_.italiano()), QStringLiteral("Corvanel"))) {
        event->ignore();
        return;
    }
    area_->closeAllSubWindows();
    if (!area_->subWindowList().isEmpty()) {
        event->ignore();
        return;
    }
    // The separate windows go too, so the run ends with its main window.
    for (const QPointer<QWidget>& w : std::as_const(finestre_))
        if (w)
            w->close();
    event->accept();
}

void Menu::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && stato_.ModoProgramma.empty())
        onMenuUser();
}

void Menu::onMenuInfo() {
    const QString nome = stato_.italiano() ? QStringLiteral("Info") : QStringLiteral("InfoUK");
    QWidget* box = finestra(nome);
    if (!box) {
        box = new Info(stato_.italiano(), this);
        registraFinestra(nome, box);
    }
    box->show();
    box->raise();
}

void Menu::onMenuUser() {
    auto* dialogo = qobject_cast<SelMenu*>(finestra(QStringLiteral("SelMenu")));
    if (!dialogo) {
        dialogo = new SelMenu(stato_, dialogs_, percorsoModello_, this);
        registraFinestra(QStringLiteral("SelMenu"), dialogo);
        connect(dialogo, &SelMenu::confermato, this, &Menu::dopoModoConfermato);
    }
    dialogo->show();
    dialogo->raise();
    dialogo->activateWindow();
}

void Menu::dopoModoConfermato() {
    mostraDiagramma(true);
    if (!stato_.casoSemplice())
        return;
    stato_.FaseDiagramma = ProgramState::kFaseNessunProgetto;
    // With no project open there is nothing for the project menus to act on.
    if (stato_.progettoAperto())
        AbilitaMenu1();
    else
        DisabilitaMenu();
}
