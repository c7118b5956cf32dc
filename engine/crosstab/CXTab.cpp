#include "engine/crosstab/CXTab.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <vector>

#include "engine/crosstab/GroupingQuery.h"
#include "engine/crosstab/XTabCell.h"
#include "engine/crosstab/XTabColumns.h"
#include "engine/crosstab/XTabPercent.h"
#include "engine/crosstab/XTabTables.h"
#include "engine/frame/data/DataDatabases.h"
#include "engine/frame/data/DataGroups.h"
#include "engine/frame/data/DataProgress.h"
#include "engine/frame/data/DataQuery.h"
#include "engine/frame/data/DataValues.h"
#include "engine/frame/Kestrova.h"
#include "engine/frame/ProcedureScope.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"

namespace engine::crosstab {

namespace {

using platform::db::Value;

// The cells of one row value: for each column that has records, one cell per data field.
struct RowCells {
    Value value;
    std::map<std::size_t, std::vector<XTabCell>> cells;
};

// What one call of the crosstab settles before it reads: the statistic, the options as
// the statistic allows them, and where each field sits in the list and in a record.
struct XTabRun {
    Kestrova& plenora;
    const XTabStatistic& statistic;
    std::string options;
    bool chiSquare = false;
    FieldList fields;
    std::size_t rowFields = 0;
    std::size_t dataFields = 0;
    bool weighted = false;

    bool grouped() const { return statistic.aggregate != nullptr; }
    // Positions in a record of the data query: the keys, then the values, counts and squares.
    int valueIndex(std::size_t j) const { return static_cast<int>(rowFields + 1 + j); }
    int countIndex(std::size_t j) const { return static_cast<int>(rowFields + 1 + dataFields + j); }
    int squareIndex(std::size_t j) const { return static_cast<int>(rowFields + 1 + 2 * dataFields + j); }
    const std::string& dataField(std::size_t j) const { return fields.at(rowFields + 1 + j); }
};

bool letterSet(const std::string& options, std::size_t letter) {
    return letter < options.size() && std::toupper(static_cast<unsigned char>(options[letter])) == 'Y';
}

// Expected rows and the chi-square only mean something for counts and sums.
std::string allowedOptions(const std::string& options, const XTabStatistic& statistic) {
    if (ExpectedAllowed(statistic))
        return options;
    return options.substr(0, 3) + "NN";
}

// Whether a value reaches its cell: a count of 0 stands for no record; values read one
// by one obey the missing-value rule here, grouped ones had it applied by their query.
bool Counted(const XTabRun& run, double x) {
    if (CountsRecords(run.statistic))
        return x != 0;
    return run.grouped() || Zelmar_DataOk_b(run.plenora, x, false);
}

// What a value adds to N: a count itself, the count of its grouped row, or its weight.
double CountOf(const XTabRun& run, const platform::db::Recordset& record, std::size_t j, double x, double weight) {
    if (CountsRecords(run.statistic))
        return x;
    return run.grouped() ? record[run.countIndex(j)].toDouble() : weight;
}

// Adds one record of the data query to the cells of its row value and column.
void CalcData(const XTabRun& run, const XTabColumns& columns, RowCells& row) {
    guardedRoutine(run.plenora.errorHandler(), "CalcData", 0, [&] {
        const platform::db::Recordset& record = DataRecordsetOf(run.plenora);
        const std::optional<std::size_t> column = columns.columnOf(record[static_cast<int>(run.rowFields)]);
        if (!column)
            return 0;
        double weight = 1.0;
        if (!run.grouped()) {
            weight = Zelmar_WeightCalc(run.plenora, run.weighted, run.fields,
                                       static_cast<std::int16_t>(run.fields.size()));
            if (!(weight > 0))
                return 0;
        }
        std::vector<XTabCell>& cells = row.cells[*column];
        cells.resize(run.dataFields);
        for (std::size_t j = 0; j < run.dataFields; ++j) {
            const Value& value = record[run.valueIndex(j)];
            if (value.isNull())
                continue;
            const double x = value.toDouble();
            if (!Counted(run, x))
                continue;
            const double squares = run.statistic.squares ? record[run.squareIndex(j)].toDouble() : 0.0;
            cells[j].add(x, CountOf(run, record, j, x, weight), squares, weight, KeepsValues(run.statistic));
        }
        return 0;
    });
}

// A failed row goes to the error handler; the rows after it are still written.
template <typename Write>
void WriteOneRow(Kestrova& Plenora, Write&& write) {
    guardedRoutine(Plenora.errorHandler(), "WriteOneRow", 0, [&] {
        write();
        return 0;
    });
}

// The rows of one outer group and data field, with its chi-square row.
class GroupField {
public:
    GroupField(const XTabRun& run, const XTabColumns& columns, const std::vector<RowCells>& rows, std::size_t field)
        : run_(run), rows_(rows), field_(field), totals_(columns.count()) {
        for (const RowCells& row : rows)
            for (const auto& [column, cells] : row.cells)
                if (cells[field].N > 0) {
                    totals_[column].merge(cells[field]);
                    group_.merge(cells[field]);
                }
        for (const XTabCell& total : totals_)
            T_.push_back(CalcValue(run.statistic, total));
        G_ = CalcValue(run.statistic, group_);
    }

