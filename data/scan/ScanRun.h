#pragma once

#include <QCoreApplication>
#include <QString>

namespace pulpora {

class Collection;
class GcdLookup;

// One scan of a run, as the scan window lists it.
struct ScannedComic {
    qint64 id = -1;  // the comic it added; -1 when the scan was no barcode
    QString barcode; // as stored; the typed text when the scan was refused
    QString name;    // the comic's title and issue, or what the add-on says
    int owned = 0;   // comics of this barcode (or this GCD issue) already in the collection
    bool mainCodeOnly = false; // no add-on: the collector types the issue
    bool fromGcd = false;
    QString problem; // why nothing was added
};

// A run of scans: each adds a comic at once, filled from the GCD where `gcd` is given and
// knows the barcode, else from what the barcode's add-on says. Every view hears of each
// comic as it is added; the run as a whole is one step to undo, recorded when it ends.
class ScanRun {
    Q_DECLARE_TR_FUNCTIONS(ScanRun)
public:
    ScanRun(Collection& collection, const GcdLookup* gcd);
    ~ScanRun(); // ends the run
    ScanRun(const ScanRun&) = delete;
    ScanRun& operator=(const ScanRun&) = delete;

    // Throws DbError when the comic cannot be written.
    ScannedComic add(const QString& typed);
    // Records the step of the comics added since the run began, if any; later scans begin
    // another run.
    void finish();
    qsizetype added() const { return added_; }

private:
    Collection& collection_;
    const GcdLookup* gcd_;
    qint64 lastIdBefore_ = 0;
    qsizetype added_ = 0;
};

// How the scan window marks a comic the collection already has: "you have 2 copies".
QString ownedText(int copies);

} // namespace pulpora
