#pragma once

#include <QString>

class QWidget;

namespace pulpora {

class DbError;

// Tells the collector that `what` failed on the collection file at `file`, and why: the
// file read-only, locked, on a full disk, or the engine's own report.
void reportFailure(QWidget* parent, const QString& file, const QString& what, const DbError& error);

} // namespace pulpora
