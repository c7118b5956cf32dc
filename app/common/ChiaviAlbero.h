#pragma once
#include <string>

// Keys of the navigation trees. A point key joins the zone and point indexes
// with a separator, so zone 1 point 12 and zone 11 point 2 never share a key.
// The level of a node is the fourth character of its key.
std::string ChiaveRadice();
std::string ChiaveZona(int indiceZona);
std::string ChiavePunto(int indiceZona, int indicePunto);
int LivelloChiave(const std::string& chiave);   // -1 when the key has no level
