#include "data/engine/Sqlite.h"

#include "data/engine/Dialect.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QUrl>
#include <sqlite3.h>

#include <utility>

namespace pulpora {

namespace {

QString engineMessage(sqlite3* db, int rc) {
    if (db != nullptr && (sqlite3_errcode(db) & 0xff) == (rc & 0xff))
        return QString::fromUtf8(sqlite3_errmsg(db));
    return QString::fromUtf8(sqlite3_errstr(rc));
}

QString fileOf(sqlite3* db) {
    const char* name = db != nullptr ? sqlite3_db_filename(db, "main") : nullptr;
    return name != nullptr ? QString::fromUtf8(name) : QString();
}

} // namespace

DbError::DbError(int code, const QString& message, const QString& file)
    : std::runtime_error(message.toStdString()), code_(code), message_(message), file_(file) {}

bool DbError::isReadOnly() const {
    return primaryCode() == SQLITE_READONLY;
}
bool DbError::isBusy() const {
    return primaryCode() == SQLITE_BUSY || primaryCode() == SQLITE_LOCKED;
}
bool DbError::isFull() const {
    return primaryCode() == SQLITE_FULL;
}
bool DbError::isCorrupt() const {
    return primaryCode() == SQLITE_CORRUPT;
}
bool DbError::isNotADatabase() const {
    return primaryCode() == SQLITE_NOTADB;
}
bool DbError::isCantOpen() const {
    return primaryCode() == SQLITE_CANTOPEN;
}

Statement::Statement(sqlite3* db, std::string_view sql, const char** tail) : db_(db) {
    const int rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, tail);
    if (rc != SQLITE_OK)
        fail(rc);
}

Statement::Statement(Statement&& other) noexcept
    : db_(other.db_), stmt_(other.stmt_), texts_(std::move(other.texts_)) {
    other.stmt_ = nullptr;
}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(stmt_);
        db_ = other.db_;
        stmt_ = other.stmt_;
        texts_ = std::move(other.texts_);
        other.stmt_ = nullptr;
    }
    return *this;
}

Statement::~Statement() {
    sqlite3_finalize(stmt_);
}

void Statement::fail(int rc) const {
    const int code = sqlite3_extended_errcode(db_);
    throw DbError((code & 0xff) == (rc & 0xff) ? code : rc, engineMessage(db_, rc & 0xff),
                  fileOf(db_));
}

EncodedValues::Storage EncodedValues::storageOf(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return Storage::Null;
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return Storage::Integer;
    case QMetaType::Double:
    case QMetaType::Float:
        return Storage::Real;
    case QMetaType::QByteArray:
        return Storage::Blob;
    default:
        return Storage::Text;
    }
}

namespace {

// Appends `string` as UTF-8 to `bytes`; returns the length added.
template <typename Bytes> qsizetype appendUtf8(Bytes& bytes, const QString& string) {
    const qsizetype start = bytes.size();
    QStringEncoder encoder(QStringEncoder::Utf8);
    bytes.resize(start + encoder.requiredSpace(string.size()));
    const char* end = encoder.appendToBuffer(bytes.data() + start, string);
    bytes.resize(end - bytes.data());
    return bytes.size() - start;
}

} // namespace

void EncodedValues::add(int index, const QVariant& value) {
    Value& v = values_.emplace_back();
    v.index = index;
    v.storage = storageOf(value);
    switch (v.storage) {
    case Storage::Null:
        v.integer = 0;
        break;
    case Storage::Integer:
        v.integer = value.toLongLong();
        break;
    case Storage::Real:
        v.real = value.toDouble();
        break;
    case Storage::Blob: {
        const QByteArray blob = value.toByteArray();
        v.offset = static_cast<qsizetype>(bytes_.size());
        v.size = blob.size();
        bytes_.append(blob.constData(), static_cast<size_t>(blob.size()));
        break;
    }
    case Storage::Text:
        v.offset = static_cast<qsizetype>(bytes_.size());
        v.size = appendUtf8(bytes_, value.toString());
        break;
    }
}

void EncodedValues::clear() {
    values_.clear();
    bytes_.clear();
}

