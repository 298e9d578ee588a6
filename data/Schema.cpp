#include "data/Schema.h"

#include "data/Sqlite.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace pulpora {

namespace {
// The messages of this file, translatable like the windows'.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Schema)
};
} // namespace

namespace {
QString resourceText(const QString& name) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        throw DbError(-1, Tr::tr("The built-in resource %1 is missing.").arg(name));
    return QString::fromUtf8(file.readAll());
}
} // namespace

QString schemaSql() {
    return resourceText(QStringLiteral(":/sql/schema.sql"));
}

QString sampleSql() {
    return resourceText(QStringLiteral(":/sql/sample.sql"));
}

void applySchema(const Database& db) {
    db.exec(schemaSql().toStdString());
}

bool createCollection(const QString& path, bool withSample) {
    if (QFileInfo::exists(path))
        return false;
    const QString part = path + QStringLiteral(".new");
    QFile::remove(part);
    try {
        Database db(part, Database::Mode::Create);
        applySchema(db);
        if (withSample)
            db.exec(sampleSql().toStdString());
        db.close();
    } catch (...) {
        QFile::remove(part);
        throw;
    }
    if (std::rename(QFile::encodeName(part).constData(), QFile::encodeName(path).constData()) !=
        0) {
        QFile::remove(part);
        throw DbError(-1, Tr::tr("Could not rename %1 to %2.").arg(part, path), path);
    }
    return true;
}

} // namespace pulpora
