#include "app/results/gui/Controlli.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "platform/ui/Twips.h"

namespace controlli {

QPushButton* Pulsante(QWidget* genitore, const char* nome, const std::string& testo, int larghezza) {
    auto* p = new QPushButton(QString::fromStdString(testo), genitore);
    p->setObjectName(QString::fromLatin1(nome));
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

}  // namespace controlli
