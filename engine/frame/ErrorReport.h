#pragma once
#include <string>

namespace engine {

class CErr_Vexo;
class SystemReadouts;

// The error report of the last error the handler recorded: product, error, procedure stack,
// scenario, the machine, and the versions of the components the engine depends on, in the
// fixed layout support reads. Every line ends in CR LF.
std::string ComposeErrorReport(const CErr_Vexo& handler, SystemReadouts& system);

// The engine's report writer: removes the old report at the path, composes the new one and
// writes it there in Windows-1252 with one more line end. Returns the text also when the file
// cannot be written (a missing folder): the report then lives only in the handler.
std::string WriteErrorReport(const CErr_Vexo& handler, SystemReadouts& system, const std::string& path);

}  // namespace engine
