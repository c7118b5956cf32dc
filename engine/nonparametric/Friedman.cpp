// The Friedman test: statistic 12 / (n k (k + 1)) * sum of R_j^2 - 3 n (k + 1), without a
// tie correction, where R_j is the weighted rank sum of field j and n the weight sum of the
// complete records; a record of weight w counts as w identical records. Two fields are a
// test like any other; one field has no test.
#include "engine/nonparametric/Friedman.h"

#include "engine/frame/data/DataDatabases.h"
#include "engine/frame/data/DataProgress.h"
#include "engine/frame/data/DataQuery.h"
#include "engine/frame/data/DataValues.h"
#include "engine/frame/Kestrova.h"
#include "engine/frame/prob/ProbArithmetic.h"
#include "engine/frame/prob/ProbZValue.h"
#include "engine/frame/ProcedureScope.h"
#include "engine/nonparametric/OutputRows.h"
#include "engine/nonparametric/RecordGroups.h"
#include "engine/nonparametric/TieRanks.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/TableDef.h"

namespace engine::nonparametric {

namespace {

using platform::db::Value;

}  // namespace

CNonParamFriedman::CNonParamFriedman() = default;
// The destructor is defined here, where Recordset is a complete type, because unique_ptr needs
// that type to delete detail_.
CNonParamFriedman::~CNonParamFriedman() = default;

std::string CNonParamFriedman::Zelmar_NonParamFriedman(const std::string& OutTableName,
                                                       const std::string& OutTableName2,
                                                       const std::string& strUserTable, const FieldList& strFields,
                                                       std::int16_t intGroupFields, std::int16_t intNumFields,
                                                       bool fWeightField, Kestrova& Plenora) {
    // The settings go into members before the guarded body, because the CalcData and WriteData
    // callbacks read them instead of taking arguments.
    plenora_ = &Plenora;
    groupCount_ = intGroupFields;
    numFields_ = intNumFields;
    weighted_ = fWeightField;
    return guardedRoutine(Plenora.errorHandler(), "Zelmar_NonParamFriedman", std::string(), [&]() -> std::string {
        if (std::string error = OpenData(Plenora, strUserTable, strFields, intGroupFields, fields_); !error.empty())
            return error;
        Zelmar_Msg(Plenora, 0, true, "Creating output table");
        std::string error;
        // The detail table is optional and is created first; the main table is created next and
        // opened as the run's OutputRecordset.
        if (!OutTableName2.empty())
            error = CreateDetail(OutTableName2);
        if (error.empty())
            error = CreateOutput(OutTableName);
        if (error.empty()) {
            Zelmar_Msg(Plenora, 0, true, "Analyzing records");
            platform::db::Transaction transaction(OutputDatabaseOf(Plenora));
            // One rank sum per data field is set up before the first group; WriteData swaps in a
            // zeroed vector after each group.
            rankSums_.assign(static_cast<std::size_t>(numFields_), 0.0);
            // CalcData adds one record to the running sums, and WriteData flushes them for each
            // group key along with its record count.
            ReadRecordGroups(
                Plenora, groupCount_, "", [&] { CalcData(); },
                [&](const std::vector<Value>& key, std::int32_t records) { WriteData(key, records); });
            transaction.commit();
        }
        // These recordsets are released whether or not table creation failed, and the first error
        // text, if any, is returned.
        Plenora.run().DataRecordset.reset();
        Plenora.run().OutputRecordset.reset();
        detail_.reset();
        return error;
    });
}

// The detail table gets one row per group and data field. It is created without being opened as
// the output, so it is written through its own Recordset in detail_.
std::string CNonParamFriedman::CreateDetail(const std::string& OutTableName2) {
    platform::db::TableDef table(OutTableName2);
    std::int16_t position = AddOutputColumns(table, groupCount_, fields_, true, 0, 0, false, "Count", "");
    AppendDoubles(table, position, {"SumRanks", "MeanRank"});
    if (std::string error = RecreateTable(*plenora_, table, false); !error.empty())
        return error;
    detail_ = std::make_unique<platform::db::Recordset>(OutputDatabaseOf(*plenora_).table(OutTableName2));
    return {};
}

// Opening makes this table the run's OutputRecordset, which WriteData fills.
std::string CNonParamFriedman::CreateOutput(const std::string& OutTableName) {
    platform::db::TableDef table(OutTableName);
    std::int16_t position = AddOutputColumns(table, groupCount_, fields_, false, 0, 0, weighted_, "Count", "Missing");
    AppendDoubles(table, position, {"DF", "Fields", "Chi-Squared", "Friedman_Prob"});
    return RecreateTable(*plenora_, table, true);
}

void CNonParamFriedman::CalcData() {
    Kestrova& P = *plenora_;
    const double w = Zelmar_WeightCalc(P, weighted_, fields_.names, static_cast<std::int16_t>(groupCount_ + numFields_ + 1));
    // A zero, negative or NaN weight fails the test and skips the record.
    if (!(w > 0))
        return;
    std::vector<double> values;
    for (std::int16_t j = 0; j < numFields_; ++j) {
        const std::optional<double> x = ValidValue(P, groupCount_ + j);
        // A block needs all k values, so one invalid field drops the whole record, and nothing has
        // been added to the sums at that point.
        if (!x)
            return;
        values.push_back(*x);
    }
    n_ += w;
    ++complete_;
    // The values of a record ranked among themselves, ties sharing their mean position.
    const std::vector<double> ranks = RankUnsorted(values, std::vector<double>(values.size(), 1.0), false).rank;
    for (std::size_t j = 0; j < ranks.size(); ++j)
        rankSums_[j] += w * ranks[j];
}

void CNonParamFriedman::WriteData(const std::vector<Value>& key, std::int32_t records) {
    Kestrova& P = *plenora_;
    const double n = n_;
    const std::int32_t complete = complete_;
    std::vector<double> R(rankSums_.size(), 0.0);
    // The totals are taken and the members reset before any writing, so the next group starts from
    // zero.
    R.swap(rankSums_);
    n_ = 0;
    complete_ = 0;

    const double k = numFields_;
    double S = 0;
    // One field has nothing to be ranked against: no rank sums and no test.
    const bool test = n > 0 && numFields_ >= 2;
    for (std::size_t j = 0; test && j < R.size(); ++j) {
        S += R[j] * R[j];
        if (!detail_)
            continue;
        detail_->addNew();
        WriteOutputColumns(*detail_, groupCount_, fields_.names, key, static_cast<std::int16_t>(groupCount_ + 1 + j),
                           "Count", "", false, n, 0, 0, 0, {}, {});
        detail_->set("SumRanks", R[j]);
        // The mean rank divides by the weight sum n, not by the count of complete records.
        detail_->set("MeanRank", R[j] / n);
        detail_->update();
    }
    platform::db::Recordset& out = *P.run().OutputRecordset;
    out.addNew();
    // The main row is written even without a test: DF and Fields are set, and Chi-Squared and
    // Friedman_Prob stay Null.
    WriteOutputColumns(out, groupCount_, fields_.names, key, 0, "Count", "Missing", weighted_, n, records, complete,
                       0, {}, {});
    out.set("DF", k - 1);
    out.set("Fields", k);
    if (test) {
        // Example: three identical blocks ranked 1, 2, 3 give n = 3, k = 3 and R = (3, 6, 9), so S
        // = 126. Then 12 / 36 * 126 = 42 and 3 * 3 * 4 = 36, so the statistic is 6.
        const double statistic = prob::decimalDifference(12 / (n * k * (k + 1)) * S, 3 * n * (k + 1));
        out.set("Chi-Squared", statistic);
        // The probability comes from the chi-square distribution with k - 1 degrees of freedom,
        // through CZValue's "C" selector.
        out.set("Friedman_Prob", CZValue().Zelmar_CalcProb("C", statistic, k - 1, 0));
    }
    out.update();
}

}  // namespace engine::nonparametric
