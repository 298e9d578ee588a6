#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace pulpora {

// A field of the last record read as UTF-8 that held bytes that are not UTF-8, each of them
// read as U+FFFD.
struct TextReplacement {
    qsizetype field = 0;
    qsizetype bytes = 0;
    bool endsFile = false; // the bytes begin a character that the end of the file cuts short
};

// A file of comics read one record at a time, whatever kind of file holds them; the import,
// its window and the command line read every kind through it.
class RecordReader {
public:
    virtual ~RecordReader() = default;

    // The next record; false at the end. Throws CsvError, naming the file, for what cannot be
    // read.
    virtual bool next(QStringList& fields) = 0;
    // The last record's row as a spreadsheet numbers it.
    virtual qint64 recordsRead() const = 0;
    // How far through the file the reader is, for a progress bar against readTotal (Records.h):
    // its records, where the kind of file does not say it otherwise.
    virtual qint64 readSoFar() const { return recordsRead(); }
    // The last record's fields that held bytes that are not text; empty where a file's kind
    // cannot hold such bytes.
    virtual QList<TextReplacement> replacements() const { return {}; }
};

// Up to `limit` records from where the reader is. A fault of the file is thrown; with `fault`
// given, it is said there instead, after the records before it.
QList<QStringList> readUpTo(RecordReader& reader, int limit, QString* fault);

} // namespace pulpora
