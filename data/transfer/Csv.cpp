#include "data/transfer/Csv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>

#include "data/files/RegularFile.h"

#include <array>
#include <cstring>

namespace pulpora {

namespace {
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Csv)
};

constexpr qint64 BlockBytes = 1 << 16;

// Windows-1252 differs from Latin-1 only in 0x80-0x9F; its five unused bytes stay as
// Latin-1 reads them, so no byte of the file is lost.
constexpr std::array<char16_t, 32> cp1252High{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void fromWindows1252(QByteArrayView bytes, QString& text) {
    text.resize(bytes.size());
    QChar* out = text.data();
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *out++ = QChar(b >= 0x80 && b < 0xA0 ? cp1252High[b - 0x80] : char16_t(b));
    }
}

bool isAscii(QByteArrayView bytes) {
    qsizetype i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        quint64 word;
        std::memcpy(&word, bytes.data() + i, sizeof word);
        if ((word & 0x8080808080808080ULL) != 0)
            return false;
    }
    for (; i < bytes.size(); ++i)
        if (static_cast<unsigned char>(bytes[i]) >= 0x80)
            return false;
    return true;
}

// The text of UTF-8 bytes and how many of them are not UTF-8: Qt reads each such byte as one
// U+FFFD, and a U+FFFD the file holds as text (EF BF BD) is no replacement. Nearly every field
// is ASCII or valid, which its bytes tell faster than a search of its text.
qsizetype fromUtf8(QByteArrayView bytes, QString& text) {
    if (isAscii(bytes)) {
        text.resize(bytes.size());
        std::copy(bytes.begin(), bytes.end(), reinterpret_cast<char16_t*>(text.data()));
        return 0;
    }
    text = QString::fromUtf8(bytes);
    return bytes.isValidUtf8()
               ? 0
               : text.count(QChar::ReplacementCharacter) - bytes.count("\xEF\xBF\xBD");
}

// The bytes of the UTF-8 character that `lead` begins; 0 when it begins none.
qsizetype utf8Length(unsigned char lead) {
    return lead >= 0xF0 && lead <= 0xF4   ? 4
           : lead >= 0xE0 && lead <= 0xEF ? 3
           : lead >= 0xC2 && lead <= 0xDF ? 2
                                          : 0;
}

// The second byte's range narrows for these leads, so that no prefix of an overlong form, a
// surrogate or a code point past U+10FFFF is taken for a character.
bool fitsSecond(unsigned char lead, unsigned char second) {
    const auto [low, high] = lead == 0xE0   ? std::pair(0xA0, 0xBF)
                             : lead == 0xED ? std::pair(0x80, 0x9F)
                             : lead == 0xF0 ? std::pair(0x90, 0xBF)
                             : lead == 0xF4 ? std::pair(0x80, 0x8F)
                                            : std::pair(0x80, 0xBF);
    return second >= low && second <= high;
}

// How many of the last bytes begin a UTF-8 character that the end cuts short; 0 when the
// bytes end whole or in bytes that begin no character. The decoder's own reading of a cut
// end differs between its calls and Qt's versions, so it is not left to it.
qsizetype cutAtEnd(QByteArrayView bytes) {
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    for (qsizetype tail = 1; tail <= std::min<qsizetype>(3, bytes.size()); ++tail) {
        const unsigned char lead = byte(bytes.size() - tail);
        if ((lead & 0xC0) == 0x80)
            continue; // a continuation byte: its lead is further back
        if (utf8Length(lead) <= tail)
            return 0;
        if (tail > 1 && !fitsSecond(lead, byte(bytes.size() - tail + 1)))
            return 0;
        return tail;
    }
    return 0;
}

// The characters of two or more bytes in a file and its bytes that are not UTF-8, counted
// from the bytes as they are: decoding a large file into text only to count took longer than
// reading it.
struct Utf8Tally {
    qint64 characters = 0;
    qint64 replaced = 0; // as Qt reads them: each byte that begins no whole character

