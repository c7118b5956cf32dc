/*
 * Passes each value to the frequency tally, the running sums and the kept values.
 */
#include "engine/describe/DescribeAccumulator.h"

namespace engine::describe {

void DescribeAccumulator::add(double x, double w) {
    if (tally_)
        tally_->add(x, w);
    sums_.add(x, w);
    if (keepValues_)
        values_.push_back({x, w});
}

}  // namespace engine::describe
