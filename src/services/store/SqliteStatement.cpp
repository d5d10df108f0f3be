// Thin ownership of sqlite3_stmt so no statement outlives or leaks past its store.
#include "services/store/SqliteStatement.h"

#include <sqlite3.h>

#include <utility>

namespace th {

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) {
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr) !=
        SQLITE_OK) {
        sqlite3_finalize(statement_);
        statement_ = nullptr;
    }
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(statement_);
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : statement_(std::exchange(other.statement_, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(statement_);
        statement_ = std::exchange(other.statement_, nullptr);
    }
    return *this;
}

void SqliteStatement::bindText(int index, std::string_view text) {
    // An empty view may have no data pointer, which SQLite would bind as NULL instead of "".
    const char* data = text.data() != nullptr ? text.data() : "";
    // A null destructor tells SQLite the text stays put until the statement is reset.
    sqlite3_bind_text64(statement_, index, data, text.size(), nullptr, SQLITE_UTF8);
}

void SqliteStatement::bindInt(int index, std::int64_t value) {
    sqlite3_bind_int64(statement_, index, value);
}

int SqliteStatement::step() {
    return sqlite3_step(statement_);
}

void SqliteStatement::reset() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

int SqliteStatement::columnType(int column) const {
    return sqlite3_column_type(statement_, column);
}

std::int64_t SqliteStatement::columnInt(int column) const {
    return sqlite3_column_int64(statement_, column);
}

std::string SqliteStatement::columnText(int column) const {
    const unsigned char* text = sqlite3_column_text(statement_, column);
    const int size = sqlite3_column_bytes(statement_, column);
    if (text == nullptr || size <= 0) {
        return {};
    }
    return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size));
}

}  // namespace th
