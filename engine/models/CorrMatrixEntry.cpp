// The correlation matrix: within each group, for every ordered pair of analysis fields
// (row field, column field), statistics of the two over the records where both are valid
// (pairwise deletion). One output row per group, selected statistic and row field, with
// one column per field.
//
// Four k × k accumulators per group; for a pair a < b the two triangles share the work:
//   N(a,b) = N(b,a) records with both valid; N(a,a) records with Xa valid;
//   S(a,b) = Σ w·xa·xb, S(b,a) = Σ w and S(a,a) = Σ w over Xa valid;
//   P(r,c), Q(r,c) the weighted sum and sum of squares of the column field Xc.
// A pair whose weight total W is 1 or less (fractional weights) has no sample divisor
// W·(W − 1): its standard deviation, covariance, t and probability stay Null.
#include <cmath>
#include <optional>

#include "engine/frame/data/DataDatabases.h"
#include "engine/frame/data/DataValues.h"
#include "engine/frame/Kestrova.h"
#include "engine/frame/prob/ProbZValue.h"
#include "engine/frame/ProcedureScope.h"
#include "engine/models/GroupedRecords.h"
#include "engine/models/Matrix.h"
#include "engine/models/ModelArithmetic.h"
#include "engine/dispatch/AnalysisEntries.h"
#include "engine/models/ModelOutput.h"
#include "engine/models/OptionLetters.h"
#include "platform/db/Recordset.h"
#include "platform/db/TableDef.h"

namespace engine::models {

namespace {

using platform::db::Value;

// The numbers 1 to 9 set the order of the output rows and are the positions handed to OptionOn to
// ask whether a statistic is wanted.
enum Statistic { kCount = 1, kMissing, kMeanDiff, kStdDevDiff, kCovariance, kCorrelation, kRSquare, kTValue, kProb };

constexpr int kStatistics = 9;

class CCorrMatrix final : public GroupedAnalysis {
public:
    // fields_ keeps a reference to the caller's field list, so that list must outlive the object.
    // A tail of "1" halves the probability; the tail text also goes into that row's label, e.g.
    // "2" gives "Prob (2-tail)".
    CCorrMatrix(Kestrova& Plenora, const std::string& OutTableName, const FieldList& strFields, std::int16_t g,
                std::int16_t k, bool weighted, const std::string& tail, const std::string& options)
        : plenora_(Plenora), table_(OutTableName), fields_(strFields), g_(g), k_(k), weighted_(weighted),
          oneTailed_(tail == "1"), probabilityName_("Prob (" + tail + "-tail)"), options_(options) {}

    FieldDescriptions& fields() { return description_; }

    // The group columns come first, then CalcType, then one double column per analysis field named
    // as the field. On success output_ is filled, which WriteData needs; a failure's text ends the
    // run before any record is read.
    std::string CreateOutput() {
        return guardedRoutine(plenora_.errorHandler(), "CreateOutput", std::string(), [&] {
            platform::db::TableDef table(table_);
            std::int16_t position = AddOutputColumns(table, g_, description_, true, 0, 0, false, "", "");
            AppendField(table, "CalcType", kDaoText, position, 13);
            for (int c = 1; c <= k_; ++c)
                AppendField(table, name(c), kDaoDouble, position, 0);
            return RecreateOutputTable(plenora_, table, output_);
        });
    }

    // The sizes are k + 1 so that indices 1..k address the fields directly.
    void InitData() override {
        N_.assign(static_cast<std::size_t>((k_ + 1) * (k_ + 1)), 0);
        S_ = Matrix(k_, k_);
        P_ = Matrix(k_, k_);
        Q_ = Matrix(k_, k_);
    }

    // A record whose weight is 0, negative or NaN adds nothing, though ReadRecords still counts it
    // for Missing. E.g. x1 = 2, x2 = 5, w = 1 adds 10 to S(1,2), 5 and 25 to P(1,2) and Q(1,2), 1
    // to S(2,1), and 2 and 4 to P(2,1) and Q(2,1).
    void CalcData(const platform::db::Recordset& record) override {
        // The weight helper is handed the position g + k + 1, one past the group and analysis
        // fields.
        const double w = Zelmar_WeightCalc(plenora_, weighted_, fields_, static_cast<std::int16_t>(g_ + k_ + 1));
        if (!(w > 0))
            return;
        std::vector<std::optional<double>> x(static_cast<std::size_t>(k_) + 1);
        for (int j = 1; j <= k_; ++j)
            x[static_cast<std::size_t>(j)] = ValidValue(plenora_, record[g_ + j - 1]);
        for (int j = 1; j <= k_; ++j) {
            if (!x[static_cast<std::size_t>(j)])
                continue;
            const double xj = *x[static_cast<std::size_t>(j)];
            for (int i = 1; i <= j; ++i) {
                if (!x[static_cast<std::size_t>(i)])
                    continue;
                const double xi = *x[static_cast<std::size_t>(i)];
                if (i < j) {
                    ++count(i, j);
                    S_(i, j) += xj * xi * w;
                    P_(i, j) += xj * w;
                    Q_(i, j) += xj * xj * w;
                }
                // This also runs for i = j, so the diagonal holds the single field's count, Σw,
                // Σw·x and Σw·x².
                ++count(j, i);
                S_(j, i) += w;
                P_(j, i) += xi * w;
                Q_(j, i) += xi * xi * w;
            }
        }
    }

