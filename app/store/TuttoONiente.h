#pragma once
#include <exception>
#include <string>

#include "app/common/ProgramState.h"
#include "app/common/Esito.h"
#include "app/common/MotivoErrore.h"
#include "app/store/ModelloProgetto.h"
#include "platform/db/Database.h"

// Brings the zones, site record, points and point contaminants of the model back
// in step with the file after a failed operation. Never throws: the operation's
// own failure text is what the caller must see.
void RiallineaModello(ProgramState& stato, ModelloProgetto& m) noexcept;

// Runs one store operation with its cascade as all or nothing: on any failure the
// file is rolled back, the model reloaded from it, and the caller gets a failure text.
template <typename Operazione>
std::string TuttoONiente(ProgramState& stato, ModelloProgetto& m, Operazione&& operazione) {
    try {
        platform::db::Transaction transazione(stato.DatabaseProgetto);
        std::string esito = operazione();
        transazione.commit();
        return esito;
    } catch (const std::exception& e) {
        RiallineaModello(stato, m);
        return EsitoErroreDatabase(stato, MotivoOTesto(e, stato.italiano()));
    }
}
