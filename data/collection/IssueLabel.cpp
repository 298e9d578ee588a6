#include "data/collection/IssueLabel.h"

#include <QRegularExpression>

#include <cmath>

namespace pulpora {

namespace {

QRegularExpression pattern(const char* text) {
    return QRegularExpression(QString::fromLatin1(text), QRegularExpression::CaseInsensitiveOption);
}

QVariant issueNumber(double value) {
    if (value == std::floor(value) && std::abs(value) < 1e15)
        return QVariant(qlonglong(value));
    return QVariant(value);
}

} // namespace

PrintedIssue readIssueLabel(const QString& label) {
    static const QRegularExpression volume = pattern(R"(^vol(?:ume)?\.?\s*(\d+)\s*[#:]?\s*(.*)$)"
                                                     R"(|^v\s*(\d+)\s*[#:]\s*(.*)$)");
    static const QRegularExpression plain = pattern(R"(^\d+(?:\.\d+)?$)");
    static const QRegularExpression fraction = pattern(R"(^(\d+)\s*/\s*(\d+)$)");
    static const QRegularExpression range = pattern(R"(^(\d+(?:\.\d+)?)\s*[-–]\s*\d+(?:\.\d+)?$)");
    static const QRegularExpression lettered = pattern(R"(^(\d+)\s*([a-z]{1,2})$)");
    // A name before the number: "FC 259", "Annual #3"; what follows in brackets is the
    // count within a run ("FC #907(#1)"), which the catalogues do not sort by.
    static const QRegularExpression prefixed =
        pattern(R"(^[a-z][a-z.'\s]*?\s*#?\s*(\d+(?:\.\d+)?)\s*(?:\(.*\))?$)");

    PrintedIssue read;
    QString text = label.trimmed();
    if (const auto m = volume.match(text); m.hasMatch()) {
        const bool spelled = m.hasCaptured(1);
        read.volume = QVariant(m.captured(spelled ? 1 : 3).toLongLong());
        text = m.captured(spelled ? 2 : 4).trimmed();
    }
    if (text.startsWith(QLatin1Char('#')))
        text = text.mid(1).trimmed();
    if (plain.match(text).hasMatch()) {
        read.issue = issueNumber(text.toDouble());
    } else if (const auto f = fraction.match(text); f.hasMatch()) {
        if (const double below = f.captured(2).toDouble(); below != 0)
            read.issue = QVariant(f.captured(1).toDouble() / below);
    } else if (const auto r = range.match(text); r.hasMatch()) {
        read.issue = issueNumber(r.captured(1).toDouble());
    } else if (const auto l = lettered.match(text); l.hasMatch()) {
        read.issue = issueNumber(l.captured(1).toDouble());
        read.variant = l.captured(2).toUpper();
    } else if (const auto p = prefixed.match(text); p.hasMatch()) {
        read.issue = issueNumber(p.captured(1).toDouble());
    }
    return read;
}

} // namespace pulpora
