#include "side_windows/ReportTemplate.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <initializer_list>

namespace pulpora {

namespace {

// The template's faults, which the collector reads in their own language.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(ReportTemplate)
};

// Longer than any sheet a printer takes, and short enough that no sum of lengths overflows.
constexpr double LongestLength = 100 * 72;

enum class BandKind {
    ReportHeader,
    PageHeader,
    GroupHeader,
    Detail,
    GroupFooter,
    PageFooter,
    ReportFooter
};

bool holdsFields(BandKind kind) {
    return kind == BandKind::Detail || kind == BandKind::GroupHeader ||
           kind == BandKind::GroupFooter;
}

bool holdsSummaries(BandKind kind) {
    return kind == BandKind::GroupFooter || kind == BandKind::ReportFooter;
}

// Fills in the placeholders of a text; stops with a reason at one it does not know.
QString expand(const QString& text, int page, int pages, const QString& date, QString* error) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if ((c == QLatin1Char('{') || c == QLatin1Char('}')) && i + 1 < text.size() &&
            text.at(i + 1) == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == QLatin1Char('}')) {
            if (error != nullptr)
                *error = Tr::tr("a \"}\" closes nothing (write \"}}\" for a brace)");
            return out;
        }
        if (c != QLatin1Char('{')) {
            out += c;
            continue;
        }
        const qsizetype end = text.indexOf(QLatin1Char('}'), i);
        const QString name = end < 0 ? QString() : text.mid(i + 1, end - i - 1);
        if (name == QLatin1String("page")) {
            out += QString::number(page);
        } else if (name == QLatin1String("pages")) {
            out += QString::number(pages);
        } else if (name == QLatin1String("date")) {
            out += date;
        } else {
            if (error != nullptr)
                *error = end < 0 ? Tr::tr("a \"{\" is never closed (write \"{{\" for a "
                                          "brace)")
                                 : Tr::tr("\"{%1}\" is not one of {page}, {pages} and "
                                          "{date}")
                                       .arg(name);
            return out;
        }
        i = end;
    }
    return out;
}

class Parser {
public:
    explicit Parser(const QByteArray& data) : xml_(data) {}

    TemplateParse run();

private:
    TemplatePlace here() const { return {xml_.lineNumber(), xml_.columnNumber()}; }
    // Where the next tag begins, counted from 1: the reader has gone past its "<" when it
    // had to find the end of text before it, and stands just before it otherwise.
    TemplatePlace nextTag() const {
        if (xml_.tokenType() == QXmlStreamReader::StartDocument && xml_.documentVersion().isEmpty())
            return {1, 1}; // no declaration: the document opens with its first tag
        return {xml_.lineNumber(),
                xml_.columnNumber() + (xml_.tokenType() == QXmlStreamReader::Characters ? 0 : 1)};
    }
    bool failed() const { return xml_.hasError(); }
    void fail(const QString& reason, TemplatePlace place) {
        if (failed())
            return;
        errorPlace_ = place;
        xml_.raiseError(reason);
    }
    void fail(const QString& reason) { fail(reason, tag_); }
    QString tagName() const { return QLatin1Char('<') + xml_.name().toString() + QLatin1Char('>'); }

    bool nextChild();
    void expectEmpty();
    void allowOnly(std::initializer_list<const char*> names);
    QString attribute(const char* name) const { return xml_.attributes().value(name).toString(); }
    bool has(const char* name) const { return xml_.attributes().hasAttribute(name); }
    QString required(const char* name);
    double length(const char* name, double otherwise);
    double number(const char* name, double otherwise, double low, double high);
    bool flag(const char* name, bool otherwise);
    ReportFont font(const ReportFont& inherited);

    void readReport();
    void readPage();
    void readData();
    void readGroup(const ReportFont& inherited);
    void readBand(ReportBand& band, BandKind kind, const ReportFont& inherited);
    void readElement(ReportBand& band, BandKind kind, const ReportFont& inherited);

    QXmlStreamReader xml_;
    TemplatePlace tag_; // where the start tag being read begins
    std::optional<TemplatePlace> errorPlace_;
    ReportTemplate report_;
};

// The next child element of the current one; false at its end tag or on an error.
bool Parser::nextChild() {
    while (!failed()) {
        const TemplatePlace before = nextTag();
        switch (xml_.readNext()) {
        case QXmlStreamReader::StartElement:
            tag_ = before;
            return true;
        case QXmlStreamReader::Characters:
            if (!xml_.isWhitespace())
                fail(Tr::tr("text \"%1\" is out of place here").arg(xml_.text().trimmed().left(40)),
                     before);
            break;
        case QXmlStreamReader::EndElement:
        case QXmlStreamReader::EndDocument:
        case QXmlStreamReader::Invalid:
            return false;
        default: // comments and processing instructions
            break;
        }
    }
    return false;
}

