// The polynomial and the simple regression: within each group, one fit of Y per X field
// taken on its own, from the records valid in that field, with one output row per group
// and X field named in "DataField". The simple regression is the straight line; the
// polynomial regression fits the powers X¹..X^k of the field, neither centred nor scaled.
// Both accumulate, per field, the cross products of X¹..X^k, 1 and Y (order 1 for the
// line) and write a residual row per record and field used, in source order, whose
// "Observations" holds the record's own weight.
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

// Line fixes k at 1 and fits with FitSimple. Polynomial takes k from the order and fits with
// FitPolynomial.
enum class Curve { Line, Polynomial };

// Pairwise by field: a record with a valid Y and a weight above 0 adds to the sums of each X field
// that is valid in it. The fields of one group can therefore rest on different records and
// different counts.
class PerFieldRegression final : public GroupedAnalysis {
public:
    // k_ is the highest power of X. The simple regression ignores the order argument.
    PerFieldRegression(Kestrova& Plenora, RegressionArguments arguments, Curve curve)
        : plenora_(Plenora), a_(std::move(arguments)), curve_(curve), k_(curve == Curve::Line ? 1 : a_.order) {}

    std::string Run() {
        return OpenCreateAndRead(plenora_, a_.strUserTable, a_.strFields, a_.intGroupFields, fields_, *this, [&] {
            // true adds the DataField column to both tables. The residual table has a single X
            // column, X_Value, because each residual row names its own field.
            return CreateRegressionTables(plenora_, a_, fields_, true, layout(), {"X_Value"}, output_, residual_);
        });
    }

    void InitData() override {
        // Each X field gets one set of sums, with T sized (k+1)×(k+2): the powers X¹..X^k on rows
        // 1..k, the constant on row k+1, and Y in column k+2.
        fits_.assign(static_cast<std::size_t>(a_.intNumFields), FieldSums{0, 0.0, Matrix(k_ + 1, k_ + 2)});
        residuals_.clear();
    }

    void CalcData(const platform::db::Recordset& record) override {
        const double w = Zelmar_WeightCalc(plenora_, a_.fWeightField, a_.strFields, a_.weightPosition());
        if (!(w > 0))
            return;
        // The Y field follows the X fields, at intGroupFields + intNumFields. Without a valid Y,
        // the record adds to no field at all.
        const std::optional<double> y = ValidValue(plenora_, record[a_.intGroupFields + a_.intNumFields]);
        if (!y)
            return;
        for (int i = 1; i <= a_.intNumFields; ++i) {
            const std::optional<double> x = ValidValue(plenora_, record[a_.intGroupFields + i - 1]);
            // An invalid X drops only this field's use of the record; the other fields still take
            // it.
            if (!x)
                continue;
            add(fits_[static_cast<std::size_t>(i - 1)], *x, *y, w);
            if (residual_)
                residuals_.push_back({i, w, *x, *y});
        }
    }

    void WriteData(const std::vector<Value>& key, std::int32_t records) override {
        // Fits are kept per field in X order, so writeResiduals can find the fit of each stored
        // record's field by index.
        std::vector<std::optional<RegressionCells>> fitted;
        for (int i = 1; i <= a_.intNumFields; ++i) {
            const FieldSums& sums = fits_[static_cast<std::size_t>(i - 1)];
            const FitSettings settings{a_.intercept, &plenora_, &z_};
            fitted.push_back(curve_ == Curve::Line ? FitSimple(sums.T, sums.Q, settings)
                                                   : FitPolynomial(sums.T, sums.Q, k_, settings));
            OutputRow row = output_->newRow();
            row.setGroupValues(a_.strFields, a_.intGroupFields, key);
            row.set("DataField", a_.xName(i));
            // T(k+1,k+1) is the summed weight of the records valid in this field only.
            row.setNumber(CountColumn(a_), sums.T(k_ + 1, k_ + 1));
            if (a_.fWeightField)
                row.setNumber("Observations", sums.used);
            // Missing is per field: the group's records minus those this field used.
            row.set("Missing", static_cast<long long>(records) - sums.used);
            if (fitted.back())
                WriteRegressionStatistics(row, *fitted.back(), layout());
            output_->add(row);
        }
        if (residual_)
            writeResiduals(key, fitted);
    }

private:
    struct FieldSums {
        std::int32_t used;
        double Q;  // Σ w·y²
        Matrix T;  // Σ w·P(r)·P(c) over X¹..X^k, 1, Y; upper triangle
    };
    struct ResidualRecord {
        int field;
        double weight;
        double x;
        double y;
    };

