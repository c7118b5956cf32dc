/*
 * Builds the hydrocarbon risk window and refills its two grids. The constructor lays out a command
 * row, a frame of pathway and receptor radio buttons, and two grids, each under a band of MADEP,
 * TPHCWG and a third heading; SettaGriglia and SettaGriglia2 then give both grids one head, set of
 * widths and alignments. Turning a pathway on calls VedoDati directly, while turning a receptor on
 * first retitles through sceltaRecettore. VedoDati asks RigheRischiIdrocarburi for both grids'
 * rows and keeps the zone it names in CodZonaVisualizzata, which printing reads with the checked
 * pathway and receptor.
 */
#include "app/results/gui/RischiIdrocarburi.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/common/ProgramState.h"
#include "app/exchange/gui/ComandiFileTesto.h"
#include "app/reports/gui/StampeRisultati.h"
#include "app/reports/gui/StampeFinestre.h"
#include "app/exchange/gui/CorniceFoglio.h"
#include "app/results/TestiRischiIdrocarburi.h"
#include "app/results/gui/RigheInGriglia.h"
#include "app/store/ModelloProgetto.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/Twips.h"

using T = TestoRischiIdrocarburi;
using R = RecettoreIdrocarburi;
namespace ui = platform::ui;

namespace {

QString Q(const std::string& testo) { return QString::fromStdString(testo); }

// percorsi_ is sized from kPercorsiIdrocarburi and button i takes its label from entry i here, so
// this array must hold at least as many entries, in the same order, as kPercorsiIdrocarburi.
constexpr T kTestiPercorsi[] = {T::SelIng,      T::SelCon,      T::SelPolInd,      T::SelPolApe,
                                T::SelVapIndSS, T::SelVapApeSS, T::SelVapIndSP,    T::SelVapApeSP,
                                T::SelVapIndFalda, T::SelVapApeFalda};
// Indexed by the RecettoreIdrocarburi value cast to int, so its order must follow that enum and
// the three receptor buttons.
constexpr T kTitoliRecettori[] = {T::TitoloBambini, T::TitoloAdulti, T::TitoloLavoratori};
// Widths in twips of the five columns, shared by both grids. Columns 0 and 2 hold left-centred
// text, and columns 1, 3 and 4 hold right-aligned values.
constexpr int kLarghezze[] = {1720, 1400, 1720, 1400, 1400};

// A label of the band over the grid's columns: bordered, centred, bold, navy; the grid keeps it
// over its columns.
QLabel* Banda(const QString& testo, const char* nome, QWidget* genitore) {
    auto* l = new QLabel(testo, genitore);
    l->setObjectName(QString::fromLatin1(nome));
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Box);
    l->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128); font-weight: bold;"));
    // Only the height is used here, as the band's fixed height. The width of 1 is left to the
    // grid, which keeps the label over its columns.
    l->setGeometry(0, 0, 1, l->sizeHint().height());
    return l;
}

}  // namespace

RischiIdrocarburi::RischiIdrocarburi(const ContestoFinestra& contesto, QWidget* parent)
    : FinestraRisultati(contesto, Finestra::RischiIdrocarburi, parent) {
    // The grids are created inside costruisci, so it must run before SettaGriglia and
    // SettaGriglia2, which dereference griglia_ and griglia2_.
    costruisci();
    SettaGriglia();
    SettaGriglia2();
}

