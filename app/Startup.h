#pragma once

#include <QString>

class QWidget;

namespace pulpora {

class DbError;
class MainFrm;

// What went wrong opening the collection, in words that name the file.
QString describeOpenFailure(const QString& path, const DbError& error);

// Loads and shows the main window. When the collection cannot be opened, says so and
// returns nullptr, having created or changed no file.
MainFrm* loadMainFrm();

} // namespace pulpora
