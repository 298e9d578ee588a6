#pragma once

#include <QModelIndex>
#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
class QLineEdit;
class QTableView;
class QWidget;

namespace pulpora::test {

// Runs `act` on the modal window named `name` once it is open, from inside its own
// event loop, so that a test never blocks on exec().
void onModal(const QString& name, std::function<void(QDialog*)> act);
// Answers the mapping window with Import and the import's summary with OK, once each opens
// (the import runs beside the window's thread, so the summary comes when it is done).
void importWhenAsked();

// The grid of a window and the column under a heading (-1 when there is none).
QTableView* grid(QWidget* window);
int column(QTableView* grid, const QString& heading);

// The cell being typed in, or nullptr.
QLineEdit* cellEditor(QTableView* grid);
// Types `text` over a cell as the user does, and closes the cell with Enter. The row is
// not left.
void typeInCell(QTableView* grid, int row, const QString& heading, const QString& text);
// Moves to another row with the arrow keys, which writes the row left.
void leaveRowDown(QTableView* grid);
void leaveRowUp(QTableView* grid);

// The texts the grid shows in the columns under `headings`, joined by "|", row by row.
QStringList shown(QTableView* grid, const QStringList& headings);

} // namespace pulpora::test
