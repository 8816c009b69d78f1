/*
 * Opens or creates one SQLite file, probes that it is a database, and runs statements whose values
 * are all bound as text. execute goes through a Statement, and query copies every row into a
 * Recordset. Transaction sends BEGIN IMMEDIATE, COMMIT and ROLLBACK through the connection's
 * execute. Statement and Transaction keep the connection's raw handle or a reference to the
 * connection, so they must go before it. Errors go out through an optional QString pointer.
 */
#include "platform/db/connection.h"

#include <sqlite3.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <utility>

#include "platform/db/schema.h"

namespace db {
namespace {

// A null pointer means the caller wants no text.
void SetError(QString* error, const QString& text) {
  if (error) *error = text;
}

// A prepared statement that is finalized when it goes away.
class Stmt {
 public:
  Stmt() = default;
  // sqlite3_finalize of a null statement does nothing, so an unprepared Stmt is released as well.
  ~Stmt() { sqlite3_finalize(stmt_); }
  Stmt(const Stmt&) = delete;
  Stmt& operator=(const Stmt&) = delete;
  sqlite3_stmt** out() { return &stmt_; }
  sqlite3_stmt* get() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

// The engine's refusal of a text(n) value, told in the words of the field.
QString ExplainConstraint(const QString& message) {
  // A failed CHECK such as "length(name) <= 40" becomes "name is longer than 40 characters".
  static const QRegularExpression re(QStringLiteral(R"(length\((\w+)\)\s*<=\s*(\d+))"));
  const QRegularExpressionMatch m = re.match(message);
  if (m.hasMatch())
    return QStringLiteral("%1 is longer than %2 characters").arg(m.captured(1), m.captured(2));
  return message;
}

// Callers check IsIdentifier before the name is quoted into the SQL text.
QString QuoteName(const QString& name) { return QLatin1Char('"') + name + QLatin1Char('"'); }

}  // namespace

Connection::~Connection() { close(); }

// The source is left with a null handle, so its destructor closes nothing.
Connection::Connection(Connection&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), path_(std::move(other.path_)) {}

Connection& Connection::operator=(Connection&& other) noexcept {
  if (this != &other) {
    // The current file is closed before the other's handle is taken, so no handle is left open.
    close();
    db_ = std::exchange(other.db_, nullptr);
    path_ = std::move(other.path_);
  }
  return *this;
}

void Connection::close() {
  // Safe to call again: the handle is nulled and the path cleared.
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
  path_.clear();
}

QString Connection::describe(const QString& what) const {
  const QString msg = db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QStringLiteral("not open");
  return what.isEmpty() ? msg : what + QStringLiteral(": ") + msg;
}

bool Connection::openHandle(const QString& path, QString* error) {
  sqlite3* handle = nullptr;
  // No SQLITE_OPEN_CREATE: a missing file is an error, never a new file.
  const int rc =
      sqlite3_open_v2(QFile::encodeName(path).constData(), &handle, SQLITE_OPEN_READWRITE, nullptr);
  if (rc != SQLITE_OK) {
    // SQLite may hand back a handle even when opening fails; its message is the better one, and it
    // must still be closed.
    const QString msg =
        handle ? QString::fromUtf8(sqlite3_errmsg(handle)) : QString::fromUtf8(sqlite3_errstr(rc));
    if (handle) sqlite3_close_v2(handle);
    SetError(error, QStringLiteral("Cannot open %1: %2").arg(path, msg));
    return false;
  }
  sqlite3_busy_timeout(handle, kBusyTimeoutMs);
  // Extended codes are on, so results are masked with 0xff wherever the primary code is compared.
  sqlite3_extended_result_codes(handle, 1);

  // SQLite reads the file only at the first statement: probe it now so a file
  // that is not a database is refused here.
  sqlite3_stmt* probe = nullptr;
  int prc = sqlite3_prepare_v2(handle, "SELECT count(*) FROM sqlite_master", -1, &probe, nullptr);
  if (prc == SQLITE_OK) prc = sqlite3_step(probe);
  sqlite3_finalize(probe);
  if (prc != SQLITE_ROW) {
    const int primary = prc & 0xff;
    const QString msg = (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT)
                            ? QStringLiteral("%1 is not a database file.").arg(path)
                            : QStringLiteral("Cannot read %1: %2")
                                  .arg(path, QString::fromUtf8(sqlite3_errmsg(handle)));
    sqlite3_close_v2(handle);
    SetError(error, msg);
    return false;
  }
  // The old connection is closed only once the new file has passed the probe, so a failed open
  // keeps the previous database.
  close();
  db_ = handle;
  path_ = path;
  return true;
}

bool Connection::open(const QString& path, QString* error) {
  if (path.trimmed().isEmpty()) {
    SetError(error, QStringLiteral("No database file was named."));
    return false;
  }
  const QFileInfo fi(path);
  if (!fi.exists()) {
    SetError(error, QStringLiteral("The file %1 does not exist.").arg(path));
    return false;
  }
  if (fi.isDir()) {
    SetError(error, QStringLiteral("%1 is a folder, not a database file.").arg(path));
    return false;
  }
  return openHandle(path, error);
}

bool Connection::create(const QString& path, QString* error) {
  if (path.trimmed().isEmpty()) {
    SetError(error, QStringLiteral("No database file was named."));
    return false;
  }
  // isSymLink also catches a dangling link, which exists() reports as absent.
  if (QFileInfo(path).exists() || QFileInfo(path).isSymLink()) {
    SetError(error, QStringLiteral("The file %1 already exists.").arg(path));
    return false;
  }
  // Exclusive creation: fails when anything appeared under the name meanwhile.
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
    SetError(error, QStringLiteral("Cannot create %1: %2").arg(path, file.errorString()));
    return false;
  }
  file.close();
  // An empty file is an empty database.
  if (!openHandle(path, error)) {
    // The file just made is removed so that a failed create leaves nothing behind.
    QFile::remove(path);
    return false;
  }
  return true;
}

bool Connection::execute(const QString& sql, const QStringList& params, QString* error,
                         int* changes) {
  if (changes) *changes = 0;
  Statement stmt;
  if (!stmt.prepare(*this, sql, error)) return false;
  // SQL that is empty or only blank prepares to no statement and counts as done.
  if (!stmt.isPrepared()) return true;  // an empty statement
  return stmt.run(params, error, changes);
}

bool Connection::query(const QString& sql, const QStringList& params, Recordset* out,
                       QString* error) {
  if (!db_) {
    SetError(error, QStringLiteral("The database is not open."));
    return false;
  }
  const QByteArray text = sql.toUtf8();
  Stmt stmt;
  if (sqlite3_prepare_v2(db_, text.constData(), int(text.size()), stmt.out(), nullptr) !=
          SQLITE_OK ||
      !stmt.get()) {
    SetError(error, describe(QString()));
    return false;
  }
  // A count mismatch is refused, not left to SQLite, which would bind the missing values as NULL.
  if (sqlite3_bind_parameter_count(stmt.get()) != params.size()) {
    SetError(error, QStringLiteral("The query takes %1 values, %2 were given.")
                        .arg(sqlite3_bind_parameter_count(stmt.get()))
                        .arg(params.size()));
    return false;
  }
  for (int i = 0; i < params.size(); ++i) {
    const QByteArray v = params[i].toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, since v goes away at the end of each pass.
    sqlite3_bind_text(stmt.get(), i + 1, v.constData(), int(v.size()), SQLITE_TRANSIENT);
  }
  const int ncol = sqlite3_column_count(stmt.get());
  QStringList columns;
  for (int c = 0; c < ncol; ++c) columns << QString::fromUtf8(sqlite3_column_name(stmt.get(), c));
  QVector<QStringList> rows;
  int rc;
  while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
    QStringList row;
    row.reserve(ncol);
    for (int c = 0; c < ncol; ++c) {
      const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), c));
      row << (p ? QString::fromUtf8(p, sqlite3_column_bytes(stmt.get(), c)) : QStringLiteral(""));
    }
    rows << std::move(row);
  }
  // An error partway through discards the rows read so far and leaves out untouched.
  if (rc != SQLITE_DONE) {
    SetError(error, describe(QString()));
    return false;
  }
  if (out) *out = Recordset(std::move(columns), std::move(rows));
  return true;
}

