#include "data/transfer/TellicoReader.h"

#include "data/files/RegularFile.h"
#include "data/files/ZipHandles.h"
#include "data/transfer/Csv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>

#include <zip.h>

namespace pulpora {

namespace {
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(TellicoReader)
};

constexpr const char* EntryName = "tellico.xml";
constexpr QLatin1String ComicBookType("6"); // Tellico's number for a comic-book collection

} // namespace

struct TellicoReader::Archive {
    ZipArchive zip;
    ZipEntry entry;
    std::unique_ptr<ZipEntryDevice> device;
};

bool isTellicoFile(const QString& path) {
    if (!isZipArchive(path))
        return false;
    if (QFileInfo(path).suffix().compare(QLatin1String("tc"), Qt::CaseInsensitive) == 0)
        return true;
    int error = 0;
    const ZipArchive zip(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error));
    return zip && zip_name_locate(zip.get(), EntryName, 0) >= 0;
}

TellicoReader::TellicoReader(const QString& path)
    : path_(path), archive_(std::make_unique<Archive>()) {
    int error = 0;
    archive_->zip.reset(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error));
    if (!archive_->zip)
        fail(Tr::tr("it is not a whole zip archive"));
    if (zip_name_locate(archive_->zip.get(), EntryName, 0) < 0)
        fail(Tr::tr("it holds no %1").arg(QLatin1String(EntryName)));
    archive_->entry.reset(zip_fopen(archive_->zip.get(), EntryName, 0));
    if (!archive_->entry)
        fail(Tr::tr("its %1 cannot be unpacked").arg(QLatin1String(EntryName)));
    archive_->device = std::make_unique<ZipEntryDevice>(archive_->entry.get());
    xml_.setDevice(archive_->device.get());
    readFields();
}

TellicoReader::~TellicoReader() = default;

// What is wrong with the XML, where it is, comes before what was missing from it.
void TellicoReader::fail(const QString& why) const {
    const QString said = xml_.hasError() ? Tr::tr("its %1 is not well-formed XML at line %2: %3")
                                               .arg(QLatin1String(EntryName))
                                               .arg(xml_.lineNumber())
                                               .arg(xml_.errorString())
                                         : why;
    throw CsvError(Tr::tr("The file %1 cannot be read as a Tellico collection: %2.")
                       .arg(QDir::toNativeSeparators(path_), said));
}

// Up to the collection's first entry: its kind, and the names of its fields.
void TellicoReader::readFields() {
    if (!xml_.readNextStartElement() || xml_.name() != QLatin1String("tellico"))
        fail(Tr::tr("its %1 holds no Tellico collection").arg(QLatin1String(EntryName)));
    while (xml_.readNextStartElement() && xml_.name() != QLatin1String("collection"))
        xml_.skipCurrentElement();
    if (xml_.name() != QLatin1String("collection"))
        fail(Tr::tr("its %1 holds no Tellico collection").arg(QLatin1String(EntryName)));
    if (xml_.attributes().value(QLatin1String("type")) != ComicBookType)
        fail(Tr::tr("its collection is not one of comic books"));
    while (xml_.readNextStartElement()) {
        if (xml_.name() == QLatin1String("fields")) {
            while (xml_.readNextStartElement()) {
                const QString name = xml_.attributes().value(QLatin1String("name")).toString();
                if (xml_.name() == QLatin1String("field") && !name.isEmpty())
                    header_ << name;
                xml_.skipCurrentElement();
            }
            return;
        }
        xml_.skipCurrentElement();
    }
    fail(Tr::tr("its collection declares no fields"));
}

bool TellicoReader::next(QStringList& fields) {
    if (records_ == 0) {
        fields = header_;
        ++records_;
        return true;
    }
    return readEntry(fields);
}

// The next entry of the collection; false at the collection's end.
bool TellicoReader::readEntry(QStringList& fields) {
    while (xml_.readNextStartElement()) {
        if (xml_.name() != QLatin1String("entry")) {
            xml_.skipCurrentElement();
            continue;
        }
        fields = QStringList(header_.size());
        while (xml_.readNextStartElement()) {
            const QString name = xml_.name().toString();
            if (const qsizetype field = header_.indexOf(name); field >= 0) {
                fields[field] = readValue();
                continue;
            }
            // A field of many values: "writers" holding a "writer" for each.
            const qsizetype many = name.endsWith(u's') ? header_.indexOf(name.chopped(1)) : -1;
            if (many < 0) {
                xml_.skipCurrentElement();
                continue;
            }
            QStringList values;
            while (xml_.readNextStartElement())
                values << readValue();
            fields[many] = values.join(QLatin1String("; "));
        }
        if (xml_.hasError())
            break;
        ++records_;
        return true;
    }
    if (xml_.hasError())
        fail({});
    return false;
}

// One field's value: its text, a date's year, month and day as an ISO date (or the part of
// one that is known), a table's columns joined by "; ".
QString TellicoReader::readValue() {
    QStringList parts;
    QString year;
    QString month;
    QString day;
    while (xml_.readNext() != QXmlStreamReader::EndElement && !xml_.atEnd()) {
        if (xml_.isCharacters() && !xml_.isWhitespace()) {
            parts << xml_.text().toString().trimmed();
        } else if (xml_.isStartElement()) {
            const QString part = xml_.name().toString();
            const QString value = readValue();
            if (part == QLatin1String("year"))
                year = value;
            else if (part == QLatin1String("month"))
                month = value;
            else if (part == QLatin1String("day"))
                day = value;
            else
                parts << value;
        }
    }
    if (year.isEmpty())
        return parts.join(QLatin1String("; "));
    const auto twoDigits = [](const QString& n) { return n.rightJustified(2, u'0'); };
    QString date = year;
    if (!month.isEmpty()) {
        date += u'-' + twoDigits(month);
        if (!day.isEmpty())
            date += u'-' + twoDigits(day);
    }
    return date;
}

qint64 countTellicoRecords(const QString& path) {
    TellicoReader reader(path);
    QStringList fields;
    while (reader.next(fields)) {
    }
    return reader.recordsRead();
}

} // namespace pulpora
