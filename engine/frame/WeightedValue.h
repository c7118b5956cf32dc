#pragma once

namespace engine {

// One used value of a data field with the weight of its record (1 without a weight field,
// always above 0: records of weight 0 or less add nothing).
struct WeightedValue {
    double value = 0.0;
    double weight = 1.0;
};

}  // namespace engine
