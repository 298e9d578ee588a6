/*
 * Drives modal windows and editable grids as a user would, and reads back what a grid shows. Modal
 * windows are answered by a timer that must be started before the window opens, because exec()
 * does not return until it closes. The grid helpers find columns by heading and send real key
 * events, so edits pass through the view's own editor.
 */
#include "tests/GridSupport.h"

#include "tests/TestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace pulpora::test {

void onModal(const QString& name, std::function<void(QDialog*)> act) {
    // The timer has no parent and deletes itself once it has found its window; until then it keeps
    // polling.
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, name, act] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || dialog->objectName() != name || !dialog->isVisible())
            return;
        // Stopped before `act` runs, since `act` may start an event loop in which the timer would
        // fire again.
        poll->stop();
        poll->deleteLater();
        act(dialog);
    });
    poll->start();
}

// Both waits start at once, but each looks for its own window's name, so neither answers the
// other's.
void importWhenAsked() {
    onModal(QStringLiteral("ImportFrm"),
            [](QDialog* frm) { child<QPushButton>(frm, "btnImport")->click(); });
    onModal(QStringLiteral("ImportSummaryFrm"),
            [](QDialog* frm) { child<QPushButton>(frm, "btnOk")->click(); });
}

QTableView* grid(QWidget* window) {
    auto* found = window->findChild<QTableView*>(QStringLiteral("DBGrid1"));
    if (found == nullptr)
        qFatal("no DBGrid1");
    return found;
}

int column(QTableView* grid, const QString& heading) {
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        if (grid->model()->headerData(c, Qt::Horizontal).toString() == heading)
            return c;
    return -1;
}

QLineEdit* cellEditor(QTableView* grid) {
    // Item views parent their editors to the viewport. A closed editor may linger there hidden
    // until it is deleted, hence the test for visibility.
    for (QLineEdit* editor : grid->viewport()->findChildren<QLineEdit*>())
        if (editor->isVisible())
            return editor;
    return nullptr;
}

void typeInCell(QTableView* grid, int row, const QString& heading, const QString& text) {
    const QModelIndex cell = grid->model()->index(row, column(grid, heading));
    grid->setCurrentIndex(cell);
    QTest::keyClick(grid, Qt::Key_F2);
    QLineEdit* editor = cellEditor(grid);
    // On failure this returns from the helper only; the calling test runs on, already marked as
    // failed.
    QVERIFY2(editor != nullptr, "no cell editor");
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // Waits with events running, since the editor may not vanish at once.
    QTRY_COMPARE(cellEditor(grid), nullptr);
}

void leaveRowDown(QTableView* grid) {
    QTest::keyClick(grid, Qt::Key_Down);
}

void leaveRowUp(QTableView* grid) {
    QTest::keyClick(grid, Qt::Key_Up);
}

QStringList shown(QTableView* grid, const QStringList& headings) {
    QStringList rows;
    for (int r = 0; r < grid->model()->rowCount(); ++r) {
        QStringList cells;
        // A heading that is not found gives column -1, an invalid index and so an empty text,
        // which keeps the other cells in their places.
        for (const QString& heading : headings)
            cells << grid->model()->index(r, column(grid, heading)).data().toString();
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

} // namespace pulpora::test
