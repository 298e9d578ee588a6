#include "data/transfer/ComicImport.h"

#include "data/collection/Formats.h"
#include "data/collection/IssueLabel.h"
#include "data/collection/Schema.h"
#include "data/collection/SortOrders.h"
#include "data/engine/FaultPoint.h"
#include "data/engine/Sqlite.h"
#include "data/transfer/KnownExports.h"
#include "data/transfer/ReadAhead.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <QThread>
#include <QVarLengthArray>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace pulpora {

namespace {
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(ComicImport)
};

// Every column of COMICS in the file's order. The names are kept as raw data, which their
// copies share without counting: the import's threads copy them for every cell at once.
const QStringList& allColumns() {
    static const std::vector<std::u16string> text = [] {
        std::vector<std::u16string> list;
        for (const ColumnInfo& c : comicColumns())
            list.push_back(QString::fromLatin1(c.name).toStdU16String());
        return list;
    }();
    static const QStringList names = [] {
        QStringList list;
        for (const std::u16string& name : text)
            list << QString::fromRawData(reinterpret_cast<const QChar*>(name.data()),
                                         static_cast<qsizetype>(name.size()));
        return list;
    }();
    return names;
}

// A column's place in allColumns() and its kind, by its exact name.
const QHash<QString, std::pair<qsizetype, ColumnKind>>& columnPlaces() {
    static const QHash<QString, std::pair<qsizetype, ColumnKind>> places = [] {
        QHash<QString, std::pair<qsizetype, ColumnKind>> map;
        for (qsizetype i = 0; i < allColumns().size(); ++i)
            map.insert(allColumns()[i], {i, columnKind(allColumns()[i])});
        return map;
    }();
    return places;
}

QString normalized(const QString& header) {
    QString key;
    for (const QChar c : header)
        if (c.isLetterOrNumber())
            key += c.toCaseFolded();
    return key;
}

// Names collectors give their columns, as normalized() leaves them.
const QHash<QString, QString>& commonNames() {
    static const QHash<QString, QString> names = [] {
        QHash<QString, QString> map;
        for (const ColumnInfo& c : comicColumns())
            for (const QString& key : QString::fromLatin1(c.synonyms).split(QLatin1Char(' ')))
                map.insert(key, QLatin1String(c.name));
        return map;
    }();
    return names;
}

// Digits with a decimal comma and points or spaces between thousands, made into the
// program's own notation.
QString fromDecimalComma(QString t) {
    static const QRegularExpression pointGroups(QStringLiteral("^-?\\d{1,3}(\\.\\d{3})+$"));
    if (t.contains(QLatin1Char(','))) {
        t.remove(QLatin1Char('.'));
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    } else if (pointGroups.match(t).hasMatch()) {
        t.remove(QLatin1Char('.'));
    }
    return t;
}

// Digits with at most four decimals after a point, as the program's own export writes an
// amount; nullopt for anything else.
std::optional<qint64> plainAmountUnits(QStringView t) {
    qint64 whole = 0;
    qsizetype i = 0;
    const bool negative = t.startsWith(u'-');
    if (negative)
        ++i;
    const qsizetype digitsFrom = i;
    for (; i < t.size() && t[i].isDigit(); ++i) {
        whole = whole * 10 + t[i].digitValue();
        if (i - digitsFrom > 13)
            return std::nullopt;
    }
    if (i == digitsFrom)
        return std::nullopt;
    qint64 frac = 0;
    int places = 0;
    if (i < t.size() && t[i] == u'.') {
        for (++i; i < t.size() && t[i].isDigit() && places < 4; ++i, ++places)
            frac = frac * 10 + t[i].digitValue();
    }
    if (i != t.size())
        return std::nullopt;
    while (places++ < 4)
        frac *= 10;
    const qint64 units = whole * AmountScale + frac;
    return negative ? -units : units;
}

Parsed importAmount(const QString& text, bool decimalComma) {
    if (!decimalComma)
        if (const auto units = plainAmountUnits(text))
            return {QVariant(amountFromUnits(*units)), {}};
    QString t = text.trimmed();
    for (const QChar symbol : {QChar(u'$'), QChar(u'€'), QChar(u'£'), QChar(u'¥')})
        t.remove(symbol);
    for (const char* code : {"USD", "EUR", "GBP", "CAD"})
        t.remove(QLatin1String(code), Qt::CaseInsensitive);
    t.remove(QChar(0x00A0)).remove(QChar(0x202F)).remove(QLatin1Char(' '));
    if (decimalComma)
        t = fromDecimalComma(t);
    const Parsed parsed = parseAmount(t);
    if (!parsed.ok())
        return {QVariant(), Tr::tr("not an amount of money")};
    return parsed;
}

Parsed importNumber(const QString& text, bool decimalComma) {
    QString t = text.trimmed();
    if (decimalComma)
        t = fromDecimalComma(t);
    t.remove(QLatin1Char(','));
    const Parsed parsed = parseNumber(t);
    if (!parsed.ok())
        return {QVariant(), Tr::tr("not a number")};
    return parsed;
}

