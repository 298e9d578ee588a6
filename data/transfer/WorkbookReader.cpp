#include "data/transfer/WorkbookReader.h"

#include "data/files/RegularFile.h"
#include "data/files/ZipHandles.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTime>
#include <QXmlStreamReader>

#include <zip.h>

#include <charconv>
#include <cmath>
#include <vector>

namespace pulpora {

// The workbook's parts are read here, not through a spreadsheet library: liborcus 0.17 passed
// over .xlsx inline strings (which our own export writes) and .ods booleans, gave formula
// values only after every sheet, and unpacked a sheet's whole XML before its first cell. Read
// as it is inflated, a sheet of any length takes the memory of a row (and of the .xlsx's
// shared strings, which its cells name by index).

namespace {
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Workbook)
};

// The columns a sheet has in Excel and LibreOffice alike; a cell beyond is a damaged file's.
constexpr qsizetype MaxColumns = 16384;

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

[[noreturn]] void damaged(const QString& path, const QString& why) {
    throw CsvError(Tr::tr("The file %1 cannot be read: it is a damaged workbook (%2).")
                       .arg(native(path), why));
}

ZipArchive openZip(const QString& path) {
    QFile file;
    if (!QFileInfo::exists(path))
        throw CsvError(Tr::tr("The file %1 does not exist.").arg(native(path)));
    if (const QString why = openRegularFile(file, path); !why.isEmpty())
        throw CsvError(Tr::tr("The file %1 cannot be read: %2").arg(native(path), why));
    file.close();
    int error = 0;
    ZipArchive zip(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error));
    if (!zip)
        throw CsvError(
            Tr::tr("The file %1 cannot be read: it is a damaged zip file.").arg(native(path)));
    return zip;
}

bool hasEntry(zip_t* zip, const QString& name) {
    return zip_name_locate(zip, name.toUtf8().constData(), 0) >= 0;
}

// One part of the workbook, its XML read as it is inflated, so that only as much of it is
// held as the element being read.
class Part {
public:
    Part(zip_t* zip, const QString& path, const QString& name) : path_(path), name_(name) {
        entry_.reset(zip_fopen(zip, name.toUtf8().constData(), 0));
        if (!entry_)
            damaged(path, Tr::tr("it has no part %1").arg(name));
        device_ = std::make_unique<ZipEntryDevice>(entry_.get());
        xml.setDevice(device_.get());
    }

    QXmlStreamReader xml;

    QXmlStreamReader::TokenType next() {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::Invalid) {
            if (device_->failed())
                damaged(path_, QStringLiteral("%1: %2").arg(
                                   name_, QString::fromLocal8Bit(zip_file_strerror(entry_.get()))));
            fail();
        }
        return token;
    }

    bool is(QLatin1String ns, QLatin1String name) const {
        return xml.name() == name && xml.namespaceUri() == ns;
    }

    // Up to the end of the element just begun.
    void skip() {
        for (int depth = 1; depth > 0;) {
            const QXmlStreamReader::TokenType token = next();
            depth += token == QXmlStreamReader::StartElement ? 1
                     : token == QXmlStreamReader::EndElement ? -1
                                                             : 0;
        }
    }

    // What becomes of an element within the one walked: read into, passed over whole, or
    // read to its end by the visitor itself.
    enum class Step { Into, Over, Read };

    // Up to the end of the element just begun, handing `visit` each element within it as it
    // begins and each piece of character data (whose step is not used).
    template <typename Visit> void walk(Visit&& visit) {
        for (int depth = 1; depth > 0;) {
            const QXmlStreamReader::TokenType token = next();
            if (token == QXmlStreamReader::EndElement)
                --depth;
            else if (token == QXmlStreamReader::Characters)
                visit(token);
            else if (token == QXmlStreamReader::StartElement)
                switch (visit(token)) {
                case Step::Into:
                    ++depth;
                    break;
                case Step::Over:
                    skip();
                    break;
                case Step::Read:
                    break;
                }
        }
    }

    // The character data of the element just begun, up to its end.
    QString text() {
        QString text;
        walk([&](QXmlStreamReader::TokenType token) {
            if (token == QXmlStreamReader::Characters)
                text += xml.text();
            return Step::Into;
        });
        return text;
    }

