/*
 * Builds the hazard-index window and redraws its detail and totals grids for one receptor. The
 * constructor takes the grids and medium check boxes from CreaControlliRischi, adds three receptor
 * options, and leaves the detail grid without columns until one is chosen. Turning a receptor on
 * retitles the window and calls VedoDati with its code; clicking a medium box re-reads the
 * receptor through aggiornaDalSelettore. VedoDati passes through ridisegna and the
 * CaselleDisegnate wrapper to riempi, which gathers the boxes and receptor into OpzioniVistaRischi
 * and fills both grids from CalcolaVistaRischi.
 */
#include "app/results/gui/RischiNonCanc.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/common/ProgramState.h"
#include "app/exchange/gui/ComandiFileTesto.h"
#include "app/exchange/gui/CorniceFoglio.h"
#include "app/reports/gui/StampeFinestre.h"
#include "app/reports/gui/StampeRisultati.h"
#include "app/results/CorniceRisultati.h"
#include "app/results/TestiRischi.h"
#include "app/results/gui/Controlli.h"
#include "app/results/gui/GriglieRischi.h"
#include "app/store/ModelloProgetto.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Twips.h"

using platform::ui::FlexGrid;
using platform::ui::Twip;
using T = TestoRischi;
using controlli::Etichetta;
using controlli::Pulsante;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Indexed like option_: option i gives the receptor code kCodici[i] and the title kTitoli[i].
constexpr const char* kCodici[] = {"B", "A", "L"};
constexpr T kTitoli[] = {T::TitoloBambini, T::TitoloAdulti, T::TitoloLavoratori};

}  // namespace

RischiNonCanc::RischiNonCanc(const ContestoFinestra& contesto, QWidget* parent)
    : FinestraRisultati(contesto, Finestra::RischiNonCanc, parent) {
    const bool it = italiano();
    Command1().setMinimumWidth(Twip(1755));
    titolo_ = Etichetta(this, "Titolo1", Testo(T::TitoloNonCanc, it));
    titolo_->setStyleSheet(QStringLiteral("font-weight: bold;"));
    auto* csv = Pulsante(this, "Command19", Testo(T::EsportaCsv, it), 1395);
    auto* stampa = Pulsante(this, "Command13", Testo(T::Stampa, it), 1455);
    auto* excel = Pulsante(this, "Command2", Testo(T::EsportaExcel, it), 1455);
    comuni_ = CreaControlliRischi(this, it);
    auto* visualizzazione = Etichetta(this, "Label1", Testo(T::Visualizzazione, it));
    const T recettori[] = {T::Bambini, T::Adulti, T::Lavoratori};
    const char* nomi[] = {"Option1", "Option2", "Option3"};
    for (int i = 0; i < 3; ++i) {
        option_[i] = new QRadioButton(Q(Testo(recettori[i], it)), this);
        option_[i]->setObjectName(QString::fromLatin1(nomi[i]));
    }

    auto* comandi = new QHBoxLayout;
    comandi->addWidget(&Command1());
    comandi->addWidget(titolo_, 1);
    for (QWidget* w : std::initializer_list<QWidget*>{csv, stampa, excel})
        comandi->addWidget(w);
    QHBoxLayout* caselle = comuni_.riga;
    caselle->addWidget(visualizzazione);
    for (QRadioButton* o : option_)
        caselle->addWidget(o);
    auto* colonna = new QVBoxLayout(this);
    colonna->addLayout(comandi);
    // The stretch factors split spare height between the detail and totals grids as 5115 to 1875,
    // about 73% to 27%.
    colonna->addWidget(comuni_.griglia, 5115);
    colonna->addWidget(comuni_.totali, 1875);
    colonna->addLayout(caselle);

    caselle_ = controlli::CaselleDisegnate({comuni_.selSS, comuni_.selSP, comuni_.selF, option_[0], option_[1], option_[2]});
    // The starting title is recorded so that a failing first fill restores it.
    titoloDisegnato_ = titolo_->text();
    for (int i = 0; i < 3; ++i)
        connect(option_[i], &QRadioButton::toggled, this, sorvegliato([this, i](bool acceso) {
            // The option turning off returns at once, so each change of receptor fills the grids
            // only once.
            if (!acceso)
                return;
            titolo_->setText(Q(Testo(kTitoli[i], italiano())));
            VedoDati(kCodici[i]);
        }));
    // clicked, unlike toggled, fires only on user clicks, so setting a box in code does not
    // redraw.
    for (QCheckBox* c : {comuni_.selSS, comuni_.selSP, comuni_.selF})
        connect(c, &QCheckBox::clicked, this, sorvegliato([this] { aggiornaDalSelettore(); }));
    connect(csv, &QPushButton::clicked, this, sorvegliato([this] {
        EsportaRisultatiCsv(this->contesto(), this, FileRisultati::RischiNonCanc);
    }));
    connect(excel, &QPushButton::clicked, this, sorvegliato([this] {
        // Both the Excel export and printing read only the detail grid and the title, not the
        // totals grid.
        EsportaFoglio(EsportazioneFoglio::RischiNonCanc, comuni_.griglia->view(), titolo_->text(), this->contesto(), this);
    }));
    connect(stampa, &QPushButton::clicked, this, sorvegliato([this] {
        const ContestoFinestra& c = this->contesto();
        GrigliaTesti testi = Preparato([&] { return TestiGriglia(comuni_.griglia->view()); });
        StampaRischiNonCanc(ContestoStampaDi(c, this),
                            {SitoStampaDi(c), titolo_->text().toStdString(), std::move(testi)});
    }));

    // Loaded empty: no column until a receptor is chosen, the totals' heads alone.
    comuni_.griglia->setCols(0);
    comuni_.griglia->setRows(1);
    // Only the language and the non-carcinogenic flag are set; the heads of the totals grid need
    // nothing more.
    OpzioniVistaRischi o;
    o.cancerogeni = false;
    o.italiano = it;
    SettaGrigliaTotaliRischi(*comuni_.totali, TesteTotaliRischi(o));
}

