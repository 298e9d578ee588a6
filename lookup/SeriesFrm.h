#pragma once

#include "data/gcd/GcdSeries.h"

#include <QDialog>

class QLabel;
class QTreeWidget;

namespace pulpora {

// Record > Series: every issue of a GCD series, those the collection holds with their
// copies and best grade, and the missing ones.
class SeriesFrm : public QDialog {
    Q_OBJECT
public:
    SeriesFrm(const QString& seriesName, const QList<SeriesEntry>& entries,
              QWidget* parent = nullptr);

    // The issues chosen in the list, or every missing one when none is chosen.
    QList<GcdSeriesIssue> chosenIssues() const;

signals:
    // Add to Want List: the numbers of the issues chosen.
    void wanted(const QStringList& numbers);

private:
    // Object names: grdSeriesIssues -> issues_, lblSeriesSummary, btnAddToWantList, btnClose.
    QTreeWidget* issues_ = nullptr;
    QList<SeriesEntry> entries_;
};

} // namespace pulpora
