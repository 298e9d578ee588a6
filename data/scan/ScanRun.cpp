#include "data/scan/ScanRun.h"

#include "data/collection/Barcode.h"
#include "data/collection/Collection.h"
#include "data/collection/Columns.h"
#include "data/collection/CopyNames.h"
#include "data/gcd/GcdLookup.h"

namespace pulpora {

namespace {

using ColumnValues = QList<QPair<QString, QVariant>>;

ColumnValues addOnValues(const BarcodeAddOn& addOn) {
    ColumnValues values;
    // A 0 digit is not a number Diamond's layout gives; the collector types what it is.
    if (addOn.issue != 0)
        values.append({QLatin1String(column::Issue), qlonglong(addOn.issue)});
    if (addOn.cover != 0)
        values.append({QLatin1String(column::Variant), QString::number(addOn.cover)});
    if (addOn.printing != 0)
        values.append({QLatin1String(column::Printing), QString::number(addOn.printing)});
    return values;
}

QVariant valueOf(const ColumnValues& values, const char* column) {
    for (const auto& [name, value] : values)
        if (name == QLatin1String(column))
            return value;
    return {};
}

qint64 insertComic(const Database& db, const ColumnValues& values) {
    QStringList names;
    QStringList marks;
    QVariantList bound;
    for (const auto& [name, value] : values) {
        names << quoteIdentifier(name);
        marks << QStringLiteral("?");
        bound << value;
    }
    Statement insert = db.prepare(QStringLiteral("INSERT INTO COMICS (%1) VALUES (%2)")
                                      .arg(names.join(u", "), marks.join(u", "))
                                      .toStdString());
    insert.bindAll(bound);
    insert.step();
    return db.lastInsertId();
}

} // namespace

ScanRun::ScanRun(Collection& collection, const GcdLookup* gcd)
    : collection_(collection), gcd_(gcd),
      lastIdBefore_(
          collection.database().scalar("SELECT IFNULL(MAX(ID), 0) FROM COMICS").toLongLong()) {}

ScanRun::~ScanRun() {
    finish();
}

ScannedComic ScanRun::add(const QString& typed) {
    ScannedComic scan;
    const auto stored = storedBarcode(typed);
    if (!stored || stored->isEmpty()) {
        scan.barcode = typed.trimmed();
        scan.problem = stored ? tr("The scan held no barcode.") : barcodeProblem(typed);
        return scan;
    }
    scan.barcode = *stored;
    const BarcodeAddOn addOn = readBarcodeAddOn(scan.barcode);
    scan.mainCodeOnly = addOn.digits == 0;

    ColumnValues values;
    if (gcd_ != nullptr) {
        const QList<GcdCandidate> found = gcd_->byBarcode(scan.barcode, 2);
        // A main code alone names every issue of its UPC: only a single one is taken as it.
        if (!found.isEmpty() && (!scan.mainCodeOnly || found.size() == 1)) {
            values = gcd_->fill(found.front().issueId).columnValues();
            scan.fromGcd = true;
        }
    }
    if (!scan.fromGcd)
        values = addOnValues(addOn);
    values.removeIf([](const auto& pair) { return pair.first == QLatin1String(column::Barcode); });
    values.append({QLatin1String(column::Barcode), scan.barcode});

    const Database& db = collection_.database();
    scan.owned = db.scalar("SELECT count(*) FROM COMICS WHERE Barcode = ?1 OR \"GCD Issue\" = ?2",
                           {scan.barcode, valueOf(values, column::GcdIssue)})
                     .toInt();
    {
        Transaction transaction(db);
        scan.id = insertComic(db, values);
        transaction.commit();
    }
    ++added_;
    CollectionChange change;
    change.table = QLatin1String(ComicsTable);
    change.added = {scan.id};
    collection_.announce(change);

    const CopyDetails copy =
        CopyDetails::fromValues([&values](const char* column) { return valueOf(values, column); });
    scan.name =
        copy.title.toString().isEmpty() ? barcodeAddOnText(scan.barcode) : copyName(db, copy);
    return scan;
}

void ScanRun::finish() {
    if (added_ == 0)
        return;
    collection_.recordWrite(
        History::importStep(collection_.database(), QLatin1String(ComicsTable), lastIdBefore_, {}));
    lastIdBefore_ =
        collection_.database().scalar("SELECT IFNULL(MAX(ID), 0) FROM COMICS").toLongLong();
    added_ = 0;
}

QString ownedText(int copies) {
    return ScanRun::tr("you have %n copies", nullptr, copies);
}

} // namespace pulpora
