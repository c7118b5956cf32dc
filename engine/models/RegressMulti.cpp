// The multiple regression: one weighted least-squares fit of Y on all X fields together
// per group, one output row per group, and a residual row per record used.
#include <cmath>
#include <optional>

#include "engine/frame/data/DataValues.h"
#include "engine/frame/Kestrova.h"
#include "engine/frame/ProcedureScope.h"
#include "engine/models/GroupedRecords.h"
#include "engine/dispatch/AnalysisEntries.h"
#include "engine/models/ModelOutput.h"
#include "engine/models/RegressionEntry.h"
#include "engine/models/RegressionOutput.h"
#include "platform/db/Recordset.h"

namespace engine::models {

namespace {

using platform::db::Value;

// Listwise fit: a record counts only when its weight is above 0 and every X field and the Y field
// are valid. Its weighted cross products are summed into S_, and WriteData solves them once per
// group.
class CRegressMulti final : public GroupedAnalysis {
public:
    CRegressMulti(Kestrova& Plenora, RegressionArguments arguments)
        : plenora_(Plenora), a_(std::move(arguments)), k_(a_.intNumFields) {}

    // The residual table's X columns come from residualXColumn, which writeResiduals also uses, so
    // the names match. false leaves the DataField column out, since one row covers all X fields.
    std::string Run() {
        std::vector<std::string> residualColumns;
        for (int i = 1; i <= k_; ++i)
            residualColumns.push_back(residualXColumn(i));
        return OpenCreateAndRead(plenora_, a_.strUserTable, a_.strFields, a_.intGroupFields, fields_, *this, [&] {
            return CreateRegressionTables(plenora_, a_, fields_, false, layout(), residualColumns, output_,
                                          residual_);
        });
    }

    void InitData() override {
        used_ = 0;
        sumWY2_ = 0;
        // Rows 1..k of S_ are the X fields and row k+1 is the constant 1. Columns k+1 and k+2 add
        // the constant and Y, so S_(k+1,k+1) sums the weights and S_(k+1,k+2) sums the weighted Y.
        S_ = Matrix(k_ + 1, k_ + 2);
        residuals_.clear();
    }

    void CalcData(const platform::db::Recordset& record) override {
        const double w = Zelmar_WeightCalc(plenora_, a_.fWeightField, a_.strFields, a_.weightPosition());
        // Writing !(w > 0) also skips a NaN weight.
        if (!(w > 0))
            return;
        // Index 0 of v is unused so that v follows the 1-based matrix: X at 1..k, the constant at
        // k+1, Y at k+2. The Y field follows the X fields in the record, so i = k+1 reads Y and
        // stores it at k+2.
        std::vector<double> v(static_cast<std::size_t>(k_) + 3);
        for (int i = 1; i <= k_ + 1; ++i) {
            const std::optional<double> x = ValidValue(plenora_, record[a_.intGroupFields + i - 1]);
            // One invalid value drops the whole record for every X field, not just that field.
            if (!x)
                return;
            v[static_cast<std::size_t>(i == k_ + 1 ? k_ + 2 : i)] = *x;
        }
        v[static_cast<std::size_t>(k_ + 1)] = 1.0;
        const double y = v[static_cast<std::size_t>(k_ + 2)];
        ++used_;
        sumWY2_ += y * y * w;
        // Only the upper triangle is summed, so row k+1 needs only columns k+1 and k+2. Example:
        // k=2, X=(3,5), Y=7, w=2 gives v=[·,3,5,1,7], which adds 18 to S_(1,1), 30 to S_(1,2), 6
        // to S_(1,3), 42 to S_(1,4), 2 to S_(3,3), 14 to S_(3,4) and 98 to sumWY2_.
        for (int i = 1; i <= k_; ++i)
            for (int j = i; j <= k_ + 2; ++j)
                S_(i, j) += v[static_cast<std::size_t>(i)] * v[static_cast<std::size_t>(j)] * w;
        for (int j = k_ + 1; j <= k_ + 2; ++j)
            S_(k_ + 1, j) += w * v[static_cast<std::size_t>(j)];
        if (residual_)
            residuals_.push_back({std::floor(w), std::vector<double>(v.begin() + 1, v.begin() + 1 + k_), y});
    }

