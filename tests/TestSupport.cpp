#include "tests/TestSupport.h"

#include "data/collection/Columns.h"
#include "data/collection/Locations.h"
#include "data/collection/Schema.h"
#include "data/engine/FaultPoint.h"
#include "data/files/ProgramDirectory.h"
#include "data/upkeep/DamageCheck.h"
#include "tests/CollectionFiles.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pulpora::test {

QStringList selectedEntries(QAccessibleInterface* combo) {
    QAccessibleInterface* list = combo->child(0);
    if (list == nullptr || list->role() != QAccessible::List)
        return {QStringLiteral("(no list)")};
    QStringList entries;
    for (int i = 0; i < list->childCount(); ++i)
        if (list->child(i)->state().selected)
            entries << list->child(i)->text(QAccessible::Name);
    return entries;
}

QString typedText(QAccessibleInterface* combo) {
    QAccessibleInterface* line = combo->child(1);
    if (line == nullptr || line->textInterface() == nullptr)
        return QStringLiteral("(no text)");
    return line->textInterface()->text(0, line->textInterface()->characterCount());
}

ProgramDir::ProgramDir(bool withSample) : previous_(programDirectoryForTesting()) {
    // A test that damages its collection on purpose must not meet the background check's
    // report at some moment of its own; the check's test switches it on.
    DamageCheck::setEnabled(false);
    createCollection(database(), withSample);
    setProgramDirectoryForTesting(dir_.path());
    setCollectionPath({});
}

ProgramDir::~ProgramDir() {
    setProgramDirectoryForTesting(previous_);
    setCollectionPath({});
}

Collection& ProgramDir::collection() {
    if (!collection_) {
        collection_ = std::make_unique<Collection>();
        collection_->open(database());
    }
    return *collection_;
}

QString ProgramDir::database() const {
    return dir_.filePath(QLatin1String(DatabaseFileName));
}

MessageLog::MessageLog(QMessageBox::StandardButton answer) : answer_(answer) {
    setMessageResponder([this](const MessageRequest& request) {
        messages_ << request;
        return answer_;
    });
}

MessageLog::~MessageLog() {
    setMessageResponder({});
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray zipEntry(const QString& zip, const QString& entry) {
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), zip, entry});
    unzip.waitForFinished();
    return unzip.readAllStandardOutput();
}

void makeReadOnly(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite) || !file.seek(18) || file.write("\x03", 1) != 1)
        qFatal("cannot mark %s read-only", qPrintable(path));
}

WriteProtected::WriteProtected(const QString& path) : path_(path), asRoot_(::geteuid() == 0) {
    if (asRoot_)
        active_ = setImmutable(true);
    else
        active_ = QFile::setPermissions(path, QFile::permissions(path) &
                                                  ~(QFile::WriteOwner | QFile::WriteUser |
                                                    QFile::WriteGroup | QFile::WriteOther));
}

WriteProtected::~WriteProtected() {
    if (!active_)
        return;
    if (asRoot_)
        setImmutable(false);
    else
        QFile::setPermissions(path_,
                              QFile::permissions(path_) | QFile::WriteOwner | QFile::WriteUser);
}

bool WriteProtected::setImmutable(bool on) const {
    const int fd = ::open(QFile::encodeName(path_).constData(), O_RDONLY | O_NONBLOCK);
    int flags = 0;
    bool done = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    if (fd >= 0)
        ::close(fd);
    return done;
}

QString fixture(const QString& name) {
    return QStringLiteral(PULPORA_FIXTURES "/") + name;
}

QString specialFile(const QString& folder, const QString& kind) {
    if (kind == QLatin1String("device"))
        return QStringLiteral("/dev/zero");
    const QString path = folder + QLatin1Char('/') + kind;
    const auto fifo = [](const QString& at) {
        return ::mkfifo(QFile::encodeName(at).constData(), 0600) == 0;
    };
    bool made = false;
    if (kind == QLatin1String("pipe"))
        made = fifo(path);
    else if (kind == QLatin1String("folder"))
        made = QDir().mkdir(path);
    else if (kind == QLatin1String("link to a pipe"))
        made = fifo(path + QStringLiteral(" target")) &&
               QFile::link(path + QStringLiteral(" target"), path);
    else if (kind == QLatin1String("link to a device"))
        made = QFile::link(QStringLiteral("/dev/zero"), path);
    if (!made)
        qFatal("cannot make %s", qPrintable(path));
    return path;
}

void specialFileRows() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("what");
    QTest::newRow("pipe") << "pipe"
                          << "it is a named pipe (FIFO), not a regular file";
    QTest::newRow("device") << "device"
                            << "it is a device, not a regular file";
    QTest::newRow("link to a device")
        << "link to a device"
        << "it is a link to /dev/zero, which is a device, not a regular file";
    QTest::newRow("link to a pipe") << "link to a pipe"
                                    << "it is a link to %1/link to a pipe target, which is a "
                                       "named pipe (FIFO), not a regular file";
    QTest::newRow("folder") << "folder"
                            << "it is a folder, not a regular file";
}

QStringList rows(const Database& db, const QString& sql) {
    Statement stmt = db.prepare(sql.toStdString());
    QStringList out;
    while (stmt.step()) {
        QStringList cells;
        for (int i = 0; i < stmt.columnCount(); ++i)
            cells << stmt.value(i).toString();
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

QString writeNotedCsv(const QTemporaryDir& dir, int rows) {
    const QString path = dir.filePath(QStringLiteral("big.csv"));
    QByteArray text = "Title,Issue,Grade,Notes\r\n";
    for (int i = 1; i <= rows; ++i)
        text += QStringLiteral("Comic %1,%2,NM,\"a note long enough to fill pages of the file "
                               "quickly %1\"\r\n")
                    .arg(i)
                    .arg(i % 500)
                    .toUtf8();
    writeFile(path, text);
    return path;
}

bool writeInChild(const QString& path, const QString& write, const QString& point) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!point.isEmpty())
        env.insert(QLatin1String(StopAtVariable), point);
    child.setProcessEnvironment(env);
    child.start(QStringLiteral(PULPORA_WRITE_AND_STOP), {path, write});
    if (!child.waitForFinished(60000))
        return false;
    if (point.isEmpty())
        return child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    if (point.endsWith(QLatin1String(":exit")))
        return child.exitStatus() == QProcess::NormalExit && child.exitCode() == 3;
    return child.exitStatus() == QProcess::CrashExit;
}

int asOrdinaryUser(const std::function<int()>& work) {
    if (::geteuid() != 0)
        return work();
    constexpr uid_t nobody = 65534;
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(nobody) != 0 || ::setuid(nobody) != 0)
            ::_exit(255);
        ::_exit(work());
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) == 255)
        return -1;
    return WEXITSTATUS(status);
}

} // namespace pulpora::test