void Statement::bind(int index, const QVariant& value) {
    int rc = SQLITE_OK;
    switch (EncodedValues::storageOf(value)) {
    case EncodedValues::Storage::Null:
        rc = sqlite3_bind_null(stmt_, index);
        break;
    case EncodedValues::Storage::Integer:
        rc = sqlite3_bind_int64(stmt_, index, value.toLongLong());
        break;
    case EncodedValues::Storage::Real:
        rc = sqlite3_bind_double(stmt_, index, value.toDouble());
        break;
    case EncodedValues::Storage::Blob: {
        const QByteArray bytes = value.toByteArray();
        rc = sqlite3_bind_blob64(stmt_, index, bytes.constData(),
                                 static_cast<sqlite3_uint64>(bytes.size()), SQLITE_TRANSIENT);
        break;
    }
    case EncodedValues::Storage::Text: {
        // Each parameter's text goes into a buffer of its own, kept for the next bind: a
        // large import binds hundreds of thousands of texts, each else copied twice.
        if (static_cast<size_t>(index) > texts_.size())
            texts_.resize(static_cast<size_t>(index));
        QByteArray& text = texts_[static_cast<size_t>(index) - 1];
        text.resize(0);
        appendUtf8(text, value.toString());
        rc = sqlite3_bind_text64(stmt_, index, text.constData(),
                                 static_cast<sqlite3_uint64>(text.size()), SQLITE_STATIC,
                                 SQLITE_UTF8);
        break;
    }
    }
    if (rc != SQLITE_OK)
        fail(rc);
}

void Statement::bind(const EncodedValues& values, int offset) {
    using Storage = EncodedValues::Storage;
    for (const EncodedValues::Value& v : values.values_) {
        int rc = SQLITE_OK;
        switch (v.storage) {
        case Storage::Null:
            rc = sqlite3_bind_null(stmt_, offset + v.index);
            break;
        case Storage::Integer:
            rc = sqlite3_bind_int64(stmt_, offset + v.index, v.integer);
            break;
        case Storage::Real:
            rc = sqlite3_bind_double(stmt_, offset + v.index, v.real);
            break;
        case Storage::Text:
            rc = sqlite3_bind_text64(stmt_, offset + v.index, values.bytes_.data() + v.offset,
                                     static_cast<sqlite3_uint64>(v.size), SQLITE_STATIC,
                                     SQLITE_UTF8);
            break;
        case Storage::Blob:
            rc = sqlite3_bind_blob64(stmt_, offset + v.index, values.bytes_.data() + v.offset,
                                     static_cast<sqlite3_uint64>(v.size), SQLITE_STATIC);
            break;
        }
        if (rc != SQLITE_OK)
            fail(rc);
    }
}

void Statement::bindAll(const QVariantList& values, int first) {
    for (int i = 0; i < values.size(); ++i)
        bind(first + i, values[i]);
}

bool Statement::step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    const int code = sqlite3_extended_errcode(db_);
    const QString message = engineMessage(db_, sqlite3_errcode(db_));
    sqlite3_reset(stmt_);
    throw DbError(code, message, fileOf(db_));
}

void Statement::reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

int Statement::columnCount() const {
    return sqlite3_column_count(stmt_);
}

QString Statement::columnName(int column) const {
    return QString::fromUtf8(sqlite3_column_name(stmt_, column));
}

QString Statement::tableName(int column) const {
    const char* name = sqlite3_column_table_name(stmt_, column);
    return name != nullptr ? QString::fromUtf8(name) : QString();
}

QString Statement::originName(int column) const {
    const char* name = sqlite3_column_origin_name(stmt_, column);
    return name != nullptr ? QString::fromUtf8(name) : QString();
}

QVariant Statement::value(int column) const {
    switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_INTEGER:
        return QVariant(static_cast<qint64>(sqlite3_column_int64(stmt_, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt_, column));
    case SQLITE_TEXT:
        return QVariant(
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column)),
                              sqlite3_column_bytes(stmt_, column)));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt_, column)),
                                   sqlite3_column_bytes(stmt_, column)));
    default:
        return QVariant();
    }
}

