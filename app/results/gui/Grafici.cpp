/*
 * Shows one zone's concentration charts. The zone picker's call loads the lists for the zone in
 * ZonaGrafici and shows the panel of the chosen receptor. Choosing a list entry asks
 * VedoGraficoUomo, VedoGraficoIdrocarburi or VedoGraficoFalda for a ChartSpec, which mostra draws
 * or swaps for the no-data panel. The medium buttons redraw the charts named by the lists.
 * Printing goes through `stampante_`, which by default picks the system printer or a PDF file.
 */
#include "app/results/gui/Grafici.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <filesystem>

#include "app/common/IntestazioneDocumenti.h"
#include "app/common/ProgramState.h"
#include "app/reports/SchemaStampa.h"
#include "app/results/TestiGrafici.h"
#include "app/results/gui/VistaGrafico.h"
#include "app/store/ModelloProgetto.h"
#include "platform/print/QtPrinterSurface.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Twips.h"

using T = TestoGrafici;
using platform::ui::Dialogs;
namespace ui = platform::ui;

namespace {

QString Q(const std::string& testo) { return QString::fromStdString(testo); }

// A drop-down list with an edit field.
QComboBox* Lista(const char* nome, QWidget* genitore) {
    auto* l = new QComboBox(genitore);
    l->setObjectName(QString::fromLatin1(nome));
    // The field is editable, but typed text is never added as an entry; the charts follow the
    // activated signal.
    l->setEditable(true);
    l->setInsertPolicy(QComboBox::NoInsert);
    l->setMinimumWidth(ui::Twip(2355));
    return l;
}

void Riempi(QComboBox* lista, const std::vector<std::string>& voci) {
    // Signals are blocked, so refilling a list fires none of its handlers.
    const QSignalBlocker blocco(lista);
    lista->clear();
    for (const std::string& voce : voci)
        lista->addItem(Q(voce));
    // No entry is chosen and the field is blank, so cambioMezzo sees an empty list.
    lista->setCurrentIndex(-1);
    lista->setEditText(QString());
}

// The field's text, which can be typed text that names no entry.
std::string Testo(const QComboBox* lista) { return lista->currentText().toStdString(); }

}  // namespace

Grafici::Grafici(const ContestoFinestra& contesto, QWidget* parent) : Grafici(contesto, nullptr, parent) {
    // The delegated constructor gets a null chooser, so the system printer is set only here.
    stampante_ = [this] { return stampanteDelSistema(); };
}

// A chooser passed in replaces the system printer. With a null chooser stampa prints nothing.
Grafici::Grafici(const ContestoFinestra& contesto, SceltaStampante stampante, QWidget* parent)
    : FinestraRisultati(contesto, Finestra::Grafici, parent), stampante_(std::move(stampante)) {
    costruisci();
}

