/*
 * Builds the reports' first header line: project caption, six spaces, program name.
 */
#include "app/common/IntestazioneDocumenti.h"

std::string RigaFile(const std::string& casellaProgetto) {
    return "File : " + casellaProgetto + "      " + kNomeProgramma;
}
