#pragma once

#include <QStringView>

struct sqlite3;

namespace pulpora {

// The collection's pattern dialect: "*" any run, "?" one character, "#" one digit,
// "[abc]", "[a-z]" and "[!abc]" lists; letter case ignored; anchored at both ends.
// "%" and "_" are ordinary characters.
bool likeMatch(QStringView pattern, QStringView value);

// Replaces the engine's LIKE operator (and like()) on this connection with likeMatch.
void registerDialect(sqlite3* db);

} // namespace pulpora
