#pragma once
#include <QWidget>
#include <string>
#include <vector>

#include "app/common/gui/ContestoFinestra.h"
#include "app/screening/VistaLivello1.h"

class QGroupBox;

namespace platform::ui {
class FlexGrid;
class KeyedTree;
}  // namespace platform::ui

// The level-1 window: the zones with their exceeding points, and a grid of the exceeding
// contaminants and groups of one point or of every point at once. It shows what the last
// level-1 check stored and writes nothing; the command that opens it runs the check.
class Livello1 : public QWidget {
    Q_OBJECT
public:
    explicit Livello1(const ContestoFinestra& contesto, QWidget* parent = nullptr);

    void SettaGrigliaContPunto();
    void VedoDati();
    // `riassuntivo` 0 empties the grid to its head row first; any other value appends.
    void VedoContaminanti(const std::string& codiceZona, const std::string& codicePunto, int riassuntivo);

    // What printing and export read.
    int ModoRiassuntivo() const { return modoRiassuntivo_; }
    const std::string& CodiceZonaCorrente() const { return codiceZonaCorrente_; }
    QString didascaliaCornice() const;
    const platform::ui::FlexGrid& griglia() const { return *griglia_; }
    platform::ui::KeyedTree& albero() const { return *albero_; }

    // `Tree1` click on the selected node, and `Command1`.
    void clickAlbero();
    void riassuntivoGenerale();

private:
    void aggiungi(const std::vector<RigaLivello1>& righe);
    // Writes row `r`, coloured by its column and, for headings and totals, by its kind.
    void scrivi(int r, const RigaLivello1& riga);

    ContestoFinestra contesto_;
    int modoRiassuntivo_ = 0;
    std::string codiceZonaCorrente_;
    platform::ui::KeyedTree* albero_ = nullptr;
    platform::ui::FlexGrid* griglia_ = nullptr;
    QGroupBox* cornice_ = nullptr;
};
