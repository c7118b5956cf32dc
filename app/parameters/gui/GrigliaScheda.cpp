/*
 * Drives one three-column parameter grid from a table of RigaScheda. prepara lays the head and
 * clears the choice, and riempi adds one row per table row with its stored value. scegli and
 * scrivi move the box's text into the chosen row. valoriDaSalvare reads the values back in table
 * order, as campi() lists the fields, so field i pairs with value i.
 */
#include "app/parameters/gui/GrigliaScheda.h"

#include "app/parameters/gui/AspettoParametri.h"
#include "platform/ui/FlexGrid.h"

namespace {
// The value is the third column, after label and symbol; its width is in twips like the others.
constexpr int kColonnaValore = 2;
constexpr int kLarghezzaValore = 1000;
}  // namespace

GrigliaScheda::GrigliaScheda(platform::ui::FlexGrid& griglia, std::span<const RigaScheda> righe,
                             int larghezzaDescrizione, int larghezzaSimbolo)
    : griglia_(griglia), righe_(righe), larghezzaDescrizione_(larghezzaDescrizione), larghezzaSimbolo_(larghezzaSimbolo) {}

void GrigliaScheda::prepara(const QString& descrizione, const QString& simbolo, const QString& valore) {
    PreparaGriglia(griglia_,
                   {{descrizione, larghezzaDescrizione_}, {simbolo, larghezzaSimbolo_}, {valore, kLarghezzaValore}});
    // prepara leaves only the head, so a choice kept from before would point at a row that no
    // longer exists.
    scelta_ = 0;
}

void GrigliaScheda::riempi(bool italiano, const std::vector<std::string>& valori) {
    for (std::size_t i = 0; i < righe_.size(); ++i) {
        const RigaScheda& r = righe_[i];
        // Columns are split by tab, and a row beyond the values given gets an empty value.
        griglia_.addItem(QString::fromUtf8(italiano ? r.italiano : r.inglese) + '\t' + QString::fromUtf8(r.simbolo) +
                         '\t' + QString::fromStdString(i < valori.size() ? valori[i] : std::string()));
    }
}

std::vector<std::string> GrigliaScheda::campi() const {
    std::vector<std::string> nomi;
    for (const RigaScheda& r : righe_)
        nomi.emplace_back(r.campo);
    return nomi;
}

bool GrigliaScheda::scegli(int riga) {
    if (riga < 1 || riga >= griglia_.rows())
        return false;
    MarcaRigaScelta(griglia_, scelta_, riga);
    scelta_ = riga;
    return true;
}

void GrigliaScheda::smarca() {
    if (scelta_ > 0)
        MarcaRigaScelta(griglia_, scelta_, -1);
}

bool GrigliaScheda::scrivi(const QString& casella) {
    if (scelta_ < 1 || scelta_ >= griglia_.rows())
        return false;
    griglia_.setTextMatrix(scelta_, kColonnaValore, TestoDaScrivere(casella));
    MarcaScritta(griglia_, scelta_, kColonnaValore);
    return true;
}

QString GrigliaScheda::valoreScelto() const { return griglia_.textMatrix(scelta_, kColonnaValore); }

std::vector<std::string> GrigliaScheda::valoriDaSalvare() {
    // The zeros are written into the grid itself, so after a save it shows what was stored.
    ZeriAiVuoti(griglia_, 1, kColonnaValore, kColonnaValore);
    std::vector<std::string> valori;
    for (int r = 1; r < griglia_.rows(); ++r)
        valori.push_back(griglia_.textMatrix(r, kColonnaValore).toStdString());
    return valori;
}

// posizione counts data rows from 0, one below the grid's own row index.
QString GrigliaScheda::etichetta(int posizione) const { return griglia_.textMatrix(posizione + 1, 0); }

QString GrigliaScheda::testaValore() const { return griglia_.textMatrix(0, 2); }