void RischiIdrocarburi::costruisci() {
    const bool it = italiano();
    const auto testo = [it](T chiave) { return Q(Testo(chiave, it)); };
    const auto bottone = [&](T chiave, const char* nome) {
        auto* b = new QPushButton(testo(chiave), this);
        b->setObjectName(QString::fromLatin1(nome));
        return b;
    };
    titolo1_ = new QLabel(testo(T::Titolo1), this);
    titolo1_->setObjectName(QStringLiteral("Titolo1"));
    titolo1_->setStyleSheet(QStringLiteral("font-weight: bold;"));
    auto* csv = bottone(T::Command19, "Command19");
    auto* stampa = bottone(T::Command13, "Command13");
    auto* excel = bottone(T::Command2, "Command2");
    connect(csv, &QPushButton::clicked, this, sorvegliato([this] {
        EsportaRisultatiCsv(this->contesto(), this, FileRisultati::RischiIdrocarburi);
    }));
    connect(stampa, &QPushButton::clicked, this, sorvegliato([this] {
        const ContestoFinestra& c = this->contesto();
        // The light-fraction texts (griglia2_) are read before the heavy ones and passed in that
        // order with the zone, pathway and receptor, following the report's fields.
        GrigliaTesti testi2 = Preparato([&] { return TestiGriglia(griglia2_->view()); });
        GrigliaTesti testi = Preparato([&] { return TestiGriglia(griglia_->view()); });
        StampaRischiIdrocarburi(ContestoStampaDi(c, this),
                                {SitoStampaDi(c), Titolo1().toStdString(), CodZonaVisualizzata, percorsoSceltoComeOpzione(),
                                 recettoreScelto(), std::move(testi2), std::move(testi)});
    }));
    connect(excel, &QPushButton::clicked, this, sorvegliato([this] {
        EsportaRischiIdrocarburi(griglia2_->view(), griglia_->view(), percorsoSceltoComeOpzione(), recettoreScelto(),
                                 Titolo1(), this->contesto(), this);
    }));

    auto* frame1 = new QGroupBox(testo(T::Frame1), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; } QRadioButton { font-weight: normal; }"));
    auto* colonnaPercorsi = new QVBoxLayout(frame1);
    auto* gruppoPercorsi = new QButtonGroup(this);
    for (std::size_t i = 0; i < percorsi_.size(); ++i) {
        percorsi_[i] = new QRadioButton(testo(kTestiPercorsi[i]), frame1);
        percorsi_[i]->setObjectName(QString::fromLatin1(kPercorsiIdrocarburi[i].opzione));
        gruppoPercorsi->addButton(percorsi_[i]);
        colonnaPercorsi->addWidget(percorsi_[i]);
        // The button turning off also emits toggled; without the check, each change of pathway
        // would fill the grids twice.
        connect(percorsi_[i], &QRadioButton::toggled, this, sorvegliato([this](bool on) { if (on) VedoDati(); }));
    }
    colonnaPercorsi->addSpacing(ui::Twip(300));
    auto* label1 = new QLabel(testo(T::Label1), frame1);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setStyleSheet(QStringLiteral("font-weight: normal;"));
    colonnaPercorsi->addWidget(label1);
    auto* gruppoRecettori = new QButtonGroup(this);
    const T testiRecettori[] = {T::Option1, T::Option2, T::Option3};
    for (int i = 0; i < 3; ++i) {
        recettori_[i] = new QRadioButton(testo(testiRecettori[i]), frame1);
        recettori_[i]->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        gruppoRecettori->addButton(recettori_[i]);
        colonnaPercorsi->addWidget(recettori_[i]);
        // The button index is cast straight to the receptor, so Option1 to Option3 give the enum's
        // first three values in order.
        connect(recettori_[i], &QRadioButton::toggled, this, sorvegliato([this, i](bool on) {
            if (on)
                sceltaRecettore(static_cast<R>(i));
        }));
    }
    colonnaPercorsi->addStretch(1);
    {
        // The design's choice, which draws nothing.
        const QSignalBlocker b1(percorsi_[0]), b2(recettori_[0]);
        // The grids are only created below, so an unblocked toggled here would reach VedoDati with
        // null griglia_ and griglia2_. The blockers also leave the title as built.
        percorsi_[0]->setChecked(true);
        recettori_[0]->setChecked(true);
    }

    griglia_ = new ui::FlexGrid(this);
    griglia_->setObjectName(QStringLiteral("Griglia"));
    griglia2_ = new ui::FlexGrid(this);
    griglia2_->setObjectName(QStringLiteral("Griglia2"));
    // One class: its head, the band over its columns, its grid.
    const auto classe = [&](const char* testa, const char* nomeTesta, ui::FlexGrid* griglia,
                            std::array<const char*, 3> nomiBanda) {
        fontGriglia(*griglia);
        auto* blocco = new QVBoxLayout;
        blocco->setSpacing(0);
        auto* etichetta = new QLabel(QString::fromLatin1(testa), this);
        etichetta->setObjectName(QString::fromLatin1(nomeTesta));
        etichetta->setStyleSheet(QStringLiteral("font-weight: bold;"));
        blocco->addWidget(etichetta);
        auto* banda = new QWidget(this);
        const QString teste[] = {QStringLiteral("MADEP"), QStringLiteral("TPHCWG"), testo(T::Label9)};
        // Band spans: MADEP over columns 0–1, TPHCWG over 2–3, and the third heading over column
        // 4, matching the five widths.
        const int colonne[][2] = {{0, 1}, {2, 3}, {4, 4}};
        for (int i = 0; i < 3; ++i) {
            QLabel* l = Banda(teste[i], nomiBanda[static_cast<std::size_t>(i)], banda);
            griglia->placeOverColumns(l, colonne[i][0], colonne[i][1]);
            // This is set on each pass, and the last label's height is the one kept.
            banda->setFixedHeight(l->height());
        }
        blocco->addWidget(banda);
        blocco->addWidget(griglia, 1);
        return blocco;
    };
    auto* destra = new QVBoxLayout;
    // The light fractions go above the heavy ones, and the stretch of 1 on each gives the two
    // classes equal spare height.
    destra->addLayout(classe("C < 12", "Label7", griglia2_, {"Label5", "Label2", "Label9"}), 1);
    destra->addLayout(classe("C > 12", "Label6", griglia_, {"Label3", "Label4", "Label8"}), 1);

    auto* sopra = new QHBoxLayout;
    sopra->addWidget(&Command1());
    sopra->addWidget(titolo1_);
    sopra->addStretch(1);
    for (QPushButton* b : {csv, stampa, excel})
        sopra->addWidget(b);
    auto* corpo = new QHBoxLayout;
    corpo->addWidget(frame1);
    corpo->addLayout(destra, 1);
    auto* colonna = new QVBoxLayout(this);
    colonna->addLayout(sopra);
    colonna->addLayout(corpo, 1);
}

