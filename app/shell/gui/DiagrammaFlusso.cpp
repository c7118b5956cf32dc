#include "app/shell/gui/DiagrammaFlusso.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "platform/ui/ClickLabel.h"

DiagrammaFlusso::DiagrammaFlusso(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Picture1"));
    setAutoFillBackground(true);
    QPalette sfondo = palette();
    sfondo.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(sfondo);

    auto* griglia = new QGridLayout(this);
    griglia->setContentsMargins(24, 16, 24, 16);
    griglia->setHorizontalSpacing(12);
    griglia->setVerticalSpacing(10);

    QLabel* titolo = etichetta(QStringLiteral("Label19"), QStringLiteral("DIAGRAMMA DI FLUSSO - MENU GUIDATO"), true);
    titolo->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 16px; color: #003070;"));
    griglia->addWidget(titolo, 0, 0, 1, 5, Qt::AlignHCenter);

    QLabel* progetto = etichetta(QStringLiteral("Label18"), QStringLiteral("PROGETTO"), true);
    griglia->addWidget(progetto, 1, 0);
    nuovo_ = new QPushButton(QStringLiteral("NUOVO"), this);
    nuovo_->setObjectName(QStringLiteral("Command3"));
    apri_ = new QPushButton(QStringLiteral("APRI"), this);
    apri_->setObjectName(QStringLiteral("Command2"));
    griglia->addWidget(nuovo_, 1, 1);
    griglia->addWidget(apri_, 1, 2);
    connect(nuovo_, &QPushButton::clicked, this, &DiagrammaFlusso::nuovoProgetto);
    connect(apri_, &QPushButton::clicked, this, &DiagrammaFlusso::apriProgetto);

    const std::pair<const char*, const char*> caselle[][5] = {
        {{"Label1", "ACQUISIZIONE DATI"}, {"Label2", "Definizione area di campionamento"},
         {"Label3", "Contaminazione nei punti"}},
        {{"Label4", "LIVELLO 1"}, {"Label5", "Comparazione concentrazioni soglia di contaminazione"}},
        {{"Label6", "PARAMETRI"}, {"Label7", "Caratteristiche del sito e Percorsi di esposizione"}},
        {{"Label8", "STATISTICHE"}, {"Label9", "Analisi dei dati"}},
        {{"Label10", "RISULTATI"}, {"Label11", "Rischi per sostanze cancerogene"},
         {"Label12", "HI per sostanze non cancerogene"}, {"Label13", "Hi per la falda"},
         {"Label14", "Concentrazioni Soglia di Rischio (CSR)"}},
    };
    int riga = 2;
    for (const auto& fase : caselle) {
        for (int i = 0; i < 5 && fase[i].first; ++i)
            griglia->addWidget(etichetta(QString::fromLatin1(fase[i].first), QString::fromUtf8(fase[i].second), i == 0),
                               riga, i);
        ++riga;
    }
    // The hydrocarbon results and the charts continue the results row.
    const std::pair<const char*, const char*> altriRisultati[] = {
        {"Label15", "Rischi Idrocarburi"},
        {"Label16", "Concentrazioni Soglia di Rischio (CSR) idrocarburi"},
        {"Label17", "Peso dei percorsi"},
    };
    for (int i = 0; i < 3; ++i)
        griglia->addWidget(etichetta(QString::fromLatin1(altriRisultati[i].first),
                                     QString::fromUtf8(altriRisultati[i].second), false),
                           riga, i + 1);
    griglia->setRowStretch(riga + 1, 1);
    for (int c = 0; c < 5; ++c)
        griglia->setColumnStretch(c, 1);
}

QLabel* DiagrammaFlusso::etichetta(const QString& nome, const QString& testo, bool titoloFase) {
    auto* label = new platform::ui::ClickLabel(testo, this);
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

void DiagrammaFlusso::impostaInglese() {
    const std::pair<const char*, const char*> inglese[] = {
        {"Label19", "FLOW CHART MENU"},
        {"Label18", "PROJECT"},
        {"Label1", "Data acquisition"},
        {"Label2", "Area definition"},
        {"Label3", "Samplig point contamination"},
        {"Label4", "Level 1"},
        {"Label5", "Statutory Limits exceedences"},
        {"Label6", "Parameters"},
        {"Label7", "Land use and exposure pathways selection"},
        {"Label8", "Statistical procedures"},
        {"Label9", "Data analisys criteria"},
        {"Label10", "Results"},
        {"Label11", "Carcinogenic risk estimates"},
        {"Label12", "Non-Carcinogenic HI estimates"},
        {"Label13", "HI to water resource"},
        {"Label14", "SSTL Site Specific Target Levels"},
        {"Label15", "Hydrocarbons risk estimates"},
        {"Label16", "SSTL Site Specific Target Levels Hydrocarbons"},
        {"Label17", "Charts"},
    };
    for (const auto& [nome, testo] : inglese)
        etichette_.value(QString::fromLatin1(nome))->setText(QString::fromUtf8(testo));
    nuovo_->setText(QStringLiteral("NEW"));
    apri_->setText(QStringLiteral("OPEN"));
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
