#include "data/transfer/WorkbookReader.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTime>
#include <QXmlStreamReader>

#include "data/files/RegularFile.h"

#include <orcus/exception.hpp>
#include <orcus/orcus_ods.hpp>
#include <orcus/orcus_xlsx.hpp>
#include <orcus/spreadsheet/import_interface.hpp>
#include <orcus/zip_archive.hpp>
#include <orcus/zip_archive_stream.hpp>

#include <charconv>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace pulpora {

namespace {
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Workbook)
};

namespace ss = orcus::spreadsheet;
namespace iface = orcus::spreadsheet::iface;

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// Thrown through orcus to end its reading once the rows wanted are read, or no longer wanted.
struct Stopped {};

enum class WorkbookKind { Xlsx, Ods };

// The kind by the zip's entries, so that a workbook under another suffix is still read and
// a zip of something else is named for what it is.
WorkbookKind workbookKind(const QString& path) {
    QFile file;
    if (!QFileInfo::exists(path))
        throw CsvError(Tr::tr("The file %1 does not exist.").arg(native(path)));
    if (const QString why = openRegularFile(file, path); !why.isEmpty())
        throw CsvError(Tr::tr("The file %1 cannot be read: %2").arg(native(path), why));
    file.close();
    try {
        orcus::zip_archive_stream_fd stream(QFile::encodeName(path).constData());
        orcus::zip_archive zip(&stream);
        zip.load();
        bool xlsx = false;
        bool ods = false;
        for (std::size_t i = 0; i < zip.get_file_entry_count(); ++i) {
            const std::string_view name = zip.get_file_entry_name(i);
            xlsx = xlsx || name == "xl/workbook.xml";
            ods = ods || name == "content.xml";
        }
        if (xlsx)
            return WorkbookKind::Xlsx;
        std::vector<unsigned char> mimetype;
        if (ods && zip.read_file_entry("mimetype", mimetype) &&
            std::string_view(reinterpret_cast<const char*>(mimetype.data()), mimetype.size())
                .starts_with("application/vnd.oasis.opendocument.spreadsheet"))
            return WorkbookKind::Ods;
    } catch (const std::exception&) {
        throw CsvError(
            Tr::tr("The file %1 cannot be read: it is a damaged zip file.").arg(native(path)));
    }
    throw CsvError(
        Tr::tr("The file %1 is a zip file, but not a workbook (.xlsx or .ods).").arg(native(path)));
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

QString dateText(QDate date, int seconds) {
    const QString day = date.toString(Qt::ISODate);
    if (seconds == 0)
        return day;
    return day + QLatin1Char(' ') +
           QTime(0, 0).addSecs(seconds).toString(QStringLiteral("HH:mm:ss"));
}

// A date cell of an .xlsx is a number of days from the workbook's origin, its time the
// fraction of a day.
QString serialDateText(QDate origin, double serial) {
    const double days = std::floor(serial);
    const qint64 seconds = std::llround((serial - days) * 86400);
    const QDate date = origin.addDays(static_cast<qint64>(days) + seconds / 86400);
    return dateText(date, static_cast<int>(seconds % 86400));
}

// Whether a number format code shows a date or a time: a letter of one outside the quoted
// text, the bracketed parts (colours, currencies, conditions) and escaped characters.
bool isDateCode(std::string_view code) {
    bool quoted = false;
    bool bracketed = false;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == '\\' || c == '_' || c == '*')
            ++i; // the next character is shown as it is, or only makes room
        else if (c == '[')
            bracketed = true;
        else if (c == ']')
            bracketed = false;
        else if (!bracketed && std::string_view("dmyhsDMYHS").find(c) != std::string_view::npos)
            return true;
    }
    return false;
}

// The built-in number formats of SpreadsheetML that show dates and times (ECMA-376 18.8.30).
bool isBuiltInDateFormat(std::size_t id) {
    return (id >= 14 && id <= 22) || (id >= 45 && id <= 47);
}

// The text of the strings that cells name by index. An .xlsx gives its table of shared
// strings before its sheets, and each is kept; an .ods gives each cell's string just before
// the cell, and only the last is kept, so that a sheet of a million titles does not keep
// them all.
class SharedStrings : public iface::import_shared_strings {
public:
    explicit SharedStrings(bool kept) : kept_(kept) {}