void RischiIdrocarburi::SettaGriglia() {
    PreparaGriglia(*griglia_, TestaRischiIdrocarburi(italiano()), {std::begin(kLarghezze), std::end(kLarghezze)},
                   {ui::kAlignLeftCenter, ui::kAlignRightTop, ui::kAlignLeftCenter, ui::kAlignRightTop,
                    ui::kAlignRightTop});
    // Only the two text columns may cut their contents; the value columns are never marked.
    griglia_->setColMayCut(0);
    griglia_->setColMayCut(2);
}

void RischiIdrocarburi::SettaGriglia2() {
    PreparaGriglia(*griglia2_, TestaRischiIdrocarburi(italiano()), {std::begin(kLarghezze), std::end(kLarghezze)},
                   {ui::kAlignLeftCenter, ui::kAlignRightTop, ui::kAlignLeftCenter, ui::kAlignRightTop,
                    ui::kAlignRightTop});
    griglia2_->setColMayCut(0);
    griglia2_->setColMayCut(2);
}

QString RischiIdrocarburi::Titolo1() const { return titolo1_->text(); }

// The first checked button wins. If none is checked, the result is 0, the same SelIng that the
// constructor sets by default.
int RischiIdrocarburi::percorsoScelto() const {
    for (std::size_t i = 0; i < percorsi_.size(); ++i)
        if (percorsi_[i]->isChecked())
            return static_cast<int>(i);
    return 0;
}

// If none is checked, Bambini is returned, matching Option1, which the constructor sets by
// default.
RecettoreIdrocarburi RischiIdrocarburi::recettoreScelto() const {
    for (int i = 0; i < 3; ++i)
        if (recettori_[i]->isChecked())
            return static_cast<R>(i);
    return R::Bambini;
}

void RischiIdrocarburi::sceltaRecettore(RecettoreIdrocarburi recettore) {
    // The title is set before the redraw, so it already names the receptor whose rows are being
    // drawn.
    titolo1_->setText(Q(Testo(kTitoliRecettori[static_cast<int>(recettore)], italiano())));
    VedoDati();
}

void RischiIdrocarburi::VedoDati() {
    ridisegna([this] {
        // Both grids stay hidden while their rows are replaced and are shown again together.
        griglia_->hide();
        griglia2_->hide();
        const ContestoFinestra& c = contesto();
        const VistaRischiIdrocarburi vista = RigheRischiIdrocarburi(
            c.stato.DatabaseProgetto, c.modello, c.stato, percorsoScelto(), recettoreScelto(), italiano(), separatore());
        // An empty zone keeps the last code, so printing and CodiceZonaVista still name the zone
        // drawn before, while the grids are refilled from the new view.
        if (!vista.zona.empty())
            CodZonaVisualizzata = vista.zona;
        MettiRighe(*griglia_, vista.griglia);
        MettiRighe(*griglia2_, vista.griglia2);
        griglia_->show();
        griglia2_->show();
    });
}

void RischiIdrocarburi::apriCasoSemplice() {
    // Pending events are handled before the receptor is chosen.
    QApplication::processEvents();
    const auto& zona = contesto().modello.ElencoZone;
    // Zones are read from index 1 as the first zone. With no zones, the empty code falls through
    // to workers.
    const std::string selDest = contesto().modello.NumeroZone >= 1 ? zona[1].SelDest : std::string();
    // For example, zone 1 with SelDest "V" checks recettori_[1] (adults), and "I" checks
    // recettori_[2] (workers). The toggle is not blocked, so sceltaRecettore retitles the window
    // and draws.
    recettori_[selDest == "R" || selDest == "V" ? 1 : 2]->setChecked(true);
}
