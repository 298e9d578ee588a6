#pragma once

#include "data/collection/Statistics.h"
#include "data/engine/BackgroundTask.h"

#include <QWidget>

class QChartView;
class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTabWidget;

namespace pulpora {

// What the collection holds and what it is worth: the totals, charts of comics and current
// value by publisher, by condition grade and by decade of issue date, and of what was paid
// against the current value by publisher; and what the want list still asks for. The
// figures are read off the UI thread, with a busy indicator until they are in.
class StatisticsFrm : public QWidget {
    Q_OBJECT
public:
    enum Chart { ByPublisher, ByGrade, ByDecade, PaidByPublisher };
    static constexpr int Charts = 4;

    StatisticsFrm(const QString& collectionPath, QWidget* parent);
    ~StatisticsFrm() override;

    bool isBusy() const { return task_.isRunning(); }
    const CollectionStatistics& statistics() const { return statistics_; }
    // Writes a chart as a PNG image, or as an SVG drawing when the name ends in ".svg";
    // says why when it cannot, and returns false.
    bool saveChart(Chart chart, const QString& path);

public slots:
    void refresh(); // reads the figures again

signals:
    void ready(); // the figures are in, or the message of why not has been shown

private:
    void showOutcome();
    void showTotal(int total, const QString& figure);
    void onSaveChart();

    // Object names of the design:   fraTotals -> a local of the constructor,
    // lblComics, lblIssues..lblCurrentValue, lblWanted, lblWantedTopPrice -> totals_,
    // stkPages -> pages_, lblBusy -> busyLabel_, barBusy -> busyBar_, tabCharts -> chartTabs_,
    // chartPublisher, chartGrade, chartDecade and chartPaid -> charts_,
    // btnSaveChart -> saveChartButton_, btnRefresh -> refreshButton_, btnClose -> a local of
    // the constructor.
    QString path_;
    CollectionStatistics statistics_;
    BackgroundTask task_;
    static constexpr int Totals = 9;
    const QString captions_[Totals] = {
        tr("Comics"),        tr("Issues"),       tr("Copies"),
        tr("Paid"),          tr("Cover prices"), tr("Near-mint value"),
        tr("Current value"), tr("Wanted"),       tr("Most to pay for them")};
    QLabel* totals_[Totals] = {};
    QStackedWidget* pages_ = nullptr;
    QLabel* busyLabel_ = nullptr;
    QProgressBar* busyBar_ = nullptr;
    QTabWidget* chartTabs_ = nullptr;
    QChartView* charts_[Charts] = {};
    QPushButton* saveChartButton_ = nullptr;
    QPushButton* refreshButton_ = nullptr;
};

} // namespace pulpora