private:
    [[noreturn]] void fail() const {
        damaged(path_,
                Tr::tr("%1, line %2: %3").arg(name_).arg(xml.lineNumber()).arg(xml.errorString()));
    }

    QString path_;
    QString name_;
    ZipEntry entry_;
    std::unique_ptr<ZipEntryDevice> device_;
};

enum class WorkbookKind { Xlsx, Ods };

// The kind by the zip's entries, so that a workbook under another suffix is still read and
// a zip of something else is named for what it is.
WorkbookKind workbookKind(zip_t* zip, const QString& path) {
    if (hasEntry(zip, QStringLiteral("xl/workbook.xml")))
        return WorkbookKind::Xlsx;
    if (hasEntry(zip, QStringLiteral("content.xml")))
        if (const ZipEntry entry{zip_fopen(zip, "mimetype", 0)}) {
            static constexpr std::string_view Spreadsheet =
                "application/vnd.oasis.opendocument.spreadsheet";
            char type[Spreadsheet.size()];
            if (zip_fread(entry.get(), type, sizeof type) == sizeof type &&
                std::string_view(type, sizeof type) == Spreadsheet)
                return WorkbookKind::Ods;
        }
    throw CsvError(
        Tr::tr("The file %1 is a zip file, but not a workbook (.xlsx or .ods).").arg(native(path)));
}

// A boolean cell becomes a value of the collection, the same in every language.
QString yesNo(bool value) {
    return value ? QStringLiteral("Yes") : QStringLiteral("No");
}

// Numbers as the program writes them: '.' decimal and the shortest text that reads back as
// the same double, without an exponent for any amount or count a comic has.
QString numberText(double value) {
    if (value == 0)
        return QStringLiteral("0");
    const double size = std::abs(value);
    const auto form =
        size >= 1e-6 && size < 1e15 ? std::chars_format::fixed : std::chars_format::general;
    char text[64];
    const auto end = std::to_chars(std::begin(text), std::end(text), value, form).ptr;
    return QString::fromLatin1(text, end - text);
}

// A number's text as the program writes it; text that is no number stays as it is.
QString numberText(QStringView text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? numberText(value) : text.toString();
}

// Seconds of a day past its end carry into the next.
QString dateText(QDate date, qint64 seconds) {
    date = date.addDays(seconds / 86400);
    seconds %= 86400;
    const QString day = date.toString(Qt::ISODate);
    if (seconds == 0)
        return day;
    return day + QLatin1Char(' ') +
           QTime(0, 0).addSecs(static_cast<int>(seconds)).toString(QStringLiteral("HH:mm:ss"));
}

// "2021-03-14" or "1999-12-31T10:30:00.5", as .ods date cells and .xlsx ISO cells hold them.
QString isoDateText(QStringView text) {
    const QDate date = QDate::fromString(text.left(10).toString(), Qt::ISODate);
    if (!date.isValid())
        return text.toString();
    if (text.size() <= 10)
        return dateText(date, 0);
    const QTime time = QTime::fromString(text.mid(11).toString(), Qt::ISODateWithMs);
    if (!time.isValid())
        return text.toString();
    return dateText(date, std::llround(time.msecsSinceStartOfDay() / 1000.0));
}

// An .ods time cell's duration ("PT10H30M00S") as a time of day; hours past a day stay hours.
QString durationText(QStringView text) {
    if (!text.startsWith(QLatin1String("PT")))
        return text.toString();
    double seconds = 0;
    qsizetype start = 2;
    for (qsizetype i = 2; i < text.size(); ++i) {
        const int unit = text[i] == u'H' ? 3600 : text[i] == u'M' ? 60 : text[i] == u'S' ? 1 : 0;
        if (unit == 0)
            continue;
        seconds += text.mid(start, i - start).toDouble() * unit;
        start = i + 1;
    }
    const qint64 whole = std::llround(seconds);
    return QStringLiteral("%1:%2:%3")
        .arg(whole / 3600, 2, 10, QLatin1Char('0'))
        .arg(whole / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(whole % 60, 2, 10, QLatin1Char('0'));
}

// A date cell of an .xlsx is a number of days from the workbook's origin, its time the
// fraction of a day.
QString serialDateText(QDate origin, double serial) {
    const double days = std::floor(serial);
    return dateText(origin.addDays(static_cast<qint64>(days)),
                    std::llround((serial - days) * 86400));
}

// Whether a number format code shows a date or a time: a letter of one outside the quoted
// text, the bracketed parts (colours, currencies, conditions) and escaped characters.
bool isDateCode(QStringView code) {
    bool quoted = false;
    bool bracketed = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == u'"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == u'\\' || c == u'_' || c == u'*')
            ++i; // the next character is shown as it is, or only makes room
        else if (c == u'[')
            bracketed = true;
        else if (c == u']')
            bracketed = false;
        else if (!bracketed && QLatin1String("dmyhsDMYHS").contains(c))
            return true;
    }
    return false;
}