    // Counts the bytes up to the last character that may go on past them, unless they end the
    // file, and returns how many it counted.
    qsizetype add(QByteArrayView bytes, bool endsFile) {
        const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
        const qsizetype size = bytes.size();
        qsizetype i = 0;
        while (i < size) {
            // ASCII, the most of any file, eight bytes at a time.
            while (i + 8 <= size) {
                quint64 word;
                std::memcpy(&word, data + i, sizeof word);
                if ((word & 0x8080808080808080ULL) != 0)
                    break;
                i += 8;
            }
            if (i >= size)
                break;
            const unsigned char lead = data[i];
            if (lead < 0x80) {
                ++i;
                continue;
            }
            const qsizetype length = utf8Length(lead);
            qsizetype whole = length > 0 ? 1 : 0; // the bytes of the character found so far
            while (whole > 0 && whole < length && i + whole < size) {
                const unsigned char next = data[i + whole];
                const bool fits = whole == 1 ? fitsSecond(lead, next) : (next & 0xC0) == 0x80;
                whole = fits ? whole + 1 : 0;
            }
            if (whole > 0 && whole == length) {
                ++characters;
                i += length;
            } else if (whole > 0 && i + whole == size) {
                if (!endsFile)
                    return i;         // the rest of the character comes with the next bytes
                replaced += size - i; // cut short by the end of the file
                return size;
            } else {
                ++replaced;
                ++i;
            }
        }
        return i;
    }
};

[[noreturn]] void cannotRead(const QString& path, const QString& why) {
    throw CsvError(
        Tr::tr("The file %1 cannot be read: %2").arg(QDir::toNativeSeparators(path), why));
}

void openForReading(QFile& file, const QString& path) {
    if (!QFileInfo::exists(path))
        throw CsvError(Tr::tr("The file %1 does not exist.").arg(QDir::toNativeSeparators(path)));
    if (const QString why = openRegularFile(file, path); !why.isEmpty())
        cannotRead(path, why);
}

// A quote closed only this many line breaks on, in a field this many times the longest
// before it, is taken for a stray one: a Note of a few lines is far shorter, while a quote
// that swallows the rows after it grows with each of them.
constexpr qsizetype StrayQuoteLineBreaks = 100;
constexpr qsizetype StrayQuoteLength = 16;

} // namespace

CsvFormat detectCsvFormat(const QString& path) {
    CsvFormat format;
    {
        QFile file;
        openForReading(file, path);
        format.bom = file.peek(3) == "\xEF\xBB\xBF";
        Utf8Tally tally;
        QByteArray bytes;
        while (!file.atEnd()) {
            bytes += file.read(BlockBytes);
            bytes.remove(0, tally.add(bytes, file.atEnd()));
        }
        format.encoding = tally.replaced == 0 || tally.characters >= 3 * tally.replaced
                              ? CsvEncoding::Utf8
                              : CsvEncoding::Windows1252;
    }
    // The separator that splits the most of the first records into one number of fields, two
    // or more, the wider split winning a tie. The header is one record among them: its
    // text may hold the other separators ("Notes (grade, box)") and a spreadsheet may leave
    // a row's empty cells at its end out, so neither its width nor the widest split decides.
    qsizetype best = 0;
    qsizetype bestWidth = 0;
    for (const QChar candidate : {QLatin1Char(','), QLatin1Char(';'), QLatin1Char('\t')}) {
        CsvFormat trial = format;
        trial.separator = candidate;
        QString fault;                      // the records before it tell the separator as well
        QHash<qsizetype, qsizetype> widths; // records of each width
        for (const QStringList& record : readCsvRecords(path, trial, 20, &fault))
            if (record.size() >= 2)
                ++widths[record.size()];
        for (auto w = widths.cbegin(); w != widths.cend(); ++w)
            if (w.value() > best || (w.value() == best && w.key() > bestWidth)) {
                best = w.value();
                bestWidth = w.key();
                format.separator = candidate;
            }
    }
    return format;
}

CsvReader::CsvReader(const QString& path, const CsvFormat& format) : path_(path), format_(format) {
    openForReading(file_, path);
}

