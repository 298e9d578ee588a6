#pragma once

#include <QString>
#include <QStringList>

namespace pulpora {

// The seven search names offered by quick find and the advanced search, in the order
// they are added to the boxes.
const QStringList& searchFieldNames();

// The column reference for a search name, or an empty string for any other text.
// References come only from this fixed table, never from what the user typed.
QString searchFieldReference(const QString& name);

// The index that begins with the column of a search name (every one has one), or an
// empty string for any other text.
QString searchFieldIndex(const QString& name);

} // namespace pulpora
