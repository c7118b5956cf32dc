// The chi-square test of equal frequencies. The categories of a group come from one
// aggregate query per compare field (a row per group and value, with its record count or
// weight sum), in ascending order of the group fields and the value, Null first. With
// fAll the categories are the values the field takes anywhere in the table, so a value
// the group lacks is a category observed 0 times: it counts in the degrees of freedom
// and adds its (0 - e)^2 / e = e to the statistic like every other category.
#include "engine/nonparametric/ChiSquare.h"

#include <optional>

#include "engine/frame/CommonFieldType.h"
#include "engine/frame/data/DataDatabases.h"
#include "engine/frame/data/DataGroups.h"
#include "engine/frame/data/DataProgress.h"
#include "engine/frame/data/DataQuery.h"
#include "engine/frame/data/DataValues.h"
#include "engine/frame/Kestrova.h"
#include "engine/frame/prob/ProbArithmetic.h"
#include "engine/frame/prob/ProbZValue.h"
#include "engine/frame/ProcedureScope.h"
#include "engine/nonparametric/OutputRows.h"
#include "engine/nonparametric/RecordGroups.h"
#include "engine/nonparametric/SourceFields.h"
#include "platform/db/Database.h"
#include "platform/db/Names.h"
#include "platform/db/Recordset.h"
#include "platform/db/TableDef.h"

