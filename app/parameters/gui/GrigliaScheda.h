#pragma once
#include <QString>
#include <span>
#include <string>
#include <vector>

#include "app/parameters/SchedeParametri.h"

namespace platform::ui {
class FlexGrid;
}

// A parameter grid of three columns (label, symbol, value), one row per field of a
// table of rows, with the row chosen last: what the soil-and-aquifer and environmental
// panels do alike with each of their grids.
class GrigliaScheda {
public:
    GrigliaScheda(platform::ui::FlexGrid& griglia, std::span<const RigaScheda> righe, int larghezzaDescrizione,
                  int larghezzaSimbolo);

    // Head row alone, in the language given; no row is chosen afterwards.
    void prepara(const QString& descrizione, const QString& simbolo, const QString& valore);
    // One row per field, with the stored values in order.
    void riempi(bool italiano, const std::vector<std::string>& valori);

    std::vector<std::string> campi() const;
    // Chooses a data row and marks it; false for the head or a row the grid lacks.
    bool scegli(int riga);
    int scelta() const { return scelta_; }
    // The chosen row's mark cleared; the choice stays.
    void smarca();
    // Writes the box into the chosen row's value; false when no row is chosen.
    bool scrivi(const QString& casella);
    QString valoreScelto() const;
    // The values as saved: every empty value cell first becomes "0".
    std::vector<std::string> valoriDaSalvare();
    QString etichetta(int posizione) const;
    // The value column's head, which names the field of every row.
    QString testaValore() const;
    platform::ui::FlexGrid& griglia() { return griglia_; }

private:
    platform::ui::FlexGrid& griglia_;
    std::span<const RigaScheda> righe_;
    int larghezzaDescrizione_;
    int larghezzaSimbolo_;
    int scelta_ = 0;   // 0: none
};