    QString text(ss::string_id_t index) const {
        if (!kept_)
            return index == count_ - 1 ? last_ : QString();
        return index < strings_.size() ? strings_[index] : QString();
    }

    std::size_t append(std::string_view s) override {
        last_ = QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
        if (kept_)
            strings_.push_back(last_);
        return count_++;
    }
    std::size_t add(std::string_view s) override { return append(s); }
    void set_segment_font(std::size_t) override {}
    void set_segment_bold(bool) override {}
    void set_segment_italic(bool) override {}
    void set_segment_font_name(std::string_view) override {}
    void set_segment_font_size(double) override {}
    void set_segment_font_color(ss::color_elem_t, ss::color_elem_t, ss::color_elem_t,
                                ss::color_elem_t) override {}
    void append_segment(std::string_view s) override { segments_.append(s); }
    std::size_t commit_segments() override {
        const std::size_t index = append(segments_);
        segments_.clear();
        return index;
    }

private:
    bool kept_;
    std::vector<QString> strings_;
    QString last_;
    std::size_t count_ = 0;
    std::string segments_;
};

std::string_view bytesOf(const std::vector<unsigned char>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// What orcus reads of an .xlsx only after its sheets, read before them: which cell formats
// show dates (the styles part), and whether a sheet holds formulas, whose cached values
// orcus gives only once every sheet is read.
struct Layout {
    WorkbookKind kind = WorkbookKind::Xlsx;
    std::vector<bool> dateFormats; // by cell format, as an .xlsx's cells name them
    bool formulas = false;
    QString unreadable; // a kind of cell orcus passes over, found in a sheet
    qint64 lastRow = 0; // of the wanted sheet, as an .xlsx says it; 0 where it says none

    bool isDate(std::size_t format) const {
        return format < dateFormats.size() && dateFormats[format];
    }
};

std::vector<bool> xlsxDateFormats(std::string_view styles) {
    QHash<QString, bool> ownDates;
    std::vector<bool> dates;
    QXmlStreamReader xml(
        QByteArray::fromRawData(styles.data(), static_cast<qsizetype>(styles.size())));
    bool inCellFormats = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("cellXfs"))
            inCellFormats = false;
        if (!xml.isStartElement())
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == QLatin1String("numFmt"))
            ownDates[attributes.value(QLatin1String("numFmtId")).toString()] =
                isDateCode(attributes.value(QLatin1String("formatCode")).toString().toStdString());
        else if (xml.name() == QLatin1String("cellXfs"))
            inCellFormats = true;
        else if (inCellFormats && xml.name() == QLatin1String("xf")) {
            const QString id = attributes.value(QLatin1String("numFmtId")).toString();
            dates.push_back(ownDates.value(id, isBuiltInDateFormat(id.toUInt())));
        }
    }
    return dates;
}

// The values of `attribute` of each `element` of the XML, in their order.
QStringList attributeValues(std::string_view xml, QLatin1String element, QLatin1String attribute) {
    QStringList values;
    QXmlStreamReader reader(
        QByteArray::fromRawData(xml.data(), static_cast<qsizetype>(xml.size())));
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == element)
            values << reader.attributes().value(attribute).toString();
    return values;
}

// The entry of an .xlsx's sheet of that name (the first when empty): the workbook part names
// its sheets with the ids of its relationships, which give their parts.
std::string xlsxSheetEntry(const orcus::zip_archive& zip, const QString& sheet) {
    std::vector<unsigned char> bytes;
    if (!zip.read_file_entry("xl/workbook.xml", bytes))
        return {};
    const std::string_view workbook = bytesOf(bytes);
    const QStringList names =
        attributeValues(workbook, QLatin1String("sheet"), QLatin1String("name"));
    const QStringList ids =
        attributeValues(workbook, QLatin1String("sheet"), QLatin1String("r:id"));
    const qsizetype place = sheet.isEmpty() ? 0 : names.indexOf(sheet);
    if (place < 0 || place >= ids.size() ||
        !zip.read_file_entry("xl/_rels/workbook.xml.rels", bytes))
        return {};
    const std::string_view rels = bytesOf(bytes);
    const QStringList relIds =
        attributeValues(rels, QLatin1String("Relationship"), QLatin1String("Id"));
    const QStringList targets =
        attributeValues(rels, QLatin1String("Relationship"), QLatin1String("Target"));
    const qsizetype rel = relIds.indexOf(ids[place]);
    if (rel < 0 || rel >= targets.size())
        return {};
    const QString target = targets[rel];
    return (target.startsWith(QLatin1Char('/')) ? target.mid(1) : QStringLiteral("xl/") + target)
        .toStdString();
}

