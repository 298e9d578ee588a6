// Any file found under the collection's name: it is told apart without a crash, the words
// name it, and the file and its folder are left as they were.
#include "data/collection/CollectionCheck.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Comic Collection.mdb"));
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return 0;
    file.close();
    const QString why = pulpora::whyNotACollection(path);
    if (!why.isEmpty() && !why.contains(QDir::toNativeSeparators(path)))
        __builtin_trap();
    QFile back(path);
    if (!back.open(QIODevice::ReadOnly) || back.readAll() != bytes ||
        QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size() != 1)
        __builtin_trap();
    return 0;
}