bool CsvReader::fill() {
    if (atEnd_)
        return false;
    // Read into the same block each time, so that a file of any length allocates it once.
    buffer_.resize(BlockBytes);
    const qint64 read = file_.read(buffer_.data(), BlockBytes);
    buffer_.resize(std::max<qint64>(read, 0));
    pos_ = 0;
    atEnd_ = buffer_.isEmpty();
    if (!started_ && format_.encoding == CsvEncoding::Utf8 && buffer_.startsWith("\xEF\xBB\xBF"))
        pos_ = 3; // the mark is no part of the first field
    started_ = true;
    return !atEnd_;
}

// Each field is decoded on its own, so that a byte that is not UTF-8 is known by its field and
// the rest of the file is read as it is. Fields end at ASCII bytes, which no UTF-8 character
// holds, so only the end of the file cuts one short. The text goes into the string that held
// the same field of the record before, where nothing else holds it any more, so that the
// fields of a large file are not each allocated anew.
void CsvReader::endField(QByteArrayView field, QStringList& fields, bool endsFile) {
    longest_ = std::max(longest_, field.size());
    const qsizetype place = used_++;
    if (place == fields.size())
        fields.emplaceBack();
    QString& text = fields[place];
    if (!decode_) {
        text = QString();
    } else if (format_.encoding == CsvEncoding::Windows1252) {
        fromWindows1252(field, text);
    } else {
        const qsizetype cut = endsFile ? cutAtEnd(field) : 0;
        const qsizetype replaced = fromUtf8(field.first(field.size() - cut), text);
        if (cut > 0)
            text += QString(cut, QChar::ReplacementCharacter);
        if (replaced > 0)
            replacements_.append({place, replaced});
        if (cut > 0)
            replacements_.append({place, cut, true});
    }
}

qint64 CsvReader::readSoFar() const {
    return file_.pos() - (buffer_.size() - pos_);
}

void CsvReader::fail(const QString& what) const {
    cannotRead(path_, what);
}

