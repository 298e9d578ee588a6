#include "data/transfer/XlsxExport.h"

#include "data/collection/Formats.h"
#include "data/engine/Sqlite.h"
#include "data/files/PartFiles.h"
#include "data/transfer/ExportSheet.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <optional>

namespace pulpora {

namespace {
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(XlsxExport)
};

// The most characters a cell holds.
constexpr int CellCharacters = 32767;

struct FreeWorkbook {
    void operator()(lxw_workbook* workbook) const { lxw_workbook_free(workbook); }
};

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

// A date as the file keeps it, "1963-03-01"; the sheet's dates begin with 1900.
std::optional<lxw_datetime> storedDate(const char* text, int size) {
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
    return lxw_datetime{year, month, day, 0, 0, 0};
}

// One sheet written row by row to a file of its own beside the target (constant memory:
// a row is on the disk once the next begins), then put in the target's place.
class XlsxSheet final : public ExportSheet {
public:
    XlsxSheet(const QString& path, const QStringList& header, const QList<ColumnKind>& kinds)
        : path_(path), part_(path), header_(header), kinds_(kinds) {
        if (!part_.open())
            cannotWrite(path, part_.errorString());
        // The library's own work files, the sheet's rows among them, go beside the target
        // too: a temporary folder in memory would hold every row.
        partName_ = QFile::encodeName(part_.fileName());
        folder_ = QFile::encodeName(QFileInfo(path).absolutePath());
        lxw_workbook_options options{LXW_TRUE, folder_.data(), LXW_FALSE};
        workbook_.reset(workbook_new_opt(partName_.constData(), &options));
        if (!workbook_)
            cannotWrite(path, QString::fromUtf8(lxw_strerror(LXW_ERROR_MEMORY_MALLOC_FAILED)));
        const QByteArray name = Tr::tr("Comics").toUtf8();
        sheet_ = workbook_add_worksheet(workbook_.get(), name.constData());
        if (!sheet_) // a name the sheet cannot take: the library's own
            sheet_ = workbook_add_worksheet(workbook_.get(), nullptr);
        if (!sheet_)
            cannotWrite(path, QString::fromUtf8(lxw_strerror(LXW_ERROR_CREATING_TMPFILE)));
        lxw_format* bold = workbook_add_format(workbook_.get());
        format_set_bold(bold);
        date_ = workbook_add_format(workbook_.get());
        format_set_num_format(date_, "yyyy-mm-dd");
        // As the main window shows amounts.
        money_ = workbook_add_format(workbook_.get());
        format_set_num_format(money_, "$#,##0.00;($#,##0.00)");
        for (qsizetype i = 0; i < header.size(); ++i) {
            const lxw_col_t col = static_cast<lxw_col_t>(i);
            worksheet_set_column(sheet_, col, col,
                                 widthOf(header[i], i < kinds.size()
                                                        ? std::optional<ColumnKind>(kinds[i])
                                                        : std::nullopt),
                                 nullptr);
            check(worksheet_write_string(sheet_, 0, col, header[i].toUtf8().constData(), bold), i);
        }
        worksheet_freeze_panes(sheet_, 1, 0);
    }

    void row(const Statement& select, QByteArrayView cover) override {
        if (++row_ >= LXW_ROW_MAX)
            cannotWrite(path_, Tr::tr("a sheet holds %L1 comics at most.").arg(LXW_ROW_MAX - 1));
        select_ = select.handle();
        for (int i = 0; i < kinds_.size(); ++i)
            check(writeCell(static_cast<lxw_col_t>(i), kinds_[i]), i);
        if (!cover.isEmpty()) {
            const QByteArray path = cover.toByteArray();
            check(worksheet_write_string(sheet_, row_, static_cast<lxw_col_t>(kinds_.size()),
                                         path.constData(), nullptr),
                  kinds_.size());
        }
    }

    void commit(PartFolder* covers) override {
        if (const lxw_error error = workbook_close(workbook_.release()); error != LXW_NO_ERROR)
            cannotWrite(path_, QString::fromUtf8(lxw_strerror(error)));
        placeExport(part_, path_, covers);
    }

private:
    lxw_error writeCell(lxw_col_t col, ColumnKind kind) {
        const int type = sqlite3_column_type(select_, col);
        if (type == SQLITE_NULL)
            return LXW_NO_ERROR;
        if (type == SQLITE_INTEGER || type == SQLITE_FLOAT)
            return worksheet_write_number(sheet_, row_, col, sqlite3_column_double(select_, col),
                                          kind == ColumnKind::Money ? money_ : nullptr);
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(select_, col));
        const int size = sqlite3_column_bytes(select_, col);
        if (kind == ColumnKind::Date)
            if (std::optional<lxw_datetime> date = storedDate(text, size))
                return worksheet_write_datetime(sheet_, row_, col, &*date, date_);
        // An amount beyond fifteen digits, which the file keeps as its decimal text.
        if (kind == ColumnKind::Money)
            if (const std::optional<qint64> units =
                    amountUnits(QVariant(QString::fromUtf8(text, size))))
                return worksheet_write_number(sheet_, row_, col, double(*units) / AmountScale,
                                              money_);
        return worksheet_write_string(sheet_, row_, col, text, nullptr);
    }

    void check(lxw_error error, qsizetype col) const {
        if (error == LXW_NO_ERROR)
            return;
        if (error == LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED && row_ > 0)
            cannotWrite(path_, Tr::tr("the %1 of the comic with ID %2 is longer than the %L3 "
                                      "characters a cell holds.")
                                   .arg(header_[col])
                                   .arg(sqlite3_column_int64(select_, 0))
                                   .arg(CellCharacters));
        cannotWrite(path_, QString::fromUtf8(lxw_strerror(error)));
    }

    QString path_;
    PartFile part_;
    QStringList header_;
    QList<ColumnKind> kinds_;
    QByteArray partName_;
    QByteArray folder_;
    std::unique_ptr<lxw_workbook, FreeWorkbook> workbook_;
    lxw_worksheet* sheet_ = nullptr;
    lxw_format* date_ = nullptr;
    lxw_format* money_ = nullptr;
    lxw_row_t row_ = 0;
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