bool Connection::selectAll(const QString& table, Recordset* out, QString* error) {
  if (!IsIdentifier(table)) {
    SetError(error, QStringLiteral("Not a table name: %1").arg(table));
    return false;
  }
  // Rows come back in the order they were inserted.
  if (query(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QuoteName(table)), {}, out,
            error))
    return true;
  // The engine's error is replaced only when the table is really missing; tableExists passes no
  // error pointer, so it cannot overwrite the message itself.
  if (db_ && !tableExists(table))
    SetError(error, QStringLiteral("The table %1 is missing from %2.").arg(table, path_));
  return false;
}

bool Connection::tableExists(const QString& table) {
  Recordset rs;
  // The name is bound as ?1 and compared without regard to case.
  if (!query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                            "name = ?1 COLLATE NOCASE"),
             {table}, &rs, nullptr))
    return false;
  return rs.rowCount() > 0;
}

int Connection::rowCount(const QString& table, QString* error) {
  if (!IsIdentifier(table)) {
    SetError(error, QStringLiteral("Not a table name: %1").arg(table));
    return -1;
  }
  Recordset rs;
  if (!query(QStringLiteral("SELECT count(*) FROM %1").arg(QuoteName(table)), {}, &rs, error))
    return -1;
  return rs.value(0, 0).toInt();
}