// The built-in number formats of SpreadsheetML that show dates and times (ECMA-376 18.8.30).
bool isBuiltInDateFormat(uint id) {
    return (id >= 14 && id <= 22) || (id >= 45 && id <= 47);
}

bool isHexDigit(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// SpreadsheetML's "_x0001_" escape of a character XML cannot hold, which our export writes
// too ("_x005F_" for an underscore that would read as one).
QString unescaped(const QString& text) {
    if (!text.contains(QLatin1String("_x")))
        return text;
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'_' && i + 6 < text.size() && text[i + 1] == u'x' && text[i + 6] == u'_' &&
            isHexDigit(text[i + 2]) && isHexDigit(text[i + 3]) && isHexDigit(text[i + 4]) &&
            isHexDigit(text[i + 5])) {
            plain += QChar(QStringView(text).mid(i + 2, 4).toUShort(nullptr, 16));
            i += 6;
        } else
            plain += text[i];
    }
    return plain;
}

// The text of an .xlsx string element (<si>, <is>) just begun: its <t>, or its rich text's
// runs' <t>, without the phonetic reading (<rPh>) of East Asian text.
QString runsText(Part& part) {
    QString text;
    part.walk([&](QXmlStreamReader::TokenType token) {
        if (token != QXmlStreamReader::StartElement)
            return Part::Step::Over;
        if (part.xml.name() == QLatin1String("t")) {
            text += part.text();
            return Part::Step::Read;
        }
        return part.xml.name() == QLatin1String("rPh") ? Part::Step::Over : Part::Step::Into;
    });
    return unescaped(text);
}

// The row of a reference ("C5") or of a row's r ("5"); 0 where there is none.
qint64 rowOf(QStringView reference) {
    qsizetype digits = reference.size();
    while (digits > 0 && reference[digits - 1].isDigit())
        --digits;
    return reference.mid(digits).toLongLong();
}

// The column of a cell's reference ("C5" is 2); -1 where there is none.
qsizetype columnOf(QStringView reference) {
    qsizetype column = 0;
    qsizetype letters = 0;
    for (; letters < reference.size() && letters < 4; ++letters) {
        const QChar c = reference[letters];
        if (c < u'A' || c > u'Z')
            break;
        column = column * 26 + (c.unicode() - u'A' + 1);
    }
    return letters == 0 ? -1 : column - 1;
}

} // namespace

// A sheet's rows, one at a time.
class WorkbookReader::Sheet {
public:
    virtual ~Sheet() = default;
    // The next row that holds a cell, with its number as the sheet numbers it.
    virtual bool next(qint64& row, QStringList& cells) = 0;
    // The sheet's own count of its rows, where it gives one before them; else 0.
    virtual qint64 statedRows() const { return 0; }
};

namespace {

class XlsxSheet final : public WorkbookReader::Sheet {
public:
    struct Book {
        QStringList names;
        QStringList parts; // of each sheet, as the zip names its entry
        bool date1904 = false;
    };