    bool hasRecords() const { return group_.Records > 0; }

    void write(XTabWriter& writer, const std::vector<Value>& keys) const {
        const std::string& dataField = run_.dataField(field_);
        std::vector<Value> rowKeys(keys.begin(), keys.begin() + static_cast<long>(run_.rowFields));
        ChiSquare chi(G_);
        for (const RowCells& row : rows_) {
            rowKeys.back() = row.value;
            writeRowValue(writer, rowKeys, dataField, row, chi);
        }
        const std::vector<Value> groupKeys(keys.begin(), keys.begin() + static_cast<long>(run_.rowFields - 1));
        Cells counts;
        for (std::size_t c = 0; c < totals_.size(); ++c)
            counts.push_back(T_[c] ? std::optional<double>(totals_[c].N) : std::nullopt);
        writeRows(writer, groupKeys, dataField, {"GROUP Total", T_, G_}, {"GROUP Count", counts, group_.N},
                  PercentRows(run_.options, "GROUP ", T_, G_, T_, G_));
        if (run_.chiSquare)
            WriteOneRow(run_.plenora, [&] { writer.writeChi(groupKeys, dataField, G_, chi.result(T_)); });
    }

private:
    // A row value whose whole row has no statistic writes nothing and adds nothing to
    // the chi-square.
    void writeRowValue(XTabWriter& writer, const std::vector<Value>& keys, const std::string& dataField,
                       const RowCells& row, ChiSquare& chi) const {
        Cells v(totals_.size());
        Cells counts(totals_.size());
        XTabCell whole;
        for (const auto& [column, cells] : row.cells) {
            const XTabCell& cell = cells[field_];
            if (!(cell.N > 0))
                continue;
            v[column] = CalcValue(run_.statistic, cell);
            if (v[column])
                counts[column] = cell.N;
            whole.merge(cell);
        }
        const std::optional<double> S = CalcValue(run_.statistic, whole);
        if (!S)
            return;
        writeRows(writer, keys, dataField, {std::string("Data: ") + run_.statistic.name, v, S},
                  {"Count", counts, whole.N}, PercentRows(run_.options, "", v, S, T_, G_));
        if (run_.chiSquare)
            chi.addRow(v, *S, T_);
    }

    // The statistic row, the count row (not for counts: the statistic is the count), and
    // the percentage rows.
    void writeRows(XTabWriter& writer, const std::vector<Value>& keys, const std::string& dataField,
                   const XTabRow& statistic, const XTabRow& count, const std::vector<XTabRow>& percentages) const {
        WriteOneRow(run_.plenora, [&] { writer.writeRow(keys, dataField, statistic); });
        if (!CountsRecords(run_.statistic))
            WriteOneRow(run_.plenora, [&] { writer.writeRow(keys, dataField, count); });
        for (const XTabRow& row : percentages)
            WriteOneRow(run_.plenora, [&] { writer.writeRow(keys, dataField, row); });
    }