// As QDate writes it in ISO form, whose formatted print of each part was one of the costlier
// steps of a large import's rows.
QString isoDate(QDate date) {
    const int year = date.year();
    if (year < 1 || year > 9999)
        return date.toString(Qt::ISODate);
    const auto digits = [](char16_t* at, int value, int count) {
        for (int i = count - 1; i >= 0; --i, value /= 10)
            at[i] = char16_t(u'0' + value % 10);
    };
    QString text(10, u'-');
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    digits(out, year, 4);
    digits(out + 5, date.month(), 2);
    digits(out + 8, date.day(), 2);
    return text;
}

bool isBlank(QStringView text) {
    return text.trimmed().isEmpty();
}

QString headerOf(const QStringList& headers, qsizetype column) {
    return column < headers.size() ? headers[column] : Tr::tr("Column %1").arg(column + 1);
}

QString replacementText(const TextReplacement& r, const QString& path) {
    const QString file = QFileInfo(path).fileName();
    if (r.endsFile)
        return r.bytes == 1
                   ? Tr::tr("the file %1 ends inside a character: its last byte was replaced "
                            "with �")
                         .arg(file)
                   : Tr::tr("the file %1 ends inside a character: its last %2 bytes were "
                            "replaced with �")
                         .arg(file)
                         .arg(r.bytes);
    return r.bytes == 1 ? Tr::tr("a byte that is not UTF-8 was replaced with �")
                        : Tr::tr("%1 bytes that are not UTF-8 were replaced with �").arg(r.bytes);
}

// A note for each cell of a record that held bytes that are not UTF-8.
QList<ImportNote> replacementNotes(const QList<TextReplacement>& replacements, qint64 row,
                                   const QString& path, const QStringList& headers,
                                   const QStringList& record) {
    QList<ImportNote> notes;
    for (const TextReplacement& r : replacements)
        notes.append(
            {row, headerOf(headers, r.field), record.value(r.field), replacementText(r, path)});
    return notes;
}

} // namespace

QString commonColumnFor(const QString& header) {
    const QString key = normalized(header);
    if (key.isEmpty())
        return header.trimmed() == QLatin1String("#") ? QLatin1String(column::Issue) : QString();
    return commonNames().value(key);
}

namespace {
// A "Cover" column names its cover's image file, or its cover variant ("B", "Virgin"): the
// image unless a cell of it is no file name.
bool namesImages(const QList<QStringList>& records, qsizetype column) {
    static const QRegularExpression imageFile(
        QStringLiteral(R"([/\\]|\.(jpe?g|png|gif|bmp|webp|tiff?)$)"),
        QRegularExpression::CaseInsensitiveOption);
    return std::all_of(records.begin(), records.end(), [&](const QStringList& record) {
        const QString cell = record.value(column).trimmed();
        return cell.isEmpty() || imageFile.match(cell).hasMatch();
    });
}
} // namespace

QList<ColumnTarget> automaticMapping(const QStringList& headers,
                                     const QList<QStringList>& records) {
    QList<ColumnTarget> mapping(headers.size());
    QStringList taken;
    auto take = [&](qsizetype i, const QString& column) {
        if (column.isEmpty() || taken.contains(column))
            return false;
        taken << column;
        mapping[i] = ColumnTarget::to(column);
        return true;
    };
    // A recognized export's headers go where that program means them, before common names.
    QList<bool> placed(headers.size());
    if (const KnownExport* known = recognizeExport(headers))
        for (const ExportColumn& c : known->columns) {
            const auto found = std::find_if(headers.begin(), headers.end(), [&](const QString& h) {
                return h.compare(QLatin1String(c.header), Qt::CaseInsensitive) == 0;
            });
            const qsizetype i = found - headers.begin();
            if (found == headers.end() || placed[i])
                continue;
            placed[i] = true;
            if (c.target == ExportColumn::Column)
                take(i, QLatin1String(c.column));
            else if (c.target == ExportColumn::Ignore)
                mapping[i] = {ColumnTarget::Ignore, {}};
        }
    // "Series" names the comic's title unless another column does, then its story.
    QList<qsizetype> series;
    static const QStringList coverNames{"cover", "coverimage", "coverfile",
                                        "image", "picture",    "scan"};
    bool coverTaken = false;
    for (qsizetype i = 0; i < headers.size(); ++i) {
        if (placed[i])
            continue;
        const QString key = normalized(headers[i]);
        if (key == QLatin1String("series"))
            series << i;
        else if (!coverTaken && coverNames.contains(key) &&
                 (key != QLatin1String("cover") || namesImages(records, i))) {
            mapping[i] = {ColumnTarget::CoverFile, {}};
            coverTaken = true;
        } else
            take(i, commonColumnFor(headers[i]));
    }
    for (const qsizetype i : series)
        if (!take(i, QLatin1String(column::Comic)))
            take(i, QLatin1String(column::SeriesTitle));
    return mapping;
}

