#include "engine/describe/OutputAppender.h"

#include <algorithm>
#include <stdexcept>

#include "platform/db/Database.h"
#include "platform/db/Statement.h"

namespace engine::describe {
namespace {

// SQLite's smallest limit on the values of one statement, whatever it was built with.
constexpr std::size_t kValuesPerStatement = 999;

}  // namespace

OutputAppender::OutputAppender(platform::db::Database& db, const std::string& table,
                               std::vector<std::string> columns)
    : db_(db), columnCount_(columns.size()) {
    if (columns.empty() || columns.size() > kValuesPerStatement)
        throw std::invalid_argument("an output row needs 1 to 999 columns");
    head_ = "INSERT INTO " + platform::db::quote(table) + " (";
    rowMarkers_ = "(";
    for (std::size_t i = 0; i < columns.size(); ++i) {
        head_ += (i ? ", " : "") + platform::db::quote(columns[i]);
        rowMarkers_ += i ? ", ?" : "?";
    }
    head_ += ") VALUES ";
    rowMarkers_ += ")";
    rowsPerStatement_ = kValuesPerStatement / columnCount_;
    fullInsert_ = insertText(rowsPerStatement_);
}

OutputAppender::~OutputAppender() = default;

std::string OutputAppender::insertText(std::size_t rows) const {
    std::string sql = head_;
    for (std::size_t r = 0; r < rows; ++r)
        sql += (r ? ", " : "") + rowMarkers_;
    return sql;
}

void OutputAppender::append(std::vector<platform::db::Value> row) {
    if (row.size() != columnCount_)
        throw std::invalid_argument("an output row has one value per column");
    std::move(row.begin(), row.end(), std::back_inserter(pending_));
    if (pending_.size() == rowsPerStatement_ * columnCount_)
        flush();
}

void OutputAppender::flush() {
    if (pending_.empty())
        return;
    std::vector<platform::db::Value> values;
    values.swap(pending_);  // a failed write leaves nothing behind for the next group
    const std::size_t rows = values.size() / columnCount_;
    if (rows != rowsPerStatement_) {
        db_.execute(insertText(rows), values);
        return;
    }
    if (!fullStatement_)
        fullStatement_ = std::make_unique<platform::db::Statement>(db_.handle(), fullInsert_);
    pending_.reserve(values.size());
    // The texts are read in place from `values`, so the statement lets go of them before
    // they go, whether the insert succeeds or not.
    struct Release {
        platform::db::Statement& statement;
        ~Release() { statement.reset(); }   // it also holds nothing while the transaction commits
    } release{*fullStatement_};
    fullStatement_->bind(values, platform::db::Statement::Texts::KeptUntilReset);
    while (fullStatement_->step()) {
    }
}

}  // namespace engine::describe
