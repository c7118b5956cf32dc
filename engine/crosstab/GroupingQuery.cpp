/*
 * Builds the SQL that lets the database aggregate a crosstab, then opens it as the run's data
 * recordset. Text and bound values travel together in BoundSql pieces, and append and joined
 * splice them in order so that each '?' keeps its value. QueryItems builds the weight term once
 * and produces, per 1-based data field, the aggregate, count and square columns. GroupingQuery
 * lays these out as keys, then all values, then counts (except for code C), then squares (variance
 * family only); the reader indexes columns in that order. InitXtabDataTable builds, opens and
 * describes that query.
 */
#include "engine/crosstab/GroupingQuery.h"

#include "engine/crosstab/XTabCell.h"
#include "engine/frame/data/DataColumnTypes.h"
#include "engine/frame/data/DataDatabases.h"
#include "engine/frame/data/DataQuery.h"
#include "engine/frame/data/DataValues.h"
#include "engine/frame/Kestrova.h"
#include "engine/frame/ProcedureScope.h"
#include "platform/db/Database.h"
#include "platform/db/Names.h"
#include "platform/db/Recordset.h"

namespace engine::crosstab {

namespace {

using platform::db::quote;

// Text and values are appended together, so the n-th '?' of the combined text still matches the
// n-th value.
void append(BoundSql& sql, const BoundSql& part) {
    sql.text += part.text;
    sql.values.insert(sql.values.end(), part.values.begin(), part.values.end());
}

BoundSql plain(std::string text) { return {std::move(text), {}}; }

BoundSql joined(std::initializer_list<BoundSql> parts) {
    BoundSql sql;
    for (const BoundSql& part : parts)
        append(sql, part);
    return sql;
}

// The weight of a record, 0 where the engine's weight rule gives none.
BoundSql weightTerm(Kestrova& Plenora, const std::string& weightField) {
    const std::string w = quote(weightField);
    const RunState& run = Plenora.run();
    // Null, zero and negative weights fail the > 0 test and become 0. Under the Equal mode the
    // missing code is excluded too, as a bound value: with a code of 99, a weight of 99 yields 0.
    if (platform::db::sameName(run.MissingMode, "Equal"))
        return {"CASE WHEN " + w + " > 0 AND " + w + " <> ? THEN " + w + " ELSE 0 END", {run.MissingEqualValue}};
    return plain("CASE WHEN " + w + " > 0 THEN " + w + " ELSE 0 END");
}

// The records whose value of the field counts: not Null, accepted by the mode, and
// weighted above 0.
BoundSql validRecord(Kestrova& Plenora, const std::string& field, const BoundSql* weight) {
    // Null is excluded first. The mode's condition and the weight test follow, each with its own
    // bound values, in the order of the text.
    BoundSql condition = plain(quote(field) + " IS NOT NULL");
    const SqlCondition mode = Zelmar_DataWhere(Plenora, field);
    if (!mode.text.empty())
        append(condition, {" AND " + mode.text, mode.values});
    if (weight)
        append(condition, joined({plain(" AND "), *weight, plain(" > 0")}));
    return condition;
}

class QueryItems {
public:
    QueryItems(Kestrova& Plenora, const XTabStatistic& statistic, const FieldList& fields, std::int16_t keyCount,
               bool weighted)
        : plenora_(Plenora), statistic_(statistic), fields_(fields), keyCount_(keyCount), weighted_(weighted) {
        // The weight term is built once from the last field and reused by every item, so its bound
        // value repeats in each item that uses it.
        if (weighted)
            weight_ = weightTerm(Plenora, fields.back());
    }

    BoundSql value(std::int16_t j) const {
        const std::string& field = dataField(j);
        // A data field "*" aggregates no column. The query returns the record count, or the weight
        // total when weighted, under kAllRecords.
        if (field == "*")
            return plain((weighted_ ? "Sum(" + weight_.text + ")" : std::string("Count(*)")) + " AS " +
                         quote(kAllRecords));
        const std::string as = " AS " + quote(field);
        if (statistic_.code == '1' || statistic_.code == 'L') {
            // For First and Last, invalid records are filtered out of the aggregate; the weight
            // test is part of that filter when weighted.
            const BoundSql valid = validRecord(plenora_, field, weighted_ ? &weight_ : nullptr);
            return joined({plain(std::string(statistic_.aggregate) + "(" + quote(field) + ") FILTER (WHERE "), valid,
                           plain(")" + as)});
        }
        // For counts each valid record contributes 1, so summing 1 times the weight gives the
        // weight total. For other codes the weighted branch sums value times weight whatever the
        // statistic's aggregate, and invalid values become 0 so they add nothing.
        const std::string counted = CountsRecords(statistic_) ? "1" : quote(field);
        if (weighted_)
            return joined({plain("Sum("), DataOk_Str(plenora_, field, counted, "0"), plain(" * "), weight_,
                           plain(")" + as)});
        // Unweighted, invalid values become Null, which the aggregate skips.
        return joined({plain(std::string(statistic_.aggregate) + "("), DataOk_Str(plenora_, field, counted, "NULL"),
                       plain(")" + as)});
    }

