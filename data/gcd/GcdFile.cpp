/*
 * Decides whether a file is a database with the tables and columns the look-up reads, and gets a
 * database out of a zip download. One list of names drives the check, which yields the missing
 * parts and, from them, a message for the user. Unpacking writes to a part file that takes the
 * final name at the end, so a cancel or an error leaves an earlier copy as it was. The tables of
 * an unpacked file are not checked here; the index builder does that.
 */
#include "data/gcd/GcdFile.h"

#include "data/engine/BackgroundTask.h"
#include "data/engine/Sqlite.h"
#include "data/files/PartFiles.h"
#include "data/files/ZipHandles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <zip.h>

#include <memory>

namespace pulpora {

namespace {
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(GcdFile)
};
} // namespace

// The names are in lower case because missingGcdParts compares them with lower-cased column names.
// A column that a query starts to read belongs here too, or a file without it fails inside that
// query instead of being named as incomplete.
const QList<GcdTable>& gcdTablesRead() {
    static const QList<GcdTable> tables{
        {"gcd_publisher", {"id", "name"}},
        {"gcd_series", {"id", "name", "year_began", "year_ended", "publisher_id", "deleted"}},
        {"gcd_issue",
         {"id", "number", "volume", "variant_of_id", "variant_name", "key_date", "price", "barcode",
          "isbn", "sort_code", "series_id", "deleted"}},
        {"gcd_story",
         {"id", "issue_id", "sequence_number", "script", "pencils", "inks", "characters",
          "deleted"}},
    };
    return tables;
}

QStringList missingGcdParts(const QString& path) {
    const Database db(path, Database::Mode::Immutable);
    QStringList missing;
    for (const GcdTable& table : gcdTablesRead()) {
        Statement columns = db.prepare("SELECT lower(name) FROM pragma_table_info(?)");
        columns.bind(1, QString::fromLatin1(table.name));
        QStringList present;
        while (columns.step())
            present << columns.value(0).toString();
        if (present.isEmpty()) {
            missing << QString::fromLatin1(table.name);
            continue;
        }
        for (const QString& column : table.columns)
            if (!present.contains(column))
                missing << QStringLiteral("%1.%2").arg(QLatin1String(table.name), column);
    }
    return missing;
}

QString whyNotAGcdFile(const QString& path) {
    const QString file = quotedPath(path);
    if (!QFileInfo(path).isFile())
        return Tr::tr("There is no file %1.").arg(file);
    QStringList missing;
    try {
        missing = missingGcdParts(path);
    } catch (const DbError&) {
        return Tr::tr("%1 is not a database, so not a Grand Comics Database file.").arg(file);
    }
    if (missing.isEmpty())
        return {};
    return Tr::tr("%1 is not a Grand Comics Database file that Pulpora reads: it lacks %2. "
                  "The file was not changed.")
        .arg(file, missing.join(QLatin1String(", ")));
}

namespace {

bool isDatabaseName(const QString& name) {
    return name.endsWith(QLatin1String(".db"), Qt::CaseInsensitive) ||
           name.endsWith(QLatin1String(".sqlite"), Qt::CaseInsensitive) ||
           name.endsWith(QLatin1String(".sqlite3"), Qt::CaseInsensitive);
}
} // namespace

QString unpackGcdArchive(const QString& zip, TaskControl& control) {
    const QString file = quotedPath(zip);
    int error = 0;
    ZipArchive archive(zip_open(QFile::encodeName(zip).constData(), ZIP_RDONLY, &error));
    if (!archive)
        throw GcdError(Tr::tr("The archive %1 cannot be read.").arg(file));
    zip_stat_t entry;
    zip_stat_init(&entry);
    zip_int64_t found = -1;
    // The search goes on after a match, since a second database entry leaves the choice open and
    // is refused.
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive.get(), 0); ++i) {
        zip_stat_t stat;
        if (zip_stat_index(archive.get(), i, 0, &stat) == 0 &&
            isDatabaseName(QString::fromUtf8(stat.name))) {
            if (found >= 0)
                throw GcdError(Tr::tr("The archive %1 holds more than one database file; "
                                      "unpack the one to use and choose it.")
                                   .arg(file));
            found = i;
            // The copied name still points into memory of the archive, which has to stay open for
            // as long as `entry` is used.
            entry = stat;
        }
    }
    if (found < 0)
        throw GcdError(Tr::tr("The archive %1 holds no .db or .sqlite file.").arg(file));

    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                      QStringLiteral("/GCD"));
    QDir().mkpath(folder.path());
    // The folders in the entry's name are dropped: "dump/gcd.db" is unpacked as "gcd.db".
    const QString target = folder.filePath(QFileInfo(QString::fromUtf8(entry.name)).fileName());
    // The unpacked file keeps the archive's time: the same size and time is the same file.
    const QDateTime archiveTime = QFileInfo(zip).lastModified();
    const QFileInfo unpacked(target);
    if (unpacked.isFile() && unpacked.size() == qint64(entry.size) &&
        unpacked.lastModified() == archiveTime)
        return target;

    // Declared after the archive, so that the entry is closed before its archive is discarded.
    ZipEntry in(zip_fopen_index(archive.get(), found, 0));
    PartFile out(target);
    if (!in || !out.open())
        throw GcdError(Tr::tr("The archive %1 could not be unpacked into %2.")
                           .arg(file, quotedPath(folder.path())));
    const QString label = Tr::tr("Unpacking %1").arg(QFileInfo(zip).fileName());
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    qint64 done = 0;
    // Each round moves at most 1 MiB (1 << 20 bytes), so memory does not grow with the database.
    // Leaving the loop by return or throw drops `out` uncommitted, and the partial file goes with
    // it.
    for (;;) {
        if (control.isCancelled())
            return {};
        const zip_int64_t read = zip_fread(in.get(), buffer.data(), buffer.size());
        if (read < 0)
            throw GcdError(Tr::tr("The archive %1 is damaged; nothing was unpacked.").arg(file));
        if (read == 0)
            break;
        if (out.file().write(buffer.constData(), read) != read)
            throw GcdError(Tr::tr("%1 could not be written (%2); nothing was unpacked.")
                               .arg(quotedPath(target), out.file().errorString()));
        done += read;
        control.report(done, qint64(entry.size), label);
    }
    // Flushed before the time is set: bytes written afterwards would give the file a new time, and
    // the next call would not recognise it and would unpack it again.
    out.file().flush();
    out.file().setFileTime(archiveTime, QFileDevice::FileModificationTime);
    if (const QString why = out.commit(); !why.isEmpty())
        throw GcdError(Tr::tr("%1 could not be written (%2); nothing was unpacked.")
                           .arg(quotedPath(target), why));
    return target;
}

} // namespace pulpora
