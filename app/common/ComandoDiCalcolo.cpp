/*
 * Collects steps left undone while a command runs and tells them as one warning.
 * Notifier::nonEseguito hands a step to the command registered on its notifier, or warns at once
 * when none is. The outermost ComandoDiCalcolo registers itself when made, gathers steps through
 * aggiungi, and reports them in concludi, which its destructor calls too.
 */
#include "app/common/ComandoDiCalcolo.h"

#include <algorithm>

#include "app/common/Testi.h"

namespace {

using Causa = PassoNonEseguito::Causa;

const char* TestoCausa(Causa causa, bool italiano) {
    switch (causa) {
    case Causa::FileInUso:
        return italiano ? "Il file di progetto è in uso da un altro programma: chiuderlo e ripetere il calcolo."
                        : "The project file is in use by another program: close it and run the computation again.";
    case Causa::StatisticheNonAggiornate:
        break;
    }
    return italiano ? "Le statistiche non sono aggiornate: il loro ultimo calcolo non è stato completato. "
                      "Ripetere il calcolo delle statistiche."
                    : "The statistics are out of date: their last computation did not complete. "
                      "Run the statistics again.";
}

// The one message for one step not done or more: their accounts, then the cause.
std::string TestoNonEseguiti(const std::vector<PassoNonEseguito>& passi) {
    // Another program's hold on the file is named as the cause whenever any step met it, even if
    // the other steps only found statistics out of date.
    const bool inUso = std::any_of(passi.begin(), passi.end(),
                                   [](const PassoNonEseguito& p) { return p.causa == Causa::FileInUso; });
    std::string testo;
    for (const PassoNonEseguito& p : passi)
        testo += p.resoconto + "\n";
    return testo + TestoCausa(inUso ? Causa::FileInUso : Causa::StatisticheNonAggiornate, passi.front().italiano);
}

}  // namespace

void Notifier::nonEseguito(PassoNonEseguito passo) {
    if (comando_) {
        comando_->aggiungi(std::move(passo));
        return;
    }
    const bool italiano = passo.italiano;
    messaggio(TestoNonEseguiti({std::move(passo)}), Testo(TestoComune::Attenzione, italiano), Tipo::Attenzione);
}

// A nested command finds comando_ already set and leaves it, so its steps land in the outer
// command.
ComandoDiCalcolo::ComandoDiCalcolo(Notifier& notifier) : notifier_(notifier), esterno_(!notifier.comando_) {
    if (esterno_)
        notifier_.comando_ = this;
}

ComandoDiCalcolo::~ComandoDiCalcolo() {
    // Told even when the command ends by an exception: what its steps left undone is not lost.
    try {
        concludi();
    } catch (...) {
    }
    if (esterno_)
        notifier_.comando_ = nullptr;
}

void ComandoDiCalcolo::concludi() {
    if (passi_.empty())
        return;
    // Moving leaves passi_ in an unspecified state, and clear makes it surely empty, so a later
    // call, the destructor's included, tells nothing twice.
    const std::vector<PassoNonEseguito> passi = std::move(passi_);
    passi_.clear();
    const bool italiano = passi.front().italiano;
    notifier_.messaggio(TestoNonEseguiti(passi), Testo(TestoComune::Attenzione, italiano),
                        Notifier::Tipo::Attenzione);
}
