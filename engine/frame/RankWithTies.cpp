/*
 * Gives average ranks to a sorted, weighted record set and collects its tie sums. Each run of
 * equal values is scanned forward to total its integer weights, and the ranks the run covers are
 * averaged. The cursor then steps back over the run and writes that average into each of its
 * records. A thrown failure ends the ranking where it stands.
 */
#include "engine/frame/RankWithTies.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "engine/frame/EngineError.h"
#include "platform/db/Recordset.h"

namespace engine {

namespace {

double number(const platform::db::Recordset& records, const std::string& field) {
    const platform::db::Value& v = records[field];
    if (v.isNull())
        throw EngineError(kErrInvalidUseOfNull, "Invalid use of Null");
    return v.toDouble();
}

std::int32_t wholeWeight(const platform::db::Recordset& records) {
    // The floor makes weight 2.7 count as 2 and -0.5 as -1.
    const double w = std::floor(number(records, "Weight"));
    if (w < std::numeric_limits<std::int32_t>::min() || w > std::numeric_limits<std::int32_t>::max())
        throw EngineError(kErrOverflow, "Overflow");
    return static_cast<std::int32_t>(w);
}

// The ranks k .. k + t - 1 summed in 32-bit arithmetic, whose overflow ends the ranking.
std::int32_t rankSum(std::int64_t k, std::int64_t t) {
    // Computed in 64 bits so the product cannot overflow before the range check. With k = 3 and t
    // = 2, 2 * (6 + 2 - 1) / 2 = 7 = 3 + 4.
    const std::int64_t sum = t * (2 * k + t - 1) / 2;
    if (sum < std::numeric_limits<std::int32_t>::min() || sum > std::numeric_limits<std::int32_t>::max())
        throw EngineError(kErrOverflow, "Overflow");
    return static_cast<std::int32_t>(sum);
}

void writeRanks(platform::db::Recordset& records, const std::string& rankField, long count, double rank) {
    for (long i = 0; i < count; ++i) {
        records.edit();
        records.set(rankField, rank);
        records.update();
        records.moveNext();
    }
}

}  // namespace

// For t = 3 this adds 24 to the sum of t³ - t, 6 to t(t-1), 6 to t(t-1)(t-2) and 66 to
// t(t-1)(2t+5).
void AddTiedRun(TieSums& sums, bool kendall, double t) {
    sums.tiedGroups += 1;
    sums.tiedObservations += t;
    sums.sumT3MinusT += t * t * t - t;
    if (!kendall)
        return;
    const double u = t * t - t;
    sums.sumTT1 += u;
    sums.sumTT1T2 += (t - 2) * u;
    sums.sumTT1Times2T5 += (2 * t + 5) * u;
}

void RankWithTies(platform::db::Recordset& records, bool kendall, const std::string& valueField,
                  const std::string& rankField, TieSums& sums) {
    sums = TieSums{};
    try {
        std::int64_t k = 0;
        records.moveFirst();
        while (!records.eof()) {
            const double x = number(records, valueField);
            std::int64_t t = wholeWeight(records);
            ++k;
            long m = 0;
            // m counts the records of the run and t sums their weights. The loop stops at end of
            // data or at the first different value.
            do {
                records.moveNext();
                ++m;
                if (!records.eof() && number(records, valueField) == x)
                    t += wholeWeight(records);
            } while (!records.eof() && number(records, valueField) == x);
            double R = static_cast<double>(k);
            // A run whose weights total 1 keeps rank k and adds no tie sums. Several records, or
            // one record weighing other than 1, go through rankSum.
            if (t != 1) {
                R = rankSum(k, t);
                AddTiedRun(sums, kendall, static_cast<double>(t));
            }
            // The next run's first rank becomes k + t.
            k += t - 1;
            if (t == 0)
                throw EngineError(kErrDivisionByZero, "Division by zero");
            // Steps back to the run's first record; writeRanks then leaves the cursor just after
            // the run.
            records.move(-m);
            // Two records valued 5 with weight 1 each, at k = 3, give t = 2, R = 7 and rank 3.5
            // for both.
            writeRanks(records, rankField, m, R / static_cast<double>(t));
        }
    } catch (const std::runtime_error&) {
        // A Null value, an overflowing rank sum, a total weight of 0 or a failed write ends the
        // ranking where it stands: the tests read the ranks and sums as far as they got.
    }
}

}  // namespace engine
