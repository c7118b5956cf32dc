#pragma once
#include <string>
#include <vector>

namespace engine {

// The field list every analysis takes: the scenario's field names in role order
// (group, compare, X, Y, weight). Position p, counted from 1 as the analyses count
// it, is element p - 1.
using FieldList = std::vector<std::string>;

}  // namespace engine