// The last row of a sheet's dimension (<dimension ref="A1:G5"/>), which writers put before its
// cells; 0 without one.
qint64 dimensionRows(std::string_view xml) {
    const std::size_t data = xml.find("<sheetData");
    const std::size_t at = xml.substr(0, data).find("<dimension ref=\"");
    if (at == std::string_view::npos)
        return 0;
    const std::string_view ref = xml.substr(at + 16, xml.find('"', at + 16) - at - 16);
    std::size_t digits = ref.size();
    while (digits > 0 && ref[digits - 1] >= '0' && ref[digits - 1] <= '9')
        --digits;
    qint64 rows = 0;
    std::from_chars(ref.data() + digits, ref.data() + ref.size(), rows);
    return rows;
}

Layout readLayout(const QString& path, WorkbookKind kind, const QString& sheet) {
    Layout layout;
    layout.kind = kind;
    orcus::zip_archive_stream_fd stream(QFile::encodeName(path).constData());
    orcus::zip_archive zip(&stream);
    zip.load();
    std::vector<unsigned char> bytes;
    if (kind == WorkbookKind::Xlsx && zip.read_file_entry("xl/styles.xml", bytes))
        layout.dateFormats = xlsxDateFormats(bytesOf(bytes));
    const std::string wantedEntry = kind == WorkbookKind::Xlsx ? xlsxSheetEntry(zip, sheet) : "";
    for (std::size_t i = 0; i < zip.get_file_entry_count(); ++i) {
        const std::string_view name = zip.get_file_entry_name(i);
        const bool sheet = kind == WorkbookKind::Xlsx
                               ? name.starts_with("xl/worksheets/") && name.ends_with(".xml")
                               : name == "content.xml";
        if (!sheet || !zip.read_file_entry(name, bytes))
            continue;
        const std::string_view xml = bytesOf(bytes);
        if (kind == WorkbookKind::Xlsx) {
            if (name == wantedEntry)
                layout.lastRow = dimensionRows(xml);
            layout.formulas = layout.formulas || xml.find("<f>") != std::string_view::npos ||
                              xml.find("<f ") != std::string_view::npos;
            if (xml.find("t=\"inlineStr\"") != std::string_view::npos)
                layout.unreadable = Tr::tr("text kept in its cells (inline strings)");
        } else {
            layout.formulas = xml.find("table:formula=") != std::string_view::npos;
            if (xml.find("office:value-type=\"boolean\"") != std::string_view::npos)
                layout.unreadable = Tr::tr("cells of true or false values");
        }
    }
    return layout;
}

class GlobalSettings : public iface::import_global_settings {
public:
    QDate origin{1899, 12, 30};

    void set_origin_date(int year, int month, int day) override { origin = {year, month, day}; }
    void set_default_formula_grammar(ss::formula_grammar_t grammar) override { grammar_ = grammar; }
    ss::formula_grammar_t get_default_formula_grammar() const override { return grammar_; }
    void set_character_set(orcus::character_set_t) override {}

private:
    ss::formula_grammar_t grammar_ = ss::formula_grammar_t::unknown;
};

// Cell references as an .xlsx writes them ("B2", "$B$2", "A1:G5"), on the one sheet read.
class References : public iface::import_reference_resolver {
public:
    ss::src_address_t resolve_address(std::string_view address) override {
        if (const auto bang = address.rfind('!'); bang != std::string_view::npos)
            address.remove_prefix(bang + 1);
        ss::src_address_t out{0, 0, 0};
        std::size_t i = 0;
        const auto skipDollar = [&] { i += i < address.size() && address[i] == '$' ? 1 : 0; };
        skipDollar();
        int column = 0;
        for (; i < address.size() && address[i] >= 'A' && address[i] <= 'Z'; ++i)
            column = column * 26 + (address[i] - 'A' + 1);
        skipDollar();
        int row = 0;
        const std::size_t digits = i;
        for (; i < address.size() && address[i] >= '0' && address[i] <= '9'; ++i)
            row = row * 10 + (address[i] - '0');
        if (column == 0 || i == digits || i != address.size())
            throw orcus::invalid_arg_error(std::string("not a cell reference: ") +
                                           std::string(address));
        out.column = column - 1;
        out.row = row - 1;
        return out;
    }
    ss::src_range_t resolve_range(std::string_view range) override {
        const auto colon = range.find(':');
        if (colon == std::string_view::npos) {
            const ss::src_address_t cell = resolve_address(range);
            return {cell, cell};
        }
        return {resolve_address(range.substr(0, colon)), resolve_address(range.substr(colon + 1))};
    }
};

