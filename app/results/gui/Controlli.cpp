/*
 * Makes the named Qt controls of the result windows. It also holds CaselleDisegnate, which keeps
 * the check states that the grids were last drawn from and puts the buttons back to them when a
 * drawing throws.
 */
#include "app/results/gui/Controlli.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <utility>

#include "platform/ui/Twips.h"

namespace controlli {

QPushButton* Pulsante(QWidget* genitore, const char* nome, const std::string& testo, int larghezza) {
    auto* p = new QPushButton(QString::fromStdString(testo), genitore);
    p->setObjectName(QString::fromLatin1(nome));
    // A width of 0 or below leaves Qt's own minimum width.
    if (larghezza > 0)
        p->setMinimumWidth(platform::ui::Twip(larghezza));
    return p;
}

QCheckBox* Casella(QWidget* genitore, const char* nome, const std::string& testo) {
    auto* c = new QCheckBox(QString::fromStdString(testo), genitore);
    c->setObjectName(QString::fromLatin1(nome));
    c->setChecked(true);
    return c;
}

QLabel* Etichetta(QWidget* genitore, const char* nome, const std::string& testo) {
    auto* l = new QLabel(QString::fromStdString(testo), genitore);
    l->setObjectName(QString::fromLatin1(nome));
    return l;
}

// The states at construction count as the first drawn states.
CaselleDisegnate::CaselleDisegnate(std::vector<QAbstractButton*> caselle)
    : caselle_(std::move(caselle)), disegnati_(stati()) {}

std::vector<bool> CaselleDisegnate::stati() const {
    std::vector<bool> spuntate;
    for (const QAbstractButton* c : caselle_)
        spuntate.push_back(c->isChecked());
    return spuntate;
}

void CaselleDisegnate::disegna(const std::function<void()>& disegno) {
    // Takes the states before the drawing reads them. On success these become the drawn states,
    // even if the drawing itself changed a box.
    const std::vector<bool> usati = stati();
    try {
        disegno();
    } catch (...) {
        for (std::size_t i = 0; i < caselle_.size(); ++i) {
            // An option button of a group can be put back to none chosen only outside the group.
            QAbstractButton* b = caselle_[i];
            // Blocks signals so that putting a button back fires no toggled handler and starts no
            // new drawing.
            const QSignalBlocker blocco(b);
            QButtonGroup* gruppo = b->group();
            const bool esclusivo = b->autoExclusive(), gruppoEsclusivo = gruppo && gruppo->exclusive();
            b->setAutoExclusive(false);
            if (gruppo)
                gruppo->setExclusive(false);
            // Needs as many saved states as buttons, which holds because both come from caselle_.
            b->setChecked(disegnati_[i]);
            if (gruppo)
                gruppo->setExclusive(gruppoEsclusivo);
            b->setAutoExclusive(esclusivo);
        }
        // The exception goes on only after every button is back.
        throw;
    }
    disegnati_ = usati;
}

}  // namespace controlli
