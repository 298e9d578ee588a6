#include "tests/TestSupport.h"

#include "data/Columns.h"
#include "data/Locations.h"
#include "data/ProgramDirectory.h"
#include "data/Schema.h"

#include <QFile>

namespace pulpora::test {

ProgramDir::ProgramDir(bool withSample) : previous_(programDirectoryForTesting()) {
    createCollection(database(), withSample);
    setProgramDirectoryForTesting(dir_.path());
    setCollectionPath({});
}

ProgramDir::~ProgramDir() {
    setProgramDirectoryForTesting(previous_);
    setCollectionPath({});
}

QString ProgramDir::database() const {
    return dir_.filePath(QLatin1String(DatabaseFileName));
}

MessageLog::MessageLog(QMessageBox::StandardButton answer) : answer_(answer) {
    setMessageResponder([this](const MessageRequest& request) {
        messages_ << request;
        return answer_;
    });
}

MessageLog::~MessageLog() {
    setMessageResponder({});
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void makeReadOnly(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite) || !file.seek(18) || file.write("\x03", 1) != 1)
        qFatal("cannot mark %s read-only", qPrintable(path));
}

QString fixture(const QString& name) {
    return QStringLiteral(PULPORA_FIXTURES "/") + name;
}

QStringList rows(const Database& db, const QString& sql) {
    Statement stmt = db.prepare(sql.toStdString());
    QStringList out;
    while (stmt.step()) {
        QStringList cells;
        for (int i = 0; i < stmt.columnCount(); ++i)
            cells << stmt.value(i).toString();
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

} // namespace pulpora::test