using Row = std::pair<qint64, QStringList>;

// What the sheet wanted says of its rows: each row, or where the rows end.
class RowSink {
public:
    virtual ~RowSink() = default;
    virtual void row(qint64 number, QStringList&& cells) = 0;
};

// A cell as the sheet gives it, made text when its row is whole, because a cell's format may
// come before or after its value.
struct Cell {
    enum Kind { Empty, Text, Number } kind = Empty;
    QString text;
    double number = 0;
    std::size_t format = 0;
};

// A sheet's formula cells by row, each with its column: orcus gives their cached values only
// after every sheet, so a first reading gathers them for the second to put in place. Only
// formula cells are kept.
using FormulaCells = std::map<ss::row_t, std::vector<std::pair<ss::col_t, Cell>>>;

// What a reading of the wanted sheet is for.
enum class Purpose {
    Rows,     // its rows, each cell as text
    Count,    // the number of its last row
    Formulas, // its formula cells alone
};

QString yesNo(bool value) {
    return value ? Tr::tr("Yes") : Tr::tr("No");
}

// The cached value of a formula, which orcus gives apart from the other cells.
class Formula : public iface::import_formula {
public:
    explicit Formula(FormulaCells& cells) : cells_(cells) {}

    void set_position(ss::row_t row, ss::col_t col) override {
        row_ = row;
        col_ = col;
        cell_ = {};
    }
    void set_formula(ss::formula_grammar_t, std::string_view) override {}
    void set_shared_formula_index(std::size_t) override {}
    void set_result_string(std::string_view value) override {
        cell_ = {Cell::Text, QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()))};
    }
    void set_result_value(double value) override { cell_ = {Cell::Number, {}, value}; }
    void set_result_bool(bool value) override { cell_ = {Cell::Text, yesNo(value)}; }
    void set_result_empty() override { cell_ = {}; }
    void commit() override { cells_[row_].emplace_back(col_, std::move(cell_)); }

private:
    FormulaCells& cells_;
    ss::row_t row_ = 0;
    ss::col_t col_ = 0;
    Cell cell_;
};

// The sheet whose rows are read. orcus gives its cells row after row, so a row is whole
// when a cell of a later one comes, or the sheet ends.
class WantedSheet : public iface::import_sheet {
public:
    WantedSheet(RowSink* sink, Purpose purpose, const SharedStrings& strings, const Layout& layout,
                const GlobalSettings& settings, FormulaCells formulas)
        : sink_(sink), purpose_(purpose), strings_(strings), layout_(layout), settings_(settings),
          formulas_(std::move(formulas)), formula_(gathered_) {}

    bool started() const { return row_ >= 0; }
    FormulaCells takeFormulas() { return std::move(gathered_); }

    // Hands on the last row, and any rows after it that hold formulas alone.
    void finish() {
        finishRow();
        formulaRowsBefore(std::numeric_limits<ss::row_t>::max());
    }

    iface::import_formula* get_formula() override {
        return purpose_ == Purpose::Formulas ? &formula_ : nullptr;
    }

