#pragma once
#include <QPointer>
#include <QWidget>
#include <string>

#include "app/common/gui/ContestoFinestra.h"
#include "app/entry/ChiusuraContaminazione.h"
#include "app/entry/TestiContaminazione.h"
#include "app/entry/VistaContaminazione.h"
#include "platform/ui/GridView.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QTreeWidgetItem;
class Contaminanti;
class Idrocarburi;

namespace platform::ui {
class FlexGrid;
class KeyedTree;
}  // namespace platform::ui

// The contamination window: the tree of the area, its zones and points, the picture
// of the chosen one and the grid of a point's contaminants or of all points, with the
// commands that add, modify and delete them through the concentration dialog.
class ContNeiPunti : public QWidget {
    Q_OBJECT
public:
    explicit ContNeiPunti(const ContestoFinestra& contesto, QWidget* parent = nullptr);
    ~ContNeiPunti() override;

    // Views, also called by the concentration dialog after a write.
    void SettaGrigliaContPunto();
    void VedoContaminanti(const std::string& codiceZona, const std::string& codicePunto);
    void VedoDati();
    void VedoRiassuntivo();
    // The view on screen again, after the point's contaminants changed.
    void aggiornaVista(const std::string& codiceZona, const std::string& codicePunto);

    // Handlers, as a click would run them.
    void clickAlbero();
    void clickGriglia(int riga);
    void onAggiungi();
    void onModifica();
    void onElimina();
    void onIdrocarburi();

    // Ends a pending pick: both captions back, the default pointer, the notice hidden.
    void terminaScelta();

    // What the concentration dialog, export and printing read.
    const std::string& TipoEditCont() const { return tipoEditCont_; }
    int Riassuntivo() const { return riassuntivo_; }
    bool sceltaInCorso() const { return croce_; }
    // The one current zone, under the names its two readers use.
    const std::string& ZonaCorrente() const { return zonaCorrente_; }
    const std::string& CodiceZonaVista() const { return zonaCorrente_; }
    const std::string& PuntoCorrente() const { return puntoCorrente_; }
    const platform::ui::GridView& GrigliaContPunto() const;
    platform::ui::FlexGrid* griglia() const { return griglia_; }
    platform::ui::KeyedTree* albero() const { return albero_; }
    QGroupBox* Frame1() const { return frame1_; }
    QLabel* Immagine() const { return immagine_; }
    QTreeWidgetItem* nodoEvidenziato() const { return evidenziato_; }
    Contaminanti* dialogo() const;
    Idrocarburi* editorIdrocarburi() const;

    // The computations of the closing work; the program's own unless a test sets them.
    void impostaCalcoliChiusura(CalcoliChiusura calcoli) { calcoli_ = std::move(calcoli); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QString testo(TestoContaminazione chiave) const;
    Contaminanti& apriDialogo();
    void iniziaScelta(const std::string& tipo, QPushButton* pulsante, TestoContaminazione avviso);
    void mettiCroce(bool croce);
    void evidenzia(QTreeWidgetItem* nodo);
    void tieniPuntoDelDialogo();
    void mostraImmagine(const std::string& file);
    void riempiGriglia(const std::vector<RigaContaminazione>& righe);
    void aggiornaComandi();
    void dopoImportazione();
    void eliminaRiga(int riga);
    void modificaRiga(int riga);
    // The grid's row of the contaminant at the point; -1 when none shows it.
    int rigaDi(const std::string& codiceZona, const std::string& codicePunto, long id) const;

    ContestoFinestra contesto_;
    CalcoliChiusura calcoli_;
    platform::ui::KeyedTree* albero_ = nullptr;
    QLabel* immagine_ = nullptr;
    QGroupBox* frame1_ = nullptr;
    platform::ui::FlexGrid* griglia_ = nullptr;
    QLabel* avvisoCont_ = nullptr;
    QPushButton* cmdIdrocarburi_ = nullptr;
    QPushButton* cmdAggiungi_ = nullptr;
    QPushButton* cmdModifica_ = nullptr;
    QPushButton* cmdElimina_ = nullptr;
    QPointer<Contaminanti> dialogo_;
    QPointer<Idrocarburi> editor_;
    QTreeWidgetItem* evidenziato_ = nullptr;

    std::string tipoEditCont_;
    int riassuntivo_ = 0;
    bool croce_ = false;
    std::string zonaCorrente_;
    std::string puntoCorrente_;
    int indiceZona_ = 0;
    int indicePunto_ = 0;
    bool chiusa_ = false;
};
