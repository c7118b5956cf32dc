#pragma once
#include <QString>
#include <QStringList>
#include <QWidget>

#include "app/common/gui/ContestoFinestra.h"
#include "app/common/gui/EditAperto.h"
#include "app/entry/AreaCampionamento.h"

enum class TestoDI;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace platform::ui {
class FlexGrid;
class GridView;
}  // namespace platform::ui

// The area window: the site record, the exposure zones, the sampling points of the zone
// shown, the general summary and the pictures of zones and points. Every change goes to
// the project at once through the store.
class DatiIniziali : public QWidget, public EditAperto {
    Q_OBJECT
public:
    explicit DatiIniziali(const ContestoFinestra& contesto, QWidget* parent = nullptr);
    ~DatiIniziali() override;

    // What export and printing read, as they name it.
    const platform::ui::GridView& GrigliaZone() const;
    const platform::ui::GridView& GrigliaPunti() const;
    const platform::ui::GridView& GrigliaRiass() const;
    QGroupBox* Frame2() const { return frame2_; }
    QGroupBox* FramePunti() const { return framePunti_; }
    QWidget* FrameRiass() const { return frameRiass_; }
    QLineEdit* CodiceAreaGenerale() const { return codiceArea_; }
    QLineEdit* DescrizioneAreaGenerale() const { return descrizioneArea_; }
    QLineEdit* ProprietarioAreaGenerale() const { return proprietarioArea_; }

    // The window's own operations.
    void VedoDati();
    void VedoPunti(const QString& codiceZona);
    void VedoRiassuntivo();
    // The zone frame, then the point frame, saved as their Conferma would when open.
    bool salvaEditAperto() override;

    // Edit state, for the tests that drive the window.
    const QString& TipoEditZona() const { return tipoEditZona_; }
    const QString& TipoEditPunto() const { return tipoEditPunto_; }
    const QString& CodiceZonaCorrente() const { return codiceZonaCorrente_; }
    const QString& TipoPunto() const { return tipoPunto_; }
    ConteggiPunti Conteggi() const { return conteggi_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QString t(TestoDI chiave) const;
    QString t(TestoDI chiave, const QString& valore, const QString& altro = {}) const;
    void costruisci();
    QWidget* costruisciArea();
    QWidget* costruisciZone();
    QWidget* costruisciEditZona();
    QWidget* costruisciPunti();
    QWidget* costruisciEditPunto();
    QWidget* costruisciRiassunto();
    QWidget* costruisciImmagine();
    void didascalie();

    void SettaGrigliaZone();
    void SettaGrigliaPunti();
    void SettaGrigliaRiass();
    void PulisciFrameEditZona();
    void PulisciFrameEditPunto();
    void salvaArea();
    void avviso(const QString& testo, const QString& titolo);
    bool conferma(const QString& domanda);

    // Zones.
    void aggiungiZona();
    void pickZona(bool elimina);
    void clickZona(int riga);
    // False when the entry is refused: the user is told and the frame stays open.
    bool confermaZona();
    void annullaZona();
    QString destinazioneScelta() const;

    // Points.
    void aggiungiPuntoTipo(const QString& tipo);
    void aggiungiPunto();
    void apriInserimentoPunto();
    void pickPunto(bool elimina);
    void clickPunto(int riga);
    bool confermaPunto();
    void annullaPunto();
    void fineEditPunto();
    void rifaiCodicePunto();
    bool numeriLeggibili();
    // What an entry frame holds, to tell a frame the user changed from one left as it opened.
    QStringList contenutoZona() const;
    QStringList contenutoPunto() const;

    // Pictures.
    void scegliImmagine(QLineEdit* box, int filtro);
    void mostraImmagine(QLineEdit* box, const QString& titolo);

    ContestoFinestra contesto_;
    char sep_;

    QString tipoEditZona_;
    QString codiceZonaInModifica_;
    QString tipoEditPunto_;
    QString codicePuntoInModifica_;
    QString zonaPuntoInModifica_;   // the zone of the point being modified, fixed when it was picked
    QString tipoPunto_;
    QString codiceZonaCorrente_;
    ConteggiPunti conteggi_;
    QStringList zonaAperta_;    // the zone frame as it opened
    QStringList puntoAperto_;   // the point frame as it opened

    QStackedWidget* sopra_ = nullptr;
    QStackedWidget* pilaZone_ = nullptr;
    QStackedWidget* pilaPunti_ = nullptr;
    QWidget* principale_ = nullptr;

    QGroupBox* frame1_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label3_ = nullptr;
    QLineEdit* codiceArea_ = nullptr;
    QLineEdit* descrizioneArea_ = nullptr;
    QLineEdit* proprietarioArea_ = nullptr;
    QPushButton* command14_ = nullptr;

    QGroupBox* frame2_ = nullptr;
    platform::ui::FlexGrid* grigliaZone_ = nullptr;
    QLabel* avvisoZona_ = nullptr;
    QPushButton* cmdAggiungiZona_ = nullptr;
    QPushButton* cmdModificaZona_ = nullptr;
    QPushButton* cmdEliminaZona_ = nullptr;
    QPushButton* command10_ = nullptr;
    QPushButton* command12_ = nullptr;

    QGroupBox* frameEditZona_ = nullptr;
    QLineEdit* editCodiceZona_ = nullptr;
    QLineEdit* editCodiceInternoZona_ = nullptr;
    QLineEdit* editDescrizioneZona_ = nullptr;
    QRadioButton* selDest_[4] = {};
    QLineEdit* fileImmagineZona_ = nullptr;

    QGroupBox* framePunti_ = nullptr;
    platform::ui::FlexGrid* grigliaPunti_ = nullptr;
    QLabel* avvisoPunto_ = nullptr;
    QPushButton* cmdAggiungiPunto_ = nullptr;
    QPushButton* cmdAggiungiSup_ = nullptr;
    QPushButton* cmdAggiungiPro_ = nullptr;
    QPushButton* cmdAggiungiFal_ = nullptr;
    QPushButton* cmdModificaPunto_ = nullptr;
    QPushButton* cmdEliminaPunto_ = nullptr;

    QGroupBox* frameEditPunto_ = nullptr;
    QLineEdit* editCodicePunto_ = nullptr;
    QLineEdit* editSondaggio_ = nullptr;
    QLineEdit* editX_ = nullptr;
    QLineEdit* editY_ = nullptr;
    QLineEdit* editZ_ = nullptr;
    QLineEdit* editPCamp_ = nullptr;
    QLineEdit* editUmidita_ = nullptr;
    QCheckBox* selSuolo_ = nullptr;
    QCheckBox* selFalda_ = nullptr;
    QCheckBox* selEluato_ = nullptr;
    QCheckBox* selEluato2mm_ = nullptr;
    QCheckBox* selLNAPL_ = nullptr;
    QLineEdit* fileImmaginePunto_ = nullptr;

    QWidget* frameRiass_ = nullptr;
    platform::ui::FlexGrid* grigliaRiass_ = nullptr;

    QWidget* frameImmagine_ = nullptr;
    QLabel* titoloImmagine_ = nullptr;
    QLabel* immagine_ = nullptr;
};
