// The descriptive statistics over a source table: one output row per group and data field.
#include "engine/describe/AnalysisSetup.h"
#include "engine/describe/DescribePlan.h"
#include "engine/describe/OutputAppender.h"
#include "engine/describe/SourceGroups.h"
#include "engine/dispatch/AnalysisEntries.h"
#include "engine/frame/data/DataDatabases.h"
#include "engine/frame/data/DataProgress.h"
#include "engine/frame/Kestrova.h"
#include "engine/frame/ProcedureScope.h"
#include "platform/numbers/Separator.h"

namespace engine {
namespace {

using namespace describe;

using platform::db::Value;

// One column per statistic the plan names, in the plan's order. The same list both creates the
// table and names the appender's columns, so the two agree.
std::vector<OutputColumn> statisticColumns(const DescribePlan& plan) {
    std::vector<OutputColumn> columns;
    for (const std::string& name : plan.columns())
        columns.push_back({name});
    return columns;
}

// The row begins with the group key values and the counts (sums.n, the group's record count and
// validCount), followed by one value per plan column. Empty statistics are written as Null.
std::vector<Value> statisticRow(const DescribePlan& plan, const OutputKeys& keys, const std::vector<Value>& key,
                                const std::string& dataField, const DescribeAccumulator& field,
                                std::size_t fieldIndex, std::int32_t records) {
    const FieldSums& sums = field.sums();
    std::vector<Value> row = OutputKeyValues(keys, key, dataField, {sums.n, records, sums.validCount});
    for (const std::optional<double>& cell : plan.row(field, fieldIndex))
        row.push_back(NullableValue(cell));
    return row;
}

// The values stay in memory per group, so no work table needs transactions of its own.
void describeGroups(Kestrova& Plenora, const DescribePlan& plan, const std::string& OutTableName,
                    const FieldDescriptions& fields, const OutputKeys& keys, std::int16_t intNumFields,
                    bool fWeightField) {
    platform::db::Database& output = OutputDatabaseOf(Plenora);
    OutputAppender appender(output, OutTableName, OutputColumnNames(fields, keys, statisticColumns(plan)));
    const auto fieldCount = static_cast<std::size_t>(intNumFields);
    // Each data field gets its own copy of the plan's fresh accumulator.
    std::vector<DescribeAccumulator> group(fieldCount, plan.newAccumulator());
    SourceGroups source(Plenora, fields.names, keys.groupCount, intNumFields, fWeightField);
    // The first callback takes value x with weight w for data field j; the second runs at the end
    // of each group with its key and record count.
    source.read([&](std::size_t j, double x, double w) { group[j].add(x, w); },
                [&](const std::vector<Value>& key, std::int32_t records) {
                    // After the swap, group holds fresh accumulators for the next group while
                    // finished holds the one just ended. fields.names lists the group fields
                    // first, hence the groupCount offset.
                    std::vector<DescribeAccumulator> finished(fieldCount, plan.newAccumulator());
                    finished.swap(group);
                    for (std::size_t j = 0; j < fieldCount; ++j)
                        appender.append(statisticRow(plan, keys, key, fields.names[keys.groupCount + j],
                                                     finished[j], j, records));
                });
    // This runs before Zelmar_Describe commits, so the rows it writes fall inside the same
    // transaction.
    appender.flush();
}

}  // namespace

std::string Zelmar_Describe(const std::string& OutTableName, const std::string& strUserTable,
                            const FieldList& strFields, std::int16_t intGroupFields, std::int16_t intNumFields,
                            const DescribeOptions& options, Kestrova& Plenora) {
    return guardedRoutine(Plenora.errorHandler(), "Zelmar_Describe", std::string(), [&]() -> std::string {
        // An invalid plan returns its message before any table is touched.
        const DescribePlan plan(options, platform::numbers::decimalSeparator());
        if (!plan.error().empty())
            return plan.error();
        const OutputKeys keys{intGroupFields, true, options.fWeightField};
        FieldDescriptions fields;
        // The transaction opens before the output table is dropped and recreated. On an error or
        // exception it is never committed, and its destructor rolls the replacement back.
        OutputTransaction transaction(OutputDatabaseOf(Plenora));
        std::string error =
            OpenSourceAndOutput(Plenora, OutTableName, strUserTable, strFields, keys, statisticColumns(plan), fields);
        if (error.empty()) {
            Zelmar_Msg(Plenora, 0, true, "Analyzing records");
            describeGroups(Plenora, plan, OutTableName, fields, keys, intNumFields, options.fWeightField);
            transaction.commit();
        }
        // The source recordset is released on both the error path and the success path.
        Plenora.run().DataRecordset.reset();
        return error;
    });
}

}  // namespace engine
