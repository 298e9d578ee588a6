#pragma once

#include <QByteArray>
#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <Qt>

#include <optional>

namespace pulpora {

// A banded report template, as read from its XML ("allreport.rpt"; the format is
// described in resources/allreport.md). Lengths are in points, 1/72 inch.

// Where in the template something is named, for a message that points at it.
struct TemplatePlace {
    qint64 line = 0;
    qint64 column = 0;
};

enum class ReportFormat { Auto, Text, Number, Money, Date };

struct ReportFont {
    QString family = QStringLiteral("Liberation Sans");
    double size = 9;
    bool bold = false;
    bool italic = false;
};

struct ReportElement {
    enum class Kind { Text, Field, Summary, Line, Cover };
    enum class Function { Count, Sum };

    Kind kind = Kind::Text;
    QRectF box; // within its band
    ReportFont font;
    Qt::Alignment alignment = Qt::AlignLeft;
    ReportFormat format = ReportFormat::Auto;
    QString text;    // a text's words, holding {page}, {pages} and {date} at most
    QString field;   // a field's column, a summary's (empty for a count of rows)
    QString orField; // a field's column printed where its own is empty; empty for none
    Function function = Function::Count;
    double thickness = 0.5; // of a line
    TemplatePlace place;
};

struct ReportBand {
    bool present = false;
    double height = 0;
    QList<ReportElement> elements;
};

struct ReportSortKey {
    QString field;
    bool descending = false;
    TemplatePlace place;
};

struct ReportTemplate {
    QPageSize pageSize{QPageSize::Letter};
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins{36, 36, 36, 36};

    QString database; // as the template names it; the program's own collection overrides it
    QString source;   // a table or saved view
    TemplatePlace sourcePlace;
    QList<ReportSortKey> sort;
    QString groupField; // empty when the report has no groups
    TemplatePlace groupPlace;

    ReportBand reportHeader, pageHeader, groupHeader, detail, groupFooter, pageFooter, reportFooter;

    QPageLayout pageLayout() const;
};

struct TemplateProblem {
    bool notATemplate = false; // not XML, or not a <report>, as against a template with a fault
    QString reason;
    TemplatePlace place;
};

struct TemplateParse {
    std::optional<ReportTemplate> report;
    TemplateProblem problem; // when there is no report
};

TemplateParse parseReportTemplate(const QByteArray& xml);

// The text with {page}, {pages} and {date} filled in; {{ and }} stand for braces.
QString expandReportText(const QString& text, int page, int pages, const QString& date);

} // namespace pulpora
