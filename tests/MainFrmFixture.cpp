/*
 * Opens a real main window for a test and works its boxes by object name. The constructor returns
 * only once the window is active, so that keys and focus reach it. A test then types and clicks
 * through the fixture, and compares either what the boxes hold or the rows read straight from the
 * collection.
 */
#include "tests/MainFrmFixture.h"

#include "main_window/FormattedBox.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace pulpora::test {

QStringList frameBoxes() {
    return {"Issue",        "Date",      "Edition",       "Copies",      "PublisherCombo",
            "Inker",        "Penciler",  "Story",         "SeriesTitle", "Part",
            "OfPart",       "Condition", "PurchasePrice", "CoverPrice",  "NearMintValue",
            "CurrentValue", "Volume",    "Printing",      "IssueLabel",  "Variant",
            "Barcode",      "ISBN",      "Grader",        "Certificate", "PurchaseDate",
            "Signed",       "Seller",    "Storage"};
}

QStringList boundBoxes() {
    return QStringList{"Comic", "Character", "Note"} + frameBoxes();
}

// `dir` and `log` are declared before `window`, so both exist by the time MainFrm is constructed.
MainFrmFixture::MainFrmFixture(bool withSample) : dir(withSample), window(new MainFrm) {
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        qFatal("the main window did not become active");
}

MainFrmFixture::~MainFrmFixture() {
    // The window goes before `log` and `dir`, which are destroyed after this body. If it has
    // already been deleted, the QPointer is null and the delete does nothing.
    delete window;
}

QString MainFrmFixture::typed(const char* box) const {
    QWidget* w = child(box);
    // Asked first, because a FormattedBox may show something other than what was typed.
    if (auto* formatted = qobject_cast<FormattedBox*>(w))
        return formatted->typedText();
    if (auto* line = qobject_cast<QLineEdit*>(w))
        return line->text();
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->currentText();
    return child<QPlainTextEdit>(box)->toPlainText();
}

void MainFrmFixture::type(const char* box, const QString& text) const {
    QWidget* w = child(box);
    w->setFocus();
    // Combos and memos take the text in one step; only line edits get it key by key, so an input
    // mask or validator acts on them as it would for a user.
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        combo->setCurrentText(text);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
        memo->setPlainText(text);
    } else {
        auto* line = qobject_cast<QLineEdit*>(w);
        line->selectAll();
        line->del();
        QTest::keyClicks(line, text);
    }
    child("Note")->setFocus(); // the box loses the focus, as it does when the user moves on
}

QString MainFrmFixture::shownComic() const {
    return child<QLineEdit>("Comic")->text();
}

void MainFrmFixture::click(const char* button) const {
    child<QPushButton>(button)->click();
}

QStringList MainFrmFixture::comics() const {
    // Reads through a connection from `dir`, not from the window, so an edit shows here only once
    // it has been written.
    return rows(dir.open(), QStringLiteral("SELECT * FROM COMICS ORDER BY ID"));
}

} // namespace pulpora::test