    void set_auto(ss::row_t row, ss::col_t col, std::string_view s) override {
        put(row, col, {Cell::Text, QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()))});
    }
    void set_string(ss::row_t row, ss::col_t col, ss::string_id_t index) override {
        put(row, col, {Cell::Text, strings_.text(index)});
    }
    void set_value(ss::row_t row, ss::col_t col, double value) override {
        if (Cell* cell = at(row, col)) {
            cell->kind = Cell::Number;
            cell->number = value;
        }
    }
    void set_bool(ss::row_t row, ss::col_t col, bool value) override {
        put(row, col, {Cell::Text, yesNo(value)});
    }
    void set_date_time(ss::row_t row, ss::col_t col, int year, int month, int day, int hour,
                       int minute, double second) override {
        put(row, col,
            {Cell::Text,
             dateText(QDate(year, month, day),
                      hour * 3600 + minute * 60 + static_cast<int>(std::lround(second)))});
    }
    void set_format(ss::row_t row, ss::col_t col, std::size_t xf) override {
        if (Cell* cell = at(row, col))
            cell->format = xf;
    }
    // A format over a range sets no value, and a value is what a record holds.
    void set_format(ss::row_t, ss::col_t, ss::row_t, ss::col_t, std::size_t) override {}
    void fill_down_cells(ss::row_t, ss::col_t, ss::row_t) override {}
    ss::range_size_t get_sheet_size() const override { return {1048576, 16384}; }

private:
    void put(ss::row_t row, ss::col_t col, Cell&& cell) {
        if (Cell* place = at(row, col))
            *place = std::move(cell);
    }

    // The cell's place in its row, once the rows before are handed on; none when only the
    // formulas are gathered.
    Cell* at(ss::row_t row, ss::col_t col) {
        if (purpose_ == Purpose::Formulas)
            return nullptr;
        if (row != row_) {
            finishRow();
            formulaRowsBefore(row);
            startRow(row);
        }
        const auto place = static_cast<std::size_t>(col);
        if (place >= cells_.size())
            cells_.resize(place + 1);
        return &cells_[place];
    }

    // The rows before `row` that hold formulas alone, which orcus gives no other cell of.
    void formulaRowsBefore(ss::row_t row) {
        while (!formulas_.empty() && formulas_.begin()->first < row) {
            startRow(formulas_.begin()->first);
            finishRow();
        }
    }

    void startRow(ss::row_t row) {
        row_ = row;
        const auto formulas = formulas_.find(row);
        if (formulas == formulas_.end())
            return;
        for (auto& [col, cell] : formulas->second) {
            const auto place = static_cast<std::size_t>(col);
            if (place >= cells_.size())
                cells_.resize(place + 1);
            cells_[place] = std::move(cell);
        }
        formulas_.erase(formulas);
    }

    void finishRow() {
        if (row_ < 0 || cells_.empty())
            return;
        if (purpose_ == Purpose::Count) {
            cells_.clear();
            sink_->row(row_ + 1, {});
            return;
        }
        QStringList fields;
        fields.reserve(static_cast<qsizetype>(cells_.size()));
        for (Cell& cell : cells_) {
            if (cell.kind == Cell::Number)
                fields.append(layout_.isDate(cell.format)
                                  ? serialDateText(settings_.origin, cell.number)
                                  : numberText(cell.number));
            else
                fields.append(std::move(cell.text));
        }
        cells_.clear();
        sink_->row(row_ + 1, std::move(fields));
    }

    RowSink* sink_;
    Purpose purpose_;
    const SharedStrings& strings_;
    const Layout& layout_;
    const GlobalSettings& settings_;
    FormulaCells formulas_; // gathered by a first reading, put in place by this one
    FormulaCells gathered_;
    Formula formula_;
    ss::row_t row_ = -1;
    std::vector<Cell> cells_;
};

// The sheets not read: their cells are let by, except that a cell after the wanted sheet
// has begun means that it has ended.
class OtherSheet : public iface::import_sheet {
public:
    explicit OtherSheet(const WantedSheet* wanted) : wanted_(wanted) {}

    bool namesOnly = false; // an .xlsx names its sheets before any cell

    void set_auto(ss::row_t, ss::col_t, std::string_view) override { cell(); }
    void set_string(ss::row_t, ss::col_t, ss::string_id_t) override { cell(); }
    void set_value(ss::row_t, ss::col_t, double) override { cell(); }
    void set_bool(ss::row_t, ss::col_t, bool) override { cell(); }
    void set_date_time(ss::row_t, ss::col_t, int, int, int, int, int, double) override { cell(); }
    void set_format(ss::row_t, ss::col_t, std::size_t) override {}
    void set_format(ss::row_t, ss::col_t, ss::row_t, ss::col_t, std::size_t) override {}
    void fill_down_cells(ss::row_t, ss::col_t, ss::row_t) override {}
    ss::range_size_t get_sheet_size() const override { return {1048576, 16384}; }

private:
    void cell() const {
        if (namesOnly || (wanted_ != nullptr && wanted_->started()))
            throw Stopped();
    }

