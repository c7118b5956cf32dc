/*
 * Runs the hydrocarbon fraction editor of one point: a C>12 tree and a C<12 tree filled from the
 * store, a panel of four totals above each, and an entry frame that floats over them with five
 * concentration boxes. A click on a level-3 node opens the frame on that node's fraction, keeping
 * the fraction id and the tree it came from. Conferma checks the boxes, saves through
 * SalvaFrazioneIdrocarburi, rewrites that fraction's concentration nodes and recomputes both
 * totals. The boxes' texts at opening are kept in aperti_, so that on close an untouched frame is
 * dropped and a changed one is saved. Closing then refreshes the owning window's view, unless
 * chiudiSenzaAggiornare cleared aggiorna_ or no project is open.
 */
#include "app/entry/gui/Idrocarburi.h"

#include <algorithm>

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include "app/common/ChiaviAlbero.h"
#include "app/common/Testi.h"
#include "app/common/gui/Protezione.h"
#include "app/entry/AlberiIdrocarburi.h"
#include "app/entry/TestiContaminazione.h"
#include "app/entry/TestiIdrocarburi.h"
#include "app/entry/VistaContaminazione.h"
#include "app/entry/gui/ContNeiPunti.h"
#include "app/store/FrazioniIdrocarburi.h"
#include "platform/numbers/Format.h"
#include "platform/numbers/Parse.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/KeyedTree.h"
#include "platform/ui/NumericKeyFilter.h"
#include "platform/ui/Twips.h"

using platform::ui::Dialogs;
using platform::ui::KeyedTree;
using platform::ui::NumericKeyFilter;
using platform::ui::Twip;

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// Labels of the five boxes, in the order used everywhere in this file: SS, TQ, groundwater,
// eluate, second eluate. The groundwater box (index 2) shows TestoIdrocarburi::FaldaBox instead of
// its entry here.
constexpr TestoContaminazione kEtichette[5] = {TestoContaminazione::SuoloSS, TestoContaminazione::SuoloTQ,
                                               TestoContaminazione::Falda, TestoContaminazione::Eluato,
                                               TestoContaminazione::Eluato2};

}  // namespace