    // records counts every record read in the group, including those CalcData skipped for their
    // weight. Each wanted statistic writes one row per row field.
    void WriteData(const std::vector<Value>& key, std::int32_t records) override {
        for (int statistic = kCount; statistic <= kStatistics; ++statistic) {
            if (!OptionOn(options_, static_cast<std::size_t>(statistic)))
                continue;
            for (int r = 1; r <= k_; ++r) {
                OutputRow row = output_->newRow();
                row.setGroupValues(fields_, g_, key);
                row.set("DataField", name(r));
                row.set("CalcType", label(statistic));
                for (int c = 1; c <= k_; ++c)
                    row.setNumber(name(c), cellValue(statistic, r, c, records));
                output_->add(row);
            }
        }
    }

private:
    // Storage is row-major over k + 1 columns: for k = 3, cell (2, 1) is element 2·4 + 1 = 9.
    std::int32_t& count(int r, int c) { return N_[static_cast<std::size_t>(r * (k_ + 1) + c)]; }
    std::int32_t countOf(int r, int c) const { return N_[static_cast<std::size_t>(r * (k_ + 1) + c)]; }
    const std::string& name(int c) const { return fields_.at(static_cast<std::size_t>(g_ + c - 1)); }

    std::string label(int statistic) const {
        static const char* const kLabels[] = {"Count",       "Missing",  "MeanDiff", "StdDevDiff", "Covariance",
                                              "Correlation", "R-Square", "t-Value"};
        // The table lists only 8 labels; the probability row takes its name from the constructor's
        // tail.
        return statistic == kProb ? probabilityName_ : kLabels[statistic - 1];
    }

    // W comes from the lower triangle, the column field's sums from (r, c) and the row field's
    // from (c, r). Worked example: X1 = 1, 3 and X2 = 2, 5 with w = 1, r = 1, c = 2 give W = 2, sr
    // = 4, sc = 7, meanDiff −1.5, SSr 4, SSc 9, SP 6, D 1 and f 0.5. So StdDevDiff is √0.5,
    // covariance 3, correlation 1 and t −3.
    std::optional<double> cellValue(int statistic, int r, int c, std::int32_t records) const {
        const double W = S_(std::max(r, c), std::min(r, c));
        // Count is the weight total W, which equals the record count only when every weight is 1.
        if (statistic == kCount)
            return W;
        if (statistic == kMissing)
            return records - countOf(r, c);
        if (countOf(r, c) <= 1)
            return std::nullopt;
        const double sr = P_(c, r), qr = Q_(c, r), sc = P_(r, c), qc = Q_(r, c);
        // On the diagonal the cross product is Σw·x², so MeanDiff and D are exactly 0: correlation
        // is 1 when the field varies, while StdDevDiff, t and probability stay Null.
        const double sxy = r < c ? S_(r, c) : r > c ? S_(c, r) : Q_(c, c);
        const double meanDiff = decimalDifference(sr, sc) / W;
        // Each SS and SP is W times a weighted corrected sum, so f turns them into sample
        // variances and covariance.
        const double SSr = correctedDifference(W * qr, sr * sr);
        const double SSc = correctedDifference(W * qc, sc * sc);
        const double SP = correctedDifference(W * sxy, sr * sc);
        // D is W times the corrected sum of squares of Xr − Xc.
        const double D = correctedDifference(SSc + SSr, 2 * SP);
        const std::optional<double> f = W > 1 ? quotient(1.0, W * (W - 1)) : std::nullopt;
        switch (statistic) {
            case kMeanDiff:
                return meanDiff;
            case kStdDevDiff:
                return f && D > 0 ? rootOf(D * *f) : std::nullopt;
            case kCovariance:
                return f ? std::optional<double>(SP * *f) : std::nullopt;
            case kCorrelation:
                return SSc * SSr > 0 ? quotient(SP, std::sqrt(SSc * SSr)) : std::nullopt;
            case kRSquare:
                return SSc * SSr > 0 ? quotient(SP * SP, SSc * SSr) : std::nullopt;
            default:
                break;
        }
        if (!f || !(D > 0))
            return std::nullopt;
        const double t = meanDiff / std::sqrt(D * *f / W);
        if (statistic == kTValue)
            return t;
        // The degrees of freedom W − 1 come from the weight total, not from the record count.
        const double p = probability_.Zelmar_CalcProb("T", t, W - 1, 0);
        return oneTailed_ ? p / 2 : p;
    }

    Kestrova& plenora_;
    std::string table_;
    const FieldList& fields_;
    std::int16_t g_;
    std::int16_t k_;
    bool weighted_;
    bool oneTailed_;
    std::string probabilityName_;
    std::string options_;
    FieldDescriptions description_;
    std::optional<OutputTable> output_;
    std::vector<std::int32_t> N_;
    Matrix S_, P_, Q_;
    CZValue probability_;
};

}  // namespace
}  // namespace engine::models

namespace engine {

std::string Zelmar_Matrix(const std::string& OutTableName, const std::string& strUserTable,
                          const FieldList& strFields, std::int16_t intGroupFields, std::int16_t intNumFields,
                          bool intWeightField_b, const std::string& strTTestTail, const std::string& strOptions,
                          Kestrova& Plenora) {
    return guardedRoutine(Plenora.errorHandler(), "Zelmar_Matrix", std::string(), [&] {
        models::CCorrMatrix matrix(Plenora, OutTableName, strFields, intGroupFields, intNumFields, intWeightField_b,
                           strTTestTail, strOptions);
        return models::OpenCreateAndRead(Plenora, strUserTable, strFields, intGroupFields, matrix.fields(), matrix,
                                 [&] { return matrix.CreateOutput(); });
    });
}

}  // namespace engine