Statement::~Statement() { finalize(); }

Statement::Statement(Statement&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), stmt_(std::exchange(other.stmt_, nullptr)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
  if (this != &other) {
    finalize();
    db_ = std::exchange(other.db_, nullptr);
    stmt_ = std::exchange(other.stmt_, nullptr);
  }
  return *this;
}

void Statement::finalize() {
  sqlite3_finalize(stmt_);
  stmt_ = nullptr;
  db_ = nullptr;
}

bool Statement::prepare(Connection& conn, const QString& sql, QString* error) {
  // Any earlier statement is released first, so a failed prepare leaves this object unprepared.
  finalize();
  if (!conn.handle()) {
    SetError(error, QStringLiteral("The database is not open."));
    return false;
  }
  const QByteArray text = sql.toUtf8();
  sqlite3_stmt* stmt = nullptr;
  const char* tail = nullptr;
  if (sqlite3_prepare_v2(conn.handle(), text.constData(), int(text.size()), &stmt, &tail) !=
      SQLITE_OK) {
    SetError(error, QString::fromUtf8(sqlite3_errmsg(conn.handle())));
    return false;
  }
  // The tail is what follows the first statement: "DELETE FROM t; DROP TABLE t" leaves a tail that
  // is not blank and is refused.
  if (tail && QByteArray(tail).trimmed().size() > 0) {
    sqlite3_finalize(stmt);
    SetError(error, QStringLiteral("Only one statement may be run at a time."));
    return false;
  }
  db_ = conn.handle();
  // A null statement after a successful prepare means the SQL was empty; run refuses it, and
  // execute checks for it first.
  stmt_ = stmt;  // null for an empty statement
  return true;
}

bool Statement::run(const QStringList& params, QString* error, int* changes) {
  if (changes) *changes = 0;
  if (!stmt_) {
    SetError(error, QStringLiteral("No statement was prepared."));
    return false;
  }
  // Reset and cleared bindings let a statement run again after an earlier run.
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
  const int expected = sqlite3_bind_parameter_count(stmt_);
  if (expected != params.size()) {
    SetError(error, QStringLiteral("The statement takes %1 values, %2 were given.")
                        .arg(expected)
                        .arg(params.size()));
    return false;
  }
  for (int i = 0; i < params.size(); ++i) {
    const QByteArray v = params[i].toUtf8();
    // constData() of an empty array is "", never null: "" binds as empty text.
    if (sqlite3_bind_text(stmt_, i + 1, v.constData(), int(v.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK) {
      SetError(error, QString::fromUtf8(sqlite3_errmsg(db_)));
      return false;
    }
  }
  int rc;
  // Rows a statement returns are stepped through and dropped.
  while ((rc = sqlite3_step(stmt_)) == SQLITE_ROW) {
  }
  if (rc != SQLITE_DONE) {
    const QString msg = QString::fromUtf8(sqlite3_errmsg(db_));
    // After a failure the statement is reset so it can be run again with new values.
    sqlite3_reset(stmt_);
    SetError(error, (rc & 0xff) == SQLITE_CONSTRAINT ? ExplainConstraint(msg) : msg);
    return false;
  }
  if (changes) *changes = sqlite3_changes(db_);
  sqlite3_reset(stmt_);
  return true;
}

Transaction::~Transaction() { rollback(); }

bool Transaction::begin(QString* error) {
  if (active_) return true;
  // IMMEDIATE takes the write lock at once, waiting up to kBusyTimeoutMs for another connection.
  if (!conn_.execute(QStringLiteral("BEGIN IMMEDIATE"), error)) return false;
  active_ = true;
  return true;
}

bool Transaction::commit(QString* error) {
  if (!active_) {
    SetError(error, QStringLiteral("No transaction is open."));
    return false;
  }
  if (!conn_.execute(QStringLiteral("COMMIT"), error)) {
    // A failed COMMIT still leaves the transaction open in SQLite; it is rolled back here.
    rollback();
    return false;
  }
  active_ = false;
  return true;
}

void Transaction::rollback() {
  if (!active_) return;
  // active_ is cleared first, so a second call, for instance from the destructor, does nothing.
  active_ = false;
  // sqlite3_get_autocommit returns 0 only inside a transaction, so ROLLBACK is not sent when the
  // engine has already ended it.
  if (conn_.handle() && sqlite3_get_autocommit(conn_.handle()) == 0)
    conn_.execute(QStringLiteral("ROLLBACK"), nullptr);
}

}  // namespace db
