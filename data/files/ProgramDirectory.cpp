#include "data/files/ProgramDirectory.h"

#include <QCoreApplication>
#include <QDir>

namespace pulpora {

namespace {
QString& testingDirectory() {
    static QString directory;
    return directory;
}
} // namespace

QString programDirectoryFrom(const QString& reported, QChar separator, bool lowerCase) {
    QString directory = lowerCase ? reported.toLower() : reported;
    // The root of a drive is reported with its separator already.
    if (!reported.endsWith(separator))
        directory += separator;
    return directory;
}

QString programDirectory() {
    const QString reported = testingDirectory().isEmpty()
                                 ? QDir::toNativeSeparators(QCoreApplication::applicationDirPath())
                                 : QDir::toNativeSeparators(testingDirectory());
#ifdef Q_OS_WIN
    return programDirectoryFrom(reported, QLatin1Char('\\'), true);
#else
    // File names here compare with regard to case: a lower-cased directory would name
    // another directory, so the directory is kept as reported.
    return programDirectoryFrom(reported, QLatin1Char('/'), false);
#endif
}

void setProgramDirectoryForTesting(const QString& directory) {
    testingDirectory() = directory;
}

QString programDirectoryForTesting() {
    return testingDirectory();
}

} // namespace pulpora
