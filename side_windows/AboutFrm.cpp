#include "side_windows/AboutFrm.h"

#include "data/collection/Locations.h"
#include "data/gcd/GcdLookup.h"
#include "widgets/Ui.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSettings>

#include <sqlite3.h>

#include <algorithm>

namespace pulpora {

namespace {
constexpr double LabelLeft = 120;
constexpr double LabelWidth = 3972;
constexpr double LabelHeight = 252;
constexpr double LabelTops[10] = {240, 600, 960, 1440, 1800, 2040, 2280, 2640, 3000, 3240};
} // namespace

QStringList AboutFrm::lines() {
    return {
        QStringLiteral("Pulpora"),
        tr("Version 1.0"),
        tr("Copyright \u00a9 2026 The Pulpora developers"),
        tr("The Pulpora developers"),
        tr("Free software under the MIT licence"),
        tr("Source code: the Pulpora repository"),
        tr("No warranty: see %1").arg(QDir::toNativeSeparators(licenceFile())),
        tr("Qt %1 and SQLite %2")
            .arg(QLatin1String(qVersion()), QLatin1String(sqlite3_libversion())),
        tr("The collection: %1").arg(QDir::toNativeSeparators(collectionPath())),
        tr("The settings: %1").arg(QDir::toNativeSeparators(programSettings().fileName())),
    };
}

AboutFrm::AboutFrm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("AboutFrm"));
    setUpWindow(this, tr("About Pulpora"), 4230, 4950);
    const QStringList texts = lines();
    for (int i = 0; i < texts.size(); ++i) {
        auto* label = designControl<QLabel>(this, qPrintable(QStringLiteral("Label%1").arg(i + 1)),
                                            LabelLeft, LabelTops[i], LabelWidth, LabelHeight, true);
        label->setText(texts[i]);
        label->setAlignment(Qt::AlignCenter);
    }
    auto* title = findChild<QLabel*>(QStringLiteral("Label1"));
    title->setFont(designFont(10.5, false, QStringLiteral("Times New Roman")));
    QPalette blue = title->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    title->setPalette(blue);
    findChild<QLabel*>(QStringLiteral("Label4"))->setFont(designFont(9.75, true));

    // Under Ok, the credit the Grand Comics Database's licence asks of its data.
    attribution_ =
        designControl<QLabel>(this, "lblAttribution", LabelLeft, 4320, LabelWidth, 480, false);
    attribution_->setText(gcdAttribution());
    attribution_->setWordWrap(true);
    attribution_->setAlignment(Qt::AlignCenter);
    okButton_ = designControl<QPushButton>(this, "btnOk", 1560, 3720, 1092, 492, true);
    okButton_->setText(tr("&Ok"));
    okButton_->setDefault(true);
    okButton_->setFocus();
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    widenForLongestLine();
    centerOnScreen(this);
}

void AboutFrm::reject() {}

void AboutFrm::widenForLongestLine() {
    const QList<QLabel*> labels = findChildren<QLabel*>();
    int widest = 0;
    for (const QLabel* label : labels)
        if (label != attribution_) // it wraps
            widest = std::max(widest, label->fontMetrics().horizontalAdvance(label->text()));
    const int extra = widest - twips(LabelWidth);
    if (extra <= 0)
        return;
    for (QLabel* label : labels)
        label->resize(label->width() + extra, label->height());
    setFixedWidth(width() + extra);
    okButton_->move(okButton_->x() + extra / 2, okButton_->y());
}

} // namespace pulpora
