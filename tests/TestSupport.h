#pragma once

#include "data/collection/Collection.h"
#include "data/engine/Sqlite.h"
#include "widgets/Messages.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

class QAccessibleInterface;

#include <functional>
#include <memory>

namespace pulpora::test {

// A program directory of the test's own, holding a new collection (the sample comics,
// or none), which the windows then find as their own: no other collection is open.
class ProgramDir {
public:
    explicit ProgramDir(bool withSample = true);
    ~ProgramDir();
    ProgramDir(const ProgramDir&) = delete;
    ProgramDir& operator=(const ProgramDir&) = delete;

    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }
    QString database() const;
    Database open() const { return Database(database()); }
    // The collection open on the program's file, as the main window would hold it.
    Collection& collection();

private:
    QString previous_;
    QTemporaryDir dir_;
    std::unique_ptr<Collection> collection_;
};

// Answers every message with `answer` while it lives, keeping what was shown.
class MessageLog {
public:
    explicit MessageLog(QMessageBox::StandardButton answer = QMessageBox::Ok);
    ~MessageLog();
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;

    void setAnswer(QMessageBox::StandardButton answer) { answer_ = answer; }
    const QList<MessageRequest>& messages() const { return messages_; }
    QString lastText() const { return messages_.isEmpty() ? QString() : messages_.last().text; }

private:
    QMessageBox::StandardButton answer_;
    QList<MessageRequest> messages_;
};

// A control of a window by its object name; a missing one ends the test at once.
template <typename T = QWidget> T* child(const QObject* window, const char* name) {
    T* found = window->findChild<T*>(QLatin1String(name));
    if (found == nullptr)
        qFatal("no control %s", name);
    return found;
}

// The entries a screen reader reads as selected in a combo box's list, its first child.
QStringList selectedEntries(QAccessibleInterface* combo);
// The text of an editable combo box's line, its second child, as its Text interface holds it.
QString typedText(QAccessibleInterface* combo);

QByteArray fileBytes(const QString& path);
// A member of a zip as unzip reads it: a workbook read back by another program.
QByteArray zipEntry(const QString& zip, const QString& entry);
// Marks a collection file as one the engine may read but not write, whoever runs the test
// (root writes to files without write permission).
void makeReadOnly(const QString& path);
QString fixture(const QString& name); // a file of tests/fixtures

// A path in `folder` that is no regular file, of a kind a reader must refuse without
// waiting: "pipe" (a FIFO with no writer), "folder", "link to a pipe", "link to a device"
// (to /dev/zero), or "device", which is /dev/zero itself.
QString specialFile(const QString& folder, const QString& kind);
// The rows of a test's table of such paths: "kind", and "what" a refusal says it is, with
// %1 for the folder.
void specialFileRows();

// While it lives, nobody may write the file or folder `path`: the system refuses it even
// to root, for whom the file is made immutable (permission bits bind only other users).
// Not active where the file system cannot do that: the test then skips.
class WriteProtected {
public:
    explicit WriteProtected(const QString& path);
    ~WriteProtected();
    WriteProtected(const WriteProtected&) = delete;
    WriteProtected& operator=(const WriteProtected&) = delete;
    bool isActive() const { return active_; }

private:
    bool setImmutable(bool on) const;
    QString path_;
    bool asRoot_ = false;
    bool active_ = false;
};

// A CSV file of `rows` comics in `dir`, each with a note long enough to fill pages quickly.
QString writeNotedCsv(const QTemporaryDir& dir, int rows);

// Runs `sql` and returns every row, columns joined by "|", rows in the query's order.
QStringList rows(const Database& db, const QString& sql);

// Runs one write (see write_and_stop) on `path` in a process of its own, stopped at
// `point` when one is named; false when the process did not end as asked.
bool writeInChild(const QString& path, const QString& write, const QString& point);

// What `work` returns when run by an ordinary user: by the one running the test, or, for root,
// whom permission bits do not bind, in a child process that runs as "nobody". -1 when the
// child could not become that user.
int asOrdinaryUser(const std::function<int()>& work);

} // namespace pulpora::test