    void add(FieldSums& sums, double x, double y, double w) const {
        std::vector<double> P(static_cast<std::size_t>(k_) + 3);
        double power = 1.0;
        // P[r] = x^r, built by repeated multiplication. Example: k=2, x=2, y=5, w=1 gives
        // P=[·,2,4,1,5], which adds 4 to T(1,1), 8 to T(1,2), 2 to T(1,3), 10 to T(1,4), 16 to
        // T(2,2), 1 to T(3,3) and 5 to T(3,4).
        for (int r = 1; r <= k_; ++r) {
            power *= x;
            P[static_cast<std::size_t>(r)] = power;
        }
        P[static_cast<std::size_t>(k_ + 1)] = 1.0;
        P[static_cast<std::size_t>(k_ + 2)] = y;
        ++sums.used;
        sums.Q += w * y * y;
        // For the line (k=1) this fills T(1,1)=Σwx², T(1,2)=Σwx, T(1,3)=Σwxy, T(2,2)=Σw and
        // T(2,3)=Σwy, the cells FitSimple reads by position.
        for (int r = 1; r <= k_ + 1; ++r)
            for (int c = r; c <= k_ + 2; ++c)
                sums.T(r, c) += w * P[static_cast<std::size_t>(r)] * P[static_cast<std::size_t>(c)];
    }

    RegressionLayout layout() const {
        // The line's columns carry only the prefix, as in "Coef_of_X". The polynomial's columns
        // add the power, as in "Coef_of_X^2". Neither adds the field name, which DataField holds.
        if (curve_ == Curve::Line)
            return {1, a_.intercept, a_.fAnova, [](const std::string& prefix, int) { return prefix; }};
        return {k_, a_.intercept, a_.fAnova,
                [](const std::string& prefix, int j) { return prefix + "^" + std::to_string(j); }};
    }

    // Estimated Y = intercept + Σ b(i)·X^i; the rows of a field without usable
    // coefficients are left out.
    void writeResiduals(const std::vector<Value>& key, const std::vector<std::optional<RegressionCells>>& fitted) {
        // Rows follow the stored order: source record order, and within a record, X field order.
        for (const ResidualRecord& r : residuals_) {
            const std::optional<RegressionCells>& cells = fitted[static_cast<std::size_t>(r.field - 1)];
            if (!cells || !cells->usable())
                continue;
            // The estimate rebuilds each power from the stored X with pow, matching the P[i] the
            // fit was summed from.
            double estimate = a_.intercept ? *cells->intercept : 0.0;
            for (int i = 1; i <= k_; ++i)
                estimate += *cells->coefficients[static_cast<std::size_t>(i - 1)].b * std::pow(r.x, i);
            OutputRow row = residual_->newRow();
            row.setGroupValues(a_.strFields, a_.intGroupFields, key);
            row.set("DataField", a_.xName(r.field));
            // Observations here is this record's own weight, not the output row's count of records
            // used.
            if (a_.fWeightField)
                row.setNumber("Observations", r.weight);
            row.setNumber("X_Value", r.x);
            AddResidualRow(*residual_, row, a_, r.y, estimate);
        }
    }

    Kestrova& plenora_;
    RegressionArguments a_;
    Curve curve_;
    int k_;
    FieldDescriptions fields_;
    std::optional<OutputTable> output_;
    std::optional<OutputTable> residual_;
    CZValue z_;
    std::vector<FieldSums> fits_;
    std::vector<ResidualRecord> residuals_;
};

}  // namespace
}  // namespace engine::models

namespace engine {

// The unnamed int16 argument is not read. No order is passed, and Curve::Line does not need one.
std::string Zelmar_RegressSimple(const std::string& OutTableName, const std::string& ResidualTblName,
                                 const std::string& strUserTable, const FieldList& strFields,
                                 std::int16_t intGroupFields, std::int16_t intNumFields, bool fWeightField,
                                 bool fAnova, bool intYInt_b, std::int16_t, Kestrova& Plenora) {
    return guardedRoutine(Plenora.errorHandler(), "Zelmar_RegressSimple", std::string(), [&] {
        models::PerFieldRegression regression(Plenora,
                                      {OutTableName, ResidualTblName, strUserTable, strFields, intGroupFields,
                                       intNumFields, fWeightField, fAnova, intYInt_b},
                                      models::Curve::Line);
        return regression.Run();
    });
}

std::string Zelmar_RegressPoly(const std::string& OutTableName, const std::string& ResidualTblName,
                               const std::string& strUserTable, const FieldList& strFields,
                               std::int16_t intGroupFields, std::int16_t intNumFields, bool fWeightField, bool fAnova,
                               bool fYInt, std::int16_t, std::int16_t intPolyOrder, Kestrova& Plenora) {
    // The order is checked before any table is dropped or created, so a bad order leaves the
    // database as it was.
    return guardedRoutine(Plenora.errorHandler(), "Zelmar_RegressPoly", std::string(), [&]() -> std::string {
        // An order of 0 would fit no power of X at all, a negative one has no meaning.
        if (intPolyOrder < 1)
            return "The polynomial order must be 1 or more";
        models::PerFieldRegression regression(Plenora,
                                      {OutTableName, ResidualTblName, strUserTable, strFields, intGroupFields,
                                       intNumFields, fWeightField, fAnova, fYInt, intPolyOrder},
                                      models::Curve::Polynomial);
        return regression.Run();
    });
}

}  // namespace engine