bool looksLikeHeader(const QStringList& firstRecord) {
    return std::any_of(firstRecord.begin(), firstRecord.end(),
                       [](const QString& cell) { return !commonColumnFor(cell).isEmpty(); });
}

QStringList columnHeaders(const QStringList& firstRecord, bool hasHeader) {
    QStringList headers;
    for (qsizetype i = 0; i < firstRecord.size(); ++i) {
        const QString name = hasHeader ? firstRecord[i].trimmed() : QString();
        headers << (name.isEmpty() ? Tr::tr("Column %1").arg(i + 1) : name);
    }
    return headers;
}

ConvertedRow convertRow(const QStringList& headers, const QStringList& record,
                        const ImportSettings& settings, qint64 row) {
    ConvertedRow out;
    out.values.reserve(record.size() + 1);
    // The columns set so far by their place, where the name is one of COMICS: a search of
    // the row's values for each cell took longer than the cell's own conversion.
    QVarLengthArray<bool, 64> placeSet(allColumns().size());
    std::fill(placeSet.begin(), placeSet.end(), false);
    const bool decimalComma = settings.format.decimalComma();
    QStringList noteLines;
    QString ownNote;
    auto note = [&](const QString& header, const QString& value, const QString& text) {
        out.notes.append({row, header, value, text});
    };
    auto keepInNote = [&](const QString& header, const QString& value, const QString& why) {
        noteLines << header + QLatin1String(": ") + value;
        note(header, value, Tr::tr("%1: kept in the Note").arg(why));
    };
    const auto& places = columnPlaces();
    auto place = places.cend(); // the cell's column among those of COMICS
    auto set = [&](const QString& column, const QVariant& value, const QString& header,
                   const QString& cell) {
        if (place == places.cend() ? out.sets(column) : placeSet[place->first]) {
            keepInNote(header, cell, Tr::tr("%1 is already set by another column").arg(column));
            return;
        }
        if (place != places.cend()) {
            placeSet[place->first] = true;
            out.values.append({place.key(), value, place->first});
        } else {
            out.values.append({column, value, -1});
        }
    };
    // The number, volume and variant a label reads as, where the row gives none of its own.
    auto fillFromLabel = [&](const QString& label) {
        const PrintedIssue read = readIssueLabel(label);
        if (!read.issue.isNull() && !out.sets(column::Issue))
            out.values.append({QLatin1String(column::Issue), read.issue});
        if (!read.volume.isNull() && !out.sets(column::Volume))
            out.values.append({QLatin1String(column::Volume), read.volume});
        if (!read.variant.isEmpty() && !out.sets(column::Variant))
            out.values.append({QLatin1String(column::Variant), read.variant});
        return read.issue;
    };
    // An issue that is not a plain number is the issue as printed, kept once every column
    // of the row is read; its note keeps the cell's place among the row's notes.
    qsizetype printedNote = -1;
    auto keepPrinted = [&](ImportNote& printed) {
        const QVariant issue = fillFromLabel(printed.value.trimmed());
        if (out.sets(column::IssueLabel)) {
            noteLines << printed.column + QLatin1String(": ") + printed.value;
            printed.note = Tr::tr("%1: kept in the Note")
                               .arg(Tr::tr("%1 is already set by another column")
                                        .arg(QLatin1String(column::IssueLabel)));
            return;
        }
        out.values.append({QLatin1String(column::IssueLabel), printed.value.trimmed()});
        printed.note = issue.isNull()
                           ? Tr::tr("not a number: kept as the Issue Label, with no Issue")
                           : Tr::tr("not a plain number: kept as the Issue Label, with Issue %1")
                                 .arg(issue.toString());
    };
    for (qsizetype i = 0; i < record.size(); ++i) {
        const QString& written = record[i];
        if (isBlank(written))
            continue;
        QString unnamed;
        const QString& header = i < headers.size() ? headers[i] : (unnamed = headerOf(headers, i));
        static const ColumnTarget noTarget;
        const ColumnTarget& target = i < settings.mapping.size() ? settings.mapping[i] : noTarget;
        const QString cell = settings.recognized != nullptr && target.kind == ColumnTarget::Column
                                 ? exportValue(*settings.recognized, header, target.column, written)
                                 : written;
        if (isBlank(cell))
            continue;
        if (target.kind == ColumnTarget::Ignore)
            continue;
        if (target.kind == ColumnTarget::NoteLine) {
            noteLines << header + QLatin1String(": ") + cell;
            continue;
        }
        if (target.kind == ColumnTarget::CoverFile) {
            out.coverFile = cell.trimmed();
            continue;
        }
        const QString& name = target.column;
        if (name == QLatin1String(column::Note)) {
            ownNote = ownNote.isEmpty() ? cell : ownNote + QLatin1Char('\n') + cell;
            continue;
        }
        place = places.constFind(name);
        switch (place == places.cend() ? ColumnKind::Text : place->second) {
        case ColumnKind::Id: {
            const Parsed id = importNumber(cell, false);
            if (id.ok() && id.value.typeId() == QMetaType::LongLong && id.value.toLongLong() > 0)
                set(name, id.value, header, cell);
            else
                note(header, cell, Tr::tr("not an ID: the comic gets a new one"));
            break;
        }
        case ColumnKind::Number: {
            if (name == QLatin1String(column::Issue)) {
                QString t = cell.trimmed();
                if (t.startsWith(QLatin1Char('#')))
                    t = t.mid(1).trimmed();
                const Parsed issue = importNumber(t, decimalComma);
                if (issue.ok()) {
                    set(name, issue.value, header, cell);
                } else {
                    out.issueKept = true;
                    out.keptIssue = cell.trimmed();
                    printedNote = out.notes.size();
                    note(header, cell, {});
                }
                break;
            }
            const Parsed number = importNumber(cell, decimalComma);
            if (number.ok())
                set(name, number.value, header, cell);
            else
                keepInNote(header, cell, number.error);
            break;
        }
        case ColumnKind::Date: {
            const auto date = readWrittenDate(cell);
            if (!date) {
                keepInNote(header, cell, Tr::tr("not a date"));
                break;
            }
            set(name, isoDate(date->date), header, cell);
            if (date->precision != DatePrecision::Day) {
                out.dateCompleted = true;
                note(
                    header, cell,
                    date->precision == DatePrecision::Month
                        ? Tr::tr("a month alone: stored as its first day, %1")
                              .arg(isoDate(date->date))
                        : Tr::tr("a year alone: stored as 1 January, %1").arg(isoDate(date->date)));
            }
            break;
        }
        case ColumnKind::Money: {
            const Parsed amount = importAmount(cell, decimalComma);
            if (amount.ok())
                set(name, amount.value, header, cell);
            else
                keepInNote(header, cell, amount.error);
            break;
        }
        case ColumnKind::Text:
        case ColumnKind::LongText:
            set(name, cell, header, cell);
            break;
        }
    }
    static const qsizetype labelPlace = places.value(QLatin1String(column::IssueLabel)).first;
    if (printedNote >= 0) {
        keepPrinted(out.notes[printedNote]);
    } else if (placeSet[labelPlace]) {
        if (const QString label = out.value(column::IssueLabel).toString().trimmed();
            !label.isEmpty() && !out.sets(column::Issue))
            fillFromLabel(label);
    }
    if (!noteLines.isEmpty())
        ownNote = (ownNote.isEmpty() ? QString() : ownNote + QLatin1Char('\n')) +
                  noteLines.join(QLatin1Char('\n'));
    if (!ownNote.isEmpty())
        out.values.append({QLatin1String(column::Note), ownNote});
    return out;
}