    // The workbook part names its sheets with the ids of its relationships, which give their
    // parts.
    static Book book(zip_t* zip, const QString& path) {
        Book book;
        QStringList ids;
        Part workbook(zip, path, QStringLiteral("xl/workbook.xml"));
        for (auto token = workbook.next(); token != QXmlStreamReader::EndDocument;
             token = workbook.next()) {
            if (token != QXmlStreamReader::StartElement)
                continue;
            const QXmlStreamAttributes attributes = workbook.xml.attributes();
            if (workbook.xml.name() == QLatin1String("workbookPr")) {
                const QStringView date1904 = attributes.value(QLatin1String("date1904"));
                book.date1904 = date1904 == QLatin1String("1") || date1904 == QLatin1String("true");
            } else if (workbook.xml.name() == QLatin1String("sheet")) {
                book.names << attributes.value(QLatin1String("name")).toString();
                QString id;
                for (const QXmlStreamAttribute& attribute : attributes)
                    if (attribute.name() == QLatin1String("id") &&
                        !attribute.namespaceUri().isEmpty())
                        id = attribute.value().toString();
                ids << id;
            }
        }
        QHash<QString, QString> targets;
        if (hasEntry(zip, QStringLiteral("xl/_rels/workbook.xml.rels"))) {
            Part rels(zip, path, QStringLiteral("xl/_rels/workbook.xml.rels"));
            for (auto token = rels.next(); token != QXmlStreamReader::EndDocument;
                 token = rels.next())
                if (token == QXmlStreamReader::StartElement &&
                    rels.xml.name() == QLatin1String("Relationship")) {
                    const QXmlStreamAttributes attributes = rels.xml.attributes();
                    targets[attributes.value(QLatin1String("Id")).toString()] =
                        attributes.value(QLatin1String("Target")).toString();
                }
        }
        for (const QString& id : ids) {
            const QString target = targets.value(id);
            book.parts << QDir::cleanPath(target.startsWith(QLatin1Char('/'))
                                              ? target.mid(1)
                                              : QStringLiteral("xl/") + target);
        }
        return book;
    }

    XlsxSheet(ZipArchive zip, const QString& path, const Book& book, qsizetype sheet)
        : zip_(std::move(zip)), path_(path),
          origin_(book.date1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30)),
          part_(zip_.get(), path, book.parts[sheet]) {
        readStyles();
        // Up to the rows, past the dimension that writers put before them.
        for (auto token = part_.next(); token != QXmlStreamReader::EndDocument;
             token = part_.next()) {
            if (token != QXmlStreamReader::StartElement)
                continue;
            if (part_.xml.name() == QLatin1String("dimension"))
                statedRows_ = rowOf(part_.xml.attributes().value(QLatin1String("ref")));
            else if (part_.xml.name() == QLatin1String("sheetData"))
                return;
        }
        ended_ = true;
    }

    qint64 statedRows() const override { return statedRows_; }

    bool next(qint64& row, QStringList& cells) override {
        // Not before the first row, so that a count by the dimension does without them.
        if (!stringsRead_) {
            readStrings();
            stringsRead_ = true;
        }
        while (!ended_) {
            switch (part_.next()) {
            case QXmlStreamReader::StartElement:
                if (part_.xml.name() == QLatin1String("row")) {
                    const qint64 stated = rowOf(part_.xml.attributes().value(QLatin1String("r")));
                    row_ = stated > 0 ? stated : row_ + 1;
                    column_ = -1;
                } else if (part_.xml.name() == QLatin1String("c"))
                    readCell();
                else
                    part_.skip();
                break;
            case QXmlStreamReader::EndElement:
                if (part_.xml.name() == QLatin1String("row")) {
                    if (cells_.isEmpty())
                        break;
                    row = row_;
                    cells = std::move(cells_);
                    cells_.clear();
                    return true;
                }
                ended_ = true; // the end of sheetData: the rest is no cell
                break;
            default:
                break;
            }
        }
        return false;
    }

private:
    void readStyles() {
        if (!hasEntry(zip_.get(), QStringLiteral("xl/styles.xml")))
            return;
        Part styles(zip_.get(), path_, QStringLiteral("xl/styles.xml"));
        QHash<uint, bool> ownDates;
        bool inCellFormats = false;
        for (auto token = styles.next(); token != QXmlStreamReader::EndDocument;
             token = styles.next()) {
            if (token == QXmlStreamReader::EndElement &&
                styles.xml.name() == QLatin1String("cellXfs"))
                inCellFormats = false;
            if (token != QXmlStreamReader::StartElement)
                continue;
            const QXmlStreamAttributes attributes = styles.xml.attributes();
            const uint id = attributes.value(QLatin1String("numFmtId")).toUInt();
            if (styles.xml.name() == QLatin1String("numFmt"))
                ownDates[id] = isDateCode(attributes.value(QLatin1String("formatCode")));
            else if (styles.xml.name() == QLatin1String("cellXfs"))
                inCellFormats = true;
            else if (inCellFormats && styles.xml.name() == QLatin1String("xf"))
                dateStyles_.push_back(ownDates.value(id, isBuiltInDateFormat(id)));
        }
    }

