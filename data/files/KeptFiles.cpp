#include "data/files/KeptFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <functional>

namespace pulpora {

namespace {

// The first of the names for `path` kept as `what` that `fits`.
QString firstKeptName(const QString& path, const QString& what,
                      const std::function<bool(const QString&)>& fits) {
    const QFileInfo info(path);
    const QString stem = info.dir().filePath(info.completeBaseName() + QStringLiteral(" (") + what);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    QString name = stem + QLatin1Char(')') + suffix;
    for (int n = 2; !fits(name); ++n)
        name = stem + QStringLiteral(" %1)").arg(n) + suffix;
    return name;
}

std::filesystem::path fsPath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

} // namespace

QString keptNameBeside(const QString& path, const QString& what) {
    return firstKeptName(path, what, [](const QString& name) { return !QFileInfo::exists(name); });
}

QString keptNameAgain(const QString& path, const QString& what) {
    return firstKeptName(path, what, [&](const QString& name) {
        return !QFileInfo::exists(name) || keepsSameFile(path, name);
    });
}

bool keepsSameFile(const QString& path, const QString& kept) {
    std::error_code error;
    if (std::filesystem::equivalent(fsPath(path), fsPath(kept), error))
        return true;
    QFile a(path);
    QFile b(kept);
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly) || a.size() != b.size())
        return false;
    while (!a.atEnd())
        if (a.read(1 << 20) != b.read(1 << 20))
            return false;
    return true;
}

QString keepUnderSecondName(const QString& path, const QString& kept) {
    std::error_code error;
    std::filesystem::create_hard_link(fsPath(path), fsPath(kept), error);
    if (!error || QFile::copy(path, kept))
        return {};
    return QString::fromStdString(error.message());
}

} // namespace pulpora