ImportSettings defaultImportSettings(const QString& path, std::optional<CsvEncoding> encoding,
                                     const QString& sheet) {
    ImportSettings settings;
    settings.format = detectFormat(path);
    settings.format.encoding = encoding.value_or(settings.format.encoding);
    settings.format.sheet = sheet;
    const QList<QStringList> first = readRecords(path, settings.format, 1);
    const QStringList record = first.isEmpty() ? QStringList() : first.first();
    settings.format.hasHeader = looksLikeHeader(record);
    const QStringList headers = columnHeaders(record, settings.format.hasHeader);
    if (!settings.format.hasHeader) {
        settings.mapping = QList<ColumnTarget>(headers.size());
        return settings;
    }
    // The rows after the header as far as they can be read: a fault is the import's to tell.
    QString fault;
    const QList<QStringList> sample =
        readRecords(path, settings.format, MappingSampleRows + 1, &fault);
    settings.mapping = automaticMapping(headers, sample.mid(1));
    settings.recognized = recognizeExport(headers);
    return settings;
}

namespace {

// The comic already in the collection that a row names by its title and issue, as printed
// where either has a label.
class DuplicateFinder {
public:
    DuplicateFinder(const Database& db)
        : lastBefore_(db.scalar("SELECT IFNULL(MAX(ID), 0) FROM COMICS").toLongLong()),
          find_(db.prepare("SELECT ID, \"Issue Label\" FROM COMICS WHERE Comic = ? AND Issue IS ? "
                           "AND ID <= ? ORDER BY ID")) {}

    qint64 lastBefore() const { return lastBefore_; }