// Qt::Window makes the editor a separate top-level window that the contamination window still
// owns. WA_DeleteOnClose deletes it once a close is accepted.
Idrocarburi::Idrocarburi(const ContestoFinestra& contesto, ContNeiPunti& finestra, int numeroZona, int numeroPunto,
                         const std::string& codiceZona, const std::string& codicePunto)
    : QWidget(&finestra, Qt::Window),
      IDRNumeroZona(numeroZona),
      IDRNumeroPunto(numeroPunto),
      IDRCodiceZona(codiceZona),
      IDRCodicePunto(codicePunto),
      contesto_(contesto),
      finestra_(finestra) {
    setObjectName(QStringLiteral("Idrocarburi"));
    setAttribute(Qt::WA_DeleteOnClose);
    const bool it = contesto_.stato.italiano();
    setWindowTitle(q(Testo(TestoIdrocarburi::Finestra, it, {codiceZona, codicePunto})));

    min12_ = new KeyedTree(this);
    min12_->setObjectName(QStringLiteral("ElencoCMin12"));
    mag12_ = new KeyedTree(this);
    mag12_->setObjectName(QStringLiteral("ElencoCMag12"));
    // Both trees share one handler. The tree is captured so clickNodo reads the current item of
    // the tree that was clicked.
    for (KeyedTree* albero : {min12_, mag12_}) {
        connect(albero, &QTreeWidget::itemClicked, this,
                Sorvegliato(this, contesto_, [this, albero] { clickNodo(albero); }));
        // The second press of a double click gives the tree the focus the first click's frame
        // had taken: the caret goes back to the frame.
        connect(albero, &QTreeWidget::itemDoubleClicked, this, [this] {
            // frameIns_ is created further down, but this lambda runs only on a later double
            // click, so the pointer is set by then.
            if (frameIns_->isVisible())
                caselle_[0]->setFocus();
        });
    }

    auto* colonne = new QHBoxLayout;
    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(pannello("C<12", "ConcCMin12"));
    sinistra->addWidget(min12_, 1);
    auto* destra = new QVBoxLayout;
    destra->addWidget(pannello("C>12", "ConcCMag12"));
    destra->addWidget(mag12_, 1);
    auto* linea = new QFrame(this);
    linea->setFrameShape(QFrame::VLine);
    colonne->addLayout(sinistra, 1);
    colonne->addWidget(linea);
    colonne->addLayout(destra, 1);

    auto* mostra = new QPushButton(q(Testo(TestoIdrocarburi::Mostra, it)), this);
    mostra->setObjectName(QStringLiteral("Command4"));
    connect(mostra, &QPushButton::clicked, this, &Idrocarburi::mostraInserite);
    auto* basso = new QHBoxLayout;
    basso->addStretch();
    basso->addWidget(mostra);
    auto* tutto = new QVBoxLayout(this);
    tutto->addLayout(colonne, 1);
    tutto->addLayout(basso);

    // The entry frame floats over the trees, as designed.
    frameIns_ = new QGroupBox(q(Testo(TestoIdrocarburi::FrameIns, it)), this);
    frameIns_->setObjectName(QStringLiteral("FrameIns"));
    frameIns_->setAutoFillBackground(true);
    // The designed geometry in twips. disponiFrameIns later changes only x and width, so the y and
    // height set here are kept.
    frameIns_->setGeometry(Twip(3480), Twip(2820), Twip(5235), Twip(3435));
    auto* campi = new QGridLayout(frameIns_);
    // Object names of the boxes, in the same order as kEtichette and as the value arrays in
    // clickNodo and conferma.
    const char* nomi[5] = {"EditSuoloSS", "EditSuoloTQ", "EditFalda", "EditEluato", "EditEluato2"};
    for (int i = 0; i < 5; ++i) {
        caselle_[i] = new QLineEdit(frameIns_);
        caselle_[i]->setObjectName(QString::fromLatin1(nomi[i]));
        // Keys are limited to decimal input, with the project's own decimal separator.
        NumericKeyFilter::install(caselle_[i], NumericKeyFilter::Mode::Decimal,
                                  QChar::fromLatin1(contesto_.stato.SeparatoreDecimale));
        const QString etichetta = i == 2 ? q(Testo(TestoIdrocarburi::FaldaBox, it)) : q(Testo(kEtichette[i], it));
        campi->addWidget(new QLabel(etichetta, frameIns_), i, 0);
        campi->addWidget(caselle_[i], i, 1);
    }
    auto* calcola = new QPushButton(q(Testo(TestoContaminazione::CalcolaTQ, it)), frameIns_);
    calcola->setObjectName(QStringLiteral("Command1"));
    auto* annullaB = new QPushButton(q(Testo(TestoContaminazione::AnnullaDialogo, it)), frameIns_);
    annullaB->setObjectName(QStringLiteral("Command2"));
    auto* confermaB = new QPushButton(q(Testo(TestoContaminazione::Conferma, it)), frameIns_);
    confermaB->setObjectName(QStringLiteral("Command3"));
    auto* pulsanti = new QHBoxLayout;
    for (QPushButton* b : {calcola, annullaB, confermaB})
        pulsanti->addWidget(b);
    campi->addLayout(pulsanti, 5, 0, 1, 2);
    connect(calcola, &QPushButton::clicked, this, &Idrocarburi::calcolaTQ);
    connect(annullaB, &QPushButton::clicked, this, &Idrocarburi::annulla);
    connect(confermaB, &QPushButton::clicked, this, Sorvegliato(this, contesto_, [this] { conferma(); }));
    // Enter in a box confirms the frame, on a button presses it; Esc cancels the frame.
    for (QLineEdit* casella : caselle_)
        connect(casella, &QLineEdit::returnPressed, this, Sorvegliato(this, contesto_, [this] { conferma(); }));
    // autoDefault lets Enter on a focused button press that button rather than the box's confirm.
    for (QPushButton* b : {calcola, annullaB, confermaB})
        b->setAutoDefault(true);
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), frameIns_);
    // With this context Esc fires only while the focus is inside the frame, so Esc elsewhere in
    // the window does not cancel the entry.
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, this, &Idrocarburi::annulla);
    // The frame stays hidden until clickNodo opens it on a fraction.
    frameIns_->hide();

    // totali_ is already filled by the two pannello calls above, so the totals can write into
    // their labels.
    VedoContaminanti();
    CalcolaTotaleCMag12();
    CalcolaTotaleCMin12();
}

