#pragma once

#include "data/engine/Failure.h"
#include "data/transfer/RecordReader.h"

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

namespace pulpora {

// A file that cannot be read or written, with a message naming it.
class CsvError : public Failure {
public:
    using Failure::Failure;
};

enum class CsvEncoding { Utf8, Windows1252 };

// How a file's text is laid out: found by detectCsvFormat, changeable by the collector.
struct CsvFormat {
    QChar separator = QLatin1Char(',');
    CsvEncoding encoding = CsvEncoding::Utf8;
    bool bom = false;      // a UTF-8 byte-order mark opens the file
    bool hasHeader = true; // the first record names the columns
    QString sheet;         // the workbook's sheet whose rows are read; empty for the first
    bool decimalComma() const { return separator == QLatin1Char(';'); }
};

// Reads the start of the file for its separator (comma, semicolon or tab) and the whole
// file for its encoding: UTF-8 when every byte is, or when its characters of two or more
// bytes are at least three times as many as the bytes that are not UTF-8 (a few stray
// bytes in a UTF-8 file); else Windows-1252, whose accented letters are seldom valid UTF-8.
// Whether the first record names the columns is the import's guess (looksLikeHeader).
CsvFormat detectCsvFormat(const QString& path);

// The most bytes a field may hold: no comic's cell comes near it, and a file with more is
// not the collector's spreadsheet.
inline constexpr qsizetype MaxCsvFieldBytes = 1 << 20;

// One record after another, with quoted fields holding separators, doubled quotes and
// line breaks. The file is read in blocks, so a file of any size takes little memory.
// Only a regular file is read (CsvError names what else the path is).
class CsvReader : public RecordReader {
public:
    CsvReader(const QString& path, const CsvFormat& format);

    // The next record; false at the end of the file. A blank line is no record. Throws
    // CsvError, with the row and column, for a field over MaxCsvFieldBytes, and for a quote
    // that is never closed or is taken for a stray one (closed after over a hundred line
    // breaks, in a field far longer than the longest before it).
    bool next(QStringList& fields) override;
    // Records read so far, which is the last one's row as a spreadsheet numbers it.
    qint64 recordsRead() const override { return records_; }
    // The bytes read, so that the progress needs no count of the records first.
    qint64 readSoFar() const override;
    // The last record's fields that held bytes that are not UTF-8; empty for Windows-1252.
    QList<TextReplacement> replacements() const override { return replacements_; }

private:
    friend qint64 countCsvRecords(const QString& path, const CsvFormat& format);

    bool fill();
    void endField(QByteArrayView field, QStringList& fields, bool endsFile = false);
    [[noreturn]] void fail(const QString& what) const;

    QString path_;
    QFile file_;
    CsvFormat format_;
    QByteArray buffer_;
    QByteArray field_; // kept between records for its allocation
    qsizetype pos_ = 0;
    bool atEnd_ = false;
    bool started_ = false;
    qint64 records_ = 0;
    qsizetype longest_ = 0; // the longest field read so far, in bytes
    qsizetype used_ = 0;    // the fields of the record being read
    bool decode_ = true;    // false to count the records alone
    QList<TextReplacement> replacements_;
};

// Counts the records of a file without decoding it, for a progress bar. It reads the whole
// file as CsvReader does, so it throws for the same faults, before anything is imported.
qint64 countCsvRecords(const QString& path, const CsvFormat& format);

// The file's records, header included, up to `limit` of them (for a preview). A fault of the
// text (CsvReader::next) is thrown; with `fault` given, it is said there instead, after the
// records before it.
QList<QStringList> readCsvRecords(const QString& path, const CsvFormat& format, int limit,
                                  QString* fault = nullptr);

// A field as RFC 4180 writes it: quoted when it holds the separator, a quote or a line break.
QString csvField(const QString& text, QChar separator = QLatin1Char(','));
QString csvRecord(const QStringList& fields, QChar separator = QLatin1Char(','));

QString separatorName(QChar separator); // "Comma", "Semicolon", "Tab"

} // namespace pulpora