    const WantedSheet* wanted_;
};

// The workbook as orcus gives it: its sheets' names, and the cells of the one sheet wanted.
// Without a sink, only the names are read.
class Workbook : public iface::import_factory {
public:
    Workbook(const Layout& layout, RowSink* sink = nullptr, const QString& sheet = {},
             Purpose purpose = Purpose::Rows, FormulaCells formulas = {})
        : wantedName_(sheet), strings_(layout.kind == WorkbookKind::Xlsx),
          wanted_(sink == nullptr && purpose != Purpose::Formulas
                      ? nullptr
                      : std::make_unique<WantedSheet>(sink, purpose, strings_, layout, settings_,
                                                      std::move(formulas))) {
        other_.namesOnly = wanted_ == nullptr && layout.kind == WorkbookKind::Xlsx;
    }

    const QStringList& names() const { return names_; }
    bool found() const { return found_; }
    WantedSheet& wanted() const { return *wanted_; }

    iface::import_global_settings* get_global_settings() override { return &settings_; }
    iface::import_shared_strings* get_shared_strings() override { return &strings_; }
    iface::import_reference_resolver* get_reference_resolver(ss::formula_ref_context_t) override {
        return &references_;
    }

    iface::import_sheet* append_sheet(ss::sheet_t index, std::string_view name) override {
        names_.append(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        if (wanted_ != nullptr && !found_ &&
            (wantedName_.isEmpty() ? index == 0 : names_.last() == wantedName_)) {
            found_ = true;
            sheets_.push_back(wanted_.get());
        } else
            sheets_.push_back(&other_);
        return sheets_.back();
    }
    iface::import_sheet* get_sheet(std::string_view name) override {
        const qsizetype place =
            names_.indexOf(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        return place < 0 ? nullptr : sheets_[static_cast<std::size_t>(place)];
    }
    iface::import_sheet* get_sheet(ss::sheet_t index) override {
        return index >= 0 && static_cast<std::size_t>(index) < sheets_.size()
                   ? sheets_[static_cast<std::size_t>(index)]
                   : nullptr;
    }
    void finalize() override {}

private:
    QString wantedName_;
    QStringList names_;
    bool found_ = false;
    SharedStrings strings_;
    GlobalSettings settings_;
    References references_;
    std::unique_ptr<WantedSheet> wanted_;
    OtherSheet other_{wanted_.get()};
    std::vector<iface::import_sheet*> sheets_;
};

[[noreturn]] void damaged(const QString& path, const std::exception& e) {
    throw CsvError(Tr::tr("The file %1 cannot be read: it is a damaged workbook (%2).")
                       .arg(native(path), QString::fromUtf8(e.what())));
}

// Reads the workbook through `book`, ending early where a sheet throws Stopped.
void readWorkbook(const QString& path, WorkbookKind kind, Workbook& book) {
    const std::string file = QFile::encodeName(path).toStdString();
    try {
        if (kind == WorkbookKind::Xlsx)
            orcus::orcus_xlsx(&book).read_file(file);
        else
            orcus::orcus_ods(&book).read_file(file);
    } catch (const Stopped&) {
    } catch (const std::exception& e) {
        damaged(path, e);
    }
}

// Reads the sheet `format` names into `sink`, and throws CsvError for a sheet it has not.
// What the workbook holds beside its cells; throws CsvError for cells that cannot be read.
Layout checkedLayout(const QString& path, WorkbookKind kind, const QString& sheet) {
    Layout layout;
    try {
        layout = readLayout(path, kind, sheet);
    } catch (const std::exception& e) {
        damaged(path, e);
    }
    if (!layout.unreadable.isEmpty())
        throw CsvError(Tr::tr("The workbook %1 holds %2, which cannot be read from it; saved as "
                              "CSV from a spreadsheet program, it can be imported.")
                           .arg(native(path), layout.unreadable));
    return layout;
}

void readSheet(const QString& path, WorkbookKind kind, const Layout& layout,
               const CsvFormat& format, RowSink& sink, Purpose purpose) {
    FormulaCells formulas;
    if (layout.formulas && purpose == Purpose::Rows) {
        Workbook first(layout, nullptr, format.sheet, Purpose::Formulas);
        readWorkbook(path, kind, first);
        formulas = first.wanted().takeFormulas();
    }
    Workbook book(layout, &sink, format.sheet, purpose, std::move(formulas));
    readWorkbook(path, kind, book);
    if (!book.found()) {
        if (format.sheet.isEmpty())
            throw CsvError(Tr::tr("The workbook %1 has no sheet.").arg(native(path)));
        throw CsvError(
            Tr::tr("The workbook %1 has no sheet \"%2\"; its sheets are: %3.")
                .arg(native(path), format.sheet, book.names().join(QStringLiteral(", "))));
    }
    book.wanted().finish();
}

} // namespace

bool looksLikeWorkbook(const QString& path) {
    QFile file;
    if (!openRegularFile(file, path).isEmpty())
        return false;
    return file.read(4) == QByteArrayLiteral("PK\x03\x04");
}

QStringList workbookSheets(const QString& path) {
    Layout layout;
    layout.kind = workbookKind(path);
    Workbook book(layout);
    readWorkbook(path, layout.kind, book);
    return book.names();
}

qint64 countWorkbookRecords(const QString& path, const CsvFormat& format) {
    const WorkbookKind kind = workbookKind(path);
    const Layout layout = checkedLayout(path, kind, format.sheet);
    if (layout.lastRow > 0)
        return layout.lastRow;
    struct LastRow : RowSink {
        qint64 last = 0;
        void row(qint64 number, QStringList&&) override { last = number; }
    } sink;
    readSheet(path, kind, layout, format, sink, Purpose::Count);
    return sink.last;
}

// orcus reads a workbook whole, pushing its cells, while the import pulls one record at a
// time: a thread of its own reads it into a short queue of rows, which waits when full, so
// that a sheet of any length takes little more memory than orcus's own reading of it.
struct WorkbookReader::Rows : RowSink {
    static constexpr std::size_t ChunkRows = 1024;
    static constexpr std::size_t QueuedChunks = 8;

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::vector<Row>> chunks;
    bool done = false;
    bool stop = false;
    std::optional<CsvError> fault;
    std::vector<Row> filling;
    std::vector<Row> taken;
    std::size_t next = 0;
    std::thread thread;