    qint64 find(const ConvertedRow& row) {
        if (lastBefore_ == 0)
            return 0;
        const QString title = row.title();
        if (title.isEmpty())
            return 0;
        find_.reset();
        find_.bind(1, title);
        find_.bind(2, row.issue());
        find_.bind(3, lastBefore_);
        const QString label = row.value(column::IssueLabel).toString().trimmed();
        while (find_.step())
            if (find_.value(1).toString().trimmed().compare(label, Qt::CaseInsensitive) == 0) {
                const qint64 id = find_.int64(0);
                find_.reset(); // no read left open, so that the indexes may be dropped
                return id;
            }
        return 0;
    }

private:
    qint64 lastBefore_;
    Statement find_;
};

// For a large import, the indexes of the sort orders that no duplicate check reads are
// dropped, and made again from the program's own definitions once the rows are in:
// building an index from sorted rows is many times faster than adding a million rows to it
// one by one. An index of the file's own stays as it is, for nothing the file holds is run.
// Both happen inside the import's transaction, so a cancel puts them back as they were.
class DeferredIndexes {
public:
    DeferredIndexes(const Database& db, bool defer, bool keepTitleIndex) : db_(db) {
        if (!defer)
            return;
        for (const SortOrder& order : sortOrders()) {
            if (keepTitleIndex && orderColumns(order).constFirst() == QLatin1String(column::Comic))
                continue;
            if (!hasSchemaObject(db, "index", sortIndexName(order)))
                continue;
            db.exec(QStringLiteral("DROP INDEX %1")
                        .arg(quoteIdentifier(sortIndexName(order)))
                        .toStdString());
            orders_ << &order;
        }
    }

    // Makes each index again over the table's `rows`, reporting after each one; false when
    // cancelled.
    bool rebuild(qint64 rows, const std::function<bool()>& carryOn) {
        // The engine's sorter takes helper threads for a large index, when it is allowed any;
        // below some 60,000 rows they only slow it (by 7% at 10,000 and at 50,000, where at
        // 75,000 they save 10% and at 100,000 15 to 25%). The connection goes back to sorting
        // alone afterwards.
        const int helpers =
            rows > HelpedSortRows ? std::clamp(QThread::idealThreadCount() - 1, 0, 4) : 0;
        db_.exec(QStringLiteral("PRAGMA threads = %1").arg(helpers).toStdString());
        const bool done = std::all_of(orders_.begin(), orders_.end(), [&](const SortOrder* order) {
            db_.exec(sortOrderIndexSql(*order).toStdString());
            return carryOn();
        });
        db_.exec("PRAGMA threads = 0");
        return done;
    }

private:
    static constexpr qint64 HelpedSortRows = 60000;

    const Database& db_;
    QList<const SortOrder*> orders_;
};

// The rows read before the import tells how many the file holds.
constexpr qint64 SampledRows = 1000;

// A larger page cache for the import's connection while the rows go in (32 MB: 64 MB was no
// faster at a million rows, and took the peak memory over 100 MB). The indexes are built with
// the usual one: the engine's sorter is faster in smaller runs.
class ImportCache {
public:
    explicit ImportCache(const Database& db)
        : db_(db), previous_(db.scalar("PRAGMA cache_size").toLongLong()) {
        db.exec("PRAGMA cache_size = -32768");
    }
    ~ImportCache() {
        try {
            restore();
        } catch (const DbError&) { // the connection keeps the larger cache: harmless
        }
    }
    void restore() {
        db_.exec(QStringLiteral("PRAGMA cache_size = %1").arg(previous_).toStdString());
    }
    ImportCache(const ImportCache&) = delete;
    ImportCache& operator=(const ImportCache&) = delete;

private:
    const Database& db_;
    qint64 previous_;
};

// A row's comic as the summary names it: "Batman #1", or the title alone without an issue.
QString comicNamed(const ConvertedRow& row) {
    const QString issue = row.keptIssue.isEmpty() ? row.issue().toString() : row.keptIssue;
    return issue.isEmpty() ? row.title() : Tr::tr("%1 #%2").arg(row.title(), issue);
}

// An insert of `rows` rows, each setting every column; `verb` may name what a conflict does.
std::string insertSql(int rows, const char* verb = "INSERT") {
    QStringList names;
    QStringList marks;
    for (const QString& c : allColumns()) {
        names << quoteIdentifier(c);
        marks << QStringLiteral("?");
    }
    const QString row = QLatin1Char('(') + marks.join(QLatin1Char(',')) + QLatin1Char(')');
    return QStringLiteral("%1 INTO COMICS (%2) VALUES %3")
        .arg(QLatin1String(verb), names.join(QLatin1Char(',')),
             QStringList(rows, row).join(QLatin1Char(',')))
        .toStdString();
}

// The new rows go into COMICS several to a statement where they can, so that the engine's
// work for each statement is shared among them. A group's rows all keep their own IDs, or
// all take new ones, which then come one after another. A group whose IDs are not all free
// goes in row by row, as does a row with a cover, so that its cover's note keeps its place.
// Each row is reported once it is in, in the file's order.
class RowInserter {
public:
    using Added = std::function<void(ReadRecord&, qint64 id)>;

