// The percentiles over a source table: one output row per group, data field and percentile.
#include "engine/describe/AnalysisSetup.h"
#include "engine/describe/OutputAppender.h"
#include "engine/describe/Percentiles.h"
#include "engine/describe/SourceGroups.h"
#include "engine/dispatch/AnalysisEntries.h"
#include "engine/frame/data/DataDatabases.h"
#include "engine/frame/data/DataProgress.h"
#include "engine/frame/Kestrova.h"
#include "engine/frame/ProcedureScope.h"

namespace engine {
namespace {

using namespace describe;

using platform::db::Value;

// Both columns keep OutputColumn's default type.
const std::vector<OutputColumn> kPercentileColumns = {{"Percentile"}, {"Value"}};

// The group's values stay in memory, so the run's one transaction holds every row:
// one write to disk, not one per row.
void writePercentiles(Kestrova& Plenora, int k, bool fWeightField, const std::string& OutTableName,
                      const FieldDescriptions& fields, const OutputKeys& keys, std::int16_t intNumFields) {
    platform::db::Database& output = OutputDatabaseOf(Plenora);
    // The column list is built from the same keys and kPercentileColumns passed to
    // OpenSourceAndOutput, so each appended row lines up with those columns.
    OutputAppender appender(output, OutTableName, OutputColumnNames(fields, keys, kPercentileColumns));
    const auto fieldCount = static_cast<std::size_t>(intNumFields);
    // Holds one vector per data field, with the current group's values and weights until the group
    // ends.
    std::vector<std::vector<WeightedValue>> group(fieldCount);
    SourceGroups source(Plenora, fields.names, keys.groupCount, intNumFields, fWeightField);
    PercentileFractions fractions;
    source.read([&](std::size_t j, double x, double w) { group[j].push_back({x, w}); },
                [&](const std::vector<Value>& key, std::int32_t) {
                    std::vector<std::vector<WeightedValue>> finished(fieldCount);
                    // The swap takes the finished group's values and leaves empty vectors in
                    // `group` for the next group's records.
                    finished.swap(group);
                    for (std::size_t j = 0; j < fieldCount; ++j) {
                        const std::string& dataField = fields.names[keys.groupCount + j];
                        // `fractions` lives across groups, so groups with the same number of
                        // values reuse their decimal fractions. A field without values yields no
                        // rows.
                        for (const PercentileRow& p : percentileRows(std::move(finished[j]), fWeightField, k, &fractions)) {
                            // The keys carry no counts, so only the group values and the data
                            // field lead the row.
                            std::vector<Value> row = OutputKeyValues(keys, key, dataField);
                            row.insert(row.end(), {p.percentile, p.value});
                            appender.append(std::move(row));
                        }
                    }
                });
    // Writes the last partial batch, which must reach the database before the commit.
    appender.flush();
}

}  // namespace

std::string Zelmar_Percentile(const std::string& OutTableName, const std::string& strUserTable,
                              const FieldList& strFields, std::int16_t intGroupFields, std::int16_t intNumFields,
                              bool fWeightField, const std::string& strPcntiles, Kestrova& Plenora) {
    return guardedRoutine(Plenora.errorHandler(), "Zelmar_Percentile", std::string(), [&]() -> std::string {
        // Every type that passes is a non-empty piece of "MQ5DP" whose first letter
        // percentileGroups knows, so the dereference below always finds a value.
        if (std::string error = percentileTypeError(strPcntiles); !error.empty())
            return error;
        const OutputKeys keys{intGroupFields, false, false};
        FieldDescriptions fields;
        OutputTransaction transaction(OutputDatabaseOf(Plenora));
        std::string error =
            OpenSourceAndOutput(Plenora, OutTableName, strUserTable, strFields, keys, kPercentileColumns, fields);
        if (error.empty()) {
            Zelmar_Msg(Plenora, 0, true, "Analyzing records");
            writePercentiles(Plenora, *percentileGroups(strPcntiles), fWeightField, OutTableName, fields, keys,
                             intNumFields);
            // Reached only when opening succeeded and every row was appended; otherwise the
            // transaction is never committed.
            transaction.commit();
        }
        // The data recordset is released on success and on failure alike.
        Plenora.run().DataRecordset.reset();
        return error;
    });
}

}  // namespace engine
