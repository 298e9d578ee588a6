// The pattern dialect takes whatever the user types into a search: any bytes, split at
// the first newline into a pattern and a value, must match or not without failing.
#include "data/Dialect.h"

#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype split = bytes.indexOf('\n');
    const QString pattern = QString::fromUtf8(split < 0 ? bytes : bytes.left(split));
    const QString value = QString::fromUtf8(split < 0 ? bytes : bytes.mid(split + 1));
    pulpora::likeMatch(pattern, value);
    // A pattern without wildcards or lists matches itself.
    if (!pattern.contains(QLatin1Char('*')) && !pattern.contains(QLatin1Char('?')) &&
        !pattern.contains(QLatin1Char('#')) && !pattern.contains(QLatin1Char('[')) &&
        !pulpora::likeMatch(pattern, pattern))
        __builtin_trap();
    return 0;
}
