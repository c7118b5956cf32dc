#pragma once
#include <QWidget>
#include <array>
#include <memory>
#include <string>

#include "app/common/gui/ContestoFinestra.h"
#include "app/common/gui/EditAperto.h"
#include "app/parameters/CicloPercorsi.h"
#include "app/parameters/RegolaPercorsi.h"
#include "app/parameters/gui/EditoriParametri.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace platform::ui {
class HelpViewer;
class KeyedTree;
}  // namespace platform::ui

// The site-characteristics window: the zones and their sections in a tree, the three
// answers and the land use of a zone, its fifteen exposure pathways with their formula
// help, and the source-area drawings and the symbol legend over the whole window; the
// parameter editors lay their panels over it too. Showing a zone never writes: only the
// user's own clicks change its answers and flags, which reach table Zone when the window
// closes.
class Percorsi : public QWidget, public EditAperto {
    Q_OBJECT
public:
    explicit Percorsi(const ContestoFinestra& contesto, QWidget* parent = nullptr);
    Percorsi(const ContestoFinestra& contesto, PassiChiusuraPercorsi passi, QWidget* parent = nullptr);
    ~Percorsi() override;

    // The parameter editors show, fill and save their panels; until they are set the
    // parameter sections show nothing.
    void impostaEditori(std::unique_ptr<EditoriParametri> editori);

    void VedoDati();
    void VedoFrame(const std::string& sezione, int zona);
    // `Tree1` click: acts on the selected node.
    void clickAlbero();

    // The pathway rule on the boxes, from the answers shown; the aquifer restriction from
    // the current zone; the formula buttons from the current zone's flags.
    void ControllaAbilitazioni();
    void ControllaAbilitazioniIniziale();
    void ControllaTastiParametri();

    // A help control opens its document over the window.
    void apriFormule(const std::string& controllo);
    // The source-area drawings: opened at drawing 1, then next and previous in a ring; the
    // symbol legend along the window's foot. The source panel's buttons open them.
    void apriSchema();
    void mostraLegenda();
    void disegnoSuccessivo();
    void disegnoPrecedente();

    // What tests, printing and export read.
    const std::string& CodiceZonaCorrente() const { return codiceZonaCorrente_; }
    int NumeroZonaCorrente() const { return numeroZonaCorrente_; }
    platform::ui::KeyedTree& albero() const { return *albero_; }
    int disegnoMostrato() const;   // 1 to 3, 0 while the viewer is hidden
    QString documentoFormule() const { return documento_; }
    // The caption of a label, button or frame of the window by its name ("Tit0", "Label16",
    // "Command27"); empty for a name the window does not have.
    QString didascalia(const char* controllo) const;

    // An open parameter panel saved as its close button would; false on a refusal.
    bool salvaEditAperto() override { return !editori_ || editori_->SalvaPannelliAperti(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void costruisci();
    QWidget* costruisciRisposte(QWidget* genitore);
    QGroupBox* costruisciPercorsi(CornicePercorso cornice, QWidget* genitore);
    void costruisciFormule();
    void costruisciSchema(QWidget* genitore);
    void costruisciLegenda(QWidget* genitore);

    void mostraCornici(std::initializer_list<QWidget*> visibili);
    void mostraRisposte(const DatiZona& zona);
    void mostraCaselle(CornicePercorso cornice, const DatiZona& zona);
    void mostraPannello(QWidget* pannello);
    void mostraDisegno(int disegno);

    // The user's own clicks.
    void sceltaRisposta(std::string DatiZona::*risposta, bool si);
    void sceltaPercorso(int percorso, bool spuntata);

    DatiZona* zonaCorrente();

    ContestoFinestra contesto_;
    PassiChiusuraPercorsi passi_;
    std::unique_ptr<EditoriParametri> editori_;
    bool italiano_;
    bool chiusa_ = false;
    std::string codiceZonaCorrente_;
    int numeroZonaCorrente_ = 0;
    QString documento_;
    int disegno_ = 1;

    platform::ui::KeyedTree* albero_ = nullptr;
    QGroupBox* frameCar_ = nullptr;
    QGroupBox* frameDest_ = nullptr;
    std::array<QGroupBox*, 3> framePercorsi_{};   // by CornicePercorso
    QRadioButton* sitoPav_[2] = {};                // Si, No
    QRadioButton* spaziConf_[2] = {};
    QRadioButton* falda_[2] = {};
    QLabel* destinazione_[4] = {};                 // VisSelRes, VisSelCom, VisSelInd, VisSelVer
    std::array<QCheckBox*, kPercorsiEsposizione> caselle_{};
    std::array<QPushButton*, kPercorsiEsposizione> tasti_{};   // null for the rows without one

    QFrame* frameFormule_ = nullptr;
    platform::ui::HelpViewer* rt1_ = nullptr;
    QFrame* frameSchema_ = nullptr;
    QFrame* frameLegenda_ = nullptr;
    QLabel* immagini_[3] = {};
    QPlainTextEdit* legende_[3] = {};
};