    const XTabRun& run_;
    const std::vector<RowCells>& rows_;
    std::size_t field_;
    std::vector<XTabCell> totals_;
    XTabCell group_;
    Cells T_;
    std::optional<double> G_;
};

// Writes an outer group, data field by data field; `keys` are the key values of its
// last record.
void WriteData(const XTabRun& run, const XTabColumns& columns, const std::vector<RowCells>& rows,
               const std::vector<Value>& keys, XTabWriter& writer) {
    for (std::size_t f = 0; f < run.dataFields; ++f)
        guardedRoutine(run.plenora.errorHandler(), "WriteData", 0, [&] {
            const GroupField group(run, columns, rows, f);
            if (group.hasRecords())
                group.write(writer, keys);
            return 0;
        });
}

// Reads the data query, which arrives in ascending order of the keys, one outer group
// (a run of equal values of the row fields but the last) at a time.
void ReadRecords(const XTabRun& run, const XTabColumns& columns, XTabWriter& writer) {
    platform::db::Recordset& records = DataRecordsetOf(run.plenora);
    const auto outerKeys = static_cast<std::int16_t>(run.rowFields - 1);
    std::vector<Value> previous;
    std::vector<Value> current(run.rowFields + 1);
    std::vector<RowCells> group;
    std::int32_t read = 0;
    if (records.recordCount() > 0)
        records.moveFirst();
    for (; !records.eof(); records.moveNext()) {
        for (std::size_t i = 0; i < current.size(); ++i)
            current[i] = records[static_cast<int>(i)];
        if (read > 0 && outerKeys > 0 && Zelmar_SameRecords_b(run.plenora, outerKeys, read, previous, current)) {
            WriteData(run, columns, group, previous, writer);
            group.clear();
        }
        const Value& rowValue = current[run.rowFields - 1];
        if (group.empty() || !Zelmar_SameValue(run.plenora, group.back().value, rowValue, false))
            group.push_back({rowValue, {}});
        previous = current;
        CalcData(run, columns, group.back());
        Zelmar_Msg(run.plenora, ++read, false, "");
    }
    Zelmar_Msg(run.plenora, read, true, "");
    if (read > 0)
        WriteData(run, columns, group, previous, writer);
}

// The column list; "" or the text that ends the run.
std::string CreateColumns(const XTabRun& run, const std::string& strUserTable, std::optional<XTabColumns>& columns) {
    std::vector<Value> values;
    try {
        values = DistinctColumnValues(SourceDatabaseOf(run.plenora), strUserTable, run.fields.at(run.rowFields));
    } catch (const platform::db::Error& e) {
        return e.what();
    }
    if (values.empty())
        return "Column field must have at least one value";
    columns.emplace(values);
    return {};
}

// The data query: aggregated by the database for the grouped statistics, every record
// otherwise. Fills the types and sizes of the fields.
std::string OpenData(XTabRun& run, const std::string& strUserTable, FieldDescriptions& fields) {
    const auto keyCount = static_cast<std::int16_t>(run.rowFields + 1);
    const auto dataCount = static_cast<std::int16_t>(run.dataFields);
    std::string error =
        run.grouped() ? InitXtabDataTable(run.plenora, run.statistic, strUserTable, run.fields, keyCount, dataCount,
                                          run.weighted, fields.types, fields.sizes)
                      : Zelmar_InitDataTable(run.plenora, strUserTable, run.fields, keyCount, fields.types,
                                             fields.sizes);
    fields.names = run.fields;
    return error;
}

std::string Xtab(XTabRun& run, const std::string& OutTableName, const std::string& ChiTableName,
                 const std::string& strUserTable) {
    Zelmar_Msg(run.plenora, 0, true, "Retrieving and sorting data");
    std::optional<XTabColumns> columns;
    if (std::string error = CreateColumns(run, strUserTable, columns); !error.empty())
        return error;
    FieldDescriptions fields;
    if (std::string error = OpenData(run, strUserTable, fields); !error.empty())
        return error;
    Zelmar_Msg(run.plenora, 0, true, "Creating output table");
    const auto rowFields = static_cast<std::int16_t>(run.rowFields);
    if (std::string error = CreateOutput_b(run.plenora, OutTableName, fields, rowFields, *columns); !error.empty())
        return error;
    if (run.chiSquare)
        if (std::string error = CreateChi_b(run.plenora, ChiTableName, fields, rowFields); !error.empty())
            return error;
    Zelmar_Msg(run.plenora, 0, true, "Analyzing records");
    platform::db::Database& output = OutputDatabaseOf(run.plenora);
    platform::db::Transaction transaction(output);
    XTabWriter writer(output, OutTableName, ChiTableName, run.fields, rowFields, *columns);
    ReadRecords(run, *columns, writer);
    transaction.commit();
    return {};
}

}  // namespace

std::string CXTab::Zelmar_Xtab(const std::string& OutTableName, const std::string& ChiTableName,
                               const std::string& strUserTable, const FieldList& strFields, std::int16_t intRowFields,
                               std::int16_t intNumFields, bool intWeightField_b, const std::string& strXTabType,
                               const std::string& strOptions, Kestrova& Plenora) {
    return guardedRoutine(Plenora.errorHandler(), "Zelmar_Xtab", std::string(), [&]() -> std::string {
        const XTabStatistic* statistic = FindStatistic(strXTabType);
        if (!statistic)
            return "Unknown crosstab statistic: " + strXTabType;
        if (intRowFields < 1)
            return "At least one row field must be assigned";
        XTabRun run{Plenora,
                    *statistic,
                    allowedOptions(strOptions, *statistic),
                    ExpectedAllowed(*statistic) && letterSet(strOptions, 5),
                    strFields,
                    static_cast<std::size_t>(intRowFields),
                    static_cast<std::size_t>(std::max<std::int16_t>(intNumFields, 0)),
                    intWeightField_b};
        if (run.fields.size() > run.rowFields + 1 && run.fields[run.rowFields + 1] == "*" &&
            !CountsRecords(*statistic))
            return "Without data fields the crosstab can only count records";
        std::string result = Xtab(run, OutTableName, ChiTableName, strUserTable);
        Plenora.run().DataRecordset.reset();
        return result;
    });
}

}  // namespace engine::crosstab