    void row(qint64 number, QStringList&& cells) override {
        filling.emplace_back(number, std::move(cells));
        if (filling.size() == ChunkRows)
            hand();
    }

    void hand() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return stop || chunks.size() < QueuedChunks; });
        if (stop)
            throw Stopped();
        chunks.push_back(std::move(filling));
        filling.clear();
        changed.notify_all();
    }

    void read(const QString& path, const CsvFormat& format) {
        try {
            const WorkbookKind kind = workbookKind(path);
            readSheet(path, kind, checkedLayout(path, kind, format.sheet), format, *this,
                      Purpose::Rows);
            if (!filling.empty())
                hand();
        } catch (const Stopped&) {
        } catch (const CsvError& e) {
            const std::lock_guard lock(mutex);
            fault = e;
        }
        const std::lock_guard lock(mutex);
        done = true;
        changed.notify_all();
    }
};

WorkbookReader::WorkbookReader(const QString& path, const CsvFormat& format)
    : rows_(std::make_unique<Rows>()) {
    rows_->thread = std::thread([this, path, format] { rows_->read(path, format); });
}

WorkbookReader::~WorkbookReader() {
    {
        const std::lock_guard lock(rows_->mutex);
        rows_->stop = true;
        rows_->changed.notify_all();
    }
    rows_->thread.join();
}

bool WorkbookReader::next(QStringList& fields) {
    Rows& rows = *rows_;
    if (rows.next == rows.taken.size()) {
        std::unique_lock lock(rows.mutex);
        rows.changed.wait(lock, [&] { return rows.done || !rows.chunks.empty(); });
        if (rows.chunks.empty()) {
            if (rows.fault)
                throw *rows.fault;
            return false;
        }
        rows.taken = std::move(rows.chunks.front());
        rows.chunks.pop_front();
        rows.next = 0;
        rows.changed.notify_all();
    }
    Row& row = rows.taken[rows.next++];
    row_ = row.first;
    fields = std::move(row.second);
    return true;
}

} // namespace pulpora
