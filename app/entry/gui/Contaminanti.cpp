#include "app/entry/gui/Contaminanti.h"

#include <QButtonGroup>
#include <algorithm>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include "app/common/Testi.h"
#include "app/common/gui/Protezione.h"
#include "app/entry/VistaContaminazione.h"
#include "app/entry/gui/ContNeiPunti.h"
#include "app/store/OperazioniContaminantiPunto.h"
#include "platform/numbers/Parse.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/NumericKeyFilter.h"
#include "platform/ui/Twips.h"

using platform::ui::Dialogs;
using platform::ui::FlexGrid;
using platform::ui::NumericKeyFilter;
using platform::ui::Twip;
using T = TestoContaminazione;

namespace {

constexpr int kStretto = 4110;
constexpr int kLargo = 7905;
constexpr int kAlto = 6795;
constexpr int kLarghezzaElenco = 3885;
constexpr const char* kNomiCaselle[5] = {"EditSuoloSS", "EditSuoloTQ", "EditFalda", "EditEluato", "EditEluato2"};
const QColor kRosso{255, 0, 0};

QRadioButton* opzione(QWidget* genitore, const char* nome, const QString& didascalia) {
    auto* o = new QRadioButton(didascalia, genitore);
    o->setObjectName(QString::fromLatin1(nome));
    return o;
}

}  // namespace