// Builds a grey 3x3 panel: a header row, a MADEP row and a TPH row, with soil and groundwater
// columns. The four value labels are named from prefisso and registered in totali_. For example,
// "ConcCMin12" yields ConcCMin12 at (1,1), ConcCMin12Falda at (1,2), ConcCMin12TPH at (2,1) and
// ConcCMin12FaldaTPH at (2,2).
QWidget* Idrocarburi::pannello(const char* titolo, const char* prefisso) {
    const bool it = contesto_.stato.italiano();
    auto* p = new QFrame(this);
    p->setStyleSheet(QStringLiteral("QFrame { background: rgb(224, 224, 224); }"));
    auto* g = new QGridLayout(p);
    const QString rosso = QStringLiteral("color: rgb(128, 0, 0); font-weight: bold;");
    auto etichetta = [&](const QString& t, int r, int c, const QString& stile) {
        auto* l = new QLabel(t, p);
        l->setStyleSheet(stile);
        l->setAlignment(Qt::AlignCenter);
        g->addWidget(l, r, c);
        return l;
    };
    etichetta(QString::fromLatin1(titolo), 0, 0, rosso);
    etichetta(q(Testo(TestoIdrocarburi::Suolo, it)) + QStringLiteral(" (mg/Kg)"), 0, 1, QString());
    etichetta(q(Testo(TestoIdrocarburi::Falda, it)) + QStringLiteral(" (mg/l)"), 0, 2, QString());
    etichetta(QStringLiteral("MADEP"), 1, 0, rosso);
    etichetta(QStringLiteral("TPH"), 2, 0, rosso);
    const QString verde = QStringLiteral("color: rgb(0, 128, 0);");
    const std::string base = prefisso;
    const std::pair<std::string, std::pair<int, int>> posti[] = {
        {base, {1, 1}}, {base + "Falda", {1, 2}}, {base + "TPH", {2, 1}}, {base + "FaldaTPH", {2, 2}}};
    for (const auto& [nome, posto] : posti) {
        QLabel* valore = etichetta(QStringLiteral("0"), posto.first, posto.second, verde);
        valore->setObjectName(q(nome));
        totali_[nome] = valore;
    }
    return p;
}

// Returns an empty string for a name pannello never registered.
QString Idrocarburi::totale(const char* nome) const {
    const auto trovato = totali_.find(nome);
    return trovato == totali_.end() ? QString() : trovato->second->text();
}

void Idrocarburi::VedoContaminanti() {
    QStyle* stile = style();
    // n.immagine indexes this array, and index 0 adds the node with no icon.
    const QIcon immagini[4] = {QIcon(), stile->standardIcon(QStyle::SP_DirHomeIcon),
                               stile->standardIcon(QStyle::SP_DirIcon), stile->standardIcon(QStyle::SP_FileIcon)};
    // Fraction set 1 goes into the C>12 tree and set 2 into the C<12 tree.
    for (auto [albero, idrocarburi] : {std::pair{mag12_, 1}, std::pair{min12_, 2}})
        for (const NodoFrazione& n : NodiAlberoIdrocarburi(contesto_.stato, idrocarburi, IDRCodiceZona, IDRCodicePunto))
            albero->addNode(q(n.genitore), q(n.chiave), q(n.testo), q(n.etichetta), immagini[n.immagine]);
}

void Idrocarburi::CalcolaTotaleCMag12() {
    // Both groups are computed, but only the C>12 totals are written here.
    const TotaliFrazioni t = CalcolaTotaliIdrocarburi(contesto_.stato, IDRCodiceZona, IDRCodicePunto).CMag12;
    const char sep = contesto_.stato.SeparatoreDecimale;
    totali_["ConcCMag12"]->setText(q(platform::numbers::general(t.SuoloMA, sep)));
    totali_["ConcCMag12TPH"]->setText(q(platform::numbers::general(t.SuoloTP, sep)));
    totali_["ConcCMag12Falda"]->setText(q(platform::numbers::general(t.FaldaMA, sep)));
    totali_["ConcCMag12FaldaTPH"]->setText(q(platform::numbers::general(t.FaldaTP, sep)));
}

void Idrocarburi::CalcolaTotaleCMin12() {
    const TotaliFrazioni t = CalcolaTotaliIdrocarburi(contesto_.stato, IDRCodiceZona, IDRCodicePunto).CMin12;
    const char sep = contesto_.stato.SeparatoreDecimale;
    totali_["ConcCMin12"]->setText(q(platform::numbers::general(t.SuoloMA, sep)));
    totali_["ConcCMin12TPH"]->setText(q(platform::numbers::general(t.SuoloTP, sep)));
    totali_["ConcCMin12Falda"]->setText(q(platform::numbers::general(t.FaldaMA, sep)));
    totali_["ConcCMin12FaldaTPH"]->setText(q(platform::numbers::general(t.FaldaTP, sep)));
}

