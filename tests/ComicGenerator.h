#pragma once

namespace pulpora {

class Database;

// Adds `count` comics to a collection, in one transaction: titles, publishers, dates,
// credits, grades and prices spread as in a real collection, every column filled in some
// comics and left empty in others, and a few aliases. The same count always gives the same
// comics.
void addGeneratedComics(const Database& db, int count);

} // namespace pulpora
