#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "app/risk/CRA.h"
#include "platform/db/Database.h"

// One row of CRA or CRAIdrocarburi: the keys and the nine columns with their SatCampo.
struct RigaCRA {
    const std::string& codiceZona;
    std::int64_t idContaminante;
    const std::string& descrizione;
    const std::optional<std::string>& tipoCampione;
    const ValoriCRA& valori;
};

// "CRAIdrocarburi" for a hydrocarbon fraction (Idrocarburi a number other than 0), else "CRA".
const char* TabellaCRA(const Lettura& idrocarburi);

// Appends the row; raises platform::db::Error when it cannot be stored.
void SalvaRigaCRA(platform::db::Database& db, const char* tabella, const RigaCRA& riga);
