#pragma once

#include "data/transfer/RecordReader.h"

#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <memory>

namespace pulpora {

// A Tellico file: a zip archive whose tellico.xml is a Tellico collection, or any zip archive
// named .tc, whose faults TellicoReader then names.
bool isTellicoFile(const QString& path);

// The entries of a Tellico collection of comic books, read as they stream out of the
// archive: a header of the collection's field names ("title", "pur_price"...), then a
// record for each entry with each field's value, the values of a field of many ("writers")
// joined by "; ". A field the collection does not declare is passed over. Throws CsvError, naming
// the file, for a damaged archive, one without tellico.xml, XML that is not well-formed, and a
// collection of anything but comic books.
class TellicoReader : public RecordReader {
public:
    explicit TellicoReader(const QString& path);
    ~TellicoReader() override;
    TellicoReader(const TellicoReader&) = delete;
    TellicoReader& operator=(const TellicoReader&) = delete;

    bool next(QStringList& fields) override;
    qint64 recordsRead() const override { return records_; }

private:
    struct Archive;

    [[noreturn]] void fail(const QString& why) const;
    void readFields();
    bool readEntry(QStringList& fields);
    QString readValue();

    QString path_;
    std::unique_ptr<Archive> archive_;
    QXmlStreamReader xml_;
    QStringList header_;
    qint64 records_ = 0;
};

// The records of a Tellico file, its header included, read as TellicoReader reads them.
qint64 countTellicoRecords(const QString& path);

} // namespace pulpora
