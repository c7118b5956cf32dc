#pragma once
#include <QFrame>
#include <functional>
#include <string>

#include "app/common/ProgramState.h"
#include "app/common/gui/ContestoFinestra.h"
#include "app/parameters/ParametriZona.h"
#include "app/parameters/TestiParametri.h"

class QLineEdit;

// A parameter panel of the site-characteristics window: it lies over the whole of its
// parent (the window, or the panel it opens from) while shown, and is hidden at start.
class PannelloParametri : public QFrame {
    Q_OBJECT
public:
    PannelloParametri(const ContestoFinestra& contesto, const char* nome, QWidget* genitore);

    const std::string& CodiceZonaCorrente() const { return zona_; }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    // Covers the parent and comes to the front.
    void mostra();
    QString testo(TestoParametri chiave, std::initializer_list<std::string_view> valori = {}) const;
    char separatore() const { return contesto_.stato.SeparatoreDecimale; }
    platform::db::Database& db() const { return contesto_.stato.DatabaseProgetto; }
    // Where a value stands, as the user sees it: the row's label and the field's caption.
    struct PostoValore {
        QString riga;
        QString campo;
    };
    // Tells the user why a save wrote nothing, naming the refused value by its row and field
    // as `posto` gives them for its position among the values saved; false, for the caller
    // to return.
    bool rifiuta(const EsitoSalvataggio& esito, const std::function<PostoValore(int posizione)>& posto);
    // A box left holding text that is no number: the user is told, naming the row and the
    // field, and the focus goes back to the box. True for a number or an empty box.
    bool casellaLeggibile(QLineEdit* casella, const QString& riga, const QString& campo);
    bool scritturaFallita(const std::exception& errore);
    void letturaFallita(const std::exception& errore);

    ContestoFinestra contesto_;
    std::string zona_;
};
