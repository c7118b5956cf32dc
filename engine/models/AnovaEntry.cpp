// The entry of the scenario type "G" and its reading side: the value lists of the compare
// fields, the data query and the accumulation of one record.
#include "engine/frame/data/DataDatabases.h"
#include "engine/frame/data/DataGroups.h"
#include "engine/frame/data/DataProgress.h"
#include "engine/frame/data/DataQuery.h"
#include "engine/frame/data/DataValues.h"
#include "engine/frame/Kestrova.h"
#include "engine/frame/ProcedureScope.h"
#include "engine/models/CAnova.h"
#include "engine/dispatch/AnalysisEntries.h"
#include "platform/db/Database.h"
#include "platform/db/Names.h"
#include "platform/db/Recordset.h"

namespace engine {

// Runs a CAnova built from the arguments inside guardedRoutine, which is given "Zelmar_ANOVA" as
// the routine name and an empty string as its default answer. Otherwise the analysis's own text is
// returned, empty on success.
std::string Zelmar_ANOVA(const std::string& strCalcType, bool incBlank_b, const std::string& OutTableName,
                         const std::string& DetailTblName, const std::string& strUserTable,
                         const FieldList& strFields, std::int16_t intGroupFields, std::int16_t intCompareFields,
                         std::int16_t intNumFields, bool fWeightField, Kestrova& Plenora) {
    return guardedRoutine(Plenora.errorHandler(), "Zelmar_ANOVA", std::string(), [&] {
        models::CAnova anova(Plenora, {strCalcType, incBlank_b, OutTableName, DetailTblName, strUserTable, strFields,
                               intGroupFields, intCompareFields, intNumFields, fWeightField});
        return anova.Run();
    });
}

}  // namespace engine

