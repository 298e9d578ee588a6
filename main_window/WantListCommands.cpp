#include "main_window/WantListCommands.h"

#include "data/collection/Collection.h"
#include "data/collection/Columns.h"
#include "data/collection/Locations.h"
#include "data/collection/RecordSource.h"
#include "data/collection/WantList.h"
#include "side_windows/ReportEngine.h"
#include "want_list/WantListFrm.h"
#include "widgets/Messages.h"

#include <QDate>
#include <QDir>

namespace pulpora {

namespace {
// The most entries a message names; the rest are counted.
constexpr qsizetype NamedEntries = 10;
} // namespace

WantListCommands::WantListCommands(QWidget* window, Collection& collection, RecordSource& records)
    : QObject(window), window_(window), collection_(collection), records_(records) {
    connect(&collection_, &Collection::opened, this, [this] {
        try {
            lastLookedAt_ = lastComicId(collection_.database());
        } catch (const DbError&) {
            lastLookedAt_ = 0; // the first change reads the list again
        }
    });
    connect(&collection_, &Collection::changed, this, &WantListCommands::follow);
}

void WantListCommands::showWantList() {
    const bool onComic = records_.hasCurrent();
    GridDialog::openModal<WantListFrm>(
        window_, tr("Want List"),
        tr("The want list could not be read from the collection file \"%1\"."), collection_,
        onComic ? records_.value(QString::fromLatin1(column::Comic)).toString() : QString(),
        onComic ? records_.value(QString::fromLatin1(column::Volume)) : QVariant());
}

void WantListCommands::printChecklist() {
    ReportEngine report;
    report.setParentWidget(window_);
    report.setDataFile(0, collection_.path());
    report.setReportFileName(programDataFile(QLatin1String(ChecklistFileName)));
    if (!report.start())
        showMessage(window_, QMessageBox::NoIcon, QStringLiteral("Pulpora"), report.lastErrorText(),
                    QMessageBox::Ok);
}

void WantListCommands::follow(const CollectionChange& change) {
    if (change.table.compare(QLatin1String(ComicsTable), Qt::CaseInsensitive) != 0 ||
        (change.added.isEmpty() && !change.many))
        return;
    try {
        const Database& db = collection_.database();
        const QList<WantMatch> matches = wantsMatchedBy(db, lastLookedAt_);
        lastLookedAt_ = qMax(lastLookedAt_, lastComicId(db));
        // Asked once the write that brought the comics has been taken in everywhere.
        if (!matches.isEmpty())
            QMetaObject::invokeMethod(
                this, [this, matches] { offerFound(matches); }, Qt::QueuedConnection);
    } catch (const DbError&) {
        // The comics are in; only the want list could not be looked at.
    }
}

void WantListCommands::offerFound(const QList<WantMatch>& matches) {
    QStringList entries;
    for (const WantMatch& match : matches.mid(0, NamedEntries))
        entries << match.entry;
    if (matches.size() > NamedEntries)
        entries << tr("and %n more", nullptr, int(matches.size() - NamedEntries));
    const QString text =
        matches.size() == 1
            ? tr("The comic added is on your want list: %1.\n\nMark the entry found?")
                  .arg(entries.first())
            : tr("The comics added fill %n entries of your want list:\n\n%1\n\nMark them found?",
                 nullptr, int(matches.size()))
                  .arg(entries.join(u'\n'));
    if (showMessage(window_, QMessageBox::Question, tr("Want List"), text,
                    QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) != QMessageBox::Yes)
        return;
    QList<qint64> ids;
    for (const WantMatch& match : matches)
        ids << match.wantId;
    try {
        collection_.recordWrite(markWantsFound(collection_.database(), ids, QDate::currentDate()));
        emit statusChanged(
            tr("Marked found on the want list: %n entries.", nullptr, int(ids.size())));
    } catch (const DbError& error) {
        showError(window_,
                  tr("The want list of the collection \"%1\" could not be marked: %2\n\nThe "
                     "list is as it was.")
                      .arg(QDir::toNativeSeparators(collection_.path()), error.message()));
    }
}

} // namespace pulpora