    RowInserter(const Database& db, Added added)
        : db_(db), one_(db.prepare(insertSql(1))),
          // Failing rather than aborting: a group's statement then needs no journal of its
          // own, and a failure fails the whole import.
          group_(db.prepare(insertSql(GroupRows, "INSERT OR FAIL"))),
          taken_(db.prepare(QStringLiteral("SELECT COUNT(*) FROM COMICS WHERE ID IN (%1)")
                                .arg(QStringList(GroupRows, QStringLiteral("?")).join(u','))
                                .toStdString())),
          added_(std::move(added)) {}

    // `keepsId`: the row's own ID, `id`, is to be kept if it is free.
    void add(ReadRecord& item, bool keepsId, qint64 id) {
        if (!waiting_.empty() && keepsId != keepIds_)
            flush();
        keepIds_ = keepsId;
        waiting_.push_back({&item, id});
        if (waiting_.size() == GroupRows || !item.converted.coverFile.isEmpty())
            flush();
    }

    // Puts in the rows that wait, before they are let go of.
    void flush() {
        if (waiting_.size() == GroupRows && idsFree()) {
            insertGroup();
        } else {
            for (auto& [item, id] : waiting_)
                added_(*item, insertOne(*item, keepIds_));
        }
        waiting_.clear();
    }

private:
    static constexpr int GroupRows = 16;

    static int columns() { return static_cast<int>(allColumns().size()); }
    static int idParameter() {
        static const int parameter =
            static_cast<int>(columnPlaces().value(QLatin1String(column::Id)).first) + 1;
        return parameter;
    }

    // Whether the IDs the group would keep are each its own and in no row yet.
    bool idsFree() {
        if (!keepIds_)
            return true;
        std::array<qint64, GroupRows> ids{};
        for (int k = 0; k < GroupRows; ++k)
            ids[k] = waiting_[k].second;
        std::sort(ids.begin(), ids.end());
        if (std::adjacent_find(ids.begin(), ids.end()) != ids.end())
            return false;
        taken_.reset();
        for (int k = 0; k < GroupRows; ++k)
            taken_.bind(k + 1, ids[k]);
        const bool free = taken_.step() && taken_.int64(0) == 0;
        taken_.reset(); // no read left open, so that the indexes may be made again
        return free;
    }

    void insertGroup() {
        group_.reset();
        for (int k = 0; k < GroupRows; ++k) {
            group_.bind(waiting_[k].first->encoded, k * columns());
            if (!keepIds_)
                group_.bind(k * columns() + idParameter(), QVariant());
        }
        group_.step();
        const qint64 first = db_.lastInsertId() - (GroupRows - 1);
        for (int k = 0; k < GroupRows; ++k)
            added_(*waiting_[k].first, keepIds_ ? waiting_[k].second : first + k);
    }

    // An ID an earlier row of the file took makes the insert fail, and the row gets a new one.
    qint64 insertOne(ReadRecord& item, bool keepsId) {
        // The reset leaves the columns the row does not set NULL.
        const auto bindRow = [&] {
            one_.reset();
            one_.bind(item.encoded);
            if (!keepsId)
                one_.bind(idParameter(), QVariant());
        };
        bindRow();
        try {
            one_.step();
        } catch (const DbError& e) {
            if (e.code() != SQLITE_CONSTRAINT_PRIMARYKEY || !keepsId)
                throw;
            keepsId = false;
            bindRow();
            one_.step();
        }
        return db_.lastInsertId();
    }

