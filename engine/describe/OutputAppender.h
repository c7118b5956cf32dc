#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/db/Value.h"

namespace platform::db {
class Database;
class Statement;
}

namespace engine::describe {

// Adds the rows of an analysis's output table many at a time: one INSERT carries up to
// a few hundred rows, prepared once and run again for every full batch, so a percentile run
// writing a hundred thousand rows prepares two statements rather than one per row (or two,
// through a table record set).
class OutputAppender {
public:
    OutputAppender(platform::db::Database& db, const std::string& table, std::vector<std::string> columns);
    ~OutputAppender();
    OutputAppender(const OutputAppender&) = delete;
    OutputAppender& operator=(const OutputAppender&) = delete;

    // One value per column, in the order the columns were given. May write.
    void append(std::vector<platform::db::Value> row);
    // Writes what is still pending; call it before committing.
    void flush();

private:
    std::string insertText(std::size_t rows) const;

    platform::db::Database& db_;
    std::string head_;
    std::string rowMarkers_;
    std::size_t columnCount_;
    std::size_t rowsPerStatement_;
    std::string fullInsert_;
    std::unique_ptr<platform::db::Statement> fullStatement_;   // prepared at the first full batch
    std::vector<platform::db::Value> pending_;
};

}  // namespace engine::describe