    void readStrings() {
        if (!hasEntry(zip_.get(), QStringLiteral("xl/sharedStrings.xml")))
            return;
        Part strings(zip_.get(), path_, QStringLiteral("xl/sharedStrings.xml"));
        for (auto token = strings.next(); token != QXmlStreamReader::EndDocument;
             token = strings.next())
            if (token == QXmlStreamReader::StartElement &&
                strings.xml.name() == QLatin1String("si"))
                strings_.push_back(runsText(strings));
    }

    // A cell (<c>) just begun, put in its column; one without a value takes its place only.
    void readCell() {
        const QXmlStreamAttributes attributes = part_.xml.attributes();
        const qsizetype stated = columnOf(attributes.value(QLatin1String("r")));
        column_ = stated >= 0 ? stated : column_ + 1;
        if (column_ >= MaxColumns)
            damaged(path_, Tr::tr("a cell of row %1 lies beyond the last column").arg(row_));
        const QString type = attributes.value(QLatin1String("t")).toString();
        const auto style = static_cast<std::size_t>(attributes.value(QLatin1String("s")).toUInt());
        QString value;
        part_.walk([&](QXmlStreamReader::TokenType token) {
            if (token == QXmlStreamReader::StartElement && part_.xml.name() == QLatin1String("v"))
                value = part_.text();
            else if (token == QXmlStreamReader::StartElement &&
                     part_.xml.name() == QLatin1String("is"))
                value = runsText(part_);
            else
                return Part::Step::Over; // the formula, whose cached value is <v>
            return Part::Step::Read;
        });
        if (value.isEmpty())
            return;
        if (type == QLatin1String("s")) {
            const auto index = static_cast<std::size_t>(value.toULongLong());
            value = index < strings_.size() ? strings_[index] : QString();
        } else if (type == QLatin1String("str"))
            value = unescaped(value);
        else if (type == QLatin1String("b"))
            value = yesNo(value == QLatin1String("1") || value == QLatin1String("true"));
        else if (type == QLatin1String("d"))
            value = isoDateText(value);
        else if (type.isEmpty() || type == QLatin1String("n")) {
            bool ok = false;
            const double number = value.toDouble(&ok);
            if (ok)
                value = style < dateStyles_.size() && dateStyles_[style]
                            ? serialDateText(origin_, number)
                            : numberText(number);
        } // an error ("#DIV/0!") and an inline string are their text
        if (value.isEmpty())
            return;
        if (cells_.size() <= column_)
            cells_.resize(column_ + 1);
        cells_[column_] = std::move(value);
    }

    ZipArchive zip_;
    QString path_;
    QDate origin_;
    std::vector<bool> dateStyles_; // by cell format, as the cells name them
    std::vector<QString> strings_;
    bool stringsRead_ = false;
    Part part_;
    qint64 statedRows_ = 0;
    bool ended_ = false;
    qint64 row_ = 0;
    qsizetype column_ = -1;
    QStringList cells_;
};