// While the frame is open, clicks are ignored, so the fraction being edited cannot change
// mid-entry.
void Idrocarburi::clickNodo(KeyedTree* albero) {
    if (frameIns_->isVisible())
        return;
    QTreeWidgetItem* nodo = albero->currentItem();
    // Only concentration nodes (key level 3) that have a parent open the frame. The parent's tag
    // holds the fraction id.
    if (!nodo || LivelloChiave(KeyedTree::key(nodo).toStdString()) != 3 || !nodo->parent())
        return;
    idInEdit_ = KeyedTree::tag(nodo->parent()).toInt();
    alberoInEdit_ = albero;
    frameIns_->setTitle(q(Testo(TestoIdrocarburi::FrameInsFrazione, contesto_.stato.italiano(),
                                {nodo->parent()->text(0).toStdString()})));
    const ValoriFrazione v = LeggiFrazioneIdrocarburi(contesto_.stato, IDRCodiceZona, IDRCodicePunto, idInEdit_);
    const double valori[5] = {v.ConcSuoloSS, v.ConcSuoloTQ, v.ConcFalda, v.ConcEluato, v.ConcEluato2mm};
    // A zero opens empty, as in every editor that opens on a value: digits typed after a
    // "0" left at the caret would read as another number than the one typed.
    for (int i = 0; i < 5; ++i)
        caselle_[i]->setText(valori[i] == 0 ? QString()
                                            : q(platform::numbers::general(valori[i], contesto_.stato.SeparatoreDecimale)));
    // Snapshot of the opening texts. salvaEditAperto compares against it to tell a touched frame
    // from an untouched one.
    aperti_.clear();
    for (QLineEdit* casella : caselle_)
        aperti_ << casella->text();
    // The title has just changed and may need more width, so the frame is placed again before it
    // is shown.
    disponiFrameIns();
    frameIns_->show();
    frameIns_->raise();
    caselle_[0]->setFocus();
}

// Fills TQ from the SS text and the point's moisture. When SS is empty, TQ is left as it is.
void Idrocarburi::calcolaTQ() {
    if (caselle_[0]->text().isEmpty())
        return;
    const ModelloProgetto& m = contesto_.modello;
    // Zone and point numbers are 1-based indexes into the model. Outside its counts the moisture
    // is taken as 0.
    const double umidita = IDRNumeroZona >= 1 && IDRNumeroZona <= m.NumeroZone && IDRNumeroPunto >= 1 &&
                                   IDRNumeroPunto <= m.NumeroPuntiZona[IDRNumeroZona]
                               ? m.ElencoPunti[IDRNumeroZona][IDRNumeroPunto].Umidita
                               : 0;
    caselle_[1]->setText(
        q(ConcentrazioneTQ(caselle_[0]->text().toStdString(), umidita, contesto_.stato.SeparatoreDecimale)));
}

void Idrocarburi::avvisa(const QString& messaggio) {
    contesto_.dialogs.message(this, messaggio, q(Testo(TestoComune::Attenzione, contesto_.stato.italiano())),
                              Dialogs::Icon::Warning);
}