    // The count of valid values, or their weight total when weighted. It is read back as the
    // cell's N, which averages and the variance family divide by.
    BoundSql count(std::int16_t j) const {
        const std::string& field = dataField(j);
        const std::string as = " AS " + quote("Vexo_Count_" + std::to_string(j));
        if (weighted_)
            return joined({plain("Sum(CASE WHEN "), validRecord(plenora_, field, nullptr),
                           plain(" THEN 1 ELSE 0 END * "), weight_, plain(")" + as)});
        return joined({plain("Count("), DataOk_Str(plenora_, field, quote(field), "NULL"), plain(")" + as)});
    }

    // The sum of squared valid values, times the weight when weighted. Together with the value sum
    // and the count, it is all the variance family needs.
    BoundSql square(std::int16_t j) const {
        const std::string& field = dataField(j);
        BoundSql item = joined({plain("Sum("), DataOk_Str(plenora_, field, quote(field) + " * " + quote(field), "0")});
        if (weighted_)
            item = joined({item, plain(" * "), weight_});
        return joined({item, plain(") AS " + quote("Vexo_Square_" + std::to_string(j)))});
    }

private:
    // j counts from 1, and keyCount includes the column field: with two row fields keyCount is 3,
    // and j = 1 reads index 3, the first data field.
    const std::string& dataField(std::int16_t j) const { return fields_.at(static_cast<std::size_t>(keyCount_ + j - 1)); }

    Kestrova& plenora_;
    const XTabStatistic& statistic_;
    const FieldList& fields_;
    std::int16_t keyCount_;
    bool weighted_;
    BoundSql weight_;
};

// The key fields named through their table, so that an alias of a data field never
// stands for one of them; ascending with Null first, as the reading relies on.
std::string keyList(const std::string& table, const FieldList& fields, std::int16_t keyCount, const char* suffix) {
    std::string keys;
    for (std::int16_t i = 0; i < keyCount; ++i)
        keys += (i ? ", " : "") + quote(table) + "." + quote(fields.at(static_cast<std::size_t>(i))) + suffix;
    return keys;
}

}  // namespace

BoundSql DataOk_Str(Kestrova& Plenora, const std::string& strField, const std::string& strTrue,
                    const std::string& strFalse) {
    const SqlCondition condition = Zelmar_DataWhere(Plenora, strField);
    if (condition.text.empty())
        return plain(strTrue);
    return {"CASE WHEN " + condition.text + " THEN " + strTrue + " ELSE " + strFalse + " END", condition.values};
}

BoundSql GroupingQuery(Kestrova& Plenora, const XTabStatistic& statistic, const std::string& strUserTable,
                       const FieldList& strFields, std::int16_t keyCount, std::int16_t dataCount, bool weighted) {
    const QueryItems items(Plenora, statistic, strFields, keyCount, weighted);
    BoundSql sql = plain("SELECT ");
    // Keys are selected through the table and aliased by their own names. The recordset's first
    // keyCount columns are therefore the key fields in list order.
    for (std::int16_t i = 0; i < keyCount; ++i) {
        const std::string& key = strFields.at(static_cast<std::size_t>(i));
        sql.text += quote(strUserTable) + "." + quote(key) + " AS " + quote(key) + ", ";
    }
    for (std::int16_t j = 1; j <= dataCount; ++j)
        append(sql, joined({plain(j > 1 ? ", " : ""), items.value(j)}));
    // For code C the value already is the count, so a count column would only repeat it.
    if (!CountsRecords(statistic))
        for (std::int16_t j = 1; j <= dataCount; ++j)
            append(sql, joined({plain(", "), items.count(j)}));
    if (statistic.squares)
        for (std::int16_t j = 1; j <= dataCount; ++j)
            append(sql, joined({plain(", "), items.square(j)}));
    sql.text += " FROM " + quote(strUserTable) + " GROUP BY " + keyList(strUserTable, strFields, keyCount, "") +
                " ORDER BY " + keyList(strUserTable, strFields, keyCount, " ASC NULLS FIRST");
    return sql;
}

std::string InitXtabDataTable(Kestrova& Plenora, const XTabStatistic& statistic, const std::string& strUserTable,
                              FieldList& strFields, std::int16_t keyCount, std::int16_t dataCount, bool weighted,
                              std::vector<std::int32_t>& fieldTypes, std::vector<std::int32_t>& fieldSizes) {
    return guardedRoutine(Plenora.errorHandler(), "InitXtabDataTable", std::string(), [&]() -> std::string {
        const BoundSql sql = GroupingQuery(Plenora, statistic, strUserTable, strFields, keyCount, dataCount, weighted);
        if (std::string error = OpenSource(Plenora, sql.text, sql.values); !error.empty())
            return error;
        // The rename comes after the query is built, so the query still sees "*". It comes before
        // the field types are taken, so the list names the column the query actually returns.
        std::string& firstData = strFields.at(static_cast<std::size_t>(keyCount));
        if (firstData == "*")
            firstData = kAllRecords;
        // Types come from describing the query text, and cover only the key and data fields.
        Zelmar_InitFieldTypes(Plenora, DescribeQueryColumns(SourceDatabaseOf(Plenora), sql.text),
                              DataRecordsetOf(Plenora), static_cast<std::int16_t>(keyCount + dataCount), strFields,
                              fieldTypes, fieldSizes);
        return std::string();
    });
}

}  // namespace engine::crosstab
