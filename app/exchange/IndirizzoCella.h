#pragma once
#include <string>

// The address of a sheet cell from its row and column, both from 1: column letters (A to Z,
// then AA to ZZ, and so on) followed by the row number: (7, 1) -> "A7", (12, 27) -> "AA12",
// (1, 702) -> "ZZ1". Throws std::invalid_argument for a row or column below 1.
std::string IndirizzoCella(int riga, int colonna);
