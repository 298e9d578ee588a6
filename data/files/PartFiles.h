#pragma once

#include <QFile>
#include <QString>

class QDir;
class QRegularExpression;

namespace pulpora {

// A file written beside `target` under a name of its own, "<target>.pulpora-XXXXXX", that
// takes the target's name only once it is whole; until then it is removed with this
// object. Opening one first removes what stopped runs left in the same folder.
class PartFile {
public:
    explicit PartFile(const QString& target) : target_(target) {}
    ~PartFile();
    PartFile(const PartFile&) = delete;
    PartFile& operator=(const PartFile&) = delete;

    // Makes the file, empty, with the target's permissions where it exists.
    bool open();
    QString errorString() const { return error_; }
    QString fileName() const { return name_; }
    QFile& file() { return file_; }
    // Writes it to the disk; returns why it could not, or an empty string.
    QString sync();
    // Writes it to the disk and gives it the target's name, in place of any file there.
    // Returns why it could not, or an empty string.
    QString commit();

private:
    QString target_;
    QString name_;
    QString error_;
    QFile file_;
    bool committed_ = false;
};

// A folder made beside the folder `target` as "<target>.pulpora-XXXXXX", filled, then put in
// the target's place in one step. The folder it replaces, or an unfinished one, is removed
// with this object. Opening one first removes the work folders of the same target that
// stopped runs left.
class PartFolder {
public:
    explicit PartFolder(const QString& target) : target_(target) {}
    ~PartFolder();
    PartFolder(const PartFolder&) = delete;
    PartFolder& operator=(const PartFolder&) = delete;

    bool open();
    QString errorString() const { return error_; }
    QString target() const { return target_; }
    QString path() const { return name_; }
    // Writes what it holds to the disk and puts it in the target's place. Returns why it
    // could not, or an empty string.
    QString place();
    // After place(): puts back what the target was, for when what goes with it failed.
    void takeBack();

private:
    QString target_;
    QString name_;
    QString error_;
    int fd_ = -1;
    bool replaced_ = false;
};

// Removes the part files beside `target`, and their journals, that no running program is
// writing: what a run stopped by a crash or a power cut left.
void removeLeftoverParts(const QString& target);

// Marks the open file `fd` as one a running program writes, until the descriptor closes.
void lockAsWritten(int fd);
// Removes the files of `folder` whose whole names match `shape`, with their journals, that
// no running program has marked (lockAsWritten) as its own.
void removeUnlockedFiles(const QDir& folder, const QRegularExpression& shape);
// The same for the work folders of PartFolder: those of `folder` whose names match `shape`,
// with all they hold.
void removeUnlockedFolders(const QDir& folder, const QRegularExpression& shape);

} // namespace pulpora