bool Idrocarburi::conferma() {
    const bool it = contesto_.stato.italiano();
    // Empty boxes are skipped and so stay 0.
    double valori[5] = {};
    for (int i = 0; i < 5; ++i) {
        const std::string t = caselle_[i]->text().trimmed().toStdString();
        if (t.empty())
            continue;
        const auto numero = platform::numbers::parseNumber(t, contesto_.stato.SeparatoreDecimale);
        if (!numero) {
            QString campo = i == 2 ? q(Testo(TestoIdrocarburi::FaldaBox, it)) : q(Testo(kEtichette[i], it));
            campo.remove(QLatin1Char(':'));
            avvisa(q(Testo(TestoContaminazione::NonNumero, it, {campo.trimmed().toStdString()})));
            caselle_[i]->setFocus();
            return false;
        }
        valori[i] = *numero;
    }
    // SS must not be below TQ, and a nonzero SS needs a nonzero TQ. For example, SS 5 with TQ 8 is
    // refused with TQOltreSS, SS 10 with TQ 0 with TQMancante, and SS 0 with TQ 0 is accepted.
    if (valori[0] < valori[1]) {
        avvisa(q(Testo(TestoContaminazione::TQOltreSS, it)));
        return false;
    }
    if (valori[0] != 0 && valori[1] == 0) {
        avvisa(q(Testo(TestoIdrocarburi::TQMancante, it)));
        return false;
    }
    const std::string esito =
        SalvaFrazioneIdrocarburi(contesto_.stato, contesto_.modello, IDRCodiceZona, IDRCodicePunto, idInEdit_,
                                 {valori[0], valori[1], valori[2], valori[3], valori[4]});
    // Any result other than "OK" is refused. A result longer than five characters is shown without
    // its first five.
    if (esito != "OK") {
        avvisa(q(esito.size() > 5 ? esito.substr(5) : esito));
        return false;
    }
    // The nodes of the fraction written, whatever node is selected now.
    const std::string id = std::to_string(idInEdit_);
    // The nodes are found by key ("Liv3" + concentration code + fraction id) in the tree the frame
    // was opened from. A key with no node is skipped.
    for (int k = 0; k < 5; ++k)
        if (QTreeWidgetItem* nodo = alberoInEdit_->node(q(std::string("Liv3") + kCodiciConcentrazione[k] + id)))
            nodo->setText(0, q(platform::numbers::general(valori[k], contesto_.stato.SeparatoreDecimale) +
                               kUnitaConcentrazione[k]));
    // The fraction is saved: totals that cannot be read now are told, and the entry closes.
    Protetto(this, contesto_, [this] {
        CalcolaTotaleCMag12();
        CalcolaTotaleCMin12();
    });
    frameIns_->hide();
    // Menu level 1 is enabled after a successful save.
    contesto_.notifier.abilitaMenu(VoceMenu::MenuLivello1, true);
    return true;
}

void Idrocarburi::annulla() { frameIns_->hide(); }

// For each tagged level-3 node whose text does not start with "0 ", every ancestor is expanded and
// the tree is scrolled to the node. The last such node in each tree is the one left in view.
void Idrocarburi::mostraInserite() {
    for (KeyedTree* albero : {mag12_, min12_})
        for (QTreeWidgetItemIterator i(albero); *i; ++i) {
            const QString etichetta = KeyedTree::tag(*i);
            const bool concentrazione = LivelloChiave(KeyedTree::key(*i).toStdString()) == 3;
            if (!concentrazione || etichetta.isEmpty() || (*i)->text(0).startsWith(QStringLiteral("0 ")))
                continue;
            for (QTreeWidgetItem* sopra = (*i)->parent(); sopra; sopra = sopra->parent())
                sopra->setExpanded(true);
            albero->scrollToItem(*i);
        }
}

// aggiorna_ is cleared only for this close attempt. If closeEvent refuses the close, it is
// restored so a later close still refreshes the owner.
bool Idrocarburi::chiudiSenzaAggiornare() {
    aggiorna_ = false;
    if (close())
        return true;
    aggiorna_ = true;
    return false;
}

// No open frame, or a frame whose texts match aperti_, counts as saved. Only a changed frame goes
// through conferma, and its result decides.
bool Idrocarburi::salvaEditAperto() {
    if (!frameIns_->isVisible())
        return true;
    QStringList testi;
    for (QLineEdit* casella : caselle_)
        testi << casella->text();
    if (testi == aperti_) {
        annulla();
        return true;
    }
    return ConfermaOMostra(*this, [this] { return conferma(); });
}

void Idrocarburi::disponiFrameIns() {
    // The width is the designed width, or the frame's minimum hint when that is larger, capped at
    // the window width. For example, in a 300-pixel window a wanted width of 350 becomes 300.
    const int larghezza = std::min(std::max(Twip(5235), frameIns_->minimumSizeHint().width()), width());
    // x is the designed x, pulled left as far as needed to keep the frame inside the window. In
    // the 300-pixel example the range is [0, 0], so x becomes 0.
    frameIns_->setGeometry(std::clamp(Twip(3480), 0, std::max(0, width() - larghezza)), frameIns_->y(), larghezza,
                           frameIns_->height());
}

void Idrocarburi::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A resize can arrive before the constructor has created frameIns_, hence the null check.
    if (frameIns_)
        disponiFrameIns();
}

void Idrocarburi::closeEvent(QCloseEvent* event) {
    // An entry left open is saved as its Conferma would; a refused one keeps the editor open.
    if (!salvaEditAperto()) {
        event->ignore();
        return;
    }
    // The project may be gone by now: nothing is read through a released connection.
    if (aggiorna_ && contesto_.stato.progettoAperto())
        finestra_.aggiornaVista(IDRCodiceZona, IDRCodicePunto);
    event->accept();
}