qint64 Statement::int64(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

bool Statement::isNull(int column) const {
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

Database::Database(const QString& path, Mode mode) : path_(path) {
    int flags = SQLITE_OPEN_FULLMUTEX;
    QByteArray name = path.toUtf8();
    switch (mode) {
    case Mode::ReadWrite:
        flags |= SQLITE_OPEN_READWRITE;
        break;
    case Mode::ReadOnly:
        flags |= SQLITE_OPEN_READONLY;
        break;
    case Mode::Create:
        flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        break;
    case Mode::Immutable:
        flags |= SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
        name = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded() + "?immutable=1";
        break;
    }
    const int rc = sqlite3_open_v2(name.constData(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = engineMessage(db_, rc);
        const int code = db_ != nullptr ? sqlite3_extended_errcode(db_) : rc;
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw DbError(code, message, path);
    }
    sqlite3_extended_result_codes(db_, 1);
    // A collection file is data: the SQL it keeps in its schema may not reach the engine's
    // internals, call functions that are not harmless, or hand the engine a pointer.
    for (const auto& [option, value] :
         {std::pair{SQLITE_DBCONFIG_DEFENSIVE, 1}, std::pair{SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0},
          std::pair{SQLITE_DBCONFIG_ENABLE_FTS3_TOKENIZER, 0}})
        sqlite3_db_config(db_, option, value, nullptr);
    // Another program's short transaction should not fail a save at once.
    sqlite3_busy_timeout(db_, 1000);
    registerDialect(db_);
}

Database::Database(Database&& other) noexcept : db_(other.db_), path_(std::move(other.path_)) {
    other.db_ = nullptr;
}

Database& Database::operator=(Database&& other) noexcept {
    if (this != &other) {
        close();
        db_ = other.db_;
        path_ = std::move(other.path_);
        other.db_ = nullptr;
    }
    return *this;
}

Database::~Database() {
    close();
}

void Database::close() {
    if (db_ != nullptr) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

void Database::exec(std::string_view sql) const {
    char* error = nullptr;
    const int rc = sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        const QString message =
            error != nullptr ? QString::fromUtf8(error) : engineMessage(db_, rc);
        sqlite3_free(error);
        throw DbError(sqlite3_extended_errcode(db_), message, path_);
    }
}

QVariant Database::scalar(std::string_view sql, const QVariantList& params) const {
    Statement stmt = prepare(sql);
    stmt.bindAll(params);
    return stmt.step() ? stmt.value(0) : QVariant();
}

qint64 Database::lastInsertId() const {
    return sqlite3_last_insert_rowid(db_);
}

int Database::changes() const {
    return sqlite3_changes(db_);
}

Transaction::Transaction(const Database& db) : db_(db) {
    db_.exec("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (!done_ && sqlite3_get_autocommit(db_.handle()) == 0)
        sqlite3_exec(db_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit() {
    db_.exec("COMMIT");
    done_ = true;
}

QString quoteIdentifier(const QString& name) {
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString quotedPath(const QString& path) {
    return QLatin1Char('"') + QDir::toNativeSeparators(path) + QLatin1Char('"');
}

bool hasSchemaObject(const Database& db, const char* type, const QString& name) {
    return db.scalar("SELECT count(*) FROM sqlite_schema WHERE type = ? AND name = ?",
                     {QLatin1String(type), name})
               .toInt() > 0;
}

qint64 rowCount(const Database& db, const QString& table) {
    return db
        .scalar(QStringLiteral("SELECT count(*) FROM %1").arg(quoteIdentifier(table)).toStdString())
        .toLongLong();
}

QList<QPair<QString, qint64>> rowCounts(const Database& db) {
    QStringList tables;
    Statement names = db.prepare("SELECT name FROM sqlite_schema WHERE type = 'table' AND "
                                 "name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name");
    while (names.step())
        tables << names.value(0).toString();
    QList<QPair<QString, qint64>> counts;
    for (const QString& table : tables)
        counts << qMakePair(table, rowCount(db, table));
    return counts;
}

void removeDatabaseFiles(const QString& path) {
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
}

} // namespace pulpora
