#pragma once
// Every loaded point of the model, found by its zone and point codes as the database compares
// them. An open-addressing table of point numbers: no code copied and nothing allocated per
// point, which on projects of a hundred thousand points weighed more than the rows read with them.
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "app/store/ModelloProgetto.h"

class IndicePunti {
public:
    using Punti = std::vector<std::pair<int, int>>;   // (zone index, point index)

    explicit IndicePunti(const ModelloProgetto& m);

    // The points of these codes in the model's order; none when no point has them.
    void trova(std::string_view zona, std::string_view punto, Punti& trovati) const;

private:
    const ModelloProgetto& m_;
    Punti punti_;
    std::vector<std::uint32_t> posti_;   // 1 + an index into punti_; 0 for a free place
};
