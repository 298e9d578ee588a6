#include "data/transfer/XlsxExport.h"

#include "data/collection/Formats.h"
#include "data/engine/Sqlite.h"
#include "data/files/PartFiles.h"
#include "data/files/ZipHandles.h"
#include "data/transfer/ExportSheet.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>

#include <sqlite3.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>

// The workbook's parts are written here and zipped with libzip rather than by a spreadsheet
// library: the one used before compressed the sheet at a level it fixes and only once every
// row was written, which alone took twice the CSV export. Here the sheet is compressed at a
// fast level on a thread of its own while the rows are read.

namespace pulpora {

namespace {
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(XlsxExport)
};

// The most characters a cell holds, and rows a sheet, the header's among them.
constexpr int CellCharacters = 32767;
constexpr qint64 SheetRows = 1048576;

// Measured (bench/RESULTS.md): level 2 keeps the compression behind the rows, and its file
// is 6% smaller than level 1's; level 3 falls behind them.
constexpr zip_uint32_t SheetCompression = 2;

// The cell styles of styles.xml, by their place in its cellXfs.
constexpr char BoldStyle[] = " s=\"1\"";
constexpr char DateStyle[] = " s=\"2\"";
constexpr char MoneyStyle[] = " s=\"3\"";

constexpr char ContentTypes[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" "
    "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/xl/workbook.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
    "<Override PartName=\"/xl/worksheets/sheet1.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
    "<Override PartName=\"/xl/styles.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
    "</Types>";

constexpr char PackageRelations[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
    "Target=\"xl/workbook.xml\"/></Relationships>";

constexpr char WorkbookRelations[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
    "Target=\"worksheets/sheet1.xml\"/>"
    "<Relationship Id=\"rId2\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
    "Target=\"styles.xml\"/></Relationships>";

// Plain, the header's bold, dates, and amounts as the main window shows them.
constexpr char Styles[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
    "<numFmts count=\"2\"><numFmt numFmtId=\"164\" formatCode=\"yyyy-mm-dd\"/>"
    "<numFmt numFmtId=\"165\" formatCode=\"$#,##0.00;($#,##0.00)\"/></numFmts>"
    "<fonts count=\"2\">"
    "<font><sz val=\"11\"/><color theme=\"1\"/><name val=\"Calibri\"/><family val=\"2\"/></font>"
    "<font><b/><sz val=\"11\"/><color theme=\"1\"/><name val=\"Calibri\"/><family val=\"2\"/>"
    "</font></fonts>"
    "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
    "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
    "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
    "<cellStyleXfs count=\"1\">"
    "<xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
    "<cellXfs count=\"4\">"
    "<xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
    "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyFont=\"1\"/>"
    "<xf numFmtId=\"164\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" "
    "applyNumberFormat=\"1\"/>"
    "<xf numFmtId=\"165\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" "
    "applyNumberFormat=\"1\"/></cellXfs>"
    "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
    "</styleSheet>";

// What each byte of a text needs: nothing, an entity, or a closer look.
enum class ByteKind : char { Plain, Entity, Forbidden, Underscore, Special };

constexpr std::array<ByteKind, 256> byteKinds() {
    std::array<ByteKind, 256> kinds{};
    for (int c = 0; c < 0x20; ++c)
        kinds[c] = ByteKind::Forbidden;
    kinds['\t'] = kinds['\n'] = ByteKind::Plain;
    kinds['\r'] = kinds['&'] = kinds['<'] = kinds['>'] = kinds['"'] = ByteKind::Entity;
    kinds['_'] = ByteKind::Underscore;
    kinds[0xEF] = ByteKind::Special; // the lead byte of U+FFFE and U+FFFF
    return kinds;
}
constexpr std::array<ByteKind, 256> ByteKinds = byteKinds();

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

void appendEscape(QByteArray& out, unsigned code) {
    constexpr char Hex[] = "0123456789ABCDEF";
    const char escape[] = {'_',
                           'x',
                           Hex[(code >> 12) & 15],
                           Hex[(code >> 8) & 15],
                           Hex[(code >> 4) & 15],
                           Hex[code & 15],
                           '_'};
    out.append(escape, sizeof escape);
}

// UTF-8 text as XML text. The characters XML 1.0 forbids (the control characters other
// than tab, line feed and carriage return, U+FFFE and U+FFFF) become the sheet's own escape
// "_x0001_", which spreadsheet programs read back as the character, and a text that reads
// as such an escape keeps its underscore as "_x005F_", so that every text comes back as it
// was. A carriage return is a character reference, which XML does not fold into a line feed.
void appendXmlText(QByteArray& out, const char* text, qsizetype size) {
    qsizetype plain = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const ByteKind kind = ByteKinds[c];
        if (kind == ByteKind::Plain)
            continue;
        if (kind == ByteKind::Underscore &&
            !(i + 6 < size && text[i + 1] == 'x' && isHexDigit(text[i + 2]) &&
              isHexDigit(text[i + 3]) && isHexDigit(text[i + 4]) && isHexDigit(text[i + 5]) &&
              text[i + 6] == '_'))
            continue;
        if (kind == ByteKind::Special &&
            !(i + 2 < size && text[i + 1] == '\xBF' && (text[i + 2] & 0xFE) == 0xBE))
            continue;
        out.append(text + plain, i - plain);
        plain = i + 1;
        switch (kind) {
        case ByteKind::Entity:
            out += c == '&'   ? "&amp;"
                   : c == '<' ? "&lt;"
                   : c == '>' ? "&gt;"
                   : c == '"' ? "&quot;"
                              : "&#13;";
            break;
        case ByteKind::Special:
            appendEscape(out, 0xFFFE | (text[i + 2] & 1));
            i += 2;
            plain = i + 1;
            break;
        default: // a control character, or the underscore of a text that reads as an escape
            appendEscape(out, c);
            break;
        }
    }
    out.append(text + plain, size - plain);
}

QByteArray xmlText(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    QByteArray out;
    appendXmlText(out, utf8.constData(), utf8.size());
    return out;
}

// A column's letters: A, B, ... Z, AA, AB, ...
QByteArray columnName(qsizetype column) {
    QByteArray name;
    for (qsizetype n = column + 1; n > 0; n = (n - 1) / 26)
        name.prepend(static_cast<char>('A' + (n - 1) % 26));
    return name;
}

// In characters of the sheet's font: the title wide, dates and amounts narrow, and never
// narrower than the column's bold header.
double widthOf(const QString& header, std::optional<ColumnKind> kind) {
    double width = 24; // the covers' paths
    if (header == QLatin1String(column::Comic))
        width = 36;
    else if (kind)
        switch (*kind) {
        case ColumnKind::Id:
        case ColumnKind::Number:
            width = 8;
            break;
        case ColumnKind::Date:
            width = 11;
            break;
        case ColumnKind::Money:
            width = 12;
            break;
        case ColumnKind::Text:
            width = 20;
            break;
        case ColumnKind::LongText:
            width = 40;
            break;
        }
    return std::max(width, header.size() + 2.0);
}

// As a sheet keeps a width: with the 5 pixels of a cell's padding, in the 7-pixel digits of
// its font, to a 256th.
double storedWidth(double characters) {
    const double pixels = static_cast<int>(characters * 7 + 0.5) + 5;
    return static_cast<int>(pixels / 7 * 256) / 256.0;
}

// A date as the file keeps it, "1963-03-01", as the sheet counts days: 1 for 1900-01-01,
// with the 29 February 1900 that the sheet counts and the calendar does not.
std::optional<qint64> sheetDay(const char* text, int size) {
    if (size != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const auto digits = [text](int from, int count) {
        int value = 0;
        for (int i = from; i < from + count; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return -1;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const int year = digits(0, 4);
    const int month = digits(5, 2);
    const int day = digits(8, 2);
    if (year < 1900 || !QDate::isValid(year, month, day))
        return std::nullopt;
    const qint64 days = QDate(year, month, day).toJulianDay() - QDate(1899, 12, 30).toJulianDay();
    return days < 61 ? days - 1 : days;
}

qsizetype characters(const char* text, qsizetype size) {
    return std::count_if(text, text + size, [](char c) { return (c & 0xC0) != 0x80; });
}

// The sheet's blocks on their way from the rows to the compression: a few at a time, so
// that the two go on side by side in bounded memory.
class BlockQueue {
public:
    // False once the compressing side has stopped.
    bool push(QByteArray block) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return blocks_.size() < MostBlocks || stopped_; });
        if (stopped_)
            return false;
        blocks_.push_back(std::move(block));
        changed_.notify_all();
        return true;
    }
    void finish() {
        const std::lock_guard lock(mutex_);
        finished_ = true;
        changed_.notify_all();
    }
    void stop() {
        const std::lock_guard lock(mutex_);
        stopped_ = true;
        changed_.notify_all();
    }
    // Up to `size` bytes of the sheet; 0 at its end, -1 once stopped.
    zip_int64_t read(char* data, zip_uint64_t size) {
        if (offset_ == current_.size()) {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return !blocks_.empty() || finished_ || stopped_; });
            if (stopped_)
                return -1;
            if (blocks_.empty())
                return 0;
            current_ = std::move(blocks_.front());
            blocks_.pop_front();
            offset_ = 0;
            changed_.notify_all();
        }
        const qsizetype part =
            std::min(current_.size() - offset_, static_cast<qsizetype>(std::min<zip_uint64_t>(
                                                    size, std::numeric_limits<qsizetype>::max())));
        std::copy_n(current_.constData() + offset_, part, data);
        offset_ += part;
        return part;
    }

private:
    static constexpr std::size_t MostBlocks = 4;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<QByteArray> blocks_;
    bool finished_ = false;
    bool stopped_ = false;
    // The block being read, on the compressing side alone.
    QByteArray current_;
    qsizetype offset_ = 0;
};

// The sheet's entry, read from the queue; its size is known only at its end.
zip_int64_t readSheet(void* state, void* data, zip_uint64_t size, zip_source_cmd_t command) {
    auto* queue = static_cast<BlockQueue*>(state);
    switch (command) {
    case ZIP_SOURCE_READ:
        return queue->read(static_cast<char*>(data), size);
    case ZIP_SOURCE_STAT:
        zip_stat_init(static_cast<zip_stat_t*>(data));
        return sizeof(zip_stat_t);
    case ZIP_SOURCE_ERROR: {
        zip_error_t stopped;
        zip_error_init_with_code(&stopped, ZIP_ER_CANCELLED);
        return zip_error_to_data(&stopped, data, size);
    }
    case ZIP_SOURCE_SUPPORTS:
        return ZIP_SOURCE_SUPPORTS_READABLE;
    default: // open, close and free: the queue is the sheet's own
        return 0;
    }
}

// The zip written into the part file, which gives the target its name once whole: libzip's
// own files would write a work file of their own beside it.
class ArchiveFile {
public:
    explicit ArchiveFile(QFile& file) : file_(file) { zip_error_init(&error_); }
    ~ArchiveFile() { zip_error_fini(&error_); }
    ArchiveFile(const ArchiveFile&) = delete;
    ArchiveFile& operator=(const ArchiveFile&) = delete;
    QString failure() const { return failure_; }

    static zip_int64_t command(void* state, void* data, zip_uint64_t size, zip_source_cmd_t cmd) {
        return static_cast<ArchiveFile*>(state)->run(data, size, cmd);
    }

private:
    zip_int64_t run(void* data, zip_uint64_t size, zip_source_cmd_t command) {
        switch (command) {
        case ZIP_SOURCE_STAT: // an empty file, which the archive replaces
            zip_stat_init(static_cast<zip_stat_t*>(data));
            return sizeof(zip_stat_t);
        case ZIP_SOURCE_WRITE: {
            const qint64 wrote = file_.write(static_cast<const char*>(data), qint64(size));
            return wrote == qint64(size) ? wrote : failed(ZIP_ER_WRITE);
        }
        case ZIP_SOURCE_SEEK_WRITE: {
            const auto* seek = ZIP_SOURCE_GET_ARGS(zip_source_args_seek_t, data, size, &error_);
            if (!seek)
                return -1;
            const qint64 from = seek->whence == SEEK_SET   ? 0
                                : seek->whence == SEEK_CUR ? file_.pos()
                                                           : file_.size();
            return file_.seek(from + seek->offset) ? 0 : failed(ZIP_ER_SEEK);
        }
        case ZIP_SOURCE_TELL_WRITE:
            return file_.pos();
        case ZIP_SOURCE_COMMIT_WRITE:
            return file_.flush() ? 0 : failed(ZIP_ER_WRITE);
        case ZIP_SOURCE_ERROR:
            return zip_error_to_data(&error_, data, size);
        case ZIP_SOURCE_SUPPORTS:
            return ZIP_SOURCE_SUPPORTS_WRITABLE;
        default: // nothing to read in a new archive, and the part file goes when it fails
            return 0;
        }
    }
    zip_int64_t failed(int code) {
        failure_ = writeFailure(file_);
        zip_error_set(&error_, code, 0);
        return -1;
    }

    QFile& file_;
    zip_error_t error_;
    QString failure_;
};

// The workbook's zip, closed on a thread of its own that compresses the sheet as its
// blocks come. A workbook not closed is discarded.
class Workbook {
public:
    Workbook(PartFile& part, const QString& path, const QByteArray& workbook)
        : path_(path), file_(part.file()), workbook_(workbook) {
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* target = zip_source_function_create(ArchiveFile::command, &file_, &error);
        if (target) {
            archive_.reset(zip_open_from_source(target, ZIP_TRUNCATE, &error));
            if (!archive_)
                zip_source_free(target);
        }
        const QString why = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        if (!archive_)
            cannotWrite(path, why);
        add("[Content_Types].xml", ContentTypes, sizeof ContentTypes - 1);
        add("_rels/.rels", PackageRelations, sizeof PackageRelations - 1);
        add("xl/workbook.xml", workbook_.constData(), workbook_.size());
        add("xl/_rels/workbook.xml.rels", WorkbookRelations, sizeof WorkbookRelations - 1);
        add("xl/styles.xml", Styles, sizeof Styles - 1);
        zip_source_t* sheet = zip_source_function(archive_.get(), readSheet, &queue_);
        const zip_int64_t index =
            sheet ? zip_file_add(archive_.get(), "xl/worksheets/sheet1.xml", sheet, 0) : -1;
        if (index < 0) {
            zip_source_free(sheet);
            failed();
        }
        if (zip_set_file_compression(archive_.get(), zip_uint64_t(index), ZIP_CM_DEFLATE,
                                     SheetCompression) != 0)
            failed();
        closing_ = std::thread([this] {
            if (zip_close(archive_.get()) == 0)
                archive_.release(); // freed by the close
            queue_.stop();
        });
    }
    ~Workbook() {
        if (closing_.joinable()) {
            queue_.stop();
            closing_.join();
        }
    }
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    void add(QByteArray block) {
        if (!queue_.push(std::move(block)))
            failed();
    }
    void close() {
        queue_.finish();
        closing_.join();
        if (archive_)
            failed();
    }

private:
    void add(const char* name, const char* text, qsizetype size) {
        zip_source_t* source = zip_source_buffer(archive_.get(), text, zip_uint64_t(size), 0);
        if (!source || zip_file_add(archive_.get(), name, source, 0) < 0) {
            zip_source_free(source);
            failed();
        }
    }
    // Throws why the zip could not be written, once its thread has stopped.
    [[noreturn]] void failed() {
        if (closing_.joinable()) {
            queue_.stop();
            closing_.join();
        }
        const QString why = file_.failure();
        cannotWrite(path_, why.isEmpty() ? QString::fromUtf8(zip_strerror(archive_.get())) : why);
    }

    QString path_;
    ArchiveFile file_;
    QByteArray workbook_;
    BlockQueue queue_;
    ZipArchive archive_;
    std::thread closing_; // last: nothing may throw once it runs
};

QByteArray workbookXml() {
    // A name the sheet cannot take is the sheet's usual one.
    QString name = Tr::tr("Comics");
    if (name.isEmpty() || name.size() > 31 || name.startsWith(u'\'') || name.endsWith(u'\'') ||
        std::any_of(name.begin(), name.end(),
                    [](QChar c) { return QStringView(u"[]:*?/\\").contains(c); }))
        name = QStringLiteral("Sheet1");
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
           "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
           "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
           "<bookViews><workbookView/></bookViews><sheets><sheet name=\"" +
           xmlText(name) + "\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
}

// One sheet written row by row into blocks that the workbook compresses while the next
// are written, then put in the target's place.
class XlsxSheet final : public ExportSheet {
public:
    XlsxSheet(const QString& path, const QStringList& header, const QList<ColumnKind>& kinds)
        : path_(path), part_(path), header_(header), kinds_(kinds) {
        if (!part_.open())
            cannotWrite(path, part_.errorString());
        workbook_.emplace(part_, path, workbookXml());
        for (qsizetype i = 0; i < header.size(); ++i)
            cellStarts_ << "<c r=\"" + columnName(i);
        block_.reserve(BlockBytes + 4096);
        block_ += "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                  "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                  "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                  "relationships\"><sheetViews><sheetView tabSelected=\"1\" workbookViewId=\"0\">"
                  "<pane ySplit=\"1\" topLeftCell=\"A2\" activePane=\"bottomLeft\" "
                  "state=\"frozen\"/><selection pane=\"bottomLeft\"/></sheetView></sheetViews>"
                  "<sheetFormatPr defaultRowHeight=\"15\"/><cols>";
        for (qsizetype i = 0; i < header.size(); ++i) {
            block_ += "<col min=\"";
            appendNumber(block_, i + 1);
            block_ += "\" max=\"";
            appendNumber(block_, i + 1);
            block_ += "\" width=\"";
            appendNumber(block_,
                         storedWidth(widthOf(header[i], i < kinds.size() ? std::optional(kinds[i])
                                                                         : std::nullopt)));
            block_ += "\" customWidth=\"1\"/>";
        }
        block_ += "</cols><sheetData>";
        startRow();
        for (qsizetype i = 0; i < header.size(); ++i) {
            const QByteArray name = header[i].toUtf8();
            appendText(i, name.constData(), name.size(), BoldStyle);
        }
        endRow();
    }

    void row(const Statement& select, QByteArrayView cover) override {
        if (row_ >= SheetRows)
            cannotWrite(path_, Tr::tr("a sheet holds %L1 comics at most.").arg(SheetRows - 1));
        select_ = select.handle();
        startRow();
        for (int i = 0; i < kinds_.size(); ++i)
            appendCell(i, kinds_[i]);
        if (!cover.isEmpty())
            appendText(kinds_.size(), cover.data(), cover.size());
        endRow();
    }

    void commit(PartFolder* covers) override {
        block_ += "</sheetData><pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" "
                  "bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/></worksheet>";
        workbook_->add(std::move(block_));
        workbook_->close();
        placeExport(part_, path_, covers);
    }

private:
    static constexpr qsizetype BlockBytes = 1 << 18;

    void startRow() {
        ++row_;
        const auto end = std::to_chars(rowNumber_, rowNumber_ + sizeof rowNumber_, row_).ptr;
        rowDigits_ = end - rowNumber_;
        block_ += "<row r=\"";
        block_.append(rowNumber_, rowDigits_);
        block_ += "\">";
    }
    void endRow() {
        block_ += "</row>";
        if (block_.size() >= BlockBytes) {
            workbook_->add(std::move(block_));
            block_ = QByteArray();
            block_.reserve(BlockBytes + 4096);
        }
    }
    void startCell(qsizetype col, const char* style, const char* type = "") {
        block_ += cellStarts_[col];
        block_.append(rowNumber_, rowDigits_);
        block_ += '"';
        block_ += style;
        block_ += type;
        block_ += '>';
    }
    void appendCell(int col, ColumnKind kind) {
        const char* money = kind == ColumnKind::Money ? MoneyStyle : "";
        switch (sqlite3_column_type(select_, col)) {
        case SQLITE_NULL:
            return;
        case SQLITE_INTEGER:
            startCell(col, money);
            block_ += "<v>";
            appendNumber(block_, static_cast<qint64>(sqlite3_column_int64(select_, col)));
            block_ += "</v></c>";
            return;
        case SQLITE_FLOAT:
            if (const double value = sqlite3_column_double(select_, col); std::isfinite(value)) {
                startCell(col, money);
                block_ += "<v>";
                if (kind == ColumnKind::Money)
                    appendAmount(block_, value);
                else
                    appendNumber(block_, value);
                block_ += "</v></c>";
                return;
            }
            break; // no sheet number is infinite: the file's text of it is written
        default:
            break;
        }
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(select_, col));
        const int size = sqlite3_column_bytes(select_, col);
        if (kind == ColumnKind::Date)
            if (const std::optional<qint64> day = sheetDay(text, size)) {
                startCell(col, DateStyle);
                block_ += "<v>";
                appendNumber(block_, *day);
                block_ += "</v></c>";
                return;
            }
        // An amount beyond fifteen digits, which the file keeps as its decimal text.
        if (kind == ColumnKind::Money)
            if (const std::optional<qint64> units =
                    amountUnits(QVariant(QString::fromUtf8(text, size)))) {
                startCell(col, MoneyStyle);
                block_ += "<v>";
                appendUnits(block_, *units);
                block_ += "</v></c>";
                return;
            }
        appendText(col, text, size);
    }
    void appendText(qsizetype col, const char* text, qsizetype size, const char* style = "") {
        if (size == 0)
            return;
        if (size > CellCharacters && characters(text, size) > CellCharacters)
            cannotWrite(path_, Tr::tr("the %1 of the comic with ID %2 is longer than the %L3 "
                                      "characters a cell holds.")
                                   .arg(header_[col])
                                   .arg(sqlite3_column_int64(select_, 0))
                                   .arg(CellCharacters));
        startCell(col, style, " t=\"inlineStr\"");
        const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
        block_ +=
            space(text[0]) || space(text[size - 1]) ? "<is><t xml:space=\"preserve\">" : "<is><t>";
        appendXmlText(block_, text, size);
        block_ += "</t></is></c>";
    }

    QString path_;
    PartFile part_;
    QStringList header_;
    QList<ColumnKind> kinds_;
    std::optional<Workbook> workbook_;
    QList<QByteArray> cellStarts_; // "<c r=\"AB", each column's
    QByteArray block_;
    qint64 row_ = 0;
    char rowNumber_[24] = {};
    qsizetype rowDigits_ = 0;
    sqlite3_stmt* select_ = nullptr;
};

} // namespace

qint64 exportComicsAsXlsx(const Database& db, const QString& source, const QVariantList& params,
                          const QString& path, const ExportProgress& progress) {
    return exportComicsAs(db, source, params, path, progress, openSheet<XlsxSheet>);
}

qint64 exportComicsByName(const Database& db, const QString& source, const QVariantList& params,
                          const QString& path, const ExportProgress& progress) {
    return path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive)
               ? exportComicsAsXlsx(db, source, params, path, progress)
               : exportComics(db, source, params, path, progress);
}

} // namespace pulpora
