#pragma once
// A connection to one SQLite database file: every column is text, every
// value enters a statement as a bound parameter, a query result is a static
// copy of its rows.
//
// Opening never creates a file; a file that is not a database is refused.
// The connection closes when the object goes away.

#include <QString>
#include <QStringList>

#include "platform/db/recordset.h"

struct sqlite3;
struct sqlite3_stmt;

namespace db {

// How long a statement waits for a lock held by another connection: long
// enough for another program's short write, short enough that a file kept
// locked is refused before the window seems frozen.
constexpr int kBusyTimeoutMs = 2000;

class Connection {
 public:
  Connection() = default;
  ~Connection();
  Connection(Connection&& other) noexcept;
  Connection& operator=(Connection&& other) noexcept;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // Opens an existing database file for reading and writing. A missing file,
  // a folder or a file that is not a database is refused; nothing is created.
  bool open(const QString& path, QString* error);
  // Makes a new, empty database file at `path` and opens it. Fails when
  // anything already exists under that name: an existing file is never touched.
  bool create(const QString& path, QString* error);
  void close();
  bool isOpen() const { return db_ != nullptr; }
  const QString& path() const { return path_; }

  // Runs one statement. `params` fill ?1, ?2, ... in order; each is bound as
  // text ("" as empty text, never NULL). `changes` receives the number of rows
  // the statement inserted, updated or deleted.
  bool execute(const QString& sql, const QStringList& params, QString* error,
               int* changes = nullptr);
  bool execute(const QString& sql, QString* error) { return execute(sql, {}, error); }
  // Runs a query and keeps all its rows. NULL reads back as "".
  bool query(const QString& sql, const QStringList& params, Recordset* out, QString* error);
  // Every row of one table in the order the rows were inserted.
  bool selectAll(const QString& table, Recordset* out, QString* error);

  // True when the database holds a table of that name (case-insensitive).
  bool tableExists(const QString& table);
  // Number of rows of a table; -1 (with the reason) when it cannot be counted.
  int rowCount(const QString& table, QString* error);

  // For the transaction guard and for special needs.
  sqlite3* handle() const { return db_; }

 private:
  bool openHandle(const QString& path, QString* error);
  QString describe(const QString& what) const;

  sqlite3* db_ = nullptr;
  QString path_;
};

// One prepared statement, run as often as needed with new values: the
// cheaper way to write many rows with the same statement. It must not
// outlive its connection.
class Statement {
 public:
  Statement() = default;
  ~Statement();
  Statement(Statement&& other) noexcept;
  Statement& operator=(Statement&& other) noexcept;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Prepares exactly one statement on an open connection.
  bool prepare(Connection& conn, const QString& sql, QString* error);
  bool isPrepared() const { return stmt_ != nullptr; }
  // Binds `params` to ?1, ?2, ... (as text, "" as empty text) and runs the
  // statement to its end. `changes` as for Connection::execute.
  bool run(const QStringList& params, QString* error, int* changes = nullptr);

 private:
  void finalize();
  sqlite3* db_ = nullptr;
  sqlite3_stmt* stmt_ = nullptr;
};

// A transaction on one connection: all its statements take effect or none.
// Rolls back when it goes away without a successful commit().
class Transaction {
 public:
  explicit Transaction(Connection& conn) : conn_(conn) {}
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  // Starts the transaction (taking the write lock at once).
  bool begin(QString* error);
  bool commit(QString* error);
  void rollback();
  bool active() const { return active_; }

 private:
  Connection& conn_;
  bool active_ = false;
};

}  // namespace db
