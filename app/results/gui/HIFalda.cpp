/*
 * Builds and draws the groundwater hazard-index window: a five-column grid, five sample-type boxes
 * and two view options, "HI" (drawn with text "N") and "Accettabilità" (drawn with "A"). Every
 * toggle of a box or an option goes through VedoDati, which wraps disegna in ridisegna and
 * caselle_.disegna. disegna reads the ticked boxes, computes the rows with RigheHIFalda and puts
 * them in the grid. The print, CSV and spreadsheet buttons read the grid as it is drawn. When no
 * zone is selected outside the simple case, drawing opens the zone picker, and the picker's later
 * call comes back through aggiornaDalSelettore.
 */
#include "app/results/gui/HIFalda.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/common/ProgramState.h"
#include "app/common/gui/FinestraPrincipale.h"
#include "app/exchange/gui/ComandiFileTesto.h"
#include "app/reports/gui/StampeRisultati.h"
#include "app/reports/gui/StampeFinestre.h"
#include "app/exchange/gui/CorniceFoglio.h"
#include "app/results/TestiHIFalda.h"
#include "app/results/VistaHIFalda.h"
#include "app/results/gui/RigheInGriglia.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridView.h"

using T = TestoHIFalda;
namespace ui = platform::ui;

namespace {
QString Q(const std::string& testo) { return QString::fromStdString(testo); }
}  // namespace

HIFalda::HIFalda(const ContestoFinestra& contesto, QWidget* parent)
    : FinestraRisultati(contesto, Finestra::HIFalda, parent) {
    costruisci();
    // The grid gets its columns before option1_ is checked, so the first draw writes into a grid
    // that is already laid out.
    SettaGriglia();
    // Loading sets the "HI" view, whose handler draws.
    option1_->setChecked(true);
}

void HIFalda::costruisci() {
    const bool it = italiano();
    const auto testo = [it](T chiave) { return Q(Testo(chiave, it)); };
    const auto bottone = [&](T chiave, const char* nome) {
        auto* b = new QPushButton(testo(chiave), this);
        b->setObjectName(QString::fromLatin1(nome));
        return b;
    };
    Command1().setToolTip(testo(T::Command1Suggerimento));
    auto* stampa = bottone(T::Command13, "Command13");
    auto* csv = bottone(T::Command19, "Command19");
    auto* excel = bottone(T::Command5, "Command5");
    connect(csv, &QPushButton::clicked, this, sorvegliato([this] {
        EsportaRisultatiCsv(this->contesto(), this, FileRisultati::HIFalda);
    }));
    connect(stampa, &QPushButton::clicked, this, sorvegliato([this] {
        const ContestoFinestra& c = this->contesto();
        // The texts are taken from the grid's view at the moment of the click, so the print
        // matches what is on screen.
        GrigliaTesti testi = Preparato([&] { return TestiGriglia(griglia_->view()); });
        StampaHIFalda(ContestoStampaDi(c, this), {SitoStampaDi(c), windowTitle().toStdString(), std::move(testi)});
    }));
    connect(excel, &QPushButton::clicked, this, sorvegliato([this] {
        EsportaFoglio(EsportazioneFoglio::HIFalda, griglia_->view(), windowTitle(), this->contesto(), this);
    }));

    griglia_ = new ui::FlexGrid(this);
    griglia_->setObjectName(QStringLiteral("Griglia"));
    fontGriglia(*griglia_);

    auto* label2 = new QLabel(testo(T::Label2), this);
    label2->setObjectName(QStringLiteral("Label2"));
    const struct { T chiave; const char* nome; } caselle[] = {
        {T::SelSS, "SelSS"}, {T::SelSP, "SelSP"}, {T::SelF, "SelF"}, {T::SelE, "SelE"}, {T::Sel2, "Sel2"}};
    // tipi_ and caselle pair by index, so this order (SelSS, SelSP, SelF, SelE, Sel2) is also the
    // order of spuntati passed to RigheHIFalda.
    for (std::size_t i = 0; i < tipi_.size(); ++i) {
        tipi_[i] = new QCheckBox(testo(caselle[i].chiave), this);
        tipi_[i]->setObjectName(QString::fromLatin1(caselle[i].nome));
        tipi_[i]->setChecked(true);
        connect(tipi_[i], &QCheckBox::toggled, this,
                sorvegliato([this] { VedoDati(option1_->isChecked() ? "N" : "A"); }));
    }
    auto* label1 = new QLabel(testo(T::Label1), this);
    label1->setObjectName(QStringLiteral("Label1"));
    option1_ = new QRadioButton(testo(T::Option1), this);
    option1_->setObjectName(QStringLiteral("Option1"));
    option2_ = new QRadioButton(testo(T::Option2), this);
    option2_->setObjectName(QStringLiteral("Option2"));
    auto* vista = new QButtonGroup(this);
    vista->addButton(option1_);
    vista->addButton(option2_);
    caselle_ = controlli::CaselleDisegnate(
        {tipi_[0], tipi_[1], tipi_[2], tipi_[3], tipi_[4], option1_, option2_});
    // Only the button turning on draws: switching options also sends toggled(false) to the other
    // button, and without this check each switch would draw twice.
    connect(option1_, &QRadioButton::toggled, this, sorvegliato([this](bool on) { if (on) VedoDati("N"); }));
    connect(option2_, &QRadioButton::toggled, this, sorvegliato([this](bool on) { if (on) VedoDati("A"); }));

    auto* sopra = new QHBoxLayout;
    sopra->addWidget(&Command1());
    sopra->addStretch(1);
    for (QPushButton* b : {stampa, csv, excel})
        sopra->addWidget(b);
    auto* sotto = new QHBoxLayout;
    sotto->addWidget(label2);
    for (QCheckBox* c : tipi_)
        sotto->addWidget(c);
    sotto->addStretch(1);
    sotto->addWidget(label1);
    sotto->addWidget(option1_);
    sotto->addWidget(option2_);
    auto* colonna = new QVBoxLayout(this);
    colonna->addLayout(sopra);
    colonna->addWidget(griglia_, 1);
    colonna->addLayout(sotto);
}

