#pragma once
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/common/gui/ContestoFinestra.h"
#include "app/screening/VistaStatistiche.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace platform::ui {
class FlexGrid;
class KeyedTree;
}  // namespace platform::ui

// The statistics window of the complex case: the zones, the grid of a zone's representative
// statistics, and the risk command that runs the statistics step, the risks and the groundwater
// index again.
class Statistiche : public QWidget {
    Q_OBJECT
public:
    // The three computations the risk command runs, in this order; tests count them.
    struct Calcoli {
        std::function<void()> statistiche, rischi, hiFalda;
    };

    explicit Statistiche(const ContestoFinestra& contesto, QWidget* parent = nullptr);
    Statistiche(const ContestoFinestra& contesto, Calcoli calcoli, QWidget* parent = nullptr);
    ~Statistiche() override;

    void SettaGriglia();
    void VedoDati();
    void VedoContaminanti(const std::string& codiceZona);

    // `Tree1` click on the selected node, and "CALCOLA RISCHIO".
    void clickAlbero();
    void calcolaRischio();
    // `Griglia` click on the current row: shows the row's statistic, sample and depths. Showing
    // selects options without running their handlers, so it writes nothing.
    void clickRiga();

    // What printing and export read.
    const std::string& CodiceZonaCorrente() const { return codiceZonaCorrente_; }
    QString didascaliaCornice() const;
    const platform::ui::FlexGrid& griglia() const { return *griglia_; }
    platform::ui::KeyedTree& albero() const { return *albero_; }
    // Every zone's rows, read when the window opens and again only after the project changed.
    const RigheStatisticheZone& righeZone() const { return *righeZone_; }

private:
    // The user's own choices: each rewrites the row; a statistic reruns the risks.
    void sceltaStatistica(int numeroStatistica);
    void sceltaPercentile();
    void sceltaListaPercentili();
    void sceltaProfondita(int selSoggiacenza);
    bool aggiornaPercentile();
    bool scriviPercentile(const std::string& testo);
    // Runs a write of the row: once written, the options shown are what the row holds; a write the
    // file refuses (another program holds it) puts back the options of what it still holds.
    bool scriviScelta(const std::function<bool()>& scrittura);
    void ricordaScelte();
    void ripristinaScelte();
    void rieseguiRischi();
    void mostraProfondita(const std::string& tipo, std::optional<double> profondita);
    static void seleziona(QRadioButton* opzione);

    void costruisci();
    void mostraPrimaZona();
    void svuotaCriteri();

    ContestoFinestra contesto_;
    Calcoli calcoli_;
    std::string codiceZonaCorrente_;
    bool calcoloInCorso_ = false;
    std::optional<long long> idElaboratoCorrente_;
    std::string tipoCorrente_;
    // The statistic, percentile and depth options as the current row holds them in the file.
    struct ScelteMostrate {
        QRadioButton* statistica = nullptr;
        QString percento;
        QRadioButton* profondita = nullptr;
    } mostrate_;
    std::unique_ptr<RigheStatisticheZone> righeZone_;
    // Each zone's texts as the grid takes them, converted once for each reading of the rows: the
    // grid shares them rather than copying them.
    struct TestiZona {
        int lettura = -1;
        std::vector<std::array<QString, kColonneStatistiche>> celle;
    };
    std::unordered_map<std::string, TestiZona> testiZone_;

    platform::ui::KeyedTree* albero_ = nullptr;
    platform::ui::FlexGrid* griglia_ = nullptr;
    QGroupBox* cornice_ = nullptr;
    QPushButton* calcola_ = nullptr;
    QLabel* contSel_ = nullptr;
    QLabel* tipoCamp_ = nullptr;
    QLabel* puntoUtilizzato_ = nullptr;
    QLabel* etichettaPunto_ = nullptr;
    QComboBox* numeroPerc_ = nullptr;
    QRadioButton* selMassimo_ = nullptr;
    QRadioButton* selMedia_ = nullptr;
    QRadioButton* sel90_ = nullptr;
    QRadioButton* selLimite_ = nullptr;
    QRadioButton* selProfondita_[4] = {};   // SelCalcSoggFalda, SelCalcProSorSuoSup, SelCalcProSorSuoPro, SelPFalda
    QLabel* valoreProfondita_[4] = {};      // CalcSoggFalda, CalcProSorSuoSup, CalcProSorSuoPro, PFalda
};
