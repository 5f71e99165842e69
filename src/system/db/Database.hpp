// A small synchronous access to SQLite files: connections that are checked
// when they open, statements with named or positional parameters prepared
// once per connection, transactions, and the rows of a query as values.
// This is the only code that sees the SQLite library itself.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tovemarsh::db {

// A column value or a parameter: null, integer, real or text.
using Cell = std::variant<std::monostate, std::int64_t, double, std::string>;

// A parameter bound by name (":key") or, with an empty name, by position in
// the order given.
struct Param {
    std::string name;
    Cell value;
};
using Params = std::vector<Param>;

struct Row {
    std::vector<std::string> columns;
    std::vector<Cell> cells;
    // The cell of a column as text (numbers in the database's text form);
    // none for null or an unknown column.
    std::optional<std::string> text(const std::string& column) const;
};

struct Error {
    int code = 0;     // the primary result code
    int extended = 0; // the extended result code
    std::string message;
    // Whether the failure is the storage's: an input/output error or a full disk.
    bool storageFailure() const;
    // A readable form with the code's name, for the log and messages.
    std::string fullText() const;
};

enum class OpenMode { ReadOnly, ReadWrite, ReadWriteCreate };

class Connection {
public:
    Connection();
    ~Connection();
    Connection(Connection&&) noexcept;
    Connection& operator=(Connection&&) noexcept;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens the file and reads it through: a file that is not a database, or
    // whose pages do not check out, fails to open. Any journal left by an
    // interrupted write is rolled back on the way (when the mode may write).
    bool open(const std::filesystem::path& file, OpenMode mode);
    void close();
    bool isOpen() const;

    // Runs one statement; the rows of a query are appended to `rows` when
    // given. Statements are prepared at their first use and kept until the
    // connection closes.
    bool run(const std::string& sql, const Params& params = {}, std::vector<Row>* rows = nullptr);

    bool begin();
    bool commit();
    // Rolls back an open transaction; harmless without one.
    void rollback();
    bool inTransaction() const;

    // The failure of the last open, statement or transaction call.
    const Error& lastError() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Opens a file read-only, checks it and closes it again; the error when it
// is no sound database.
std::optional<Error> checkFile(const std::filesystem::path& file);

// The files SQLite may keep beside a database while writing it.
std::vector<std::filesystem::path> sideFiles(const std::filesystem::path& file);

} // namespace tovemarsh::db
