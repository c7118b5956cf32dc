/*
 * Builds navigation-tree keys from a level prefix and indexes, and reads the level back.
 */
#include "app/common/ChiaviAlbero.h"

std::string ChiaveRadice() { return "Liv0"; }

std::string ChiaveZona(int indiceZona) { return "Liv1" + std::to_string(indiceZona); }

std::string ChiavePunto(int indiceZona, int indicePunto) {
    return "Liv2" + std::to_string(indiceZona) + "_" + std::to_string(indicePunto);
}

int LivelloChiave(const std::string& chiave) {
    if (chiave.size() < 4 || chiave[3] < '0' || chiave[3] > '9')
        return -1;
    // For "Liv23_4", the fourth character '2' gives level 2.
    return chiave[3] - '0';
}
