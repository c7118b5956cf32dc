#include "app/shell/gui/DiagrammaFlusso.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <string_view>

#include "platform/ui/ClickLabel.h"

namespace {

// The diagram's captions by control, as the form names them.
struct Didascalia {
    const char* controllo;
    const char* italiano;
    const char* inglese;
};

constexpr Didascalia kDidascalie[] = {
    {"Label19", "DIAGRAMMA DI FLUSSO - MENU GUIDATO", "FLOW CHART MENU"},
    {"Label18", "PROGETTO", "PROJECT"},
    {"Command3", "NUOVO", "NEW"},
    {"Command2", "APRI", "OPEN"},
    {"Label1", "ACQUISIZIONE DATI", "Data acquisition"},
    {"Label2", "Definizione area di campionamento", "Area definition"},
    {"Label3", "Contaminazione nei punti", "Samplig point contamination"},
    {"Label4", "LIVELLO 1", "Level 1"},
    {"Label5", "Comparazione concentrazioni soglia di contaminazione", "Statutory Limits exceedences"},
    {"Label6", "PARAMETRI", "Parameters"},
    {"Label7", "Caratteristiche del sito e Percorsi di esposizione", "Land use and exposure pathways selection"},
    {"Label8", "STATISTICHE", "Statistical procedures"},
    {"Label9", "Analisi dei dati", "Data analisys criteria"},
    {"Label10", "RISULTATI", "Results"},
    {"Label11", "Rischi per sostanze cancerogene", "Carcinogenic risk estimates"},
    {"Label12", "HI per sostanze non cancerogene", "Non-Carcinogenic HI estimates"},
    {"Label13", "Hi per la falda", "HI to water resource"},
    {"Label14", "Concentrazioni Soglia di Rischio (CSR)", "SSTL Site Specific Target Levels"},
    {"Label15", "Rischi Idrocarburi", "Hydrocarbons risk estimates"},
    {"Label16", "Concentrazioni Soglia di Rischio (CSR) idrocarburi", "SSTL Site Specific Target Levels Hydrocarbons"},
    {"Label17", "Peso dei percorsi", "Charts"},
};

QString didascaliaIniziale(std::string_view controllo, bool italiano) {
    for (const Didascalia& d : kDidascalie)
        if (controllo == d.controllo)
            return QString::fromUtf8(italiano ? d.italiano : d.inglese);
    return QString();
}

}  // namespace

DiagrammaFlusso::DiagrammaFlusso(bool italiano, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Picture1"));
    setAutoFillBackground(true);
    QPalette sfondo = palette();
    sfondo.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(sfondo);

    auto* griglia = new QGridLayout(this);
    griglia->setContentsMargins(24, 16, 24, 16);
    griglia->setHorizontalSpacing(12);
    griglia->setVerticalSpacing(10);

    QLabel* titolo = etichetta("Label19", italiano, true);
    titolo->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 16px; color: #003070;"));
    griglia->addWidget(titolo, 0, 0, 1, 5, Qt::AlignHCenter);

    griglia->addWidget(etichetta("Label18", italiano, true), 1, 0);
    nuovo_ = new QPushButton(didascaliaIniziale("Command3", italiano), this);
    nuovo_->setObjectName(QStringLiteral("Command3"));
    apri_ = new QPushButton(didascaliaIniziale("Command2", italiano), this);
    apri_->setObjectName(QStringLiteral("Command2"));
    griglia->addWidget(nuovo_, 1, 1);
    griglia->addWidget(apri_, 1, 2);
    connect(nuovo_, &QPushButton::clicked, this, &DiagrammaFlusso::nuovoProgetto);
    connect(apri_, &QPushButton::clicked, this, &DiagrammaFlusso::apriProgetto);

    // Each step: its title, then its boxes.
    const char* const fasi[][5] = {
        {"Label1", "Label2", "Label3"},
        {"Label4", "Label5"},
        {"Label6", "Label7"},
        {"Label8", "Label9"},
        {"Label10", "Label11", "Label12", "Label13", "Label14"},
    };
    int riga = 2;
    for (const auto& fase : fasi) {
        for (int i = 0; i < 5 && fase[i]; ++i)
            griglia->addWidget(etichetta(fase[i], italiano, i == 0), riga, i);
        ++riga;
    }
    // The hydrocarbon results and the charts continue the results row.
    const char* const altriRisultati[] = {"Label15", "Label16", "Label17"};
    for (int i = 0; i < 3; ++i)
        griglia->addWidget(etichetta(altriRisultati[i], italiano, false), riga, i + 1);
    griglia->setRowStretch(riga + 1, 1);
    for (int c = 0; c < 5; ++c)
        griglia->setColumnStretch(c, 1);
}

QLabel* DiagrammaFlusso::etichetta(const char* controllo, bool italiano, bool titoloFase) {
    const QString nome = QString::fromLatin1(controllo);
    auto* label = new platform::ui::ClickLabel(didascaliaIniziale(controllo, italiano), this);
    label->setObjectName(nome);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumHeight(48);
    if (nome != QLatin1String("Label19"))
        label->setStyleSheet(titoloFase
                                 ? QStringLiteral("background: #1f4e79; color: white; font-weight: bold; "
                                                  "border: 1px solid black; padding: 4px;")
                                 : QStringLiteral("background: #f0f0f0; border: 1px solid #606060; padding: 4px;"));
    etichette_.insert(nome, label);
    return label;
}

void DiagrammaFlusso::setCasellaProgetto(const QString& testo) { etichette_.value(QStringLiteral("Label18"))->setText(testo); }

QString DiagrammaFlusso::casellaProgetto() const { return etichette_.value(QStringLiteral("Label18"))->text(); }

QString DiagrammaFlusso::didascalia(const QString& controllo) const {
    if (controllo == QLatin1String("Command3"))
        return nuovo_->text();
    if (controllo == QLatin1String("Command2"))
        return apri_->text();
    const QLabel* label = etichette_.value(controllo);
    return label ? label->text() : QString();
}
