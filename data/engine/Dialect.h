#pragma once

#include <QString>
#include <QStringView>

#include <optional>

struct sqlite3;

namespace pulpora {

// The collection's pattern dialect: "*" any run, "?" one character, "#" one digit,
// "[abc]", "[a-z]" and "[!abc]" lists ("[]" is nothing at all); letter case ignored;
// anchored at both ends. "%" and "_" are ordinary characters.

// Why a pattern cannot be matched: a "[" with no "]" after it, or a range that runs
// backwards. `start` and `length` mark the offending part, in UTF-16 units of the pattern.
struct PatternProblem {
    qsizetype start = 0;
    qsizetype length = 0;
    QString message;
};
std::optional<PatternProblem> patternProblem(QStringView pattern);

// Whether the value matches; nothing for an invalid pattern.
std::optional<bool> likeMatch(QStringView pattern, QStringView value);

// Replaces the engine's LIKE operator (and like()) on this connection with likeMatch. An
// invalid pattern is an SQL error, never a row that does not match.
void registerDialect(sqlite3* db);

} // namespace pulpora
