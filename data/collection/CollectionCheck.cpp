#include "data/collection/CollectionCheck.h"

#include "data/collection/Columns.h"
#include "data/engine/Sqlite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <sqlite3.h>

#include <algorithm>
#include <optional>

namespace pulpora {

namespace {
// The messages of this file, translatable like the windows'.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(CollectionCheck)
};

// As much of a file as it takes to tell what it is.
constexpr qint64 HeadBytes = 64 * 1024;
// How many tables a message names before it only counts the rest.
constexpr qsizetype ListedTables = 10;

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QString quotedList(const QStringList& names) {
    return QLatin1Char('"') + names.join(QStringLiteral("\", \"")) + QLatin1Char('"');
}

QString importHint() {
    return Tr::tr("If it holds comics, they can be brought into a collection with File > "
                  "Import Comics...");
}

// The head of the file as text, or a null string when it holds what no text file does.
// Text without a byte order mark is UTF-8, or else in a Windows code page.
QString asText(const QByteArray& head) {
    QStringDecoder::Encoding encoding = QStringDecoder::Utf8;
    if (head.startsWith("\xFF\xFE"))
        encoding = QStringDecoder::Utf16LE;
    else if (head.startsWith("\xFE\xFF"))
        encoding = QStringDecoder::Utf16BE;
    QStringDecoder decoder(encoding);
    QString text = decoder.decode(head);
    if (decoder.hasError())
        text = QString::fromLatin1(head);
    const bool binary = std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.unicode() < 0x20 && c != QLatin1Char('\t') && c != QLatin1Char('\n') &&
               c != QLatin1Char('\r');
    });
    return binary ? QString() : text;
}

// Whether the text reads as rows of values split by one separator, at least two rows of
// the same two or more fields; blank lines do not count. `whole` says the text is the
// entire file, so its last row is complete.
bool looksLikeCsv(const QString& text, bool whole) {
    for (const QChar separator : {QLatin1Char(','), QLatin1Char(';'), QLatin1Char('\t')}) {
        QList<int> fields; // per complete row
        int count = 1;
        bool blank = true;
        bool quoted = false;
        for (const QChar c : text) {
            if (c == QLatin1Char('\n') && !quoted) {
                if (!blank)
                    fields << count;
                count = 1;
                blank = true;
                if (fields.size() == 5)
                    break;
                continue;
            }
            if (c != QLatin1Char('\r'))
                blank = false;
            if (c == QLatin1Char('"'))
                quoted = !quoted;
            else if (c == separator && !quoted)
                ++count;
        }
        if (whole && fields.size() < 5 && !blank)
            fields << count;
        if (fields.size() >= 2 && fields.first() >= 2 &&
            std::all_of(fields.cbegin(), fields.cend(), [&](int n) { return n == fields.first(); }))
            return true;
    }
    return false;
}