bool CsvReader::next(QStringList& fields) {
    used_ = 0;
    replacements_.clear();
    // A field is taken as a slice of the block where it lies whole in it; one that runs on
    // into the next block, or holds doubled quotes, is gathered in `field`.
    QByteArray& field = field_;
    field.resize(0);
    QByteArrayView slice;
    bool quoted = false;     // inside a quoted part of the field
    bool anything = false;   // the record has a character, so it is no blank line
    bool afterQuote = false; // a quote inside a quoted part: its end, or the first of two
    qsizetype quotedBreaks = 0;
    const char sep = format_.separator.toLatin1();
    const auto place = [&] { return Tr::tr("row %1, column %2").arg(records_ + 1).arg(used_ + 1); };
    const auto append = [&](const char* bytes, qsizetype length) {
        field.append(bytes, length);
        if (field.size() <= MaxCsvFieldBytes)
            return;
        if (quoted && quotedBreaks > StrayQuoteLineBreaks)
            fail(Tr::tr("the quote that opens the field at %1 is not closed within %2 lines and "
                        "1 MB, so that field would take in the rows after it. Add the closing "
                        "quote where the field ends, or remove the stray one.")
                     .arg(place())
                     .arg(quotedBreaks));
        fail(Tr::tr("the field at %1 holds more than 1 MB, far more than any cell of a comic.")
                 .arg(place()));
    };
    const auto endOfField = [&](bool endsFile = false) {
        endField(slice.isEmpty() ? QByteArrayView(field) : slice, fields, endsFile);
        field.resize(0);
        slice = {};
    };
    // The bytes that end a run of a field's own bytes, outside quotes and within them.
    std::array<bool, 256> plainEnds{};
    plainEnds[static_cast<unsigned char>(sep)] = plainEnds['\r'] = plainEnds['\n'] = true;
    std::array<bool, 256> quotedEnds{};
    quotedEnds['"'] = quotedEnds['\r'] = quotedEnds['\n'] = true;
    for (;;) {
        if (pos_ >= buffer_.size()) {
            if (!fill())
                break;
            if (pos_ >= buffer_.size())
                continue;
        }
        const char* const data = buffer_.constData();
        const qsizetype size = buffer_.size();
        if (!afterQuote && !(!quoted && field.isEmpty() && slice.isEmpty() && data[pos_] == '"')) {
            const std::array<bool, 256>& ends = quoted ? quotedEnds : plainEnds;
            qsizetype end = pos_;
            while (end < size && !ends[static_cast<unsigned char>(data[end])])
                ++end;
            if (end > pos_) {
                if (!quoted)
                    anything = true;
                if (!quoted && field.isEmpty() && end < size)
                    slice = QByteArrayView(data + pos_, end - pos_);
                else
                    append(data + pos_, end - pos_);
                pos_ = end;
                continue;
            }
        }
        const char c = data[pos_++];
        if (afterQuote) {
            afterQuote = false;
            if (c == '"') {
                append(&c, 1);
                continue;
            }
            quoted = false;
            if (quotedBreaks > StrayQuoteLineBreaks &&
                field.size() > StrayQuoteLength * std::max<qsizetype>(longest_, 1))
                fail(Tr::tr("the quote that opens the field at %1 is closed only %2 lines "
                            "further on, so that field would take in the rows between. Add the "
                            "closing quote where the field ends, or remove the stray one.")
                         .arg(place())
                         .arg(quotedBreaks));
        }
        if (quoted) {
            if (c == '"') {
                afterQuote = true;
                continue;
            }
            if (c == '\r' || (c == '\n' && !field.endsWith('\r')))
                ++quotedBreaks;
            append(&c, 1);
            continue;
        }
        if (c == '\r' || c == '\n') {
            // The field ends before the peek below may read the next block over its slice.
            if (anything)
                endOfField();
            if (c == '\r') {
                // Peek past the line feed of a CRLF so the next record starts on its line.
                if (pos_ >= buffer_.size())
                    fill();
                if (pos_ < buffer_.size() && buffer_.at(pos_) == '\n')
                    ++pos_;
            }
            if (!anything)
                continue;
            ++records_;
            fields.resize(used_); // the fields past this record's are the one before's
            return true;
        }
        anything = true;
        if (c == sep) {
            endOfField();
        } else if (c == '"' && field.isEmpty() && slice.isEmpty()) {
            quoted = true;
            quotedBreaks = 0;
        } else {
            append(&c, 1);
        }
    }
    if (quoted && !afterQuote)
        fail(Tr::tr("the quote that opens the field at %1 is never closed, so that field would "
                    "take in the rest of the file. Add the closing quote where the field ends, "
                    "or remove the stray one.")
                 .arg(place()));
    if (!anything) {
        fields.clear();
        return false;
    }
    endOfField(!afterQuote); // after a closing quote, the file ends past the field
    fields.resize(used_);
    ++records_;
    return true;
}

qint64 countCsvRecords(const QString& path, const CsvFormat& format) {
    CsvReader reader(path, format);
    reader.decode_ = false;
    QStringList fields;
    while (reader.next(fields)) {
    }
    return reader.records_;
}

QList<QStringList> readCsvRecords(const QString& path, const CsvFormat& format, int limit,
                                  QString* fault) {
    CsvReader reader(path, format);
    return readUpTo(reader, limit, fault);
}

QString csvField(const QString& text, QChar separator) {
    bool needsQuotes = false;
    for (const QChar c : text) {
        if (c == separator || c == QLatin1Char('"') || c == QLatin1Char('\n') ||
            c == QLatin1Char('\r')) {
            needsQuotes = true;
            break;
        }
    }
    if (!needsQuotes)
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString csvRecord(const QStringList& fields, QChar separator) {
    QString record;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            record += separator;
        record += csvField(fields[i], separator);
    }
    return record + QLatin1String("\r\n");
}

QString separatorName(QChar separator) {
    if (separator == QLatin1Char(';'))
        return Tr::tr("Semicolon");
    if (separator == QLatin1Char('\t'))
        return Tr::tr("Tab");
    return Tr::tr("Comma");
}

} // namespace pulpora