// Options are scanned in order, and the result is empty when none is checked, which
// aggiornaDalSelettore treats as "draw nothing".
std::string RischiNonCanc::recettore() const {
    for (int i = 0; i < 3; ++i)
        if (option_[i]->isChecked())
            return kCodici[i];
    return {};
}

void RischiNonCanc::VedoDati(const std::string& tipo) {
    ridisegna([this, tipo] {
        try {
            caselle_.disegna([this, tipo] { riempi(tipo); });
        } catch (...) {
            // For example, the title is "Adults", the workers option sets the workers title, and
            // the fill throws: the title goes back to "Adults" before the exception continues.
            titolo_->setText(titoloDisegnato_);   // the title names the rows shown
            throw;
        }
        // Reached only after a successful fill, so titoloDisegnato_ always names the rows on
        // screen.
        titoloDisegnato_ = titolo_->text();
    });
}

void RischiNonCanc::aggiornaDalSelettore() {
    // Before any receptor is chosen, clicking a medium box leaves the grids as built.
    if (const std::string tipo = recettore(); !tipo.empty())
        VedoDati(tipo);
}

void RischiNonCanc::riempi(const std::string& tipo) {
    const ContestoFinestra& c = this->contesto();
    OpzioniVistaRischi o;
    o.cancerogeni = false;
    o.italiano = italiano();
    o.separatore = separatore();
    o.suoloSuperficiale = comuni_.selSS->isChecked();
    o.suoloProfondo = comuni_.selSP->isChecked();
    o.falda = comuni_.selF->isChecked();
    o.recettore = tipo;
    RiempiGriglieRischi(*comuni_.griglia, *comuni_.totali, CalcolaVistaRischi(c.stato.DatabaseProgetto, c.stato, c.modello, o));
}

void RischiNonCanc::apriCasoSemplice() {
    const ModelloProgetto& m = contesto().modello;
    // With no zones, or a destination DestinazioneDi cannot give, dest is empty and workers are
    // chosen.
    const auto dest = m.NumeroZone >= 1 ? DestinazioneDi(m.ElencoZone[1].SelDest, true) : std::nullopt;
    // The toggle is not blocked, so checking an option retitles the window and fills the grids.
    option_[dest && !dest->lavoratori ? 1 : 2]->setChecked(true);
}

int RischiNonCanc::opzioneScelta() const {
    // The result is 1-based for the picker, and 0 means no option is set.
    for (int n = 1; n <= 3; ++n)
        if (option_[n - 1]->isChecked())
            return n;
    return 0;
}

QWidget* FaiRischiNonCanc(const ContestoFinestra& contesto, QWidget* genitore) {
    return new RischiNonCanc(contesto, genitore);
}
