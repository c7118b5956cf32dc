#pragma once
#include <concepts>
#include <exception>
#include <functional>
#include <stdexcept>
#include <utility>

#include "app/common/gui/ContestoFinestra.h"

class QWidget;

// A window's handlers run inside Qt's event loop, which must never see an exception: a
// database that another program holds locked, a full disk or a damaged file would end the
// program with everything unsaved. Every handler and every window opening runs through
// Protetto or is connected through Sorvegliato: a failure is told to the user in words (the
// transactions have already undone any half-done writing) and the window stays usable.

// The failure's cause in the user's language, the raw text in the box's details.
void MostraErrore(QWidget* finestra, platform::ui::Dialogs& dialogs, bool italiano, const std::exception& errore);
void MostraErrore(QWidget* finestra, const ContestoFinestra& contesto, const std::exception& errore);

// Runs `azione` now; false when it failed, after telling the user.
template <typename Azione>
bool Protetto(QWidget* finestra, const ContestoFinestra& contesto, Azione&& azione) {
    try {
        std::forward<Azione>(azione)();
        return true;
    } catch (const std::exception& errore) {
        MostraErrore(finestra, contesto, errore);
    } catch (...) {
        MostraErrore(finestra, contesto, std::runtime_error("unknown exception"));
    }
    return false;
}

// A handler to connect to a signal: called with the signal's arguments it takes, run as Protetto.
template <typename Gestore>
class Sorvegliato {
public:
    Sorvegliato(QWidget* finestra, const ContestoFinestra& contesto, Gestore gestore)
        : finestra_(finestra), contesto_(contesto), gestore_(std::move(gestore)) {}

    template <typename... Argomenti>
        requires std::invocable<const Gestore&, Argomenti...>
    void operator()(Argomenti&&... argomenti) const {
        Protetto(finestra_, contesto_, [&] { std::invoke(gestore_, std::forward<Argomenti>(argomenti)...); });
    }

private:
    QWidget* finestra_;
    ContestoFinestra contesto_;
    Gestore gestore_;
};