bool looksLikeSpreadsheet(const QByteArray& head) {
    if (head.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")) // the older Office files
        return true;
    return head.startsWith("PK\x03\x04") &&
           (head.contains("xl/") || head.contains("opendocument.spreadsheet"));
}

QString notADatabase(const QString& path, const QByteArray& head, bool whole) {
    const QString file = native(path);
    if (head.isEmpty())
        return Tr::tr("The file \"%1\" is empty: it is not a database and holds no comics.")
            .arg(file);
    if (looksLikeSpreadsheet(head))
        return Tr::tr("The file \"%1\" is a spreadsheet or another office document, not a "
                      "database. Comics saved from it as comma-separated values (CSV) can be "
                      "brought into a collection with File > Import Comics...")
            .arg(file);
    const QString text = asText(head);
    if (text.isNull())
        return Tr::tr("The file \"%1\" is not a database: it is neither an SQLite nor an "
                      "Access database.")
            .arg(file);
    if (looksLikeCsv(text, whole))
        return Tr::tr("The file \"%1\" is not a database but a text file of comma-separated "
                      "values (CSV).")
                   .arg(file) +
               QLatin1Char(' ') + importHint();
    return Tr::tr("The file \"%1\" is a text file, not a database.").arg(file);
}

// How to read an SQLite file without leaving anything beside it; nullopt when it cannot
// be read so. A database in WAL mode makes a WAL and an index file for any reader, so one
// whose WAL is absent or empty is read as unchanging, and one whose WAL holds changes is
// read only when its index is there already.
std::optional<Database::Mode> readingMode(const QString& path, const QByteArray& head) {
    const bool wal = head.size() >= 20 && head[19] == 2; // its read version
    if (!wal)
        return Database::Mode::ReadOnly;
    if (QFileInfo(path + QStringLiteral("-wal")).size() == 0)
        return Database::Mode::Immutable;
    if (QFileInfo::exists(path + QStringLiteral("-shm")))
        return Database::Mode::ReadOnly;
    return std::nullopt;
}

QString notASqliteCollection(const QString& path, const QByteArray& head) {
    const std::optional<Database::Mode> mode = readingMode(path, head);
    if (!mode)
        return {};
    try {
        const Database db(path, *mode);
        sqlite3_busy_timeout(db.handle(), 0); // a locked file is reported once, by opening it
        QStringList tables;
        Statement list = db.prepare("SELECT name FROM sqlite_schema WHERE type = 'table' "
                                    "AND substr(name, 1, 7) <> 'sqlite_'");
        while (list.step())
            tables << list.value(0).toString();
        const auto comics = std::find_if(tables.cbegin(), tables.cend(), [](const QString& t) {
            return t.compare(QLatin1String(ComicsTable), Qt::CaseInsensitive) == 0;
        });
        if (comics == tables.cend())
            return noComicsTable(path, DatabaseKind::Sqlite, tables);
        QStringList columns;
        Statement info = db.prepare("SELECT name FROM pragma_table_info(?)");
        info.bind(1, *comics);
        while (info.step())
            columns << info.value(0).toString();
        return missingColumns(path, missingComicColumns(columns));
    } catch (const DbError&) {
        return {}; // damaged or locked: opening the collection says so
    }
}

} // namespace

QString whyNotACollection(const QString& path) {
    if (QFileInfo(path).isDir())
        return Tr::tr("The collection \"%1\" could not be opened: it is a folder, not a file.")
            .arg(native(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray head = file.read(HeadBytes);
    if (head.isEmpty() && file.size() != 0)
        return {};
    if (head.startsWith(QByteArray("SQLite format 3\0", 16)))
        return notASqliteCollection(path, head);
    return notADatabase(path, head, file.atEnd());
}

QString noComicsTable(const QString& path, DatabaseKind kind, QStringList tables) {
    const QString file = native(path);
    QString text = kind == DatabaseKind::Access
                       ? Tr::tr("The file \"%1\" is an Access database, but not a comic "
                                "collection: it has no COMICS table.")
                             .arg(file)
                       : Tr::tr("The file \"%1\" is an SQLite database, but not a comic "
                                "collection: it has no COMICS table.")
                             .arg(file);
    if (tables.isEmpty())
        return text + QLatin1Char(' ') + Tr::tr("It holds no tables at all.");
    tables.sort(Qt::CaseInsensitive);
    const qsizetype more = tables.size() - ListedTables;
    QString list = quotedList(tables.mid(0, ListedTables));
    if (more > 0)
        list = Tr::tr("%1 and %n more", nullptr, static_cast<int>(more)).arg(list);
    return text + QLatin1Char(' ') + Tr::tr("Its tables are %1.").arg(list);
}

QStringList missingComicColumns(const QStringList& columns) {
    QStringList missing;
    for (const ColumnInfo& column : comicColumns())
        if (column.required && !columns.contains(QLatin1String(column.name), Qt::CaseInsensitive))
            missing << QLatin1String(column.name);
    return missing;
}

QString missingColumns(const QString& path, const QStringList& missing) {
    if (missing.isEmpty())
        return {};
    const QString text = missing.size() == 1
                             ? Tr::tr("The file \"%1\" is not a comic collection Pulpora can "
                                      "open: its COMICS table lacks the column %2.")
                             : Tr::tr("The file \"%1\" is not a comic collection Pulpora can "
                                      "open: its COMICS table lacks the columns %2.");
    return text.arg(native(path), quotedList(missing));
}

} // namespace pulpora
