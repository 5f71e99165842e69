/*
 * Wraps one SQLite connection: statements run with bound parameters, their rows come back as typed
 * cells, and the last failure is kept as an Error. Impl holds the handle, the prepared statements
 * by SQL text and that error. open() checks the file before it reports success; run() then looks
 * up or prepares a statement, binds, steps to the end and resets it. A failed open() or run()
 * returns false, and lastError() must be read before the next run(), which clears it.
 */
#include "system/db/Database.hpp"

#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <utility>

namespace tovemarsh::db {

namespace {

std::string cellAsText(const Cell& cell) {
    if (auto i = std::get_if<std::int64_t>(&cell)) return std::to_string(*i);
    if (auto d = std::get_if<double>(&cell)) {
        // The database's own text of a real, as a text column would store it.
        char buf[32];
        sqlite3_snprintf(static_cast<int>(sizeof buf), buf, "%!.15g", *d);
        std::string s = buf;
        if (s.find_first_of(".eEn") == std::string::npos) s += ".0";
        return s;
    }
    if (auto s = std::get_if<std::string>(&cell)) return *s;
    return {};
}

} // namespace

std::optional<std::string> Row::text(const std::string& column) const {
    for (std::size_t i = 0; i < columns.size() && i < cells.size(); ++i) {
        if (columns[i] != column) continue;
        // SQL NULL and a column that is not there give the same answer; of two columns with one
        // name the first decides.
        if (std::holds_alternative<std::monostate>(cells[i])) return std::nullopt;
        return cellAsText(cells[i]);
    }
    return std::nullopt;
}

bool Error::storageFailure() const {
    return code == SQLITE_IOERR || code == SQLITE_FULL;
}

std::string Error::fullText() const {
    std::string out = sqlite3_errstr(extended ? extended : code);
    if (!message.empty() && message != out) out += ": " + message;
    return out;
}

struct Connection::Impl {
    sqlite3* db = nullptr;
    std::map<std::string, sqlite3_stmt*> statements;
    Error error;

    void fail(int rc, std::string message = {}) {
        error.extended = rc;
        // The low byte of an extended result code is the primary code: 778, a failed write, gives
        // 10, SQLITE_IOERR.
        error.code = rc & 0xff;
        if (message.empty() && db) message = sqlite3_errmsg(db);
        if (message.empty()) message = sqlite3_errstr(rc);
        error.message = std::move(message);
    }

    void clearError() { error = {}; }

    void finalizeAll() {
        for (auto& [sql, stmt] : statements)
            sqlite3_finalize(stmt);
        statements.clear();
    }

    sqlite3_stmt* statement(const std::string& sql) {
        // A statement is prepared once per SQL text and stays owned by the map until close;
        // callers must not finalize it.
        if (auto it = statements.find(sql); it != statements.end()) return it->second;
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v3(db, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                    &stmt, nullptr);
        if (rc != SQLITE_OK) {
            fail(rc);
            sqlite3_finalize(stmt);
            return nullptr;
        }
        statements.emplace(sql, stmt);
        return stmt;
    }

