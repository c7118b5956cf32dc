/*
 * Shows the area and its zones as a two-level tree in a stay-on-top tool window, where the user
 * picks the zones the calling window works on. VedoSito builds the tree from the project model and
 * ticks the zones that ProgramState already records for the form named in FormChiamante. Each
 * click is queued and handled by clicSuNodo. clicSuNodo records the zone in the state, updates the
 * ticks and asks the open VistaZone of the calling window to show the zone or reload its data.
 */
#include "app/shell/gui/Sito.h"

#include <QLabel>
#include <algorithm>
#include <QPainter>
#include <QKeyEvent>
#include <QResizeEvent>

#include "app/common/ChiaviAlbero.h"
#include "app/common/ProgramState.h"
#include "app/common/gui/FinestraPrincipale.h"
#include "app/common/gui/Protezione.h"
#include "app/common/gui/VistaZone.h"
#include "app/shell/Navigazione.h"
#include "app/store/ModelloProgetto.h"
#include "platform/ui/KeyedTree.h"
#include "platform/ui/Twips.h"

using platform::ui::KeyedTree;
using platform::ui::Twip;

namespace {

// A QIcon cannot be compared, so the picture number is stored beside it under this role.
// immagine() and the toggle in clicSuNodo read it back.
constexpr int kRuoloImmagine = Qt::UserRole + 5;

struct Didascalia {
    const char* controllo;
    const char* italiano;
    const char* inglese;
};
// "Visualizza :" has no English caption.
constexpr Didascalia kDidascalie[] = {
    {"Sito", "Suddivisione dell'area", "Area definition"},
    {"Label2", "Selezionare le zone di interesse", "Select a zone"},
    {"Label1", "Visualizza :", "Visualizza :"},
};

// Looks the control up by name in kDidascalie; a name not in the table gives an empty QString.
QString didascalia(const char* controllo, bool italiano) {
    for (const Didascalia& d : kDidascalie)
        if (qstrcmp(d.controllo, controllo) == 0)
            return QString::fromUtf8(italiano ? d.italiano : d.inglese);
    return {};
}

// The image list `IList`: a house for the site, an empty box for a zone, a ticked one for a chosen zone.
QIcon icona(int immagine) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    if (immagine == Sito::kImmagineRadice) {
        p.setBrush(QColor(160, 82, 45));
        p.setPen(Qt::black);
        p.drawPolygon(QPolygon({QPoint(1, 8), QPoint(8, 1), QPoint(15, 8)}));
        p.setBrush(QColor(240, 220, 160));
        p.drawRect(3, 8, 10, 7);
    } else {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(immagine == Sito::kImmagineScelta ? QColor(0, 160, 0) : QColor(255, 255, 255));
        p.drawRect(2, 2, 12, 12);
        if (immagine == Sito::kImmagineScelta) {
            p.setPen(QPen(Qt::white, 2));
            p.drawPolyline(QPolygon({QPoint(4, 8), QPoint(7, 11), QPoint(12, 4)}));
        }
    }
    return QIcon(pixmap);
}

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

