// The pattern dialect takes whatever the user types into a search: any bytes, split at
// the first newline into a pattern and a value, must match, not match or be refused with
// a reason that marks part of the pattern, without failing.
#include "data/engine/Dialect.h"

#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype split = bytes.indexOf('\n');
    const QString pattern = QString::fromUtf8(split < 0 ? bytes : bytes.left(split));
    const QString value = QString::fromUtf8(split < 0 ? bytes : bytes.mid(split + 1));
    const std::optional<bool> match = pulpora::likeMatch(pattern, value);
    const std::optional<pulpora::PatternProblem> problem = pulpora::patternProblem(pattern);
    if (match.has_value() == problem.has_value())
        __builtin_trap();
    if (problem && (problem->message.isEmpty() || problem->start < 0 || problem->length < 1 ||
                    problem->start + problem->length > pattern.size()))
        __builtin_trap();
    // A pattern without wildcards or lists matches itself.
    if (!pattern.contains(QLatin1Char('*')) && !pattern.contains(QLatin1Char('?')) &&
        !pattern.contains(QLatin1Char('#')) && !pattern.contains(QLatin1Char('[')) &&
        pulpora::likeMatch(pattern, pattern) != true)
        __builtin_trap();
    return 0;
}