void Grafici::costruisci() {
    const bool it = italiano();
    const auto testo = [it](T chiave) { return Q(::Testo(chiave, it)); };
    const auto etichetta = [&](T chiave, const char* nome, QWidget* genitore) {
        auto* l = new QLabel(testo(chiave), genitore);
        l->setObjectName(QString::fromLatin1(nome));
        return l;
    };
    const auto opzione = [&](T chiave, const char* nome, QWidget* genitore) {
        auto* o = new QRadioButton(testo(chiave), genitore);
        o->setObjectName(QString::fromLatin1(nome));
        return o;
    };

    frameUomo_ = new QWidget(this);
    frameUomo_->setObjectName(QStringLiteral("FrameUomo"));
    contCancUomo_ = Lista("ContCancUomo", frameUomo_);
    contNonCancUomo_ = Lista("ContNonCancUomo", frameUomo_);
    contIdrocarburi_ = Lista("ContIdrocarburi", frameUomo_);
    auto* rigaUomo = new QHBoxLayout(frameUomo_);
    rigaUomo->setContentsMargins(0, 0, 0, 0);
    // Each label stands right-aligned before its list, and the lists share the row's extra width.
    const struct { T chiave; const char* nome; QComboBox* lista; } liste[] = {
        {T::Label2, "Label2", contCancUomo_}, {T::Label3, "Label3", contNonCancUomo_},
        {T::Label7, "Label7", contIdrocarburi_}};
    for (const auto& l : liste) {
        QLabel* e = etichetta(l.chiave, l.nome, frameUomo_);
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rigaUomo->addWidget(e);
        rigaUomo->addWidget(l.lista, 1);
    }
    frameFalda_ = new QWidget(this);
    frameFalda_->setObjectName(QStringLiteral("FrameFalda"));
    listaContFalda_ = Lista("ListaContFalda", frameFalda_);
    auto* rigaFalda = new QHBoxLayout(frameFalda_);
    rigaFalda->setContentsMargins(0, 0, 0, 0);
    rigaFalda->addWidget(etichetta(T::Label5, "Label5", frameFalda_));
    rigaFalda->addWidget(listaContFalda_);
    rigaFalda->addStretch(1);
    // activated fires only on a user's choice, so the programmatic refill in Riempi draws nothing.
    connect(contCancUomo_, &QComboBox::activated, this, sorvegliato([this] { sceltaCancerogeno(); }));
    connect(contNonCancUomo_, &QComboBox::activated, this, sorvegliato([this] { sceltaNonCancerogeno(); }));
    connect(contIdrocarburi_, &QComboBox::activated, this, sorvegliato([this] { sceltaIdrocarburo(); }));
    connect(listaContFalda_, &QComboBox::activated, this, sorvegliato([this] { sceltaFalda(); }));

    // The white box of the chart; the no-data panel lies over its middle.
    auto* picture1 = new QFrame(this);
    picture1->setObjectName(QStringLiteral("Picture1"));
    picture1->setAutoFillBackground(true);
    picture1->setStyleSheet(QStringLiteral("QFrame#Picture1 { background: white; }"));
    // The chart and the no-data panel share cell (0, 0), with the panel centred. Both start hidden
    // until mostra picks one.
    grafico_ = new VistaGrafico(picture1);
    grafico_->setObjectName(QStringLiteral("Grafico"));
    avviso_ = new QFrame(picture1);
    avviso_->setObjectName(QStringLiteral("Avviso"));
    avviso_->setFrameShape(QFrame::Box);
    avviso_->setFixedSize(ui::Twip(6075), ui::Twip(735));
    auto* label4 = etichetta(T::Label4, "Label4", avviso_);
    label4->setAlignment(Qt::AlignCenter);
    label4->setWordWrap(true);
    (new QVBoxLayout(avviso_))->addWidget(label4);
    auto* dentro = new QGridLayout(picture1);
    dentro->addWidget(grafico_, 0, 0);
    dentro->addWidget(avviso_, 0, 0, Qt::AlignCenter);
    grafico_->hide();
    avviso_->hide();

    selUomo_ = opzione(T::SelUomo, "SelUomo", this);
    selFalda_ = opzione(T::SelFalda, "SelFalda", this);
    // Receptor and medium are in separate groups, so each pair of choices is exclusive on its own.
    auto* recettore = new QButtonGroup(this);
    recettore->addButton(selUomo_);
    recettore->addButton(selFalda_);
    label6_ = etichetta(T::Label6, "Label6", this);
    frameSel_ = new QWidget(this);
    frameSel_->setObjectName(QStringLiteral("FrameSel"));
    selSS_ = opzione(T::SelSS, "SelSS", frameSel_);
    selSP_ = opzione(T::SelSP, "SelSP", frameSel_);
    selF_ = opzione(T::SelF, "SelF", frameSel_);
    auto* campione = new QButtonGroup(this);
    auto* rigaSel = new QHBoxLayout(frameSel_);
    rigaSel->setContentsMargins(0, 0, 0, 0);
    for (QRadioButton* o : {selSS_, selSP_, selF_}) {
        campione->addButton(o);
        rigaSel->addWidget(o);
    }
    // The start states are set before the connects below, so no handler runs for them.
    selUomo_->setChecked(true);
    selSS_->setChecked(true);
    // toggled fires for the button turned off too; the `on` test lets only the newly checked
    // button act.
    connect(selUomo_, &QRadioButton::toggled, this, sorvegliato([this](bool on) { if (on) VedoControlli(); }));
    connect(selFalda_, &QRadioButton::toggled, this, sorvegliato([this](bool on) { if (on) VedoControlli(); }));
    connect(selSS_, &QRadioButton::toggled, this, sorvegliato([this](bool on) { if (on) cambioMezzo(false); }));
    connect(selSP_, &QRadioButton::toggled, this, sorvegliato([this](bool on) { if (on) cambioMezzo(false); }));
    connect(selF_, &QRadioButton::toggled, this, sorvegliato([this](bool on) { if (on) cambioMezzo(true); }));
    auto* command2 = new QPushButton(testo(T::Command2), this);
    command2->setObjectName(QStringLiteral("Command2"));
    connect(command2, &QPushButton::clicked, this, sorvegliato([this] { stampa(); }));

    // The two list panels share one place; the load hides both until a zone is chosen.
    auto* pannelli = new QVBoxLayout;
    pannelli->setContentsMargins(0, 0, 0, 0);
    pannelli->addWidget(frameUomo_);
    pannelli->addWidget(frameFalda_);
    frameUomo_->hide();
    frameFalda_->hide();
    frameSel_->hide();
    label6_->setVisible(false);

    auto* sopra = new QHBoxLayout;
    sopra->addWidget(&Command1());
    sopra->addStretch(1);
    auto* sotto = new QHBoxLayout;
    sotto->addWidget(etichetta(T::Label1, "Label1", this));
    sotto->addWidget(selUomo_);
    sotto->addWidget(selFalda_);
    sotto->addSpacing(ui::Twip(100));
    sotto->addWidget(label6_);
    sotto->addWidget(frameSel_);
    sotto->addStretch(1);
    sotto->addWidget(command2);
    auto* colonna = new QVBoxLayout(this);
    colonna->addLayout(sopra);
    colonna->addLayout(pannelli);
    colonna->addWidget(picture1, 1);
    colonna->addLayout(sotto);
}

