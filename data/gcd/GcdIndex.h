#pragma once

#include <QString>

namespace pulpora {

class TaskControl;

// The look-up index of Pulpora's own, beside the program's settings: series names
// searchable in any word order, the barcodes and ISBNs, and what a candidate shows, so that
// a look-up reads the GCD file only for the comic chosen.
QString gcdIndexPath();

// Whether the index at `index` was built from `gcdFile` as it is now: its path, size and
// time of change.
bool isGcdIndexCurrent(const QString& index, const QString& gcdFile);
// The GCD file the index was built from; empty when there is no readable index.
QString indexedGcdFile(const QString& index);

// Builds the index of `gcdFile` in place of any at `index`, reporting through `control`.
// A cancel or a failure leaves the index that was there, or none: never half of one.
// Throws a GcdError naming what the file lacks when it is not a GCD file.
void buildGcdIndex(const QString& gcdFile, const QString& index, TaskControl& control);

// The GCD file that `chosen` (the file itself, or the download that holds it) names, with
// an index that is current: unpacked and built only where that is still to be done.
// Returns the GCD file; empty when cancelled.
QString prepareGcdIndex(const QString& chosen, const QString& index, TaskControl& control);

} // namespace pulpora