Contaminanti::Contaminanti(const ContestoFinestra& contesto, ContNeiPunti& finestra)
    : QWidget(&finestra, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                             Qt::WindowCloseButtonHint),
      contesto_(contesto),
      finestra_(finestra) {
    setObjectName(QStringLiteral("Contaminanti"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(testo(T::Contaminanti));
    setStyleSheet(QStringLiteral("Contaminanti { background: rgb(192, 192, 192); }"));
    setAttribute(Qt::WA_StyledBackground);

    elenco_ = new FlexGrid(this);
    elenco_->setObjectName(QStringLiteral("GrigliaElencoContaminanti"));
    elenco_->setMinimumSize(Twip(kLarghezzaElenco), Twip(5610) * 2 / 3);
    QFont piccolo = elenco_->font();
    piccolo.setPointSizeF(piccolo.pointSizeF() * 0.85);
    elenco_->setFont(piccolo);
    connect(elenco_->tableView(), &QTableView::clicked, this,
            [this](const QModelIndex& indice) { clickElenco(indice.row()); });

    ordNome_ = opzione(this, "OrdNome", testo(T::OrdNome));
    ord471_ = opzione(this, "Ord471", testo(T::Ord471));
    ordCas_ = opzione(this, "OrdCas", testo(T::OrdCas));
    auto* visTutti = opzione(this, "VisTutti", testo(T::VisTutti));
    visSet1_ = opzione(this, "VisSet1", testo(T::VisSet1));
    visSet2_ = opzione(this, "VisSet2", testo(T::VisSet2));
    auto* ordine = new QButtonGroup(this);
    auto* vista = new QButtonGroup(this);
    // Each caption on its own line, its options under it: the list column is narrow.
    auto* righeOpzioni = new QVBoxLayout;
    righeOpzioni->addWidget(new QLabel(testo(T::OrdinaPer), this));
    auto* ordini = new QHBoxLayout;
    for (QRadioButton* o : {ordNome_, ord471_, ordCas_}) {
        ordine->addButton(o);
        ordini->addWidget(o);
    }
    righeOpzioni->addLayout(ordini);
    righeOpzioni->addWidget(new QLabel(testo(T::Visualizza), this));
    auto* viste = new QHBoxLayout;
    for (QRadioButton* o : {visTutti, visSet1_, visSet2_}) {
        vista->addButton(o);
        viste->addWidget(o);
    }
    righeOpzioni->addLayout(viste);
    // The six options share one parent: only their groups keep one ticked in each row.
    ordNome_->setChecked(true);
    visTutti->setChecked(true);
    for (QButtonGroup* gruppo : {ordine, vista})
        connect(gruppo, &QButtonGroup::buttonToggled, this,
                Sorvegliato(this, contesto_, [this](QAbstractButton*, bool acceso) {
                    if (acceso)
                        VedoElencoContaminanti();
                }));
    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(elenco_, 1);
    sinistra->addLayout(righeOpzioni);

    auto* frame1 = new QGroupBox(testo(T::Inserimento), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* campi = new QGridLayout(frame1);
    const T unita[5] = {T::UnitaSS, T::UnitaTQ, T::UnitaLitro, T::UnitaLitro, T::UnitaLitro};
    for (int i = 0; i < 5; ++i) {
        caselle_[i] = new QLineEdit(frame1);
        caselle_[i]->setObjectName(QString::fromLatin1(kNomiCaselle[i]));
        NumericKeyFilter::install(caselle_[i], NumericKeyFilter::Mode::Decimal,
                                  QChar::fromLatin1(contesto_.stato.SeparatoreDecimale));
        campi->addWidget(new QLabel(testo(etichette_[i]), frame1), i, 0);
        campi->addWidget(caselle_[i], i, 1);
        campi->addWidget(new QLabel(testo(unita[i]), frame1), i, 2);
    }
    auto* calcola = new QPushButton(testo(T::CalcolaTQ), frame1);
    calcola->setObjectName(QStringLiteral("Command1"));
    auto* annullaB = new QPushButton(testo(T::AnnullaDialogo), frame1);
    annullaB->setObjectName(QStringLiteral("Command2"));
    auto* confermaB = new QPushButton(testo(T::Conferma), frame1);
    confermaB->setObjectName(QStringLiteral("Command3"));
    auto* pulsanti = new QHBoxLayout;
    for (QPushButton* b : {calcola, annullaB, confermaB})
        pulsanti->addWidget(b);
    campi->addLayout(pulsanti, 5, 0, 1, 3);
    connect(calcola, &QPushButton::clicked, this, &Contaminanti::calcolaTQ);
    connect(annullaB, &QPushButton::clicked, this, &Contaminanti::annulla);
    connect(confermaB, &QPushButton::clicked, this, Sorvegliato(this, contesto_, [this] { conferma(); }));

    auto* frame2 = new QGroupBox(Testo(TestoComune::Attenzione, contesto_.stato.italiano()).c_str(), this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    frame2->setStyleSheet(QStringLiteral("QGroupBox#Frame2::title { color: rgb(128, 0, 0); font-weight: bold; }"));
    auto* suggerimento = new QLabel(testo(T::Avviso), frame2);
    suggerimento->setObjectName(QStringLiteral("Label1"));
    suggerimento->setWordWrap(true);
    (new QVBoxLayout(frame2))->addWidget(suggerimento);

    destra_ = new QWidget(this);
    auto* colonnaDestra = new QVBoxLayout(destra_);
    colonnaDestra->setContentsMargins(0, 0, 0, 0);
    colonnaDestra->addWidget(frame1, 3015);
    colonnaDestra->addWidget(frame2, 2475);
    // The design width, or what the captions of the language need: a fixed minimum would
    // override the layout's and cut them.
    destra_->setMinimumWidth(std::max(Twip(kLargo - kStretto), colonnaDestra->minimumSize().width()));

    auto* righe = new QHBoxLayout(this);
    righe->addLayout(sinistra);
    righe->addWidget(destra_);
    allarga(false);
    connect(elenco_->tableView()->horizontalHeader(), &QHeaderView::sectionResized, this,
            &Contaminanti::faiPostoAlleColonne);
}

QString Contaminanti::testo(TestoContaminazione chiave) const {
    return QString::fromStdString(Testo(chiave, contesto_.stato.italiano()));
}

void Contaminanti::VedoElencoContaminanti() {
    elenco_->setRows(2);
    elenco_->setCols(2);
    elenco_->setFixedCols(0);
    elenco_->setColWidth(0, 1000);
    elenco_->setColWidth(1, 2530);
    elenco_->setColMayCut(1);
    for (int c = 0; c < 2; ++c)
        elenco_->setColAlignment(c, platform::ui::kAlignLeftCenter);
    elenco_->setTextMatrix(0, 0, QStringLiteral("CAS"));
    elenco_->setTextMatrix(0, 1, testo(T::Col1));
    elenco_->setRows(1);
    const FiltroCatalogo filtro = visSet1_->isChecked()   ? FiltroCatalogo::Organici
                                  : visSet2_->isChecked() ? FiltroCatalogo::Inorganici
                                                          : FiltroCatalogo::Tutti;
    const OrdineCatalogo ordine = ordCas_->isChecked()   ? OrdineCatalogo::CAS
                                  : ord471_->isChecked() ? OrdineCatalogo::DM471
                                                         : OrdineCatalogo::Nome;
    const std::vector<VoceCatalogo> voci = ElencoCatalogo(contesto_.stato, filtro, ordine);
    elenco_->setRows(1 + static_cast<int>(voci.size()));
    for (std::size_t i = 0; i < voci.size(); ++i) {
        const int r = 1 + static_cast<int>(i);
        elenco_->setTextMatrix(r, 0, QString::fromStdString(voci[i].CAS));
        elenco_->setTextMatrix(r, 1, QString::fromStdString(voci[i].Descrizione));
        elenco_->setRowData(r, voci[i].id);
    }
}

const DatiPunto* Contaminanti::punto() const {
    const ModelloProgetto& m = contesto_.modello;
    if (NumeroZona < 1 || NumeroZona > m.NumeroZone || NumeroPunto < 1 || NumeroPunto > m.NumeroPuntiZona[NumeroZona])
        return nullptr;
    return &m.ElencoPunti[NumeroZona][NumeroPunto];
}

double Contaminanti::umidita() const {
    const DatiPunto* p = punto();
    return p ? p->Umidita : 0;
}

// A box is open for a sample the point had. One that holds a value all the same (stored
// before, or not a number) stays open, so that the user can correct or empty it. The two soil
// boxes open as a pair: Conferma weighs one against the other, and asks for t.q. beside an s.s.
void Contaminanti::abilitaCaselle() {
    const DatiPunto nessuno;
    const DatiPunto& p = punto() ? *punto() : nessuno;
    bool aperta[5] = {p.CampioneSuolo == "1", p.CampioneSuolo == "1", p.CampioneFalda == "1",
                      p.CampioneEluato == "1", p.Eluatosopra2mm == "1"};
    for (int i = 0; i < 5; ++i) {
        const std::string t = caselle_[i]->text().trimmed().toStdString();
        const auto numero = platform::numbers::parseNumber(t, contesto_.stato.SeparatoreDecimale);
        aperta[i] = aperta[i] || (!t.empty() && (!numero || *numero != 0));
    }
    aperta[0] = aperta[1] = aperta[0] || aperta[1];
    for (int i = 0; i < 5; ++i)
        caselle_[i]->setEnabled(aperta[i]);
}

void Contaminanti::mostra() {
    VedoElencoContaminanti();
    // The contaminant being modified opens current and first in the list.
    if (TipoEdit == "M")
        for (int r = 1; r < elenco_->rows(); ++r)
            if (elenco_->rowData(r) == IDContaminante) {
                elenco_->setRow(r);
                elenco_->setTopRow(r);
                break;
            }
    // Each modify opening is for a point of its own: what an earlier opening or pick left
    // open does not hold for it.
    if (TipoEdit == "M")
        abilitaCaselle();
    allarga(TipoEdit == "M" || LasciaAperto == 1);
    LasciaAperto = 0;
    aperte_ = caselle();
    show();
    raise();
    activateWindow();
    if (TipoEdit == "M")
        inPrimaCasella();
}

// The CAS column is as wide as its codes need, bold once picked, and may pass its design width:
// the list widens with it, so that both columns show whole beside the vertical scroll bar and a
// click on a name scrolls nothing sideways.
void Contaminanti::faiPostoAlleColonne() {
    const QTableView* t = elenco_->tableView();
    const int barra = t->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, t->verticalScrollBar());
    const int colonne = t->columnWidth(0) + t->columnWidth(1);
    const int larghezza = std::max(Twip(kLarghezzaElenco), colonne + barra + 2 * t->frameWidth());
    // Only ever wider: a dialog that narrowed again as the codes shown change would jump under the mouse.
    if (larghezza <= elenco_->minimumWidth())
        return;
    elenco_->setMinimumWidth(larghezza);
    allarga(largo());
}

void Contaminanti::allarga(bool largo) {
    destra_->setVisible(largo);
    // A fixed border: the design sizes, or what the longer captions of a language need.
    const QSize minimo = minimumSizeHint();
    setFixedSize(std::max(Twip(largo ? kLargo : kStretto), minimo.width()), std::max(Twip(kAlto), minimo.height()));
}

bool Contaminanti::largo() const { return destra_->isVisibleTo(this); }

void Contaminanti::riempiCaselle(const QStringList& testi) {
    for (int i = 0; i < 5; ++i)
        caselle_[i]->setText(i < testi.size() ? testi[i] : QString());
}

QStringList Contaminanti::caselle() const {
    QStringList testi;
    for (QLineEdit* c : caselle_)
        testi << c->text();
    return testi;
}

void Contaminanti::svuota() {
    for (QLineEdit* c : caselle_)
        c->clear();
}

void Contaminanti::clickElenco(int riga) {
    if (TipoEdit != "A" || riga < 1 || riga >= elenco_->rows())
        return;
    IDContaminante = static_cast<int>(elenco_->rowData(riga));
    for (int r = 1; r < elenco_->rows(); ++r)
        for (int c = 0; c < 2; ++c) {
            elenco_->setCellForeColor(r, c, r == riga ? kRosso : QColor(Qt::black));
            elenco_->setCellFontBold(r, c, r == riga);
        }
    elenco_->setRow(riga);
    svuota();
    abilitaCaselle();
    aperte_ = caselle();
    allarga(true);
    inPrimaCasella();
}

void Contaminanti::inPrimaCasella() {
    for (QLineEdit* c : caselle_)
        if (c->isEnabled()) {
            c->setFocus();
            return;
        }
}

void Contaminanti::calcolaTQ() {
    const QString ss = caselle_[0]->text().trimmed();
    if (ss.isEmpty())
        return;
    double valore = 0;
    if (!leggiCasella(0, valore))
        return;
    caselle_[1]->setText(
        QString::fromStdString(ConcentrazioneTQ(ss.toStdString(), umidita(), contesto_.stato.SeparatoreDecimale)));
}

void Contaminanti::avvisa(const QString& messaggio) {
    contesto_.dialogs.message(this, messaggio,
                              QString::fromStdString(Testo(TestoComune::Attenzione, contesto_.stato.italiano())),
                              Dialogs::Icon::Warning);
}

// Text that is not a number is refused, naming its field, before anything is computed or written.
bool Contaminanti::leggiCasella(int i, double& valore) {
    valore = 0;
    const std::string t = caselle_[i]->text().trimmed().toStdString();
    if (t.empty())
        return true;
    if (const auto numero = platform::numbers::parseNumber(t, contesto_.stato.SeparatoreDecimale)) {
        valore = *numero;
        return true;
    }
    QString campo = testo(etichette_[i]);
    campo.remove(QLatin1Char(':'));
    avvisa(QString::fromStdString(Testo(T::NonNumero, contesto_.stato.italiano(), {campo.trimmed().toStdString()})));
    caselle_[i]->setFocus();
    return false;
}

bool Contaminanti::conferma() {
    // After a modify Conferma the boxes are empty: one more Enter must not turn the measured
    // values into zeros. A 0 typed is a value and is written.
    if (TipoEdit == "M" && std::all_of(std::begin(caselle_), std::end(caselle_),
                                       [](const QLineEdit* c) { return c->text().trimmed().isEmpty(); })) {
        avvisa(testo(T::NessunValore));
        inPrimaCasella();
        return false;
    }
    double valori[5] = {};
    for (int i = 0; i < 5; ++i)
        if (!leggiCasella(i, valori[i]))
            return false;
    if (valori[1] > valori[0]) {
        LasciaAperto = 1;
        avvisa(testo(T::TQOltreSS));
        return false;
    }
    // The risks read the soil as received: a sampled soil stored with a t.q. of 0 would give
    // a risk of 0, which reads as safe.
    if (valori[0] > 0 && valori[1] == 0) {
        LasciaAperto = 1;
        avvisa(testo(T::TQMancante));
        caselle_[1]->setFocus();
        return false;
    }
    const ConcentrazioniPunto c{caselle_[0]->text().toStdString(), caselle_[1]->text().toStdString(),
                                caselle_[2]->text().toStdString(), caselle_[3]->text().toStdString(),
                                caselle_[4]->text().toStdString()};
    const std::string esito =
        TipoEdit == "A"
            ? AggiungiContaminantePunto(contesto_.stato, contesto_.modello, NumeroZona, NumeroPunto, IDContaminante, c)
            : ModificaContaminantePunto(contesto_.stato, contesto_.modello, NumeroZona, NumeroPunto, IDContaminante, c);
    if (esito != "OK") {
        if (TipoEdit == "A")
            LasciaAperto = 1;
        avvisa(QString::fromStdString(esito.size() > 5 ? esito.substr(5) : std::string()));
        return false;
    }
    // The write keeps the model in step; the window's redraw reads the point's rows again and
    // tells, on its own, of a file it cannot read: the entry is saved all the same.
    finestra_.aggiornaVista(CodiceZona, CodicePunto);
    finestra_.terminaScelta();
    svuota();
    aperte_ = caselle();
    return true;
}

bool Contaminanti::salvaEditAperto() {
    // Narrow, the dialog holds no entry: no contaminant is picked.
    if (!largo() || caselle() == aperte_)
        return true;
    return ConfermaOMostra(*this, [this] { return conferma(); });
}

void Contaminanti::annulla() {
    svuota();
    aperte_ = caselle();
    if (TipoEdit == "M") {
        close();
        return;
    }
    allarga(false);
}

// Enter confirms what the dialog shows: the focused button, the contaminant picked in the
// list, or the concentrations. Esc cancels step by step, as "Annulla" and then the close box.
void Contaminanti::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        if (largo())
            annulla();
        else
            close();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto* pulsante = qobject_cast<QPushButton*>(focusWidget()))
            pulsante->click();
        else if (TipoEdit == "A" && elenco_->isAncestorOf(focusWidget()))
            clickElenco(elenco_->row());
        else if (largo())
            conferma();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void Contaminanti::closeEvent(QCloseEvent* event) {
    if (TipoEdit == "M")
        finestra_.terminaScelta();
    event->accept();
}