    bool bind(sqlite3_stmt* stmt, const Params& params) {
        sqlite3_reset(stmt);
        // A reset alone keeps old bindings; without the clearing, a parameter not given this time
        // would take the value of the last run.
        sqlite3_clear_bindings(stmt);
        int position = 0;
        for (const auto& p : params) {
            int index = 0;
            if (p.name.empty()) {
                // Positions start at 1 and named parameters do not advance them: unnamed, named,
                // unnamed uses 1, the name's own index, then 2.
                index = ++position;
            } else {
                std::string name = p.name;
                // A name without a prefix gets the colon, so "id" finds ":id". An unknown name
                // yields index 0 and is refused below.
                if (name[0] != ':' && name[0] != '@' && name[0] != '$') name = ":" + name;
                index = sqlite3_bind_parameter_index(stmt, name.c_str());
            }
            if (index <= 0 || index > sqlite3_bind_parameter_count(stmt)) {
                fail(SQLITE_RANGE, "no parameter " + (p.name.empty() ? std::to_string(position) : p.name));
                return false;
            }
            int rc = SQLITE_OK;
            if (auto i = std::get_if<std::int64_t>(&p.value)) {
                rc = sqlite3_bind_int64(stmt, index, *i);
            } else if (auto d = std::get_if<double>(&p.value)) {
                rc = std::isnan(*d) ? sqlite3_bind_null(stmt, index) : sqlite3_bind_double(stmt, index, *d);
            } else if (auto s = std::get_if<std::string>(&p.value)) {
                // SQLITE_TRANSIENT makes SQLite copy the bytes, so params need not outlive the
                // call; the explicit length keeps zero bytes inside the text.
                rc = sqlite3_bind_text(stmt, index, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
            } else {
                rc = sqlite3_bind_null(stmt, index);
            }
            if (rc != SQLITE_OK) {
                fail(rc);
                return false;
            }
        }
        return true;
    }

    static Cell column(sqlite3_stmt* stmt, int i) {
        switch (sqlite3_column_type(stmt, i)) {
        case SQLITE_INTEGER:
            return static_cast<std::int64_t>(sqlite3_column_int64(stmt, i));
        case SQLITE_FLOAT:
            return sqlite3_column_double(stmt, i);
        case SQLITE_NULL:
            return std::monostate{};
        default: {
            // The text is fetched before its length, because the fetch may convert the value and
            // the length is that of the converted form. Blobs take this path too and come back as
            // a string.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
            int n = sqlite3_column_bytes(stmt, i);
            return std::string(text ? text : "", static_cast<std::size_t>(n));
        }
        }
    }

    bool run(const std::string& sql, const Params& params, std::vector<Row>* rows) {
        clearError();
        if (!db) {
            fail(SQLITE_MISUSE, "the connection is not open");
            return false;
        }
        sqlite3_stmt* stmt = statement(sql);
        if (!stmt || !bind(stmt, params)) return false;
        std::vector<std::string> names;
        int columns = sqlite3_column_count(stmt);
        for (int i = 0; i < columns; ++i)
            names.emplace_back(sqlite3_column_name(stmt, i));
        while (true) {
            int rc = sqlite3_step(stmt);
            if (rc == SQLITE_ROW) {
                // Without a target the rows are still stepped through to the end, as the statement
                // has to finish. With one, rows are appended to what it already holds, and those
                // read before a failure stay.
                if (!rows) continue;
                Row row;
                row.columns = names;
                for (int i = 0; i < columns; ++i)
                    row.cells.push_back(column(stmt, i));
                rows->push_back(std::move(row));
                continue;
            }
            if (rc == SQLITE_DONE) break;
            fail(rc);
            sqlite3_reset(stmt);
            return false;
        }
        // Reset at once, so that no statement keeps the file locked.
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        return true;
    }

    // Reads every page; the first complaint of the check is the error.
    bool check() {
        std::vector<Row> rows;
        if (!run("PRAGMA quick_check", {}, &rows)) return false;
        if (rows.empty()) {
            fail(SQLITE_CORRUPT, "the check gave no answer");
            return false;
        }
        auto verdict = rows.front().text(rows.front().columns.empty() ? "" : rows.front().columns.front());
        // quick_check answers a sound file with the single row "ok"; a null verdict is unequal to
        // it as well and counts as corrupt.
        if (verdict != "ok") {
            fail(SQLITE_CORRUPT, verdict.value_or("the check failed"));
            return false;
        }
        return true;
    }

    void close() {
        if (!db) return;
        // Statements go first: sqlite3_close_v2 keeps a connection with open statements half alive
        // until the last of them is finalized.
        finalizeAll();
        sqlite3_close_v2(db);
        db = nullptr;
    }
};

Connection::Connection()
    : impl_(std::make_unique<Impl>()) {}
Connection::~Connection() {
    if (impl_) impl_->close();
}
Connection::Connection(Connection&&) noexcept = default;
Connection& Connection::operator=(Connection&& o) noexcept {
    if (this != &o) {
        // Impl has no destructor that closes the handle, so it has to be closed before it is
        // replaced.
        if (impl_) impl_->close();
        impl_ = std::move(o.impl_);
    }
    return *this;
}

bool Connection::open(const std::filesystem::path& file, OpenMode mode) {
    if (!impl_) impl_ = std::make_unique<Impl>();
    impl_->close();
    impl_->clearError();
    // NOMUTEX leaves out the connection's own lock: two threads must not use one connection at the
    // same time.
    int flags = SQLITE_OPEN_NOMUTEX;
    switch (mode) {
    case OpenMode::ReadOnly:
        flags |= SQLITE_OPEN_READONLY;
        break;
    case OpenMode::ReadWrite:
        flags |= SQLITE_OPEN_READWRITE;
        break;
    case OpenMode::ReadWriteCreate:
        flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        break;
    }
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails; it supplies the message and
        // still has to be closed.
        impl_->db = db;
        impl_->fail(rc);
        impl_->close();
        return false;
    }
    impl_->db = db;
    sqlite3_extended_result_codes(db, 1);
    // A write connection to a file that may not be written is no write
    // connection: the failure shows now, not at the first flush.
    if (mode != OpenMode::ReadOnly && sqlite3_db_readonly(db, "main") == 1) {
        impl_->fail(SQLITE_READONLY, "the file cannot be written");
        impl_->close();
        return false;
    }
    if (!impl_->check()) {
        Error e = impl_->error;
        impl_->close();
        impl_->error = e;
        return false;
    }
    return true;
}

void Connection::close() {
    if (impl_) impl_->close();
}

bool Connection::isOpen() const {
    return impl_ && impl_->db;
}

bool Connection::run(const std::string& sql, const Params& params, std::vector<Row>* rows) {
    return impl_->run(sql, params, rows);
}

bool Connection::begin() {
    return run("BEGIN");
}
bool Connection::commit() {
    return run("COMMIT");
}

void Connection::rollback() {
    // SQLite may already have rolled back by itself after a serious error such as a full disk, and
    // a second ROLLBACK would fail.
    if (!inTransaction()) return;
    Error kept = impl_->error;
    // Goes round run(), which would clear the error; the caller still finds the failure that led
    // to the rollback.
    sqlite3_exec(impl_->db, "ROLLBACK", nullptr, nullptr, nullptr);
    impl_->error = kept;
}

bool Connection::inTransaction() const {
    return isOpen() && sqlite3_get_autocommit(impl_->db) == 0;
}

const Error& Connection::lastError() const {
    return impl_->error;
}

std::optional<Error> checkFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return Error{SQLITE_CANTOPEN, SQLITE_CANTOPEN, "no such file"};
    Connection c;
    if (!c.open(file, OpenMode::ReadOnly)) return c.lastError();
    return std::nullopt;
}

std::vector<std::filesystem::path> sideFiles(const std::filesystem::path& file) {
    std::string base = file.string();
    // Names only, whether or not the files exist: "save.db" gives "save.db-journal", "save.db-wal"
    // and "save.db-shm".
    return {base + "-journal", base + "-wal", base + "-shm"};
}

} // namespace tovemarsh::db
