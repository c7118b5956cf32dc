#pragma once
#include <string>
#include <string_view>

#include "app/common/ProgramState.h"

// Zone and point codes key the rows of every per-zone table. The database's comparison of texts
// stops at a NUL byte ("N\0a" equals "N\0b", so deleting one would delete both), and no control
// character belongs in a code a person types or reads. So a code holding one (a byte below 0x20,
// or 0x7F) is refused wherever a code enters the project: the store operations and the imports.
bool CodiceConCaratteriDiControllo(std::string_view codice);

enum class TipoCodice { Zona, Punto };

// The empty text for a code that may be stored; otherwise `numeroEsito` ("ER002"…) followed by
// the message naming the code, in the user's language.
std::string ControllaCodice(const ProgramState& stato, std::string_view codice, TipoCodice tipo,
                            const char* numeroEsito);
