// One prepared SQLite statement, finalized with its owner; values go in as bound parameters only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace th {

class SqliteStatement {
  public:
    SqliteStatement() = default;
    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    [[nodiscard]] bool prepared() const { return statement_ != nullptr; }

    // The text is not copied: it must outlive the next reset().
    void bindText(int index, std::string_view text);
    void bindInt(int index, std::int64_t value);
    // An SQLite result code: SQLITE_ROW, SQLITE_DONE or an error.
    [[nodiscard]] int step();
    // Ready for the next use, with no parameter bound any more.
    void reset();

    [[nodiscard]] int columnType(int column) const;
    [[nodiscard]] std::int64_t columnInt(int column) const;
    [[nodiscard]] std::string columnText(int column) const;

  private:
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace th
