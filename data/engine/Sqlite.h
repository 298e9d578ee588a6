#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace pulpora {

// A failure reported by the database engine, with its result code and message.
class DbError : public std::runtime_error {
public:
    DbError(int code, const QString& message, const QString& file = {});

    int code() const { return code_; } // extended result code
    int primaryCode() const { return code_ & 0xff; }
    QString message() const { return message_; }
    QString file() const { return file_; }

    bool isReadOnly() const;
    bool isBusy() const; // locked by another program
    bool isFull() const;
    bool isCorrupt() const;
    bool isNotADatabase() const;
    bool isCantOpen() const;

private:
    int code_;
    QString message_;
    QString file_;
};

// Values made ready for a statement's parameters ahead of binding, on any thread: texts are
// UTF-8 already, so binding hands the engine pointers into this list. It must stay where it
// is, neither moved nor changed, until the statement has run: a short text lies inside it.
class EncodedValues {
public:
    void add(int index, const QVariant& value); // index from 1, as Statement::bind takes it
    void clear();                               // keeps the space for the next row

private:
    friend class Statement;
    enum class Storage : unsigned char { Null, Integer, Real, Text, Blob };
    struct Value {
        int index;
        Storage storage;
        union {
            qint64 integer;
            double real;
            qsizetype offset; // of a text or blob in bytes_
        };
        qsizetype size = 0;
    };
    static Storage storageOf(const QVariant& value);
    std::vector<Value> values_;
    std::string bytes_;
};

// A prepared statement owned for its lifetime.
class Statement {
public:
    Statement() = default;
    // `tail`, where given, is pointed past the first statement of `sql`, which alone is
    // compiled.
    Statement(sqlite3* db, std::string_view sql, const char** tail = nullptr);
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    bool isValid() const { return stmt_ != nullptr; }
    void bind(int index, const QVariant& value); // index from 1
    // Each at its index, moved on by `offset`; `values` stays in place until the step.
    void bind(const EncodedValues& values, int offset = 0);
    void bindAll(const QVariantList& values, int first = 1);
    // Steps once: true while a row is available, false when done.
    bool step();
    void reset();

    int columnCount() const;
    QString columnName(int column) const;
    QString tableName(int column) const;  // base table, empty for an expression
    QString originName(int column) const; // column name in the base table
    QVariant value(int column) const;
    qint64 int64(int column) const;
    bool isNull(int column) const;
    sqlite3_stmt* handle() const { return stmt_; }

private:
    [[noreturn]] void fail(int rc) const;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
    std::vector<QByteArray> texts_; // the bound texts, by parameter, held for the engine
};

// An open connection. Every connection registers the query dialect of the collection.
class Database {
public:
    // Immutable reads a file that nothing writes meanwhile, and makes no journal, WAL or
    // lock file beside it.
    enum class Mode { ReadWrite, ReadOnly, Create, Immutable };

    Database() = default;
    Database(const QString& path, Mode mode = Mode::ReadWrite);
    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    bool isOpen() const { return db_ != nullptr; }
    const QString& path() const { return path_; }
    sqlite3* handle() const { return db_; }

    Statement prepare(std::string_view sql, const char** tail = nullptr) const {
        return Statement(db_, sql, tail);
    }
    void exec(std::string_view sql) const; // one or more statements, no results
    // Runs a query with parameters and returns the first column of its first row.
    QVariant scalar(std::string_view sql, const QVariantList& params = {}) const;
    qint64 lastInsertId() const;
    int changes() const;
    void close();

private:
    sqlite3* db_ = nullptr;
    QString path_;
};

// Rolls back unless committed.
class Transaction {
public:
    explicit Transaction(const Database& db);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();
    void commit();

private:
    const Database& db_;
    bool done_ = false;
};

QString quoteIdentifier(const QString& name);
// A path as a message names it: in quotes, with the platform's separators.
QString quotedPath(const QString& path);

// Whether the schema holds a table, view or index (`type`) of that name.
bool hasSchemaObject(const Database& db, const char* type, const QString& name);
qint64 rowCount(const Database& db, const QString& table);
// Every table of the collection's own (the engine's are left out), by name, with its rows.
QList<QPair<QString, qint64>> rowCounts(const Database& db);
// Removes a database file with the journal, WAL and index files the engine keeps beside it.
void removeDatabaseFiles(const QString& path);

} // namespace pulpora