const QLatin1String OfficeNs("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QLatin1String TableNs("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
const QLatin1String TextNs("urn:oasis:names:tc:opendocument:xmlns:text:1.0");

// How many times a row or cell stands, as its attribute says; once at least.
qint64 repeats(const QXmlStreamAttributes& attributes, QLatin1String name) {
    return std::max<qint64>(1, attributes.value(TableNs, name).toLongLong());
}

class OdsSheet final : public WorkbookReader::Sheet {
public:
    // The names of content.xml's tables up to the one named `sheet` (the first when empty),
    // with the part at its start; all of them where none is.
    static QStringList findTable(Part& part, const QString& sheet, bool* found) {
        QStringList names;
        for (auto token = part.next(); token != QXmlStreamReader::EndDocument;
             token = part.next()) {
            if (token != QXmlStreamReader::StartElement ||
                !part.is(TableNs, QLatin1String("table")))
                continue;
            names << part.xml.attributes().value(TableNs, QLatin1String("name")).toString();
            if (found != nullptr && (sheet.isEmpty() || names.last() == sheet)) {
                *found = true;
                return names;
            }
            part.skip();
        }
        return names;
    }

    OdsSheet(ZipArchive zip, const QString& path, std::unique_ptr<Part> part)
        : zip_(std::move(zip)), path_(path), part_(std::move(part)) {}

    bool next(qint64& row, QStringList& cells) override {
        if (repeats_ > 0) {
            --repeats_;
            row = ++row_;
            cells = repeated_;
            return true;
        }
        while (!ended_) {
            switch (part_->next()) {
            case QXmlStreamReader::StartElement:
                if (part_->is(TableNs, QLatin1String("table-row"))) {
                    const qint64 times =
                        repeats(part_->xml.attributes(), QLatin1String("number-rows-repeated"));
                    QStringList read = readRow();
                    // Empty rows, however many, only move the rows after them down.
                    if (read.isEmpty()) {
                        row_ += times;
                        break;
                    }
                    if (times > 1) {
                        repeated_ = read;
                        repeats_ = times - 1;
                    }
                    row = ++row_;
                    cells = std::move(read);
                    return true;
                }
                // Rows may stand in groups (header rows, row groups), which are read into.
                if (!part_->is(TableNs, QLatin1String("table-header-rows")) &&
                    !part_->is(TableNs, QLatin1String("table-row-group")) &&
                    !part_->is(TableNs, QLatin1String("table-rows")))
                    part_->skip();
                break;
            case QXmlStreamReader::EndElement:
                ended_ = part_->is(TableNs, QLatin1String("table"));
                break;
            default:
                break;
            }
        }
        return false;
    }

private:
    // A row just begun, up to its end; empty cells after the last that holds a value are
    // not made, so that a row of a thousand repeated empty cells is no record.
    QStringList readRow() {
        QStringList cells;
        qint64 empty = 0;
        part_->walk([&](QXmlStreamReader::TokenType token) {
            if (token != QXmlStreamReader::StartElement ||
                (!part_->is(TableNs, QLatin1String("table-cell")) &&
                 !part_->is(TableNs, QLatin1String("covered-table-cell"))))
                return Part::Step::Over;
            const qint64 times =
                repeats(part_->xml.attributes(), QLatin1String("number-columns-repeated"));
            const QString value = readCell();
            if (value.isEmpty()) {
                empty += times;
                return Part::Step::Read;
            }
            if (cells.size() + empty + times > MaxColumns)
                damaged(path_,
                        Tr::tr("a cell of row %1 lies beyond the last column").arg(row_ + 1));
            for (; empty > 0; --empty)
                cells.append(QString());
            for (qint64 i = 0; i < times; ++i)
                cells.append(value);
            return Part::Step::Read;
        });
        return cells;
    }

    // A cell just begun, up to its end: its value by its type, a string's being its
    // paragraphs, one a line.
    QString readCell() {
        const QXmlStreamAttributes attributes = part_->xml.attributes();
        const QStringView type = attributes.value(OfficeNs, QLatin1String("value-type"));
        QString value;
        if (type == QLatin1String("float") || type == QLatin1String("currency") ||
            type == QLatin1String("percentage"))
            value = numberText(attributes.value(OfficeNs, QLatin1String("value")));
        else if (type == QLatin1String("date"))
            value = isoDateText(attributes.value(OfficeNs, QLatin1String("date-value")));
        else if (type == QLatin1String("time"))
            value = durationText(attributes.value(OfficeNs, QLatin1String("time-value")));
        else if (type == QLatin1String("boolean"))
            value = yesNo(attributes.value(OfficeNs, QLatin1String("boolean-value")) ==
                          QLatin1String("true"));
        if (!type.isEmpty() && type != QLatin1String("string")) {
            part_->skip();
            return value;
        }
        QStringList paragraphs;
        part_->walk([&](QXmlStreamReader::TokenType token) {
            if (token != QXmlStreamReader::StartElement || !part_->is(TextNs, QLatin1String("p")))
                return Part::Step::Over; // an annotation, a drawing
            paragraphs << paragraph();
            return Part::Step::Read;
        });
        return paragraphs.join(QLatin1Char('\n'));
    }

    // A paragraph just begun, up to its end. Its white space runs are one space and none at
    // its ends, as OpenDocument reads them; spaces beyond are text:s elements.
    QString paragraph() {
        QString text;
        bool spaced = true; // the last character is white space of the XML's text, or none is
        part_->walk([&](QXmlStreamReader::TokenType token) {
            if (token == QXmlStreamReader::Characters) {
                for (const QChar c : part_->xml.text()) {
                    const bool space = c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
                    if (space && spaced)
                        continue;
                    text += space ? QChar(u' ') : c;
                    spaced = space;
                }
                return Part::Step::Read;
            }
            if (part_->is(TextNs, QLatin1String("span")) || part_->is(TextNs, QLatin1String("a")))
                return Part::Step::Into;
            if (part_->is(TextNs, QLatin1String("s")))
                text += QString(
                    std::max<qsizetype>(
                        1, part_->xml.attributes().value(TextNs, QLatin1String("c")).toInt()),
                    QLatin1Char(' '));
            else if (part_->is(TextNs, QLatin1String("tab")))
                text += QLatin1Char('\t');
            else if (part_->is(TextNs, QLatin1String("line-break")))
                text += QLatin1Char('\n');
            spaced = false;
            return Part::Step::Over;
        });
        if (spaced && text.endsWith(QLatin1Char(' ')))
            text.chop(1);
        return text;
    }

    ZipArchive zip_;
    QString path_;
    std::unique_ptr<Part> part_;
    qint64 row_ = 0;
    QStringList repeated_;
    qint64 repeats_ = 0;
    bool ended_ = false;
};

} // namespace

