#include "data/collection/IssueNotes.h"

#include "data/collection/Collection.h"
#include "data/collection/Columns.h"
#include "data/collection/IssueLabel.h"
#include "data/engine/Sqlite.h"

namespace pulpora {

namespace {

// The prefix the older import wrote; the engine's GLOB, unlike LIKE, keeps its letter case.
constexpr char Prefix[] = "Issue: ";

constexpr char NoteHolders[] = "FROM COMICS WHERE Issue IS NULL AND IFNULL(\"Issue Label\", '') = "
                               "'' AND (Note GLOB 'Issue: ?*' OR Note GLOB '*' || char(10) || "
                               "'Issue: ?*')";

} // namespace

qint64 countIssueNotes(const Database& db) {
    return db.scalar(std::string("SELECT count(*) ") + NoteHolders).toLongLong();
}

qint64 moveIssueNotes(Collection& collection) {
    const Database& db = collection.database();
    const QStringList changedColumns{QLatin1String(column::Note), QLatin1String(column::IssueLabel),
                                     QLatin1String(column::Issue), QLatin1String(column::Volume),
                                     QLatin1String(column::Variant)};
    Transaction transaction(db);
    QList<History::Previous> previous;
    Statement select = db.prepare(std::string("SELECT ID, Note, Volume, Variant ") + NoteHolders);
    while (select.step())
        previous.append(
            {select.int64(0),
             changedColumns,
             {select.value(1), QVariant(), QVariant(), select.value(2), select.value(3)}});
    Statement update = db.prepare("UPDATE COMICS SET Note = ?, \"Issue Label\" = ?, Issue = ?, "
                                  "Volume = ?, Variant = ? WHERE ID = ?");
    for (const History::Previous& comic : previous) {
        QStringList lines = comic.values[0].toString().split(QLatin1Char('\n'));
        // The first such line is the import's; any later one stays where it is.
        const auto line = std::find_if(lines.begin(), lines.end(), [](const QString& l) {
            return l.startsWith(QLatin1String(Prefix)) && l.size() > qsizetype(sizeof Prefix) - 1;
        });
        const QString label = line->mid(qsizetype(sizeof Prefix) - 1).trimmed();
        lines.erase(line);
        const QString rest = lines.join(QLatin1Char('\n'));
        const PrintedIssue read = readIssueLabel(label);
        const QVariant& volume = comic.values[3];
        const QVariant& variant = comic.values[4];
        update.reset();
        update.bindAll({rest.isEmpty() ? QVariant() : QVariant(rest), label, read.issue,
                        volume.isNull() ? read.volume : volume,
                        variant.toString().isEmpty() && !read.variant.isEmpty()
                            ? QVariant(read.variant)
                            : variant});
        update.bind(6, comic.id);
        update.step();
    }
    if (previous.isEmpty())
        return 0;
    const qint64 lastId = db.scalar("SELECT IFNULL(MAX(ID), 0) FROM COMICS").toLongLong();
    HistoryStep step = History::importStep(db, QLatin1String(ComicsTable), lastId, previous);
    transaction.commit();
    collection.recordWrite(std::move(step));
    return previous.size();
}

} // namespace pulpora