Sito::Sito(const ContestoFinestra& contesto, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      contesto_(contesto) {
    setObjectName(QStringLiteral("Sito"));
    setAttribute(Qt::WA_DeleteOnClose);
    const bool italiano = contesto_.stato.italiano();
    setWindowTitle(didascalia("Sito", italiano));

    label2_ = new QLabel(didascalia("Label2", italiano), this);
    label2_->setObjectName(QStringLiteral("Label2"));
    label2_->move(Twip(180), Twip(120));
    tree1_ = new KeyedTree(this);
    tree1_->setObjectName(QStringLiteral("Tree1"));
    tree1_->move(Twip(180), Twip(420));
    label1_ = new QLabel(didascalia("Label1", italiano), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    connect(tree1_, &QTreeWidget::itemClicked, this, Sorvegliato(this, contesto_, [this] { Tree1_Click(); }));

    // The window is sized before it is shown, so the resize event that lays out the tree and the
    // labels arrives on the first show.
    resize(Twip(3390), Twip(6555));
    VedoSito();
}

// Rebuilds the whole tree on each call, with zones numbered from 1 to NumeroZone. Each zone node
// is tagged with its cadastral code, which clicSuNodo uses to find the zone again.
void Sito::VedoSito() {
    const ModelloProgetto& m = contesto_.modello;
    const std::string& chiamante = contesto_.stato.FormChiamante;
    tree1_->clearNodes();
    QTreeWidgetItem* radice = tree1_->addNode(QString(), q(ChiaveRadice()),
                                              q(m.CodiceArea + " - " + m.DescrizioneArea), q(m.DescrizioneArea));
    impostaImmagine(radice, kImmagineRadice);
    for (int i = 1; i <= m.NumeroZone; ++i) {
        const DatiZona& zona = m.ElencoZone.at(i);
        QTreeWidgetItem* nodo = tree1_->addNode(q(ChiaveRadice()), q(ChiaveZona(i)),
                                                q(zona.CodiceCatastale + " - " + zona.Descrizione),
                                                q(zona.CodiceCatastale));
        const bool marcata = ZonaMarcata(contesto_.stato, chiamante, i);
        impostaImmagine(nodo, marcata ? kImmagineScelta : kImmagineZona);
        // The charts show at once the zone they had.
        if (chiamante == "GRAFICI" && marcata)
            if (VistaZone* grafici = contesto_.principale.vistaZone(Finestra::Grafici))
                grafici->mostraZona(zona.CodiceCatastale);
    }
    radice->setExpanded(true);
}

int Sito::immagine(const QString& chiave) const {
    const QTreeWidgetItem* nodo = tree1_->node(chiave);
    return nodo ? nodo->data(0, kRuoloImmagine).toInt() : 0;
}

void Sito::impostaImmagine(QTreeWidgetItem* nodo, int numero) {
    nodo->setIcon(0, icona(numero));
    nodo->setData(0, kRuoloImmagine, numero);
}

void Sito::Tree1_Click() {
    const QTreeWidgetItem* scelto = tree1_->currentItem();
    if (!scelto)
        return;
    // Every click is queued first, so a click arriving during a redraw is not lost. For example,
    // with a click on A and then on B while A redraws, the loop below serves B right after A.
    inAttesa_.push_back(KeyedTree::key(scelto));
    // A redraw under way may let this click in: it is served when that redraw ends.
    if (inCorso_)
        return;
    inCorso_ = true;
    while (!inAttesa_.empty()) {
        const QString chiave = inAttesa_.front();
        inAttesa_.pop_front();
        // A click whose redraw fails is told; the picker stays ready for the next one.
        if (!Protetto(this, contesto_, [&] { clicSuNodo(chiave); }))
            inAttesa_.clear();
    }
    inCorso_ = false;
}

void Sito::clicSuNodo(const QString& chiave) {
    QTreeWidgetItem* nodo = tree1_->node(chiave);
    // Only zone keys, which are level 1, act; a click on the root or on an unknown key changes
    // nothing.
    if (!nodo || LivelloChiave(chiave.toStdString()) != 1)
        return;
    ProgramState& stato = contesto_.stato;
    const std::string chiamante = stato.FormChiamante;
    const std::string codice = KeyedTree::tag(nodo).toStdString();
    const int posizione = TrovaIndiceZona(contesto_.modello, codice);
    RegistraClicZona(stato, chiamante, codice, posizione);

    // For a caller that takes one zone at a time, every tick is cleared first. The clicked node
    // then reads as unticked and gets ticked, so a second click on the chosen zone keeps it
    // chosen. Other callers toggle the clicked node.
    if (ChiamanteUnaZona(chiamante))
        for (int i = 1; i <= contesto_.modello.NumeroZone; ++i)
            if (QTreeWidgetItem* zona = tree1_->node(q(ChiaveZona(i))))
                impostaImmagine(zona, kImmagineZona);
    impostaImmagine(nodo, nodo->data(0, kRuoloImmagine).toInt() == kImmagineScelta ? kImmagineZona : kImmagineScelta);

    const auto finestra = FinestraDelChiamante(chiamante);
    VistaZone* vista = finestra ? contesto_.principale.vistaZone(*finestra) : nullptr;
    // With no window for the caller, or none open, only the state and the ticks change.
    if (!vista)
        return;
    if (chiamante == "GRAFICI") {
        vista->mostraZona(codice);
        return;
    }
    // The view is not reloaded when LetteraAggiornamento gives no letter for this caller and the
    // window's option.
    if (const auto lettera = LetteraAggiornamento(chiamante, vista->opzioneScelta()))
        vista->VedoDati(*lettera);
}

void Sito::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (isMinimized())
        return;
    // The rule is in twips: a margin of 500 across and 1000 down, never a tree smaller than that.
    const int larghezzaTwip = width() * platform::ui::kTwipsPerPixel;
    const int altezzaTwip = height() * platform::ui::kTwipsPerPixel;
    // At the initial size of 3390 by 6555 twips, the tree comes to 2890 by 5555 twips, less any
    // rounding in the pixel conversion.
    const int larghezza = Twip(larghezzaTwip > 500 ? larghezzaTwip - 500 : 500);
    const int altezza = Twip(altezzaTwip > 1000 ? altezzaTwip - 1000 : 1000);
    tree1_->resize(larghezza, altezza);
    // The instruction takes the window's width, so the longer caption is not cut.
    label2_->resize(std::max(width() - 2 * Twip(180), Twip(2715)), Twip(195) + 4);
    // The "Visualizza :" caption sits 2 pixels under the tree's bottom edge, so it follows the
    // tree as the window grows.
    label1_->setGeometry(Twip(180), tree1_->y() + altezza + 2, Twip(915) + 20, Twip(195) + 4);
}

void Sito::keyPressEvent(QKeyEvent* event) {
    // Esc closes the window, and with WA_DeleteOnClose set it is deleted as well.
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}
