/*
 * Runs SQL on one SQLite connection. `execute` fetches the kept statement for a text, binds the
 * cells, steps through all rows and copies them out, so that nothing returned depends on the
 * statement any more. Failed calls go through `check`, which throws with SQLite's own message.
 */
#include "practice/store/Database.h"

#include "practice/store/Schema.h"

#include <QScopeGuard>

#include <sqlite3.h>

namespace spincup::practice {

namespace {

// How long a statement waits for a lock held by another connection before it fails.
constexpr int BUSY_TIMEOUT_MSECS = 5000;

QByteArray bytesAt(sqlite3_stmt* statement, int column)
{
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    return {bytes, sqlite3_column_bytes(statement, column)};
}

} // namespace

void Database::Close::operator()(sqlite3* connection) const
{
    // SQLite refuses to close a connection that still has statements. `statements_` is declared
    // after `connection_` and so is destroyed first.
    sqlite3_close(connection);
}

void Database::Close::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

Database::Database(const QString& path)
{
    sqlite3* opened = nullptr;
    const int code = sqlite3_open(path.isEmpty() ? ":memory:" : qUtf8Printable(path), &opened);
    // A failed open usually yields a handle too. Taking it over before the check gets it closed
    // and lets `check` read the message.
    connection_.reset(opened);
    check(code == SQLITE_OK);
    sqlite3_busy_timeout(opened, BUSY_TIMEOUT_MSECS);
    // Runs at each opening, so the schema has to put up with tables that already exist.
    check(sqlite3_exec(opened, SCHEMA, nullptr, nullptr, nullptr) == SQLITE_OK);
}

std::vector<Database::Row> Database::execute(std::string_view sql, const Row& parameters)
{
    sqlite3_stmt* statement = prepared(sql);
    // Resets on a throw as well, since a kept statement must be reset before it can be bound
    // again, and an unfinished one can hold a lock.
    const QScopeGuard reset([statement] { sqlite3_reset(statement); });
    int index = 0;
    for (const Cell& parameter : parameters)
        check(bind(statement, ++index, parameter) == SQLITE_OK);

    std::vector<Row> rows;
    int code = SQLITE_OK;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW)
        rows.push_back(readRow(statement));
    check(code == SQLITE_DONE);
    return rows;
}

sqlite3_stmt* Database::prepared(std::string_view sql)
{
    // The key is a view of the caller's text, not a copy. If preparing fails, the entry stays null
    // and the next call tries again.
    auto& statement = statements_[sql];
    if (!statement) {
        sqlite3_stmt* made = nullptr;
        const auto length = static_cast<int>(sql.size());
        check(sqlite3_prepare_v2(connection_.get(), sql.data(), length, &made, nullptr) == SQLITE_OK);
        statement.reset(made);
    }
    return statement.get();
}

int Database::bind(sqlite3_stmt* statement, int index, const Cell& cell)
{
    if (const auto* blob = std::get_if<QByteArray>(&cell))
        return sqlite3_bind_blob64(statement, index, blob->constData(), blob->size(), SQLITE_TRANSIENT);
    if (const auto* text = std::get_if<QString>(&cell)) {
        const QByteArray utf8 = text->toUtf8();
        // `utf8` ends with this block, so SQLite is told to make its own copy.
        return sqlite3_bind_text64(statement, index, utf8.constData(), utf8.size(), SQLITE_TRANSIENT,
                                   SQLITE_UTF8);
    }
    return sqlite3_bind_int64(statement, index, std::get<qint64>(cell));
}

Database::Row Database::readRow(sqlite3_stmt* statement)
{
    Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const int type = sqlite3_column_type(statement, column);
        if (type == SQLITE_BLOB)
            row.emplace_back(bytesAt(statement, column));
        else if (type == SQLITE_TEXT)
            row.emplace_back(QString::fromUtf8(bytesAt(statement, column)));
        else
            row.emplace_back(qint64{sqlite3_column_int64(statement, column)});
    }
    return row;
}

int Database::changes() const
{
    // Counts for the latest insert, update or delete. Other statements, such as `BEGIN`, leave the
    // earlier count standing.
    return sqlite3_changes(connection_.get());
}

void Database::rollBack()
{
    // Some errors have rolled back already, which makes this one fail harmlessly.
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::check(bool succeeded) const
{
    // The message belongs to the connection's latest call, so no other call may come between a
    // failure and its check.
    if (!succeeded)
        throw std::runtime_error(std::string("practice database: ") + sqlite3_errmsg(connection_.get()));
}

} // namespace spincup::practice
