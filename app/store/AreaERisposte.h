#pragma once
#include <string>

#include "app/common/ProgramState.h"
#include "app/store/ModelloProgetto.h"

// Stores the site record (the one row of Area, added when missing) and keeps
// CodiceArea, DescrizioneArea, ProprietarioArea in step. "OK", or ER099 when the
// database fails (nothing stored, the model as in the file).
std::string SalvaArea(ProgramState& stato, ModelloProgetto& m, const std::string& codice,
                      const std::string& descrizione, const std::string& proprietario);

// Writes the answers and pathway flags of every loaded zone back to Zone, SelDest taking
// the zone's Destinazione; a zone no longer in the file is skipped. "OK", or ER099 when
// the database fails: then no zone is written and the zone list is reloaded from the file.
std::string SalvaPercorsiZona(ProgramState& stato, ModelloProgetto& m);
