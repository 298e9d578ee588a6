#pragma once

#include "data/Failure.h"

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
    bool decimalComma() const { return separator == QLatin1Char(';'); }
};

// Reads the start of the file for its separator (comma, semicolon or tab) and the whole
// file for its encoding: UTF-8 when every byte is, or when its characters of two or more
// bytes are at least three times as many as the bytes that are not UTF-8 (a few stray
// bytes in a UTF-8 file); else Windows-1252, whose accented letters are seldom valid UTF-8.
// Whether the first record names the columns is the import's guess (looksLikeHeader).
CsvFormat detectCsvFormat(const QString& path);

// A field of the last record read as UTF-8 that held bytes that are not UTF-8, each of them
// read as U+FFFD.
struct CsvReplacement {
    qsizetype field = 0;
    qsizetype bytes = 0;
};

// One record after another, with quoted fields holding separators, doubled quotes and
// line breaks. The file is read in blocks, so a file of any size takes little memory.
// Only a regular file is read (CsvError names what else the path is).
class CsvReader {
public:
    CsvReader(const QString& path, const CsvFormat& format);

    // The next record; false at the end of the file. A blank line is no record.
    bool next(QStringList& fields);
    // Records read so far, which is the last one's row as a spreadsheet numbers it.
    qint64 recordsRead() const { return records_; }
    // The last record's fields that held bytes that are not UTF-8; empty for Windows-1252.
    const QList<CsvReplacement>& replacements() const { return replacements_; }

private:
    bool fill();
    void endField(QByteArray& field, QStringList& fields);

    QFile file_;
    CsvFormat format_;
    QByteArray buffer_;
    qsizetype pos_ = 0;
    bool atEnd_ = false;
    bool started_ = false;
    qint64 records_ = 0;
    QList<CsvReplacement> replacements_;
};

// Counts the records of a file without decoding it, for a progress bar.
qint64 countCsvRecords(const QString& path, const CsvFormat& format);

// The file's records, header included, up to `limit` of them (for a preview).
QList<QStringList> readCsvRecords(const QString& path, const CsvFormat& format, int limit);

// A field as RFC 4180 writes it: quoted when it holds the separator, a quote or a line break.
QString csvField(const QString& text, QChar separator = QLatin1Char(','));
QString csvRecord(const QStringList& fields, QChar separator = QLatin1Char(','));

QString separatorName(QChar separator); // "Comma", "Semicolon", "Tab"

} // namespace pulpora
