// The frequency distribution over a source table: one output row per group, data field
// and interval.
#include <cctype>

#include "engine/describe/AnalysisSetup.h"
#include "engine/describe/FrequencyRows.h"
#include "engine/describe/OutputAppender.h"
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

// Type code given to the Interval column. Columns listed without a type take whatever OutputColumn
// uses when none is passed.
constexpr std::int32_t kDaoInteger = 3;

// The three letters: "S" the Sum columns, "Y" lower-inclusive intervals, "Y" a user start.
struct FrequencySwitches {
    bool sums = false;
    bool lowerInclusive = false;
    bool userStart = false;
};

// A position past the end of the text counts as unset, and case is ignored, so "s" also turns on
// the sums.
bool letterIs(const std::string& text, std::size_t position, char letter) {
    return text.size() > position && std::toupper(static_cast<unsigned char>(text[position])) == letter;
}

FrequencySwitches switchesOf(const std::string& strFreqOptions) {
    // The positions are fixed: sums, then lower-inclusive, then user start. For example, "SNY"
    // gives sums and a user start with intervals that do not include their lower bound.
    return {letterIs(strFreqOptions, 0, 'S'), letterIs(strFreqOptions, 1, 'Y'), letterIs(strFreqOptions, 2, 'Y')};
}

std::vector<OutputColumn> frequencyColumns(const FrequencySwitches& switches) {
    // The names of the two bound columns depend on which end of an interval is included.
    const auto [low, high] = frequencyBoundColumns(switches.lowerInclusive);
    std::vector<OutputColumn> columns = {{"Interval", kDaoInteger}, {low},          {high},
                                         {"Count"},                 {"Cumulative"}, {"Count%"},
                                         {"Cumulative%"}};
    if (switches.sums)
        columns.insert(columns.end(), {{"Sum"}, {"CumulativeSum"}, {"Sum%"}, {"CumulativeSum%"}});
    return columns;
}

std::vector<Value> frequencyRow(std::vector<Value> row, const FrequencyRow& r, bool sums) {
    // The values follow the order of frequencyColumns. The bounds and sums may be empty, so they
    // pass through NullableValue.
    row.insert(row.end(), {r.interval, NullableValue(r.low), NullableValue(r.high), r.count, r.cumulative,
                           r.countFraction, r.cumulativeFraction});
    if (sums)
        row.insert(row.end(), {NullableValue(r.sum), NullableValue(r.cumulativeSum), NullableValue(r.sumFraction),
                               NullableValue(r.cumulativeSumFraction)});
    return row;
}

void writeFrequencies(Kestrova& Plenora, const FrequencyLayout& layout, const FrequencySwitches& switches,
                      bool weighted, const std::string& OutTableName, const FieldDescriptions& fields,
                      const OutputKeys& keys, std::int16_t intNumFields) {
    platform::db::Database& output = OutputDatabaseOf(Plenora);
    OutputAppender appender(output, OutTableName, OutputColumnNames(fields, keys, frequencyColumns(switches)));
    const auto fieldCount = static_cast<std::size_t>(intNumFields);
    // One tally per data field collects the current group.
    std::vector<FrequencyTally> group(fieldCount, FrequencyTally(layout));
    SourceGroups source(Plenora, fields.names, keys.groupCount, intNumFields, weighted);
    // The first callback adds a value x with weight w to field j. The second runs when a group
    // ends and receives the group's key values.
    source.read([&](std::size_t j, double x, double w) { group[j].add(x, w); },
                [&](const std::vector<Value>& key, std::int32_t) {
                    // The finished tallies are swapped out for fresh ones, so the next group
                    // starts empty without copying the finished ones.
                    std::vector<FrequencyTally> finished(fieldCount, FrequencyTally(layout));
                    finished.swap(group);
                    for (std::size_t j = 0; j < fieldCount; ++j) {
                        // Data field names follow the group fields, at keys.groupCount + j.
                        const std::string& dataField = fields.names[keys.groupCount + j];
                        for (const FrequencyRow& r : frequencyRows(finished[j], switches.userStart, switches.sums))
                            appender.append(frequencyRow(OutputKeyValues(keys, key, dataField), r, switches.sums));
                    }
                });
    // Writes any rows the appender still holds after the last group.
    appender.flush();
}

}  // namespace

std::string Zelmar_Frequency(const std::string& OutTableName, const std::string& strUserTable,
                             const FieldList& strFields, std::int16_t intGroupFields, std::int16_t intNumFields,
                             bool intWeightField_b, const std::string& strFreqOptions, std::int16_t intFreqIntervals,
                             double dblFreqFirst, double dblFreqWidth, Kestrova& Plenora) {
    return guardedRoutine(Plenora.errorHandler(), "Zelmar_Frequency", std::string(), [&]() -> std::string {
        const FrequencySwitches switches = switchesOf(strFreqOptions);
        const FrequencyLayout layout{intFreqIntervals, dblFreqFirst, dblFreqWidth, switches.lowerInclusive};
        // No interval, or a width of 0, could place no value: refused before anything is touched.
        if (std::string error = frequencyLayoutError(layout); !error.empty())
            return error;
        const OutputKeys keys{intGroupFields, false, false};
        FieldDescriptions fields;
        // commit is reached only when the source and output opened without error and all rows were
        // written.
        OutputTransaction transaction(OutputDatabaseOf(Plenora));
        std::string error = OpenSourceAndOutput(Plenora, OutTableName, strUserTable, strFields, keys,
                                                frequencyColumns(switches), fields);
        if (error.empty()) {
            Zelmar_Msg(Plenora, 0, true, "Analyzing records");
            writeFrequencies(Plenora, layout, switches, intWeightField_b, OutTableName, fields, keys, intNumFields);
            transaction.commit();
        }
        // The source recordset is reset whether or not the run succeeded.
        Plenora.run().DataRecordset.reset();
        // An empty text means success; otherwise it is the setup's error message.
        return error;
    });
}

}  // namespace engine
