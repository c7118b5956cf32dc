#pragma once
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <map>
#include <optional>
#include <string>

#include "app/shell/CicloProgetto.h"
#include "app/common/Notifier.h"
#include "app/shell/ServiziProgetto.h"
#include "app/shell/TestiShell.h"

class DiagrammaFlusso;
class QMdiArea;
class QMdiSubWindow;
class QStackedWidget;
struct ProgramState;

namespace platform::ui {
class Dialogs;
}

// The main window: menus, the flow-diagram panel, the workspace of the child
// windows, the project commands. Windows opened from here reach the program
// state, the dialogs and this window (as their Notifier) through its getters.
class Menu : public QMainWindow, public Notifier {
    Q_OBJECT
public:
    Menu(ProgramState& stato, platform::ui::Dialogs& dialogs, ServiziProgetto servizi, std::string percorsoModello,
         QWidget* parent = nullptr);

    ProgramState& stato() { return stato_; }
    platform::ui::Dialogs& dialogs() { return dialogs_; }

    // Notifier: message boxes through Dialogs, menu entries by name.
    void messaggio(const std::string& testo, const std::string& titolo, Tipo tipo) override;
    void abilitaMenu(VoceMenu voce, bool abilitata) override;

    // A menu title or entry.
    QAction* voce(VoceMenu nome) const { return voci_.at(nome); }

    void AbilitaMenu();
    void AbilitaMenu1();
    void DisabilitaMenu();
    // Close the named windows in their order, each doing its closing work.
    void ChiudiForm();
    void ScaricaTutto();

    // A working window as a maximised child, registered under its form name; the
    // diagram hides while any child is open.
    QMdiSubWindow* apriFiglia(const QString& nome, QWidget* finestra);
    // A separate top-level window the closing lists know by name.
    void registraFinestra(const QString& nome, QWidget* finestra);
    QWidget* finestra(const QString& nome) const;

    // The diagram panel (`Picture1`).
    void mostraDiagramma(bool visibile);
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
    void onMenuInfo();
    void onMenuUser();

signals:
    // "Uscita" confirmed: the program ends at once, without the windows' closing work.
    void uscitaImmediata();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void creaMenu();
    void impostaDidascalie();
    void chiudi(const std::initializer_list<const char*>& nomi);
    bool chiedi(const std::string& domanda, const QString& titolo);
    void avvisa(const std::string& testo);
    void mostraProgetto(TestoShell titolo, const std::string& sceltoDalDialogo);
    void mostraSenzaProgetto();
    void dopoComando(const EsitoComando& esito, TestoShell titolo, const std::string& sceltoDalDialogo);
    void dopoModoConfermato();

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

    std::map<VoceMenu, QAction*> voci_;
    QHash<QString, QPointer<QWidget>> finestre_;
    QStackedWidget* pagine_ = nullptr;
    DiagrammaFlusso* diagramma_ = nullptr;
    QMdiArea* area_ = nullptr;
    bool diagrammaAcceso_ = false;
    int figlieAperte_ = 0;
};
