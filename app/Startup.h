#pragma once

#include "data/collection/Schema.h"

#include <QString>

#include <optional>

class QWidget;

namespace pulpora {

class DbError;
class MainFrm;
struct JetConversion;

// What went wrong opening the collection, in words that name the file.
QString describeOpenFailure(const QString& path, const DbError& error);

// What a converted collection's older file held that the new one does not, so the
// collector knows to look in the kept original; empty when nothing was left behind.
QString describeConversion(const JetConversion& conversion, const QString& keptPath);

// Makes the collection file at `path` ready to be opened: converted from the older format
// when the collector agrees, brought up to this version, or repaired when it is damaged and
// the collector agrees. What the upgrade did; none when it cannot be opened, having said why.
std::optional<Upgrade> prepareCollection(const QString& path);

// Loads and shows the main window on the collection the program works on. A collection in
// the older format is converted first when the collector agrees. When the collection cannot
// be opened, says so and returns nullptr, having created or changed no file.
MainFrm* loadMainFrm();

// Chooses the collection and loads the main window on it: the one `named` (on the command
// line), else the one beside the program, else the user's, made at the first start when
// the collector agrees; where the collector chose to start from a spreadsheet, the import
// window opens over the main window.
MainFrm* startProgram(const QString& named = {});

} // namespace pulpora
