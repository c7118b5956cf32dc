#pragma once
#include <QMainWindow>
#include <QPointer>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/common/Finestre.h"
#include "app/common/Notifier.h"
#include "app/common/VociMenu.h"
#include "app/common/gui/ContestoFinestra.h"
#include "app/common/gui/FinestraPrincipale.h"
#include "app/shell/CicloProgetto.h"
#include "app/shell/Diagramma.h"
#include "app/shell/Navigazione.h"
#include "app/shell/TestiShell.h"
#include "app/shell/gui/CatalogoFinestre.h"
#include "app/shell/gui/Programma.h"

class DiagrammaFlusso;
class VistaZone;
class QAction;
class QMdiArea;
class QMdiSubWindow;
class QStackedWidget;

// The main window: menus, the flow-diagram panel, the workspace of the child
// windows, the project commands. The windows come from the catalogue and receive a
// ContestoFinestra; this window is their Notifier and FinestraPrincipale.
class Menu : public QMainWindow, public Notifier, public FinestraPrincipale {
    Q_OBJECT
public:
    explicit Menu(Programma programma, Catalogo catalogo = CatalogoFinestre(), QWidget* parent = nullptr);
    ~Menu() override;

    // Notifier: message boxes through Dialogs; menu switches. An entry whose window
    // is not built stays disabled whatever it is told.
    void messaggio(const std::string& testo, const std::string& titolo, Tipo tipo) override;
    void abilitaMenu(VoceMenu voce, bool abilitata) override;
    // A progress dialog over this window, with no Cancel: the work it shows is all or nothing.
    std::unique_ptr<platform::system::Progress> avanzamento(TestoAvanzamento testo) override;
    // The busy pointer of the work under way, back after an engine run that took it away.
    void motoreConcluso() override;

    // FinestraPrincipale: the diagram panel (`Picture1`), the zone picker at its place and
    // the open windows that show chosen zones.
    void mostraDiagramma(bool visibile) override;
    void mostraSelettoreZone() override;
    void chiudiSelettoreZone() override;
    VistaZone* vistaZone(Finestra nome) const override;

    QAction* voce(VoceMenu nome) const { return voci_.at(nome); }
    // Runs an entry's command as a click on it would: nothing when it is disabled.
    void esegui(VoceMenu nome);
    // A navigation command: closes the open windows, runs the computation of its window,
    // opens the window and, for the results and charts, the zone picker (complex case)
    // or the first zone (simple case). Nothing when its window is not built yet or no
    // project is open.
    void naviga(VoceMenu nome);
    // A click on a box of the flow diagram: its command when the box allows it.
    void clicCasella(Casella casella);

    // Close the windows of their lists, in order, each doing its closing work. False, and
    // nothing closed, when a window keeps an entry it could not save: the command stops.
    bool ChiudiForm();
    bool ScaricaTutto();

    // A catalogued window, made and shown or brought forward when it is open, as
    // finestra() gives it; null when it is not built.
    QWidget* apri(Finestra nome);
    // A working window as a maximised child, registered under its form name; the
    // diagram hides while any child is open.
    QMdiSubWindow* apriFiglia(Finestra nome, QWidget* finestra);
    // A separate top-level window the closing lists know by name.
    void registraFinestra(Finestra nome, QWidget* finestra);
    QWidget* finestra(Finestra nome) const;

    bool diagrammaVisibile() const;
    DiagrammaFlusso* diagramma() const { return diagramma_; }
    QMdiArea* area() const { return area_; }
    // The project box: the file title in capitals, or "PROGETTO" / "PROJECT".
    QString casellaProgetto() const;

public slots:
    void onMenuNuovo();
    void onMenuApri();
    void onMenuSalva();
    void onMenuChiudi();
    void onMenuEsci();

signals:
    // "Uscita" confirmed: the run ends at once, without the windows' closing work.
    void uscitaImmediata();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void creaMenu();
    void collegaCatalogo();
    void impostaDidascalie();
    const RigaCatalogo* rigaDi(Finestra nome) const;
    const RigaCatalogo* rigaDi(VoceMenu voce) const;
    bool costruita(VoceMenu voce) const;
    bool chiudi(const std::vector<Finestra>& nomi);
    // Every open entry frame of these windows saved first; false at the first refusal.
    bool salvaEditAperti(const std::vector<Finestra>& nomi) const;
    std::vector<Finestra> aperte() const;
    void calcola(Calcolo calcolo);
    // Whether a window that uses the zone picker is open, this one aside.
    bool apertaConSelettore(const QObject* tranne) const;
    void casoSemplice(const ComandoNavigazione& comando, VistaZone* vista);
    bool chiedi(const std::string& domanda, const QString& titolo);
    void avvisa(const std::string& testo, const std::string& dettaglio = {});
    // The services of one command, naming the new project as soon as it is the open one.
    ServiziProgetto serviziPer(TestoShell titolo, const std::string& sceltoDalDialogo);
    void mostraProgetto(TestoShell titolo, const std::string& sceltoDalDialogo);
    void mostraSenzaProgetto();
    void dopoComando(const EsitoComando& esito, TestoShell titolo, const std::string& sceltoDalDialogo);

    // The file a new project or a copy goes to: the name as typed and the path with its
    // extension. Nothing when the dialog is cancelled or the user keeps an existing file.
    struct FileDaScrivere {
        std::string nome;
        std::string percorso;
    };
    std::optional<FileDaScrivere> scegliFileDaScrivere();

    ProgramState& stato_;
    platform::ui::Dialogs& dialogs_;
    ServiziProgetto servizi_;
    std::string percorsoModello_;
    ContestoFinestra contesto_;
    Catalogo catalogo_;
    std::vector<Finestra> chiudiForm_;
    std::vector<Finestra> scaricaTutto_;

    std::map<VoceMenu, QAction*> voci_;
    std::map<Finestra, QPointer<QWidget>> finestre_;
    QStackedWidget* pagine_ = nullptr;
    DiagrammaFlusso* diagramma_ = nullptr;
    QMdiArea* area_ = nullptr;
    bool diagrammaAcceso_ = false;
    int figlieAperte_ = 0;
    // While a navigation command runs, the progress of its computation stays up short of its
    // last count until the window the computation feeds is built: on a large site building the
    // window takes seconds, and a dialog standing at its last count meanwhile reads as stuck.
    class AvanzamentoSospeso;
    AvanzamentoSospeso* sospeso_ = nullptr;
};
