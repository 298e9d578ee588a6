#include "overview/StatisticsFrm.h"

#include "data/collection/Formats.h"
#include "widgets/Messages.h"
#include "widgets/Ui.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QStackedWidget>
#include <QSvgGenerator>
#include <QTabWidget>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace pulpora {

namespace {

QString count(qint64 n) {
    return QLocale().toString(n);
}

QAbstractBarSeries* barSeries(bool horizontal) {
    if (horizontal)
        return new QHorizontalBarSeries;
    return new QBarSeries;
}

QValueAxis* valueAxis(const QString& title, const QString& format, double largest) {
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setRange(0, std::max(largest, 1.0));
    axis->applyNiceNumbers();
    axis->setLabelFormat(format);
    return axis;
}

// Comics and current value side by side for each group, each series on an axis of its own.
constexpr int LabelMargins = 8;

QChart* makeChart(const QString& title, const QList<StatisticsGroup>& groups, bool horizontal) {
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setLocale(QLocale());
    chart->setLocalizeNumbers(true);
    auto* comics = new QBarSet(StatisticsFrm::tr("Comics"));
    auto* value = new QBarSet(StatisticsFrm::tr("Current value"));
    QStringList names;
    double mostComics = 0;
    double mostValue = 0;
    // Bars across are drawn from the bottom up: the first group goes last, to stand on top.
    QList<StatisticsGroup> shown = groups;
    if (horizontal)
        std::reverse(shown.begin(), shown.end());
    for (const StatisticsGroup& g : shown) {
        names << g.name;
        *comics << static_cast<double>(g.comics);
        *value << g.currentValue;
        mostComics = std::max(mostComics, static_cast<double>(g.comics));
        mostValue = std::max(mostValue, g.currentValue);
    }
    comics->setColor(QColor(0x2b, 0x6c, 0xb0));
    value->setColor(QColor(0xe0, 0x8a, 0x1e));
    for (QBarSet* set : {comics, value}) {
        const bool money = set == value;
        QObject::connect(set, &QBarSet::hovered, set, [set, names, money](bool on, int index) {
            if (!on || index < 0 || index >= names.size()) {
                QToolTip::hideText();
                return;
            }
            const double shown = set->at(index);
            QToolTip::showText(
                QCursor::pos(),
                QStringLiteral("%1: %2").arg(
                    names[index], money ? formatMoney(shown) : count(static_cast<qint64>(shown))));
        });
    }
    QAbstractBarSeries* counted = barSeries(horizontal);
    counted->append(comics);
    QAbstractBarSeries* valued = barSeries(horizontal);
    valued->append(value);
    for (QAbstractBarSeries* series : {counted, valued}) {
        series->setBarWidth(0.9);
        chart->addSeries(series);
    }

    auto* categories = new QBarCategoryAxis;
    categories->append(names);
    QValueAxis* comicsAxis =
        valueAxis(StatisticsFrm::tr("Comics"), QStringLiteral("%.0f"), mostComics);
    QValueAxis* valueAxisOf = valueAxis(StatisticsFrm::tr("Current value"),
                                        withCurrencySymbol(QStringLiteral("%.0f")), mostValue);
    if (horizontal) {
        // The chart hides or cuts short the names that do not fit their bars' height, as on
        // a small screen at a large scale: they are then written smaller.
        const QFont labels = categories->labelsFont();
        QObject::connect(chart, &QChart::plotAreaChanged, categories,
                         [categories, labels, rows = names.size()](const QRectF& area) {
                             const int room =
                                 int(area.height() / double(std::max<qsizetype>(rows, 1)));
                             QFont font = labels;
                             // A name takes its line and the text item's margins.
                             if (QFontMetrics(labels).height() + LabelMargins > room)
                                 font.setPixelSize(std::max(6, (room - LabelMargins) * 5 / 6));
                             if (font != categories->labelsFont())
                                 categories->setLabelsFont(font);
                         });
        chart->addAxis(categories, Qt::AlignLeft);
        chart->addAxis(comicsAxis, Qt::AlignBottom);
        chart->addAxis(valueAxisOf, Qt::AlignTop);
    } else {
        chart->addAxis(categories, Qt::AlignBottom);
        chart->addAxis(comicsAxis, Qt::AlignLeft);
        chart->addAxis(valueAxisOf, Qt::AlignRight);
    }
    for (QAbstractBarSeries* series : {counted, valued})
        series->attachAxis(categories);
    counted->attachAxis(comicsAxis);
    valued->attachAxis(valueAxisOf);
    comicsAxis->setLabelsColor(comics->color().darker(130));
    valueAxisOf->setLabelsColor(value->color().darker(130));
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

// What was paid and what the comics are worth now, side by side for each group, on one axis.
QChart* makePaidChart(const QString& title, const QList<StatisticsGroup>& groups) {
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setLocale(QLocale());
    chart->setLocalizeNumbers(true);
    auto* paid = new QBarSet(StatisticsFrm::tr("Paid"));
    auto* value = new QBarSet(StatisticsFrm::tr("Current value"));
    QStringList names;
    double most = 0;
    QList<StatisticsGroup> shown = groups;
    std::reverse(shown.begin(), shown.end()); // the first group stands on top
    for (const StatisticsGroup& g : shown) {
        names << g.name;
        *paid << g.paid;
        *value << g.currentValue;
        most = std::max({most, g.paid, g.currentValue});
    }
    paid->setColor(QColor(0x6a, 0x3d, 0x9a));
    value->setColor(QColor(0xe0, 0x8a, 0x1e));
    auto* series = new QHorizontalBarSeries;
    series->append(paid);
    series->append(value);
    QObject::connect(
        series, &QAbstractBarSeries::hovered, series, [names](bool on, int index, QBarSet* set) {
            if (!on || index < 0 || index >= names.size()) {
                QToolTip::hideText();
                return;
            }
            QToolTip::showText(QCursor::pos(),
                               QStringLiteral("%1, %2: %3")
                                   .arg(names[index], set->label(), formatMoney(set->at(index))));
        });
    chart->addSeries(series);
    auto* categories = new QBarCategoryAxis;
    categories->append(names);
    QValueAxis* money = valueAxis(StatisticsFrm::tr("Paid and current value"),
                                  withCurrencySymbol(QStringLiteral("%.0f")), most);
    chart->addAxis(categories, Qt::AlignLeft);
    chart->addAxis(money, Qt::AlignBottom);
    series->attachAxis(categories);
    series->attachAxis(money);
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

} // namespace

StatisticsFrm::StatisticsFrm(const QString& collectionPath, QWidget* parent)
    : QWidget(parent, Qt::Window), path_(collectionPath) {
    setObjectName(QStringLiteral("StatisticsFrm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Collection Statistics"));
    setWindowIcon(programIcon());
    setFont(designFont(8.25, false));

    auto* totalsFrame = new QGroupBox(tr("Totals"), this);
    totalsFrame->setObjectName(QStringLiteral("fraTotals"));
    auto* totalsLayout = new QGridLayout(totalsFrame);
    const char* names[Totals] = {"lblComics",       "lblIssues",     "lblCopies",
                                 "lblPaid",         "lblCoverPrice", "lblNearMintValue",
                                 "lblCurrentValue", "lblWanted",     "lblWantedTopPrice"};
    for (int i = 0; i < Totals; ++i) {
        auto* caption = new QLabel(captions_[i], totalsFrame);
        totals_[i] = new QLabel(totalsFrame);
        totals_[i]->setObjectName(QLatin1String(names[i]));
        totals_[i]->setFont(designFont(12, true));
        // A stop of Tab, where a screen reader reads its name: caption and figure. The caption
        // is no buddy of it, which a reader would say again.
        totals_[i]->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                            Qt::TextSelectableByKeyboard);
        totals_[i]->setFocusPolicy(Qt::StrongFocus);
        totals_[i]->setAccessibleName(captions_[i]);
        totalsLayout->addWidget(caption, 0, i);
        totalsLayout->addWidget(totals_[i], 1, i);
        totalsLayout->setColumnStretch(i, 1);
    }

    pages_ = new QStackedWidget(this);
    pages_->setObjectName(QStringLiteral("stkPages"));
    auto* busyPage = new QWidget(pages_);
    busyLabel_ = new QLabel(busyPage);
    busyLabel_->setObjectName(QStringLiteral("lblBusy"));
    busyLabel_->setAlignment(Qt::AlignCenter);
    busyLabel_->setWordWrap(true);
    busyBar_ = new QProgressBar(busyPage);
    busyBar_->setObjectName(QStringLiteral("barBusy"));
    busyBar_->setRange(0, 0); // busy, for as long as it takes
    busyBar_->setTextVisible(false);
    busyBar_->setAccessibleName(tr("Counting"));
    busyBar_->setMaximumWidth(twips(4000));
    auto* busyLayout = new QVBoxLayout(busyPage);
    busyLayout->addStretch();
    busyLayout->addWidget(busyLabel_);
    busyLayout->addWidget(busyBar_, 0, Qt::AlignHCenter);
    busyLayout->addStretch();
    pages_->addWidget(busyPage);

    chartTabs_ = new QTabWidget(pages_);
    chartTabs_->setObjectName(QStringLiteral("tabCharts"));
    chartTabs_->setAccessibleName(tr("Charts"));
    const char* chartNames[Charts] = {"chartPublisher", "chartGrade", "chartDecade", "chartPaid"};
    const QString tabs[Charts] = {tr("By &Publisher"), tr("By &Condition"), tr("By &Decade"),
                                  tr("Paid and &Value")};
    for (int i = 0; i < Charts; ++i) {
        charts_[i] = new QChartView(chartTabs_);
        charts_[i]->setObjectName(QLatin1String(chartNames[i]));
        charts_[i]->setRenderHint(QPainter::Antialiasing);
        charts_[i]->setAccessibleName(QString(tabs[i]).remove(QLatin1Char('&')));
        chartTabs_->addTab(charts_[i], tabs[i]);
    }
    pages_->addWidget(chartTabs_);

    saveChartButton_ = new QPushButton(tr("&Save Chart..."), this);
    saveChartButton_->setObjectName(QStringLiteral("btnSaveChart"));
    refreshButton_ = new QPushButton(tr("&Refresh"), this);
    refreshButton_->setObjectName(QStringLiteral("btnRefresh"));
    auto* closeButton = new QPushButton(tr("&Close"), this);
    closeButton->setObjectName(QStringLiteral("btnClose"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(saveChartButton_);
    buttons->addWidget(refreshButton_);
    buttons->addStretch();
    buttons->addWidget(closeButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(totalsFrame);
    layout->addWidget(pages_, 1);
    layout->addLayout(buttons);

    connect(saveChartButton_, &QPushButton::clicked, this, &StatisticsFrm::onSaveChart);
    connect(refreshButton_, &QPushButton::clicked, this, &StatisticsFrm::refresh);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);
    connect(&task_, &BackgroundTask::finished, this, &StatisticsFrm::showOutcome);

    resize(twips(13500), twips(10500));
    fitOnScreen(this);
    refresh();
}

StatisticsFrm::~StatisticsFrm() = default;

void StatisticsFrm::refresh() {
    if (isBusy())
        return;
    for (int i = 0; i < Totals; ++i)
        showTotal(i, QStringLiteral("..."));
    busyLabel_->setText(tr("Counting the collection..."));
    busyBar_->show();
    pages_->setCurrentIndex(0);
    saveChartButton_->setEnabled(false);
    refreshButton_->setEnabled(false);
    task_.start([path = path_](TaskControl&) { return computeStatistics(path); });
}

void StatisticsFrm::showOutcome() {
    refreshButton_->setEnabled(true);
    if (task_.failed()) {
        for (int i = 0; i < Totals; ++i)
            showTotal(i, QString());
        busyBar_->hide();
        const QString message =
            tr("The statistics could not be read from the collection file \"%1\".\n\n(%2)")
                .arg(QDir::toNativeSeparators(path_), task_.errorMessage());
        busyLabel_->setText(message);
        showError(this, message);
        emit ready();
        return;
    }
    statistics_ = task_.result<CollectionStatistics>();
    const CollectionStatistics& s = statistics_;
    showTotal(0, count(s.comics));
    showTotal(1, count(s.issues));
    showTotal(2, count(s.copies));
    showTotal(3, formatMoney(s.purchasePrice));
    showTotal(4, formatMoney(s.coverPrice));
    showTotal(5, formatMoney(s.nearMintValue));
    showTotal(6, formatMoney(s.currentValue));
    showTotal(7, count(s.wanted));
    showTotal(8, formatMoney(s.wantedTopPrice));
    const QList<StatisticsGroup>* groups[3] = {&s.byPublisher, &s.byGrade, &s.byDecade};
    const QString titles[3] = {tr("Comics and current value by publisher"),
                               tr("Comics and current value by condition grade"),
                               tr("Comics and current value by decade of issue")};
    for (int i = 0; i < 3; ++i) {
        QChart* old = charts_[i]->chart();
        charts_[i]->setChart(makeChart(titles[i], *groups[i], i != ByDecade));
        delete old;
    }
    QChart* old = charts_[PaidByPublisher]->chart();
    charts_[PaidByPublisher]->setChart(
        makePaidChart(tr("Paid and current value by publisher"), s.byPublisher));
    delete old;
    pages_->setCurrentIndex(1);
    saveChartButton_->setEnabled(true);
    emit ready();
}

// A screen reader reads a label by its name alone, so the name carries the figure too.
void StatisticsFrm::showTotal(int total, const QString& figure) {
    totals_[total]->setText(figure);
    // A selectable label would give up its room to the layout's stretch: its figure keeps it.
    totals_[total]->setMinimumWidth(totals_[total]->sizeHint().width());
    totals_[total]->setAccessibleName(
        figure.isEmpty() ? captions_[total] : tr("%1: %2").arg(captions_[total], figure));
}

bool StatisticsFrm::saveChart(Chart chart, const QString& path) {
    chartTabs_->setCurrentIndex(chart);
    QChartView* view = charts_[chart];
    const QSize size = view->size();
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly);
    if (written) {
        const QRectF source = view->chart()->sceneBoundingRect();
        if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
            QSvgGenerator svg;
            svg.setOutputDevice(&file);
            svg.setSize(size);
            svg.setViewBox(QRect(QPoint(0, 0), size));
            svg.setTitle(view->chart()->title());
            QPainter painter(&svg);
            view->scene()->render(&painter, QRectF(QPoint(0, 0), size), source);
            written = painter.end();
        } else {
            // Twice the pixels of the screen, so that the image stays sharp when printed.
            QImage image(size * 2, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            view->scene()->render(&painter, QRectF(QPoint(0, 0), size * 2), source);
            painter.end();
            written = image.save(&file, "PNG");
        }
        written = written && file.commit();
    }
    if (!written) {
        showError(this, tr("The chart could not be saved as \"%1\".\n\n(%2)")
                            .arg(QDir::toNativeSeparators(path), file.errorString()));
    }
    return written;
}

void StatisticsFrm::onSaveChart() {
    const auto chart = static_cast<Chart>(chartTabs_->currentIndex());
    const QString names[Charts] = {tr("Comics by publisher"), tr("Comics by condition"),
                                   tr("Comics by decade"), tr("Paid and value by publisher")};
    const QString png = tr("PNG image (*.png)");
    const QString svg = tr("SVG drawing (*.svg)");
    QString filter = png;
    QString path = QFileDialog::getSaveFileName(
        this, tr("Save Chart"), QDir::home().filePath(names[chart] + QStringLiteral(".png")),
        png + QStringLiteral(";;") + svg, &filter);
    if (path.isEmpty())
        return;
    const QString suffix = filter == svg ? QStringLiteral(".svg") : QStringLiteral(".png");
    if (!path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive) &&
        !path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
        path += suffix;
    saveChart(chart, path);
}

} // namespace pulpora
