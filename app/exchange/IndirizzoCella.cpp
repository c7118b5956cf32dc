#include "app/exchange/IndirizzoCella.h"

#include <stdexcept>

std::string IndirizzoCella(int riga, int colonna) {
    if (riga < 1 || colonna < 1)
        throw std::invalid_argument("Cell row and column start at 1");
    // Letters count from 1, not 0 (there is no "A0" digit), hence the -1 at each step.
    std::string lettere;
    for (int resto = colonna; resto > 0; resto = (resto - 1) / 26)
        lettere.insert(lettere.begin(), static_cast<char>('A' + (resto - 1) % 26));
    return lettere + std::to_string(riga);
}