    void WriteData(const std::vector<Value>& key, std::int32_t records) override {
        // FitMultiple takes S_ by value, so its mirroring and elimination leave S_ intact for the
        // count cell below.
        const std::optional<RegressionCells> cells = FitMultiple(S_, sumWY2_, k_, {a_.intercept, &plenora_, &z_});
        OutputRow row = output_->newRow();
        row.setGroupValues(a_.strFields, a_.intGroupFields, key);
        // The count column holds the summed weight. Observations holds the unweighted count of
        // records used and is written only with a weight field.
        row.setNumber(CountColumn(a_), S_(k_ + 1, k_ + 1));
        if (a_.fWeightField)
            row.setNumber("Observations", used_);
        // Missing counts the group's records that were not used, whether for their weight or for
        // an invalid value.
        row.set("Missing", static_cast<long long>(records) - used_);
        if (cells)
            WriteRegressionStatistics(row, *cells, layout());
        output_->add(row);
        // Residual rows are written only when every coefficient is present and finite. Otherwise
        // the group gets no residual rows.
        if (residual_ && cells && cells->usable())
            writeResiduals(key, *cells);
    }

private:
    struct ResidualRecord {
        double observations;
        std::vector<double> x;
        double y;
    };

    RegressionLayout layout() const {
        return {k_, a_.intercept, a_.fAnova, [this](const std::string& prefix, int j) {
                    return ColumnName(prefix + std::to_string(j) + ": " + a_.xName(j));
                }};
    }

    std::string residualXColumn(int i) const { return ColumnName("X" + std::to_string(i) + ":" + a_.xName(i)); }

    void writeResiduals(const std::vector<Value>& key, const RegressionCells& cells) {
        // Without an intercept the estimate starts at 0. With one, the intercept cell is always
        // set when the fit succeeds.
        const double intercept = a_.intercept ? *cells.intercept : 0.0;
        for (const ResidualRecord& r : residuals_) {
            double estimate = intercept;
            for (std::size_t j = 0; j < r.x.size(); ++j)
                estimate += *cells.coefficients[j].b * r.x[j];
            OutputRow row = residual_->newRow();
            row.setGroupValues(a_.strFields, a_.intGroupFields, key);
            if (a_.fWeightField)
                row.setNumber("Observations", r.observations);
            for (int i = 1; i <= k_; ++i)
                row.setNumber(residualXColumn(i), r.x[static_cast<std::size_t>(i - 1)]);
            AddResidualRow(*residual_, row, a_, r.y, estimate);
        }
    }

    Kestrova& plenora_;
    RegressionArguments a_;
    int k_;
    FieldDescriptions fields_;
    std::optional<OutputTable> output_;
    std::optional<OutputTable> residual_;
    CZValue z_;
    std::int32_t used_ = 0;
    double sumWY2_ = 0;
    Matrix S_;
    std::vector<ResidualRecord> residuals_;
};

}  // namespace
}  // namespace engine::models

namespace engine {

// The unnamed int16 argument is not read, and intYInt_b becomes the intercept flag.
std::string Zelmar_RegressMulti(const std::string& OutTableName, const std::string& ResidualTblName,
                                const std::string& strUserTable, const FieldList& strFields,
                                std::int16_t intGroupFields, std::int16_t intNumFields, bool fWeightField,
                                bool fAnova, bool intYInt_b, std::int16_t, Kestrova& Plenora) {
    return guardedRoutine(Plenora.errorHandler(), "Zelmar_RegressMulti", std::string(), [&] {
        models::CRegressMulti regression(Plenora, {OutTableName, ResidualTblName, strUserTable, strFields, intGroupFields,
                                           intNumFields, fWeightField, fAnova, intYInt_b});
        return regression.Run();
    });
}

}  // namespace engine