namespace engine::models {

using platform::db::quote;
using platform::db::Value;

// Only the field names are copied here. Their types and sizes are filled later in Run, by
// Zelmar_InitDataTable or InitAnovaTable.
CAnova::CAnova(Kestrova& Plenora, AnovaArguments arguments) : plenora_(Plenora), a_(std::move(arguments)) {
    fields_.names = a_.strFields;
}

// Calculation type "T", matched by sameName, selects the t-test table and writer; any other text
// selects the ANOVA ones.
bool CAnova::tTest() const { return platform::db::sameName(a_.strCalcType, "T"); }

// Each step answers a non-empty message on failure, and Run returns it at once. The order matters:
// varGroups_ must be filled before valueIndex matches records, and the output tables must exist
// before ReadRecords writes to them.
std::string CAnova::Run() {
    // Without a factor there is nothing to compare, and the data query would have no condition.
    if (a_.intCompareFields < 1)
        return "At least one Compare field must be assigned";
    Zelmar_Msg(plenora_, 0, true, "Analyzing comparison fields");
    std::string text = AnovaGroups();
    if (!text.empty())
        return text;
    Zelmar_Msg(plenora_, 0, true, "Retrieving and sorting data");
    // With incBlank_b the general reader gets the group and compare fields together as its key
    // count, so blank compare values stay in; otherwise InitAnovaTable leaves them out.
    text = a_.incBlank_b ? Zelmar_InitDataTable(plenora_, a_.strUserTable, a_.strFields,
                                                static_cast<std::int16_t>(a_.intGroupFields + a_.intCompareFields),
                                                fields_.types, fields_.sizes)
                         : InitAnovaTable();
    if (!text.empty())
        return text;
    Zelmar_Msg(plenora_, 0, true, "Creating output table");
    text = tTest() ? CreateTTest() : CreateAnova();
    // The detail table is made only when a name was given and the main table was created.
    if (text.empty() && !a_.DetailTblName.empty())
        text = CreateDetail();
    if (text.empty()) {
        Zelmar_Msg(plenora_, 0, true, "Analyzing records");
        // All record writes go into one transaction on the output database, committed after
        // ReadRecords returns.
        platform::db::Transaction transaction(OutputDatabaseOf(plenora_));
        // Two or more compare fields add the two-way sums; with a single compare field twoWay_
        // stays empty and CalcData skips it.
        if (a_.intCompareFields > 1)
            twoWay_.emplace(a_.intCompareFields, a_.intNumFields);
        ReadRecords(plenora_, a_.intGroupFields, *this);
        transaction.commit();
    }
    // Once the tables step has been reached, the data recordset is dropped whatever the result.
    plenora_.run().DataRecordset.reset();
    return text;
}

// The distinct values of every compare field over the whole input, ascending, Null first.
std::string CAnova::AnovaGroups() {
    // Each compare field c appends one list in field order, so list c-1 belongs to compareName(c).
    // Without incBlank_b, nulls are filtered out and no Null entry appears.
    return guardedRoutine(plenora_.errorHandler(), "AnovaGroups", std::string(), [&]() -> std::string {
        for (int c = 1; c <= a_.intCompareFields; ++c) {
            const std::string field = quote(compareName(c));
            std::string sql = "SELECT DISTINCT " + field + " FROM " + quote(a_.strUserTable);
            if (!a_.incBlank_b)
                sql += " WHERE (" + field + " IS NOT NULL)";
            if (std::string error = OpenSource(plenora_, sql + " ORDER BY " + field); !error.empty())
                return error;
            platform::db::Recordset& values = DataRecordsetOf(plenora_);
            std::vector<Value>& list = varGroups_.emplace_back();
            for (; !values.eof(); values.moveNext())
                list.push_back(values[0]);
            // The recordset is released before the next field's query opens a new one.
            plenora_.run().DataRecordset.reset();
        }
        return {};
    });
}

// The data with blank compare values left out, ordered by the group fields and then the
// first compare field.
std::string CAnova::InitAnovaTable() {
    return guardedRoutine(plenora_.errorHandler(), "InitAnovaTable", std::string(), [&]() -> std::string {
        std::string sql = "SELECT ";
        for (std::size_t i = 0; i < a_.strFields.size(); ++i)
            sql += (i ? ", " : "") + quote(a_.strFields[i]);
        sql += " FROM " + quote(a_.strUserTable) + " WHERE (";
        for (int c = 1; c <= a_.intCompareFields; ++c)
            sql += (c > 1 ? " AND " : "") + ("(" + quote(compareName(c)) + " IS NOT NULL)");
        sql += ") ORDER BY ";
        // The loop runs up to intGroupFields inclusive. With 2 group fields, for example, it
        // orders by strFields[0], [1] and [2], the last being the first compare field.
        for (int p = 0; p <= a_.intGroupFields; ++p)
            sql += (p ? "," : "") + quote(a_.strFields.at(static_cast<std::size_t>(p)));
        if (std::string error = OpenSource(plenora_, sql); !error.empty())
            return error;
        platform::db::Recordset& rows = DataRecordsetOf(plenora_);
        // An empty result comes back as a message, which stops Run before any output table is
        // created.
        if (rows.recordCount() == 0)
            return "No records with non-blank Compare Fields found in " + a_.strUserTable + ".";
        // Column types and sizes come from describing the same SQL on the source database, one
        // entry per field of strFields.
        Zelmar_InitFieldTypes(plenora_, DescribeQueryColumns(SourceDatabaseOf(plenora_), sql), rows,
                              static_cast<std::int16_t>(a_.strFields.size()), a_.strFields, fields_.types,
                              fields_.sizes);
        return {};
    });
}

// Gives one total per data field. For each data field and compare field it makes a list one longer
// than that field's distinct values, because slot 0 collects values valueIndex cannot match; 3
// distinct values give slots 0 to 3.
void CAnova::InitData() {
    const auto X = static_cast<std::size_t>(a_.intNumFields);
    totals_.assign(X, GroupSums());
    cells_.assign(X, {});
    for (auto& byField : cells_)
        for (const std::vector<Value>& list : varGroups_)
            byField.emplace_back(list.size() + 1);
    if (twoWay_)
        twoWay_->clear();
}

// Answers the 1-based position of value in compare field c's list, matched through
// Zelmar_SameValue, or 0 when no entry matches.
int CAnova::valueIndex(int c, const Value& value) const {
    const std::vector<Value>& list = varGroups_.at(static_cast<std::size_t>(c - 1));
    for (std::size_t g = 0; g < list.size(); ++g)
        if (Zelmar_SameValue(plenora_, value, list[g], false))
            return static_cast<int>(g) + 1;
    return 0;
}

// Record columns run group fields, then compare fields, then data fields. Compare field c is
// column G+c-1 and data field j is column G+C+j-1; with G=1 and C=2, data field 1 is column 3.
void CAnova::CalcData(const platform::db::Recordset& record) {
    const int G = a_.intGroupFields;
    const int C = a_.intCompareFields;
    const double w = Zelmar_WeightCalc(plenora_, a_.fWeightField, a_.strFields,
                                       static_cast<std::int16_t>(G + C + a_.intNumFields + 1));
    // A zero, negative or NaN weight drops the whole record; written as !(w > 0), the test also
    // catches NaN.
    if (!(w > 0))
        return;
    std::vector<int> indexes(static_cast<std::size_t>(C));
    for (int c = 1; c <= C; ++c)
        indexes[static_cast<std::size_t>(c - 1)] = valueIndex(c, record[G + c - 1]);
    for (int j = 1; j <= a_.intNumFields; ++j) {
        const std::optional<double> x = ValidValue(plenora_, record[G + C + j - 1]);
        // A value that ValidValue rejects is skipped for that data field only; the record's other
        // fields still count.
        if (!x)
            continue;
        totals_.at(static_cast<std::size_t>(j - 1)).add(*x, w);
        for (int c = 1; c <= C; ++c)
            cell(j, c, indexes[static_cast<std::size_t>(c - 1)]).add(*x, w);
        if (twoWay_)
            twoWay_->add(j, indexes, *x, w);
    }
}

// The second argument is ignored. The key goes to the t-test or the ANOVA writer, chosen by the
// calculation type.
void CAnova::WriteData(const std::vector<Value>& key, std::int32_t) {
    if (tTest())
        WriteTTest(key);
    else
        WriteAnova(key);
}

// Uses at(), so an out-of-range data field, compare field or slot throws std::out_of_range instead
// of reading past the vectors.
GroupSums& CAnova::cell(int j, int c, int g) {
    auto& byCompareField = cells_.at(static_cast<std::size_t>(j - 1));
    return byCompareField.at(static_cast<std::size_t>(c - 1)).at(static_cast<std::size_t>(g));
}

// Compare field c, counted from 1, sits right after the group fields in strFields.
const std::string& CAnova::compareName(int c) const {
    return a_.strFields.at(static_cast<std::size_t>(a_.intGroupFields + c - 1));
}

// Data field j follows the group and compare fields; at() throws for any j past the end of the
// list.
const std::string& CAnova::dataName(int j) const {
    return a_.strFields.at(static_cast<std::size_t>(a_.intGroupFields + a_.intCompareFields + j - 1));
}

}  // namespace engine::models
