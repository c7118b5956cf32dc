#include "app/store/TuttoONiente.h"

#include "app/store/LeggiProgetto.h"

void RiallineaModello(ProgramState& stato, ModelloProgetto& m) noexcept {
    try {
        LeggiArea(stato, m);
        RicaricaZonePunti(stato, m);
    } catch (const std::exception&) {
        // The file itself cannot be read: what is left of the model is all there is.
    }
}