namespace {

[[noreturn]] void noSuchSheet(const QString& path, const QString& sheet, const QStringList& names) {
    if (sheet.isEmpty())
        throw CsvError(Tr::tr("The workbook %1 has no sheet.").arg(native(path)));
    throw CsvError(Tr::tr("The workbook %1 has no sheet \"%2\"; its sheets are: %3.")
                       .arg(native(path), sheet, names.join(QStringLiteral(", "))));
}

std::unique_ptr<WorkbookReader::Sheet> openSheet(const QString& path, const QString& sheet) {
    ZipArchive zip = openZip(path);
    if (workbookKind(zip.get(), path) == WorkbookKind::Xlsx) {
        const XlsxSheet::Book book = XlsxSheet::book(zip.get(), path);
        const qsizetype place =
            sheet.isEmpty() ? (book.names.isEmpty() ? -1 : 0) : book.names.indexOf(sheet);
        if (place < 0)
            noSuchSheet(path, sheet, book.names);
        return std::make_unique<XlsxSheet>(std::move(zip), path, book, place);
    }
    auto part = std::make_unique<Part>(zip.get(), path, QStringLiteral("content.xml"));
    bool found = false;
    const QStringList names = OdsSheet::findTable(*part, sheet, &found);
    if (!found)
        noSuchSheet(path, sheet, names);
    return std::make_unique<OdsSheet>(std::move(zip), path, std::move(part));
}

} // namespace

QStringList workbookSheets(const QString& path) {
    const ZipArchive zip = openZip(path);
    if (workbookKind(zip.get(), path) == WorkbookKind::Xlsx)
        return XlsxSheet::book(zip.get(), path).names;
    Part part(zip.get(), path, QStringLiteral("content.xml"));
    return OdsSheet::findTable(part, {}, nullptr);
}

qint64 countWorkbookRecords(const QString& path, const CsvFormat& format) {
    const std::unique_ptr<WorkbookReader::Sheet> sheet = openSheet(path, format.sheet);
    if (sheet->statedRows() > 0)
        return sheet->statedRows();
    qint64 last = 0;
    qint64 row = 0;
    QStringList cells;
    while (sheet->next(row, cells))
        last = row;
    return last;
}

WorkbookReader::WorkbookReader(const QString& path, const CsvFormat& format)
    : path_(path), sheetName_(format.sheet) {}

WorkbookReader::~WorkbookReader() = default;

bool WorkbookReader::next(QStringList& fields) {
    if (!sheet_)
        sheet_ = openSheet(path_, sheetName_);
    return sheet_->next(row_, fields);
}

} // namespace pulpora
