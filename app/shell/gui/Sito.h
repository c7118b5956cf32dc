#pragma once
#include <QString>
#include <QWidget>
#include <deque>

#include "app/common/gui/ContestoFinestra.h"

class QLabel;
class QTreeWidgetItem;
namespace platform::ui {
class KeyedTree;
}

// The zone picker: a small tool window above the others listing the site and its zones.
// The window that opened it left its caller tag in `FormChiamante`; a click on a zone
// updates the program-wide selection and redraws that window before the click returns.
// A click that arrives while a redraw lets events run waits its turn, so a second
// redraw never starts inside the first.
class Sito : public QWidget {
    Q_OBJECT
public:
    // The node pictures by their numbers: the root, a zone not chosen, a chosen zone.
    static constexpr int kImmagineRadice = 1;
    static constexpr int kImmagineZona = 2;
    static constexpr int kImmagineScelta = 5;

    Sito(const ContestoFinestra& contesto, QWidget* parent = nullptr);

    // Builds the tree from the zone list, marking the zones chosen for the caller.
    void VedoSito();
    // The picture number of the node of this key ("Liv0", "Liv1" followed by the zone); 0 when none.
    int immagine(const QString& chiave) const;
    platform::ui::KeyedTree* albero() const { return tree1_; }

public slots:
    // A click on the tree: acts on the selected node.
    void Tree1_Click();

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Escape closes it, as it closes the other tool windows.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void clicSuNodo(const QString& chiave);
    void impostaImmagine(QTreeWidgetItem* nodo, int immagine);

    ContestoFinestra contesto_;
    platform::ui::KeyedTree* tree1_;
    QLabel* label1_;
    QLabel* label2_;
    std::deque<QString> inAttesa_;
    bool inCorso_ = false;
};
