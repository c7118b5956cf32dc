#pragma once
#include <string>

// A zone or point code as the database compares it, without regard to ASCII letter case:
// the key under which rows read in bulk are found again.
std::string ChiaveCodice(std::string codice);
