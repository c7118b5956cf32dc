#pragma once
#include <string>

#include "app/common/ProgramState.h"
#include "app/store/OperazioniPunto.h"

// The point's numbers as they are stored.
struct MisurePunto {
    double CoordX = 0;
    double CoordY = 0;
    double CoordZ = 0;
    double PianoCampagna = 0;
    double Umidita = 0;
};

// Checks the panel's values in the order the editor reports them and converts the
// numbers; the coded refusal, or the empty text with `misure` filled.
// `coordinateObbligatorie`: X, Y and the ground level may not be left empty.
// `pianoCampagnaInglese`: the English ER007 text, which differs between add and modify.
std::string ControllaPunto(const ProgramState& stato, const CampiPunto& punto, bool coordinateObbligatorie,
                           const char* pianoCampagnaInglese, MisurePunto& misure);