namespace engine::nonparametric {

namespace {

using platform::db::quote;
using platform::db::Value;

// Source type codes 2 through 7 count as numeric. Only for those does GetWhereClause use the data
// condition from Zelmar_DataWhere.
bool isNumericType(std::int32_t daoType) { return daoType >= 2 && daoType <= 7; }

// Quotes the first count names and joins them with ", ": for {A, B, W} and count 2 it gives
// quote(A), quote(B). ChiSummary uses the result for its select, GROUP BY and ORDER BY lists, so
// all three name the same keys.
std::string joined(const FieldList& names, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += (i ? ", " : "") + quote(names[i]);
    return text;
}

}  // namespace

CNonParamChiSquare::CNonParamChiSquare() = default;
CNonParamChiSquare::~CNonParamChiSquare() = default;

// Every setting is stored in members before the guarded run, because run and its helpers read them
// from there. Once run returns, the detail recordset and the run's output and data recordsets are
// released, whether run returned an error text or an empty string.
std::string CNonParamChiSquare::Zelmar_ChiSquare(const std::string& OutTableName, const std::string& DetailTableName,
                                                 const std::string& strUserTable, const FieldList& strFields,
                                                 std::int16_t intGroupFields, std::int16_t intCompareFields,
                                                 bool intWeightField_b, bool fDetail, bool blanks_b, bool fAll,
                                                 Kestrova& Plenora) {
    plenora_ = &Plenora;
    strFields_ = strFields;
    groupCount_ = intGroupFields;
    compareCount_ = intCompareFields;
    weighted_ = intWeightField_b;
    fDetail_ = fDetail;
    blanks_ = blanks_b;
    fAll_ = fAll;
    return guardedRoutine(Plenora.errorHandler(), "Zelmar_ChiSquare", std::string(), [&] {
        std::string result = run(OutTableName, DetailTableName, strUserTable);
        detail_.reset();
        Plenora.run().OutputRecordset.reset();
        Plenora.run().DataRecordset.reset();
        return result;
    });
}

// For each compare field in turn: build the filter, list the distinct values when fAll is set, run
// the grouped summary query, create the output table on the first field only, then write one row
// per group.
std::string CNonParamChiSquare::run(const std::string& OutTableName, const std::string& DetailTableName,
                                    const std::string& strUserTable) {
    Kestrova& P = *plenora_;
    const auto G = static_cast<std::size_t>(groupCount_);
    // The detail table is built once, before the loop, from the types of all group and compare
    // fields. Its single value column has to hold the values of every compare field.
    if (fDetail_)
        if (std::string error = CreateDetail(DetailTableName, strUserTable); !error.empty())
            return error;
    // Slot G stays empty here and is overwritten with each compare field; the weight field, when
    // present, is last, where GetWhereClause and ChiSummary read it as names.back().
    working_.names.assign(strFields_.begin(), strFields_.begin() + static_cast<std::ptrdiff_t>(G));
    working_.names.emplace_back();
    if (weighted_)
        working_.names.push_back(strFields_.at(G + static_cast<std::size_t>(compareCount_)));
    // The rows of the fields done so far stay, whatever ends the run.
    std::optional<platform::db::Transaction> transaction;
    // The transaction starts only once the output table exists. An error in the first field's
    // query or table creation therefore returns without one, while an error in a later field
    // commits the rows of the fields already finished.
    const auto finish = [&](std::string text) {
        if (transaction)
            transaction->commit();
        return text;
    };
    for (std::int16_t j = 0; j < compareCount_; ++j) {
        compareIndex_ = static_cast<std::size_t>(j);
        const std::string& compareField = strFields_.at(G + compareIndex_);
        working_.names[G] = compareField;
        Zelmar_Msg(P, 0, true, "Retrieving and sorting [" + compareField + "] data");
        std::vector<Value> filterValues;
        const std::string filter = GetWhereClause(strUserTable, filterValues);
        if (fAll_)
            AllGroups(strUserTable, filter, filterValues);
        if (std::string error = ChiSummary(strUserTable, filter, filterValues); !error.empty())
            return finish(error);
        // CreateOutput has to follow ChiSummary: its group columns take the types and sizes that
        // Zelmar_InitFieldTypes has just set in working_ from the first compare field's query.
        if (j == 0) {
            Zelmar_Msg(P, 0, true, "Creating output table");
            if (std::string error = CreateOutput(OutTableName); !error.empty())
                return finish(error);
            transaction.emplace(OutputDatabaseOf(P));
        }
        std::vector<Category> categories;
        const platform::db::Recordset& rows = DataRecordsetOf(P);
        // A category's observed frequency is its weight sum when weighted, its record count
        // otherwise.
        const int observedColumn = rows.fieldIndex(weighted_ ? "Weight1" : "Count1");
        // Each summary record is one category of the current group, with the compare value at
        // column G. At the end of each group WriteData receives the group key and the collected
        // categories, which are then cleared for the next group.
        ReadRecordGroups(
            P, groupCount_, "Field [" + compareField + "], analyzing record: ",
            [&] { categories.push_back({rows[static_cast<int>(G)], rows[observedColumn].toDouble()}); },
            [&](const std::vector<Value>& key, std::int32_t) {
                WriteData(key, categories);
                categories.clear();
            });
        // Released before the next compare field opens its own query.
        P.run().DataRecordset.reset();
    }
    return finish({});
}

std::string CNonParamChiSquare::GetWhereClause(const std::string& strUserTable, std::vector<Value>& values) {
    Kestrova& P = *plenora_;
    const std::string& compareField = working_.names[static_cast<std::size_t>(groupCount_)];
    std::string clause;
    // Nulls are excluded unless blanks are wanted and no missing mode is set. For a numeric
    // compare field with a nonempty data condition, that condition and its parameter values
    // replace the plain IS NOT NULL test; a failed type lookup counts as not numeric.
    if (!blanks_ || !P.run().MissingMode.empty()) {
        FieldDescriptions compare{{compareField}, {}, {}};
        const bool numeric = SourceFieldTypes(P, strUserTable, compare).empty() && isNumericType(compare.types[0]);
        SqlCondition condition = Zelmar_DataWhere(P, compareField);
        if (numeric && !condition.text.empty()) {
            clause = "(" + condition.text + ") ";
            values = std::move(condition.values);
        } else {
            clause = "(" + quote(compareField) + " IS NOT NULL) ";
        }
    }
    if (weighted_) {
        // The weight rule of every analysis: a weight counts only above 0 and when it is
        // not the missing code.
        const std::string weight = quote(working_.names.back());
        std::string condition = "(" + weight + " > 0";
        // The missing code is bound after any values of the compare condition, matching the order
        // of the ? marks in the clause, e.g. "(cond) AND (w > 0 AND w <> ?)".
        if (platform::db::sameName(P.run().MissingMode, "Equal")) {
            condition += " AND " + weight + " <> ?";
            values.emplace_back(P.run().MissingEqualValue);
        }
        clause += (clause.empty() ? "" : "AND ") + condition + ")";
    }
    return clause;
}

void CNonParamChiSquare::AllGroups(const std::string& strUserTable, const std::string& filter,
                                   const std::vector<Value>& filterValues) {
    // Uses the same filter as ChiSummary and sorts on the compare field, the summary's last key,
    // so valueList_ holds the values in the order each group's rows arrive. WriteData relies on
    // that order to merge the two lists in one forward pass.
    guardedRoutine(plenora_->errorHandler(), "AllGroups", 0, [&] {
        valueList_.clear();
        const std::string field = quote(working_.names[static_cast<std::size_t>(groupCount_)]);
        std::string sql = "SELECT DISTINCT " + field + " FROM " + quote(strUserTable);
        if (!filter.empty())
            sql += " WHERE " + filter;
        platform::db::Recordset rows = SourceDatabaseOf(*plenora_).query(sql + " ORDER BY " + field, filterValues);
        for (rows.moveFirst(); !rows.eof(); rows.moveNext())
            valueList_.push_back(rows[0]);
        return 0;
    });
}

std::string CNonParamChiSquare::ChiSummary(const std::string& strUserTable, const std::string& filter,
                                           const std::vector<Value>& filterValues) {
    Kestrova& P = *plenora_;
    // The keys are the group fields followed by the compare field. Ordering by them keeps each
    // group's rows together for ReadRecordGroups and sorts its values ascending.
    // Zelmar_InitFieldTypes then stores the types and sizes of these keyCount columns in working_.
    const auto keyCount = static_cast<std::size_t>(groupCount_) + 1;
    const std::string keys = joined(working_.names, keyCount);
    std::string sql = "SELECT " + keys + ", COUNT(*) AS Count1";
    if (weighted_)
        sql += ", SUM(" + quote(working_.names.back()) + ") AS Weight1";
    sql += " FROM " + quote(strUserTable);
    if (!filter.empty())
        sql += " WHERE " + filter;
    sql += " GROUP BY " + keys + " ORDER BY " + keys;
    if (std::string error = OpenSource(P, sql, filterValues); !error.empty())
        return error;
    Zelmar_InitFieldTypes(P, DescribeQueryColumns(SourceDatabaseOf(P), sql), DataRecordsetOf(P),
                          static_cast<std::int16_t>(keyCount), working_.names, working_.types, working_.sizes);
    return {};
}

std::string CNonParamChiSquare::CreateOutput(const std::string& OutTableName) {
    platform::db::TableDef table(OutTableName);
    // Count holds the group's total frequency. MissingGroups exists only with fAll, the only case
    // in which a category can be absent from a group.
    std::int16_t position = AddOutputColumns(table, groupCount_, working_, true, 0, 0, false, "Count", "");
    AppendField(table, "Groups", static_cast<std::int32_t>(platform::db::FieldType::Integer), position, 0);
    if (fAll_)
        AppendField(table, "MissingGroups", static_cast<std::int32_t>(platform::db::FieldType::Integer), position, 0);
    AppendDoubles(table, position, {"Expected", "Chi-Square", "DF", "Prob"});
    return RecreateTable(*plenora_, table, true);
}

std::string CNonParamChiSquare::CreateDetail(const std::string& DetailTableName, const std::string& strUserTable) {
    Kestrova& P = *plenora_;
    const auto G = static_cast<std::size_t>(groupCount_);
    const auto C = static_cast<std::size_t>(compareCount_);
    FieldDescriptions fields;
    fields.names.assign(strFields_.begin(), strFields_.begin() + static_cast<std::ptrdiff_t>(G + C));
    if (std::string error = SourceFieldTypes(P, strUserTable, fields); !error.empty())
        return error;
    sourceTypes_ = fields.types;
    platform::db::TableDef table(DetailTableName);
    std::int16_t position = AddOutputColumns(table, groupCount_, fields, false, 0, 0, false, "", "");
    // With one compare field the detail column is named after it and keeps its type and size. With
    // several, Compare_Field (text, 64) names the field and Compare_Value takes the common type
    // from CommonFieldType, kept in valueType_ for WriteDetail.
    if (C == 1) {
        AppendField(table, fields.names[G], fields.types[G], position, fields.sizes[G]);
    } else {
        std::int32_t size = 0;
        CommonFieldType(groupCount_, compareCount_, fields.types, fields.sizes, valueType_, size);
        AppendField(table, "Compare_Field", kDaoText, position, 64);
        AppendField(table, "Compare_Value", valueType_, position, size);
    }
    AppendDoubles(table, position,
                  {"Observed", "Expected", "Difference", "Chi-Square", "Observed_Pcnt", "Expected_Pcnt", "Pcnt_Diff",
                   "Cumulative", "Cumulative_Pcnt"});
    if (std::string error = RecreateTable(P, table, false); !error.empty())
        return error;
    detail_ = std::make_unique<platform::db::Recordset>(OutputDatabaseOf(P).table(DetailTableName));
    return {};
}

// Example: with fAll and valueList_ A, B, C, D, a group with B observed 5 and D observed 3 gives
// total 8, k 4 and expected 2. The categories are added as A 0, B 5, C 0, D 3, so chi = 2 + 4.5 +
// 2 + 0.5 = 9, DF is 3 and MissingGroups is 2.
void CNonParamChiSquare::WriteData(const std::vector<Value>& key, const std::vector<Category>& categories) {
    Kestrova& P = *plenora_;
    double total = 0;
    for (const Category& c : categories)
        total += c.observed;
    const std::size_t present = categories.size();
    // Without fAll only the categories the group has are counted.
    const std::size_t k = fAll_ ? valueList_.size() : present;
    // A group of zero total has no expected count and no statistic.
    std::optional<double> expected;
    // With a total of 0 or no categories, expected stays empty, chi is not summed, and the row
    // gets only the counts, Groups and DF.
    if (total != 0 && k > 0)
        expected = total / static_cast<double>(k);
    double chi = 0;
    double cumulative = 0;
    const auto add = [&](const Category& c) {
        if (expected) {
            const double d = prob::decimalDifference(c.observed, *expected);
            chi += d * d / *expected;
        }
        if (fDetail_)
            WriteDetail(key, c, expected.value_or(0), total, cumulative);
    };
    // listed is the position in valueList_ of the first value not yet added; addAbsentUpTo adds
    // each list value before end as a category observed 0 times.
    std::size_t listed = 0;
    const auto addAbsentUpTo = [&](std::size_t end) {
        for (; listed < end; ++listed)
            add({valueList_[listed], 0});
    };
    // Categories and valueList_ share one ascending order, so the search for c's match starts at
    // listed. Values skipped on the way are absent from the group and are added with 0 first, then
    // listed steps past the match. A category with no match leaves listed where it is and is still
    // added.
    for (const Category& c : categories) {
        if (fAll_) {
            std::size_t match = listed;
            while (match < valueList_.size() && !Zelmar_SameValue(P, valueList_[match], c.value, true))
                ++match;
            if (match < valueList_.size()) {
                addAbsentUpTo(match);
                ++listed;
            }
        }
        add(c);
    }
    // Adds the list values that sort after the group's last category.
    if (fAll_)
        addAbsentUpTo(valueList_.size());

    platform::db::Recordset& out = *P.run().OutputRecordset;
    out.addNew();
    WriteOutputColumns(out, groupCount_, working_.names, key, static_cast<std::int16_t>(groupCount_ + 1), "Count",
                       "", false, total, 0, 0, 0, {}, {});
    out.set("Groups", static_cast<long long>(k));
    if (fAll_)
        out.set("MissingGroups", static_cast<long long>(valueList_.size()) - static_cast<long long>(present));
    // DF is written even without an expected count. Prob is written only when df > 0, that is with
    // at least two categories.
    const double df = static_cast<double>(k) - 1;
    out.set("DF", df);
    if (expected) {
        out.set("Expected", *expected);
        out.set("Chi-Square", chi);
        if (df > 0)
            out.set("Prob", CZValue().Zelmar_CalcProb("C", chi, df, 0));
    }
    out.update();
}

// cumulative belongs to the calling WriteData: it starts at 0 for each group and grows with each
// category in the order added, so Cumulative runs over the values in ascending order.
void CNonParamChiSquare::WriteDetail(const std::vector<Value>& key, const Category& category, double expected,
                                     double total, double& cumulative) {
    platform::db::Recordset& row = *detail_;
    const std::string& compareField = working_.names[static_cast<std::size_t>(groupCount_)];
    row.addNew();
    WriteOutputColumns(row, groupCount_, working_.names, key, 0, "", "", false, 0, 0, 0, 0, {}, {});
    // A Null compare value leaves the column unset. With several compare fields a value keeps its
    // type only when its field's source type equals the common type; otherwise it is written as
    // text.
    if (compareCount_ == 1) {
        if (!category.value.isNull())
            row.set(compareField, category.value);
    } else {
        row.set("Compare_Field", compareField);
        const std::int32_t ownType = sourceTypes_.at(static_cast<std::size_t>(groupCount_) + compareIndex_);
        if (!category.value.isNull())
            row.set("Compare_Value", ownType == valueType_ ? category.value : Value(category.value.toText()));
    }
    const double o = category.observed;
    cumulative += o;
    row.set("Observed", o);
    row.set("Cumulative", cumulative);
    // The ratios are written only for a nonzero total and are fractions, not percentages: observed
    // 5 of total 8 gives Observed_Pcnt 0.625, and with expected 2, Pcnt_Diff is 3/8 = 0.375.
    if (total != 0) {
        const double d = prob::decimalDifference(o, expected);
        row.set("Expected", expected);
        row.set("Difference", d);
        row.set("Chi-Square", d * d / expected);
        row.set("Observed_Pcnt", o / total);
        row.set("Expected_Pcnt", expected / total);
        row.set("Pcnt_Diff", d / total);
        row.set("Cumulative_Pcnt", cumulative / total);
    }
    row.update();
}

}  // namespace engine::nonparametric
