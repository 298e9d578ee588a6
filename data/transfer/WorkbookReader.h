#pragma once

#include "data/transfer/Csv.h"
#include "data/transfer/RecordReader.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace pulpora {

// The names of the workbook's sheets in their order. Throws CsvError, naming the file, for a
// file that is not a workbook or is damaged.
QStringList workbookSheets(const QString& path);

// The rows of an .xlsx or .ods workbook's sheet (format.sheet, the first when empty), each
// cell as text: text as it is, numbers in the program's notation ('.' decimal, the shortest
// text that reads back as the same number), dates as ISO dates ("yyyy-MM-dd", with
// " HH:mm:ss" where the cell has a time), an .ods's times as "HH:mm:ss", booleans as "Yes"
// or "No", an error as its text ("#DIV/0!"), a formula as its cached value. A row keeps its cells
// in their columns, empty where a cell is; a row with no cell is no record.
class WorkbookReader : public RecordReader {
public:
    WorkbookReader(const QString& path, const CsvFormat& format);
    ~WorkbookReader() override;

    // Throws CsvError, naming the file (and the sheet), for a file that is not a workbook,
    // is damaged or has no such sheet.
    bool next(QStringList& fields) override;
    // The last record's row as the sheet numbers it.
    qint64 recordsRead() const override { return row_; }

    class Sheet; // an .xlsx's or an .ods's, opened by the first record

private:
    QString path_;
    QString sheetName_;
    std::unique_ptr<Sheet> sheet_;
    qint64 row_ = 0;
};

// The last row of the sheet that holds a cell, for a progress bar: the same figure as
// recordsRead() after the last record. Throws CsvError as WorkbookReader does.
qint64 countWorkbookRecords(const QString& path, const CsvFormat& format);

} // namespace pulpora