void Grafici::CaricaListaFalda(const std::string& CodZona) {
    Riempi(listaContFalda_, ListaFalda(contesto().stato.DatabaseProgetto, CodZona));
}

void Grafici::CaricaListaUomo(const std::string& CodZona) {
    const ListeUomo liste = ListaUomo(contesto().stato.DatabaseProgetto, CodZona);
    Riempi(contCancUomo_, liste.cancerogeni);
    Riempi(contNonCancUomo_, liste.nonCancerogeni);
}

void Grafici::CaricaListaIdrocarburi(const std::string& CodZona) {
    Riempi(contIdrocarburi_, ListaIdrocarburi(contesto().stato.DatabaseProgetto, CodZona));
}

// The human receptor shows the medium choice and the three human lists; the groundwater receptor
// shows only its own list. Either way the chart is hidden until a new choice.
void Grafici::VedoControlli() {
    const bool uomo = selUomo_->isChecked();
    if (uomo || selFalda_->isChecked()) {
        frameSel_->setVisible(uomo);
        label6_->setVisible(uomo);
        frameUomo_->setVisible(uomo);
        frameFalda_->setVisible(!uomo);
    }
    grafico_->hide();
}

void Grafici::aggiornaDalSelettore() {
    // The zone code is kept in CodZonaInEdit, which the chart handlers read later.
    ridisegna([this] {
        const ContestoFinestra& c = contesto();
        CodZonaInEdit = TrovaCodiceZona(c.modello, c.stato.ZonaGrafici);
        CaricaListaFalda(CodZonaInEdit);
        CaricaListaUomo(CodZonaInEdit);
        CaricaListaIdrocarburi(CodZonaInEdit);
        VedoControlli();
    });
}

// With neither SP nor F checked, the medium is surface soil.
MezzoGrafico Grafici::mezzo() const {
    if (selSP_->isChecked())
        return MezzoGrafico::SuoloProfondo;
    if (selF_->isChecked())
        return MezzoGrafico::Falda;
    return MezzoGrafico::SuoloSuperficiale;
}

// An empty result leaves whatever is shown now. Otherwise the chart or the no-data panel is shown,
// as `shown` says.
void Grafici::mostra(const std::optional<ChartSpec>& spec) {
    if (!spec)
        return;
    grafico_->hide();
    grafico_->mostra(*spec, separatore());
    grafico_->setVisible(spec->shown);
    avviso_->setVisible(!spec->shown);
}

void Grafici::sceltaCancerogeno() {
    // The other two human lists are blanked, so that cambioMezzo redraws only this list's chart.
    contNonCancUomo_->setEditText(QString());
    contIdrocarburi_->setEditText(QString());
    mostra(VedoGraficoUomo(contesto().stato.DatabaseProgetto, contesto().modello, CodZonaInEdit,
                           Testo(contCancUomo_), 1, mezzo(), italiano()));
}

void Grafici::sceltaNonCancerogeno() {
    contCancUomo_->setEditText(QString());
    contIdrocarburi_->setEditText(QString());
    mostra(VedoGraficoUomo(contesto().stato.DatabaseProgetto, contesto().modello, CodZonaInEdit,
                           Testo(contNonCancUomo_), 0, mezzo(), italiano()));
}

void Grafici::sceltaIdrocarburo() {
    contCancUomo_->setEditText(QString());
    contNonCancUomo_->setEditText(QString());
    mostra(VedoGraficoIdrocarburi(contesto().stato.DatabaseProgetto, contesto().modello, CodZonaInEdit,
                                  Testo(contIdrocarburi_), mezzo(), italiano()));
}