    const Database& db_;
    Statement one_;
    Statement group_;
    Statement taken_;
    Added added_;
    std::vector<std::pair<ReadRecord*, qint64>> waiting_;
    bool keepIds_ = false;
};

ImportSummary importRows(const Database& db, const QString& path, const ImportSettings& settings,
                         const ImportProgress& progress) {
    const bool titleMapped =
        std::any_of(settings.mapping.begin(), settings.mapping.end(), [](const ColumnTarget& t) {
            return t.kind == ColumnTarget::Column && t.column == QLatin1String(column::Comic);
        });
    if (!titleMapped)
        throw CsvError(Tr::tr("No column of %1 is matched to the title (Comic).")
                           .arg(QDir::toNativeSeparators(path)));

    ImportSummary summary;
    const qint64 total = readTotal(path, settings.format);
    const std::unique_ptr<RecordReader> reader = openRecords(path, settings.format);
    QStringList record;
    QStringList headers;
    if (settings.format.hasHeader && reader->next(record)) {
        headers = columnHeaders(record, true);
        summary.notes +=
            replacementNotes(reader->replacements(), reader->recordsRead(), path, headers, record);
    } else
        headers = columnHeaders(QStringList(settings.mapping.size()), false);

    ImportCache cache(db);
    faultPoint("import.before");
    Transaction transaction(db);
    if (settings.makesSchema)
        applySchema(db);
    DuplicateFinder duplicates(db);
    const qint64 comicsBefore = db.scalar("SELECT COUNT(*) FROM COMICS").toLongLong();
    const bool checksDuplicates =
        duplicates.lastBefore() > 0 && settings.duplicates != DuplicateChoice::Add;
    // Whether the indexes are made again at the end is told from the file's size once its first
    // rows show their length: the file is not counted first.
    std::optional<DeferredIndexes> indexes;
    const auto deferIndexes = [&](qint64 read, qint64 readSoFar) {
        const qint64 rows = total * read / std::max<qint64>(readSoFar, 1);
        indexes.emplace(db, rows >= 10000 && rows * 4 >= comicsBefore, checksDuplicates);
    };
    const QDir folder = QFileInfo(path).absoluteDir();
    // The cover a row names, read and stored in the same transaction; one that cannot be
    // read is noted with why, and the comic comes in without it.
    const auto takeCover = [&](const ConvertedRow& converted, qint64 id, qint64 row) {
        if (converted.coverFile.isEmpty())
            return;
        QString why = Tr::tr("covers are not read by this import");
        const std::optional<Cover> cover =
            settings.readCover ? settings.readCover(folder.filePath(converted.coverFile), why)
                               : std::nullopt;
        if (!cover) {
            summary.notes.append({row, QLatin1String(CoverColumnHeader), converted.coverFile,
                                  Tr::tr("no cover was set: %1").arg(why)});
            return;
        }
        setCover(db, id, *cover);
        ++summary.coversSet;
    };
    RowInserter inserter(db, [&](ReadRecord& item, qint64 id) {
        summary.addedIds << id;
        ++summary.added;
        takeCover(item.converted, id, item.row);
    });
    // A row's comic added, or the collection's comic of its title and issue skipped or
    // updated.
    const auto store = [&](ReadRecord& item) {
        ConvertedRow& converted = item.converted;
        const qint64 row = item.row;
        const qint64 existing =
            settings.duplicates == DuplicateChoice::Add ? 0 : duplicates.find(converted);
        if (existing != 0 && settings.duplicates == DuplicateChoice::Skip) {
            ++summary.skipped;
            summary.notes.append(
                {row,
                 {},
                 comicNamed(converted),
                 Tr::tr("skipped: the collection already holds this title and issue (ID %1)")
                     .arg(existing)});
            return;
        }
        summary.issuesKept += converted.issueKept ? 1 : 0;
        summary.datesCompleted += converted.dateCompleted ? 1 : 0;
        summary.notes += converted.notes;
        if (existing != 0) {
            converted.values.removeIf(
                [](const ColumnValue& v) { return v.column == QLatin1String(column::Id); });
            QStringList names;
            QStringList quoted;
            QStringList assignments;
            QVariantList wanted;
            for (const ColumnValue& v : converted.values) {
                names << v.column;
                quoted << quoteIdentifier(v.column);
                assignments << quoteIdentifier(v.column) + QLatin1String(" = ?");
                wanted << v.value;
            }
            Statement before = db.prepare(QStringLiteral("SELECT %1 FROM COMICS WHERE ID = ?")
                                              .arg(quoted.join(u','))
                                              .toStdString());
            before.bind(1, existing);
            History::Previous previous{existing, names, {}};
            if (before.step())
                for (int i = 0; i < before.columnCount(); ++i)
                    previous.values << before.value(i);
            Statement update = db.prepare(QStringLiteral("UPDATE COMICS SET %1 WHERE ID = ?")
                                              .arg(assignments.join(u','))
                                              .toStdString());
            update.bindAll(wanted);
            update.bind(static_cast<int>(wanted.size()) + 1, existing);
            update.step();
            summary.updatedRows << previous;
            ++summary.updated;
            summary.notes.append(
                {row,
                 {},
                 comicNamed(converted),
                 Tr::tr("updated: the collection's comic of this title and issue (ID %1)")
                     .arg(existing)});
            takeCover(converted, existing, row);
            return;
        }
        // The file's own ID is kept where it is free and was never the collection's.
        const QVariant id = converted.value(column::Id);
        inserter.add(item, id.isValid() && id.toLongLong() > duplicates.lastBefore(),
                     id.toLongLong());
    };
    // The first rows wait until they tell whether the indexes are made again at the end, so
    // that none of them goes into the indexes one by one first.
    std::vector<ReadRecord> held;
    const auto storeHeld = [&] {
        for (ReadRecord& item : held)
            store(item);
        inserter.flush();
        held.clear();
    };
    std::optional<ReadAhead> records;
    records.emplace(*reader, [&](ReadRecord& item) {
        item.blank = std::all_of(item.record.begin(), item.record.end(), isBlank);
        if (item.blank)
            return;
        item.converted = convertRow(headers, item.record, settings, item.row);
        if (!item.replacements.isEmpty())
            item.converted.notes =
                replacementNotes(item.replacements, item.row, path, headers, item.record) +
                item.converted.notes;
        if (item.converted.title().isEmpty())
            item.converted.notes.append({item.row, {}, {}, Tr::tr("no title")});
        for (const ColumnValue& v : item.converted.values)
            item.encoded.add(
                static_cast<int>(v.place >= 0 ? v.place : columnPlaces().value(v.column).first) + 1,
                v.value);
    });
    qint64 done = 0;
    qint64 readSoFar = 0;
    std::vector<ReadRecord> batch;
    while (records->take(batch)) {
        for (ReadRecord& item : batch) {
            done = item.read;
            readSoFar = item.readSoFar;
            if (done == SampledRows) {
                deferIndexes(done, readSoFar);
                storeHeld();
            }
            if (progress && done % 1000 == 0 && !progress(std::min(readSoFar, total), total)) {
                summary = {};
                summary.cancelled = true;
                return summary;
            }
            if (item.blank)
                continue;
            ++summary.rows;
            if (indexes)
                store(item);
            else
                held.push_back(std::move(item));
        }
        inserter.flush();
    }
    records.reset();
    if (!indexes) {
        deferIndexes(done, readSoFar);
        storeHeld();
    }
    const auto carryOn = [&] { return !progress || progress(total, total); };
    cache.restore();
    if (!indexes->rebuild(comicsBefore + summary.added, carryOn) || !carryOn()) {
        summary = {};
        summary.cancelled = true;
        return summary;
    }
    // Made from the rows as they are stored, before anyone else may change them.
    if (settings.undoable && (summary.added > 0 || summary.updated > 0))
        summary.undoStep = History::importStep(db, QLatin1String(ComicsTable),
                                               duplicates.lastBefore(), summary.updatedRows);
    faultPoint("import.uncommitted");
    transaction.commit();
    faultPoint("import.committed");
    return summary;
}

} // namespace

