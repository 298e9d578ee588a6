#include "main_window/DatabaseFailure.h"

#include "data/engine/Sqlite.h"
#include "data/files/WriteAccess.h"
#include "widgets/Messages.h"

#include <QCoreApplication>
#include <QDir>

namespace pulpora {

namespace {
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(DatabaseFailure)
};
} // namespace

void reportFailure(QWidget* parent, const QString& file, const QString& what,
                   const DbError& error) {
    const QString shown = QDir::toNativeSeparators(file);
    QString why;
    // A folder that refuses the journal fails the save as a file that cannot be opened.
    if (error.isReadOnly() || (error.isCantOpen() && writeAccess(file) != WriteAccess::Writable))
        why = readOnlyMessage(file);
    else if (error.isBusy())
        why = Tr::tr("The collection file \"%1\" is locked by another program.").arg(shown);
    else if (error.isFull())
        why = Tr::tr("The disk that holds the collection file \"%1\" is full.").arg(shown);
    else
        why = Tr::tr("The database engine reported a failure on the collection file \"%1\".")
                  .arg(shown);
    showError(parent, QStringLiteral("%1\n\n%2\n\n(%3)").arg(what, why, error.message()));
}

} // namespace pulpora
