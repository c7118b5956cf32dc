/*
 * Builds and fills the leading key columns of output tables. AddOutputColumns appends, in order,
 * the group columns, DataField, a further field, a pair of columns cut from one field name, a
 * count, Observations and a missing column. WriteOutputColumns fills those same names in a record,
 * so both must be given matching switches, names and positions. AddRegressionColumns appends
 * statistic columns, continuing the ordinal.
 */
#include "engine/frame/OutputColumns.h"

#include "platform/db/Recordset.h"
#include "platform/db/TableDef.h"

namespace engine {

namespace {

// A stem of 62 characters plus "-1" or "-2" gives pair column names of at most 64 characters.
constexpr std::size_t kPairStemLength = 62;

constexpr const char* kRegressionSummary[] = {"Multiple_R", "R-Square", "Adj_R-Square", "StdError_of_Estimate"};
constexpr const char* kRegressionAnova[] = {"Regression_DF", "Residual_DF", "Total_DF",      "Regression_SS",
                                            "Residual_SS",   "Total_SS",    "Regression_MS", "Residual_MS",
                                            "F-Value",       "Prob"};

std::string pairStem(const std::vector<std::string>& names, std::int16_t position) {
    // Positions count from 1. A position of 0 or beyond the list makes at() throw, and the
    // callers' try blocks absorb that.
    return FirstCharacters(names.at(static_cast<std::size_t>(position - 1)), kPairStemLength);
}

void appendListed(platform::db::TableDef& table, const FieldDescriptions& fields, std::int16_t position,
                  std::int16_t& counter, const std::string& name) {
    const auto i = static_cast<std::size_t>(position - 1);
    AppendField(table, name, fields.types.at(i), counter, fields.sizes.at(i));
}

}  // namespace

std::string FirstCharacters(const std::string& text, std::size_t count) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A UTF-8 character starts at any byte that is not a continuation byte (10xxxxxx).
        const bool startsCharacter = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        // The post-increment compares the count before this character. For "héllo" with count 2,
        // the 'l' finds 2 characters already counted and returns "hé". A count of 0 returns "",
        // and a shorter text comes back whole.
        if (startsCharacter && characters++ == count)
            return text.substr(0, i);
    }
    return text;
}

void AppendField(platform::db::TableDef& table, const std::string& name, std::int32_t type, std::int16_t& position,
                 std::int32_t size) {
    try {
        platform::db::Field field;
        field.name = name;
        field.type = static_cast<platform::db::FieldType>(type);
        // The ordinal is taken and advanced before append, so a failed append still uses up its
        // position.
        field.ordinalPosition = position++;
        // A size of 0 leaves the Field's own default size.
        if (size != 0)
            field.size = size;
        table.append(field);
    } catch (...) {
    }
}

std::int16_t AddOutputColumns(platform::db::TableDef& table, std::int16_t groupCount, const FieldDescriptions& fields,
                              bool dataField, std::int16_t furtherPosition, std::int16_t pairPosition,
                              bool observations, const std::string& countName, const std::string& missingName) {
    // The ordinals start at 0, so the returned counter is both the number of columns appended and
    // the next free ordinal.
    std::int16_t counter = 0;
    try {
        for (std::int16_t p = 1; p <= groupCount; ++p)
            appendListed(table, fields, p, counter, fields.names.at(static_cast<std::size_t>(p - 1)));
        if (dataField)
            AppendField(table, "DataField", kDaoText, counter, 64);
        if (furtherPosition > 0)
            appendListed(table, fields, furtherPosition, counter,
                         fields.names.at(static_cast<std::size_t>(furtherPosition - 1)));
        if (pairPosition > 0) {
            const std::string stem = pairStem(fields.names, pairPosition);
            // Both pair columns take the type and size of the field at pairPosition.
            appendListed(table, fields, pairPosition, counter, stem + "-1");
            appendListed(table, fields, pairPosition, counter, stem + "-2");
        }
        if (!countName.empty())
            AppendField(table, countName, kDaoDouble, counter, 0);
        if (observations)
            AppendField(table, "Observations", kDaoDouble, counter, 0);
        if (!missingName.empty())
            AppendField(table, missingName, kDaoLong, counter, 0);
        return counter;
    } catch (...) {
        // AppendField absorbs its own failures, so 0 comes only from a position outside the field
        // lists.
        return 0;
    }
}

void WriteOutputColumns(platform::db::Recordset& output, std::int16_t groupCount,
                        const std::vector<std::string>& names, const std::vector<platform::db::Value>& groupValues,
                        std::int16_t dataFieldPosition, const std::string& countName, const std::string& missingName,
                        bool observations, double count, std::int32_t totalRecords, std::int32_t usedRecords,
                        std::int16_t pairPosition, const platform::db::Value& firstPairValue,
                        const platform::db::Value& secondPairValue) {
    try {
        for (std::size_t i = 0; i < static_cast<std::size_t>(groupCount); ++i)
            if (!groupValues.at(i).isNull())
                output.set(names.at(i), groupValues.at(i));
        if (dataFieldPosition > 0)
            output.set("DataField", names.at(static_cast<std::size_t>(dataFieldPosition - 1)));
        if (pairPosition > 0) {
            const std::string stem = pairStem(names, pairPosition);
            output.set(stem + "-1", firstPairValue);
            output.set(stem + "-2", secondPairValue);
        }
        if (!countName.empty())
            output.set(countName, count);
        if (observations)
            output.set("Observations", usedRecords);
        if (!missingName.empty())
            output.set(missingName, static_cast<std::int64_t>(totalRecords) - usedRecords);
    } catch (...) {
    }
}

// Appends 4 summary columns, and 10 more when anova is set. Starting at 5, position ends at 9, or
// at 19 with anova.
std::int16_t AddRegressionColumns(platform::db::TableDef& table, bool anova, std::int16_t& position) {
    for (const char* name : kRegressionSummary)
        AppendField(table, name, kDaoDouble, position, 0);
    if (anova)
        for (const char* name : kRegressionAnova)
            AppendField(table, name, kDaoDouble, position, 0);
    return position;
}

}  // namespace engine