ImportSummary importComics(const Database& db, const QString& path, const ImportSettings& settings,
                           const ImportProgress& progress) {
    try {
        return importRows(db, path, settings, progress);
    } catch (const DbError&) {
        // A commit that failed half-written (a full disk) leaves its journal to be played
        // back at the next read: read now, so that the file is as it was at once.
        try {
            db.scalar("SELECT COUNT(*) FROM sqlite_master");
        } catch (const DbError&) { // the file stays safe behind its journal
        }
        throw;
    }
}

QString comicColumnNamed(const QString& text) {
    const QString wanted = text.trimmed();
    for (const ColumnInfo& c : comicColumns()) {
        QStringList names{QLatin1String(c.name)};
        if (c.label != nullptr)
            names << QLatin1String(c.label) << QCoreApplication::translate("RecordEditor", c.label);
        for (const QString& name : names)
            if (name.compare(wanted, Qt::CaseInsensitive) == 0)
                return QLatin1String(c.name);
    }
    return {};
}

bool mapHeader(ImportSettings& settings, const QStringList& headers, const QString& header,
               const QString& column) {
    const auto found = std::find_if(headers.begin(), headers.end(), [&](const QString& h) {
        return h.compare(header.trimmed(), Qt::CaseInsensitive) == 0;
    });
    if (found == headers.end())
        return false;
    settings.mapping.resize(std::max(settings.mapping.size(), headers.size()));
    for (ColumnTarget& target : settings.mapping)
        if (target == ColumnTarget::to(column))
            target = {};
    settings.mapping[found - headers.begin()] = ColumnTarget::to(column);
    return true;
}

void saveImportNotes(const QList<ImportNote>& notes, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw CsvError(Tr::tr("The file %1 cannot be written: %2")
                           .arg(QDir::toNativeSeparators(path), file.errorString()));
    QString text = csvRecord({Tr::tr("Row"), Tr::tr("Column"), Tr::tr("Value"), Tr::tr("Note")});
    for (const ImportNote& n : notes)
        text += csvRecord({QString::number(n.row), n.column, n.value, n.note});
    file.write(text.toUtf8());
    if (!file.commit())
        throw CsvError(Tr::tr("The file %1 cannot be written: %2")
                           .arg(QDir::toNativeSeparators(path), file.errorString()));
}

QString summaryText(const ImportSummary& summary) {
    if (summary.cancelled)
        return Tr::tr("The import was cancelled: the collection is as it was.");
    QStringList lines;
    lines << Tr::tr("Rows read: %1").arg(summary.rows) << Tr::tr("Added: %1").arg(summary.added)
          << Tr::tr("Updated: %1").arg(summary.updated)
          << Tr::tr("Skipped, already in the collection: %1").arg(summary.skipped);
    if (summary.issuesKept > 0)
        lines << Tr::tr("Issues that are not plain numbers, kept as the Issue Label: %1")
                     .arg(summary.issuesKept);
    if (summary.datesCompleted > 0)
        lines << Tr::tr("Dates of a month or a year alone, stored as its first day: %1")
                     .arg(summary.datesCompleted);
    if (summary.coversSet > 0)
        lines << Tr::tr("Covers set: %1").arg(summary.coversSet);
    lines << Tr::tr("Notes on rows and cells: %1").arg(summary.notes.size());
    return lines.join(QLatin1Char('\n'));
}

} // namespace pulpora