void Parser::expectEmpty() {
    const QString name = tagName();
    if (nextChild())
        fail(Tr::tr("%1 holds no elements").arg(name));
}

void Parser::allowOnly(std::initializer_list<const char*> names) {
    for (const QXmlStreamAttribute& a : xml_.attributes()) {
        bool known = false;
        for (const char* name : names)
            known = known || a.name() == QLatin1String(name);
        if (!known) {
            fail(Tr::tr("%1 has no attribute \"%2\"").arg(tagName(), a.name()));
            return;
        }
    }
}

QString Parser::required(const char* name) {
    const QString value = attribute(name).trimmed();
    if (value.isEmpty())
        fail(Tr::tr("%1 needs a \"%2\"").arg(tagName(), QLatin1String(name)));
    return value;
}

double Parser::length(const char* name, double otherwise) {
    if (!has(name))
        return otherwise;
    static const QRegularExpression shape(
        QStringLiteral("^\\s*(\\d{1,6}(?:\\.\\d{0,6})?|\\.\\d{1,6})\\s*(in|mm|cm|pt)?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const QString text = attribute(name);
    const auto m = shape.match(text);
    if (!m.hasMatch()) {
        fail(Tr::tr("%1 \"%2\" is \"%3\", not a length such as \"12pt\", \"0.5in\", "
                    "\"10mm\" or \"1cm\"")
                 .arg(tagName(), QLatin1String(name), text));
        return otherwise;
    }
    const QString unit = m.captured(2).toLower();
    const double scale = unit == QLatin1String("in")   ? 72.0
                         : unit == QLatin1String("mm") ? 72.0 / 25.4
                         : unit == QLatin1String("cm") ? 72.0 / 2.54
                                                       : 1.0;
    const double points = m.captured(1).toDouble() * scale;
    if (points > LongestLength) {
        fail(Tr::tr("%1 \"%2\" is longer than 100 inches").arg(tagName(), QLatin1String(name)));
        return otherwise;
    }
    return points;
}

double Parser::number(const char* name, double otherwise, double low, double high) {
    if (!has(name))
        return otherwise;
    bool ok = false;
    const double value = attribute(name).trimmed().toDouble(&ok);
    if (!ok || !(value >= low && value <= high)) {
        fail(Tr::tr("%1 \"%2\" must be a number from %3 to %4")
                 .arg(tagName(), QLatin1String(name))
                 .arg(low)
                 .arg(high));
        return otherwise;
    }
    return value;
}

bool Parser::flag(const char* name, bool otherwise) {
    if (!has(name))
        return otherwise;
    const QString value = attribute(name).trimmed().toLower();
    if (value == QLatin1String("yes") || value == QLatin1String("true"))
        return true;
    if (value == QLatin1String("no") || value == QLatin1String("false"))
        return false;
    fail(Tr::tr("%1 \"%2\" must be \"yes\" or \"no\"").arg(tagName(), QLatin1String(name)));
    return otherwise;
}

ReportFont Parser::font(const ReportFont& inherited) {
    ReportFont f = inherited;
    if (has("font")) {
        f.family = attribute("font").trimmed();
        if (f.family.isEmpty())
            fail(Tr::tr("%1 names no font").arg(tagName()));
    }
    f.size = number("size", f.size, 1, 200);
    f.bold = flag("bold", f.bold);
    f.italic = flag("italic", f.italic);
    return f;
}

TemplateParse Parser::run() {
    TemplateParse result;
    // Before the first element the file is not yet known to be a template at all.
    TemplatePlace before = nextTag();
    while (!xml_.atEnd()) {
        before = nextTag();
        if (xml_.readNext() == QXmlStreamReader::StartElement)
            break;
    }
    const bool isReport = xml_.tokenType() == QXmlStreamReader::StartElement &&
                          xml_.name() == QLatin1String("report");
    if (!isReport) {
        result.problem.notATemplate = true;
        result.problem.reason = failed() ? xml_.errorString()
                                : xml_.tokenType() == QXmlStreamReader::StartElement
                                    ? Tr::tr("its first element is %1, not <report>").arg(tagName())
                                    : Tr::tr("it holds no elements");
        result.problem.place = failed() ? here() : before;
        return result;
    }
    tag_ = before;
    readReport();
    // Whatever follows the report must still be well-formed.
    while (!failed() && !xml_.atEnd())
        xml_.readNext();
    if (failed()) {
        result.problem.reason = xml_.errorString();
        result.problem.place = errorPlace_.value_or(here());
        return result;
    }
    result.report = std::move(report_);
    return result;
}

void Parser::readReport() {
    allowOnly({"font", "size", "bold", "italic"});
    const ReportFont reportFont = font(ReportFont());
    bool sawPage = false;
    bool sawData = false;
    bool sawGroup = false;
    const auto once = [this](bool& seen) {
        if (seen)
            fail(Tr::tr("the report has a second %1").arg(tagName()));
        seen = true;
    };
    while (!failed() && nextChild()) {
        const QStringView name = xml_.name();
        if (name == QLatin1String("page")) {
            once(sawPage);
            readPage();
        } else if (name == QLatin1String("data")) {
            once(sawData);
            readData();
        } else if (name == QLatin1String("group")) {
            once(sawGroup);
            readGroup(reportFont);
        } else if (name == QLatin1String("report-header")) {
            readBand(report_.reportHeader, BandKind::ReportHeader, reportFont);
        } else if (name == QLatin1String("page-header")) {
            readBand(report_.pageHeader, BandKind::PageHeader, reportFont);
        } else if (name == QLatin1String("detail")) {
            readBand(report_.detail, BandKind::Detail, reportFont);
        } else if (name == QLatin1String("page-footer")) {
            readBand(report_.pageFooter, BandKind::PageFooter, reportFont);
        } else if (name == QLatin1String("report-footer")) {
            readBand(report_.reportFooter, BandKind::ReportFooter, reportFont);
        } else {
            fail(Tr::tr("%1 is not an element of a report").arg(tagName()));
        }
    }
    if (!sawData)
        fail(Tr::tr("the report has no <data> naming its record source"), here());
}

void Parser::readPage() {
    allowOnly({"size", "orientation", "margin", "margin-left", "margin-top", "margin-right",
               "margin-bottom"});
    if (has("size")) {
        const QString key = attribute("size").trimmed();
        bool found = false;
        for (int id = 0; id <= QPageSize::LastPageSize && !found; ++id) {
            const auto pageId = static_cast<QPageSize::PageSizeId>(id);
            if (pageId != QPageSize::Custom &&
                QPageSize::key(pageId).compare(key, Qt::CaseInsensitive) == 0) {
                report_.pageSize = QPageSize(pageId);
                found = true;
            }
        }
        if (!found)
            fail(Tr::tr("\"%1\" is not a paper size such as \"Letter\", \"Legal\" or "
                        "\"A4\"")
                     .arg(key));
    }
    const QString orientation = attribute("orientation").trimmed().toLower();
    if (orientation == QLatin1String("landscape"))
        report_.orientation = QPageLayout::Landscape;
    else if (!orientation.isEmpty() && orientation != QLatin1String("portrait"))
        fail(Tr::tr("<page> \"orientation\" must be \"portrait\" or \"landscape\""));
    const double all = length("margin", 36);
    report_.margins = QMarginsF(length("margin-left", all), length("margin-top", all),
                                length("margin-right", all), length("margin-bottom", all));
    const QSizeF paper = report_.pageLayout().fullRectPoints().size();
    if (report_.margins.left() + report_.margins.right() >= paper.width() ||
        report_.margins.top() + report_.margins.bottom() >= paper.height())
        fail(Tr::tr("the margins leave nothing of the page"));
    expectEmpty();
}

void Parser::readData() {
    allowOnly({"database", "source"});
    report_.database = attribute("database").trimmed();
    report_.sourcePlace = tag_;
    report_.source = required("source");
    while (!failed() && nextChild()) {
        if (xml_.name() != QLatin1String("sort")) {
            fail(Tr::tr("%1 is not an element of <data>").arg(tagName()));
            return;
        }
        allowOnly({"field", "order"});
        ReportSortKey key;
        key.place = tag_;
        key.field = required("field");
        const QString order = attribute("order").trimmed().toLower();
        key.descending = order == QLatin1String("descending");
        if (!key.descending && !order.isEmpty() && order != QLatin1String("ascending"))
            fail(Tr::tr("<sort> \"order\" must be \"ascending\" or \"descending\""));
        report_.sort << key;
        expectEmpty();
    }
}

void Parser::readGroup(const ReportFont& inherited) {
    allowOnly({"field"});
    report_.groupPlace = tag_;
    report_.groupField = required("field");
    while (!failed() && nextChild()) {
        if (xml_.name() == QLatin1String("group-header"))
            readBand(report_.groupHeader, BandKind::GroupHeader, inherited);
        else if (xml_.name() == QLatin1String("group-footer"))
            readBand(report_.groupFooter, BandKind::GroupFooter, inherited);
        else
            fail(Tr::tr("%1 is not an element of <group>").arg(tagName()));
    }
}

void Parser::readBand(ReportBand& band, BandKind kind, const ReportFont& inherited) {
    if (band.present) {
        fail(Tr::tr("the report has a second %1").arg(tagName()));
        return;
    }
    allowOnly({"height", "font", "size", "bold", "italic"});
    band.present = true;
    band.height = length("height", 0);
    if (!has("height"))
        fail(Tr::tr("%1 needs a \"height\"").arg(tagName()));
    const ReportFont bandFont = font(inherited);
    while (!failed() && nextChild())
        readElement(band, kind, bandFont);
}

void Parser::readElement(ReportBand& band, BandKind kind, const ReportFont& inherited) {
    ReportElement e;
    e.place = tag_;
    const QStringView name = xml_.name();
    if (name == QLatin1String("text")) {
        e.kind = ReportElement::Kind::Text;
        allowOnly({"x", "y", "width", "height", "align", "font", "size", "bold", "italic"});
    } else if (name == QLatin1String("field")) {
        e.kind = ReportElement::Kind::Field;
        allowOnly({"name", "or", "x", "y", "width", "height", "align", "format", "font", "size",
                   "bold", "italic"});
        if (!holdsFields(kind))
            fail(Tr::tr("a <field> belongs in <detail>, <group-header> or "
                        "<group-footer>"));
        e.field = required("name");
        e.orField = attribute("or").trimmed();
    } else if (name == QLatin1String("summary")) {
        e.kind = ReportElement::Kind::Summary;
        allowOnly({"function", "field", "x", "y", "width", "height", "align", "format", "font",
                   "size", "bold", "italic"});
        if (!holdsSummaries(kind))
            fail(Tr::tr("a <summary> belongs in <group-footer> or <report-footer>"));
        const QString function = required("function").toLower();
        e.field = attribute("field").trimmed();
        if (function == QLatin1String("sum")) {
            e.function = ReportElement::Function::Sum;
            if (e.field.isEmpty())
                fail(Tr::tr("a <summary> of function \"sum\" needs a \"field\""));
        } else if (function != QLatin1String("count")) {
            fail(Tr::tr("<summary> \"function\" must be \"count\" or \"sum\""));
        }
    } else if (name == QLatin1String("cover")) {
        e.kind = ReportElement::Kind::Cover;
        allowOnly({"x", "y", "width", "height", "align"});
        if (!holdsFields(kind))
            fail(Tr::tr("a <cover> belongs in <detail>, <group-header> or "
                        "<group-footer>"));
    } else if (name == QLatin1String("line")) {
        e.kind = ReportElement::Kind::Line;
        allowOnly({"x", "y", "width", "thickness"});
        e.thickness = length("thickness", e.thickness);
    } else {
        fail(Tr::tr("%1 is not an element of a band").arg(tagName()));
        return;
    }
    const double x = length("x", 0);
    const double y = length("y", 0);
    const double width = length("width", 0);
    if (!has("width"))
        fail(Tr::tr("%1 needs a \"width\"").arg(tagName()));
    e.box = QRectF(x, y, width, length("height", qMax(0.0, band.height - y)));
    e.font = font(inherited);

    const QString align = attribute("align").trimmed().toLower();
    if (align == QLatin1String("center"))
        e.alignment = Qt::AlignHCenter;
    else if (align == QLatin1String("right"))
        e.alignment = Qt::AlignRight;
    else if (!align.isEmpty() && align != QLatin1String("left"))
        fail(Tr::tr("%1 \"align\" must be \"left\", \"center\" or \"right\"").arg(tagName()));

    const QString format = attribute("format").trimmed().toLower();
    if (format == QLatin1String("text"))
        e.format = ReportFormat::Text;
    else if (format == QLatin1String("number"))
        e.format = ReportFormat::Number;
    else if (format == QLatin1String("money"))
        e.format = ReportFormat::Money;
    else if (format == QLatin1String("date"))
        e.format = ReportFormat::Date;
    else if (!format.isEmpty() && format != QLatin1String("auto"))
        fail(Tr::tr("%1 \"format\" must be \"auto\", \"text\", \"number\", \"money\" or "
                    "\"date\"")
                 .arg(tagName()));

    if (e.kind == ReportElement::Kind::Text && !failed()) {
        e.text = xml_.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        QString problem;
        expand(e.text, 1, 1, QString(), &problem);
        if (!problem.isEmpty())
            fail(Tr::tr("in this <text>, %1").arg(problem), e.place);
    } else {
        expectEmpty();
    }
    band.elements << e;
}

} // namespace

QPageLayout ReportTemplate::pageLayout() const {
    return QPageLayout(pageSize, orientation, margins, QPageLayout::Point);
}

TemplateParse parseReportTemplate(const QByteArray& xml) {
    return Parser(xml).run();
}

QString expandReportText(const QString& text, int page, int pages, const QString& date) {
    return expand(text, page, pages, date, nullptr);
}

} // namespace pulpora