void HIFalda::SettaGriglia() {
    PreparaGriglia(*griglia_, TestaHIFalda(italiano()), {3400, 2000, 2000, 2000, 2000},
                   {ui::kAlignLeftCenter, ui::kAlignRightTop, ui::kAlignRightTop, ui::kAlignRightTop,
                    ui::kAlignRightTop});
    griglia_->setColMayCut(0);
}

void HIFalda::VedoDati(const std::string& TipoVis) {
    // TipoVis is captured by value, so each lambda holds its own copy of the view text.
    ridisegna([this, TipoVis] { caselle_.disegna([this, TipoVis] { disegna(TipoVis); }); });
}

// The rows are read before the grid is emptied: a read another program refuses leaves the rows
// shown before in place.
void HIFalda::disegna(const std::string& TipoVis) {
    // Entries stay false past tipi_.size(); both have five entries here, so each box maps to one
    // entry.
    std::array<bool, 5> spuntati{};
    for (std::size_t i = 0; i < tipi_.size(); ++i)
        spuntati[i] = tipi_[i]->isChecked();
    const ContestoFinestra& c = contesto();
    const VistaHIFalda vista =
        RigheHIFalda(c.stato.DatabaseProgetto, c.modello, c.stato, spuntati, TipoVis, italiano(), separatore());
    // The grid is hidden and cut to its head row before the queued events run, so any event
    // handled here sees an empty grid; MettiRighe cuts it again before it fills.
    griglia_->hide();
    griglia_->setRows(1);
    QApplication::processEvents();
    MettiRighe(*griglia_, vista.righe);
    griglia_->show();
    // The rows from vista are drawn first; then, only when no zone is selected and this is not the
    // simple case, the calling form is set to "RISCHIFALDA" and the zone picker opens.
    if (!vista.zonaSelezionata && !c.stato.casoSemplice()) {
        c.stato.FormChiamante = "RISCHIFALDA";
        c.principale.mostraSelettoreZone();
    }
}

// Nothing is drawn while neither option is checked.
void HIFalda::aggiornaDalSelettore() {
    if (option1_->isChecked())
        VedoDati("N");
    else if (option2_->isChecked())
        VedoDati("A");
}

// Checking option1_ draws through its handler only if it was off; the explicit call draws even
// when it was already on, so switching from option2_ draws twice.
void HIFalda::apriCasoSemplice() {
    option1_->setChecked(true);
    VedoDati("N");
}

// Returns 1 or 2 for the checked option, and 0 before either has been set.
int HIFalda::opzioneScelta() const {
    if (option1_->isChecked())
        return 1;
    return option2_->isChecked() ? 2 : 0;
}