void Grafici::sceltaFalda() {
    // No entry chosen: nothing to draw.
    if (listaContFalda_->currentIndex() < 0)
        return;
    // Reads the chosen entry's own text, not the edit field.
    mostra(VedoGraficoFalda(contesto().stato.DatabaseProgetto, contesto().modello, CodZonaInEdit,
                            listaContFalda_->itemText(listaContFalda_->currentIndex()).toStdString(), italiano()));
}

// The charts of the lists that hold a text are drawn again in turn; the last one stays.
void Grafici::cambioMezzo(bool falda) {
    auto& d = contesto().stato.DatabaseProgetto;
    const ModelloProgetto& m = contesto().modello;
    if (!Testo(contCancUomo_).empty())
        mostra(VedoGraficoUomo(d, m, CodZonaInEdit, Testo(contCancUomo_), 1, mezzo(), italiano()));
    if (!Testo(contNonCancUomo_).empty())
        mostra(VedoGraficoUomo(d, m, CodZonaInEdit, Testo(contNonCancUomo_), 0, mezzo(), italiano()));
    if (Testo(contIdrocarburi_).empty())
        return;
    // With the groundwater medium, the hydrocarbon choice hides the chart instead of asking for
    // one.
    if (falda)
        grafico_->hide();
    else
        mostra(VedoGraficoIdrocarburi(d, m, CodZonaInEdit, Testo(contIdrocarburi_), mezzo(), italiano()));
}

const ChartSpec& Grafici::grafico() const { return grafico_->spec(); }
bool Grafici::graficoVisibile() const { return !grafico_->isHidden(); }
bool Grafici::avvisoVisibile() const { return !avviso_->isHidden(); }

// The system's default printer; where there is none, a PDF file the user picks.
std::unique_ptr<platform::print::QtPrinterSurface> Grafici::stampanteDelSistema() {
    // With a default printer, no file is asked for.
    if (!QPrinterInfo::defaultPrinter().isNull())
        return platform::print::QtPrinterSurface::onDefaultPrinter();
    const std::string& lingua = contesto().stato.Lingua;
    Dialogs::FileRequest richiesta;
    richiesta.title = Q(SceltaFilePdf(lingua));
    richiesta.filterDescription = QStringLiteral("PDF (*.pdf)");
    richiesta.pattern = QStringLiteral("*.pdf");
    richiesta.defaultSuffix = QStringLiteral("pdf");
    const auto scelto = contesto().dialogs.saveFile(this, richiesta);
    // A cancelled or empty choice gives no surface, and stampa then prints nothing.
    if (!scelto || scelto->isEmpty())
        return nullptr;
    // A name the system cannot follow (a loop of links) is no file to ask about: the write
    // that follows says why it cannot be made.
    std::error_code unreadable;
    // With an error code, exists returns false when the name cannot be followed, so no overwrite
    // question is asked.
    if (std::filesystem::exists(scelto->toStdString(), unreadable) &&
        contesto().dialogs.message(this, Q(DomandaSovrascriverePdf(lingua)), kNomeProgramma, Dialogs::Icon::Question,
                                   Dialogs::Buttons::YesNo) != Dialogs::Answer::Yes)
        return nullptr;
    return platform::print::QtPrinterSurface::onPdfFile(scelto->toStdString());
}

void Grafici::stampa() {
    // Only a chart on screen is printed; the no-data panel never is.
    if (!graficoVisibile())
        return;
    std::unique_ptr<platform::print::QtPrinterSurface> carta = stampante_ ? stampante_() : nullptr;
    if (!carta)
        return;
    carta->setOrientation(platform::print::kLandscape);
    // The page is painted in landscape from the chart shown now, using the same separator as the
    // screen.
    carta->paint([this](QPainter& pittore, const QRectF& pagina) {
        DisegnaGrafico(grafico(), separatore(), pittore, pagina);
    });
    carta->endDoc();
    // An empty failure text means the printer or file took the page; otherwise the user is told
    // why, with the details attached.
    if (carta->failure().empty())
        return;
    const std::string& lingua = contesto().stato.Lingua;
    contesto().dialogs.message(
        this, Q(StampaNonRiuscita(lingua, MotivoStampa(lingua, carta->pdfPath(), carta->failureCause()))),
        kNomeProgramma, Dialogs::Icon::Critical, Dialogs::Buttons::Ok, Q(carta->failure()));
}
