#pragma once

#include <QString>
#include <QStringList>

namespace pulpora {

// The seven search names offered by quick find, in the order they are added to its box, in
// the collector's language.
QStringList searchFieldNames();
// Those the advanced search offers: the seven, then the columns that tell copies apart.
QStringList advancedSearchFieldNames();

// The column reference for a search name (as shown, or in English), or an empty string for
// any other text.
// References come only from this fixed table, never from what the user typed.
QString searchFieldReference(const QString& name);

// The index that begins with the column of a search name (each of the seven has one), or
// an empty string for one without and for any other text.
QString searchFieldIndex(const QString& name);

} // namespace pulpora
