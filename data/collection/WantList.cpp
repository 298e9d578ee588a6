#include "data/collection/WantList.h"

#include "data/engine/Sqlite.h"

#include <QRegularExpression>

#include <limits>
#include <set>

namespace pulpora {

namespace {

QString text(const QVariant& value) {
    return value.isNull() ? QString() : value.toString().trimmed();
}

std::optional<double> number(const QVariant& value) {
    bool ok = false;
    const double n = value.isNull() ? 0 : value.toString().trimmed().toDouble(&ok);
    return ok ? std::optional<double>(n) : std::nullopt;
}

struct Entry {
    qint64 id = 0;
    QString title;
    std::optional<double> volume;
    QString issues;
    std::optional<IssueRange> range;
    QString variant;

    QString name() const {
        QString name = title;
        if (volume)
            name += QStringLiteral(" (vol. %1)").arg(*volume);
        if (!issues.isEmpty())
            name += u' ' + issues;
        if (!variant.isEmpty())
            name += QStringLiteral(" [%1]").arg(variant);
        return name;
    }
};

struct Comic {
    qint64 id = 0;
    QString title;
    std::optional<double> volume;
    std::optional<double> issue;
    QString label;
    QString variant;
};

bool matches(const Entry& entry, const Comic& comic) {
    if (entry.title.compare(comic.title, Qt::CaseInsensitive) != 0)
        return false;
    if (entry.volume && entry.volume != comic.volume)
        return false;
    if (!entry.variant.isEmpty() && entry.variant.compare(comic.variant, Qt::CaseInsensitive) != 0)
        return false;
    if (entry.range)
        return comic.issue && entry.range->contains(*comic.issue);
    // An issue as it is printed ("Annual 1") is asked for by that text.
    return entry.issues.compare(comic.label, Qt::CaseInsensitive) == 0;
}

// The issues, as printed and as numbers, that the comics of a series have.
std::set<QString> ownedIssues(const Database& db, const QString& title, const QVariant& volume) {
    Statement owned = db.prepare("SELECT \"Issue\", \"Issue Label\" FROM COMICS "
                                 "WHERE \"Comic\" = ?1 AND \"Volume\" IS ?2");
    owned.bindAll({title, volume});
    std::set<QString> issues;
    while (owned.step()) {
        if (const std::optional<double> issue = number(owned.value(0)))
            issues.insert(QString::number(*issue));
        if (const QString label = text(owned.value(1)); !label.isEmpty())
            issues.insert(label.toCaseFolded());
    }
    return issues;
}

} // namespace

QStringList wantColumns() {
    return {want::Title,    want::Volume, want::Issues, want::Variant, want::Grade,
            want::TopPrice, want::Note,   want::Added,  want::Found};
}

std::optional<IssueRange> readIssueRange(QStringView issues) {
    static const QRegularExpression range(
        QStringLiteral("^\\s*(\\d+(?:\\.\\d+)?)\\s*(?:[-\\x{2013}]\\s*(\\d+(?:\\.\\d+)?)\\s*)?$"));
    if (issues.trimmed().isEmpty())
        return IssueRange{-std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::infinity()};
    const QRegularExpressionMatch match = range.match(issues.toString());
    if (!match.hasMatch())
        return std::nullopt;
    const double first = match.captured(1).toDouble();
    const double last = match.hasCaptured(2) ? match.captured(2).toDouble() : first;
    if (last < first)
        return std::nullopt;
    return IssueRange{first, last};
}

qint64 lastComicId(const Database& db) {
    return db.scalar("SELECT IFNULL(MAX(ID), 0) FROM COMICS").toLongLong();
}

QList<WantMatch> wantsMatchedBy(const Database& db, qint64 afterId) {
    std::vector<Entry> entries;
    Statement wanted = db.prepare("SELECT ID, \"Title\", \"Volume\", \"Issues\", \"Variant\" "
                                  "FROM WantQ WHERE \"Found\" IS NULL OR \"Found\" = ''");
    while (wanted.step()) {
        Entry entry{wanted.int64(0),       text(wanted.value(1)), number(wanted.value(2)),
                    text(wanted.value(3)), std::nullopt,          text(wanted.value(4))};
        entry.range = readIssueRange(entry.issues);
        entries.push_back(std::move(entry));
    }
    QList<WantMatch> found;
    if (entries.empty())
        return found;
    Statement added = db.prepare("SELECT ID, \"Comic\", \"Volume\", \"Issue\", \"Issue Label\", "
                                 "\"Variant\" FROM COMICS WHERE ID > ?1 ORDER BY ID");
    added.bind(1, afterId);
    std::set<qint64> matched; // an entry is offered once, for the first comic that fills it
    while (added.step()) {
        const Comic comic{added.int64(0),         text(added.value(1)), number(added.value(2)),
                          number(added.value(3)), text(added.value(4)), text(added.value(5))};
        for (const Entry& entry : entries)
            if (!matched.contains(entry.id) && matches(entry, comic)) {
                matched.insert(entry.id);
                found << WantMatch{entry.id, comic.id, entry.name()};
            }
    }
    return found;
}

HistoryStep markWantsFound(const Database& db, const QList<qint64>& wantIds, const QDate& date) {
    const QString table = QLatin1String(WantTable);
    const QStringList columns = History::columnsOf(db, table);
    Transaction transaction(db);
    Statement mark = db.prepare("UPDATE WantList SET \"Found\" = ?1 WHERE ID = ?2");
    std::vector<HistoryStep> rows;
    for (qint64 id : wantIds) {
        QVariantList before = History::readRow(db, table, columns, id);
        mark.reset();
        mark.bindAll({date.toString(Qt::ISODate), id});
        mark.step();
        rows.push_back({HistoryStep::Action::Save,
                        table,
                        id,
                        columns,
                        std::move(before),
                        History::readRow(db, table, columns, id),
                        {},
                        {}});
    }
    transaction.commit();
    if (rows.empty())
        return {};
    HistoryStep step = std::move(rows.front());
    step.linked.assign(std::make_move_iterator(rows.begin() + 1),
                       std::make_move_iterator(rows.end()));
    return step;
}

HistoryStep addToWantList(const Database& db, const QString& title, const QVariant& volume,
                          const QStringList& issues) {
    if (issues.isEmpty())
        return {};
    Transaction transaction(db);
    const qint64 lastBefore = db.scalar("SELECT IFNULL(MAX(ID), 0) FROM WantList").toLongLong();
    Statement insert =
        db.prepare("INSERT INTO WantList (\"Title\", \"Volume\", \"Issues\") VALUES (?1, ?2, ?3)");
    for (const QString& issue : issues) {
        insert.reset();
        insert.bindAll({title, volume, issue});
        insert.step();
    }
    HistoryStep step = History::importStep(db, QLatin1String(WantTable), lastBefore, {});
    transaction.commit();
    return step;
}

QStringList missingIssues(const Database& db, const QString& title, const QVariant& volume) {
    Statement whole = db.prepare(
        "SELECT DISTINCT CAST(\"Issue\" AS INTEGER) FROM COMICS WHERE \"Comic\" = ?1 AND "
        "\"Volume\" IS ?2 AND typeof(\"Issue\") IN ('integer', 'real') AND "
        "\"Issue\" = CAST(\"Issue\" AS INTEGER) ORDER BY 1");
    whole.bindAll({title, volume});
    QStringList missing;
    std::optional<qint64> previous;
    while (whole.step()) {
        const qint64 issue = whole.int64(0);
        if (previous)
            for (qint64 gap = *previous + 1; gap < issue; ++gap)
                missing << QString::number(gap);
        previous = issue;
    }
    return missing;
}

QStringList unownedIssues(const Database& db, const QString& title, const QVariant& volume,
                          const QStringList& listed) {
    const std::set<QString> owned = ownedIssues(db, title, volume);
    QStringList unowned;
    for (const QString& issue : listed) {
        const std::optional<double> n = number(issue);
        if (!owned.contains(issue.trimmed().toCaseFolded()) &&
            !(n && owned.contains(QString::number(*n))))
            unowned << issue;
    }
    return unowned;
}

} // namespace pulpora
