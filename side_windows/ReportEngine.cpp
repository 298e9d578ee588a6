#include "side_windows/ReportEngine.h"

#include "data/collection/Checklist.h"
#include "data/collection/Columns.h"
#include "data/collection/Covers.h"
#include "data/collection/Formats.h"
#include "data/engine/Sqlite.h"
#include "side_windows/ReportTemplate.h"
#include "widgets/Ui.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <sqlite3.h>

#include <optional>
#include <vector>

namespace pulpora {

namespace {

struct Tr {
    Q_DECLARE_TR_FUNCTIONS(ReportEngine)
};

// Why a report could not be printed, in the words the user is shown.
struct ReportFailure {
    QString text;
};

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QString at(TemplatePlace place) {
    return Tr::tr("line %1, column %2").arg(place.line).arg(place.column);
}

QString withoutStop(QString reason) {
    while (reason.endsWith(QLatin1Char('.')))
        reason.chop(1);
    return reason;
}

QString inches(double points) {
    return QString::number(points / 72.0, 'f', 2);
}

bool holdsText(const char* declared) {
    if (declared == nullptr) // an expression: its values say for themselves
        return false;
    const QByteArray type = QByteArray(declared).toUpper();
    return !type.contains("INT") &&
           (type.contains("CHAR") || type.contains("CLOB") || type.contains("TEXT"));
}

// Values from the file as their ten-thousandths; nothing for text or for an amount beyond
// what a currency column holds.
std::optional<qint64> unitsOf(const QVariant& value) {
    if (value.typeId() != QMetaType::LongLong && value.typeId() != QMetaType::Double)
        return std::nullopt;
    return amountUnits(value);
}

// A count or a sum, kept exact: a sum adds ten-thousandths, never floating amounts.
struct Total {
    int column = -1; // the field counted or summed; -1 counts rows
    bool sum = false;
    bool group = false; // per group rather than for the whole report
    qint64 count = 0;
    qint64 units = 0;
    bool overflow = false;

    void reset() {
        count = 0;
        units = 0;
        overflow = false;
    }

    void add(const std::vector<QVariant>& row) {
        const QVariant* value = column >= 0 ? &row[size_t(column)] : nullptr;
        if (!sum) {
            if (value == nullptr || !value->isNull())
                ++count;
            return;
        }
        if (value->isNull())
            return;
        const std::optional<qint64> more = unitsOf(*value);
        if (!more) {
            // Text in a number column adds nothing, as in SQL; an enormous amount spoils the sum.
            overflow = overflow || value->typeId() != QMetaType::QString;
            return;
        }
        if (__builtin_add_overflow(units, *more, &units))
            overflow = true;
    }
};

struct ElementPlan {
    const ReportElement* element = nullptr;
    int column = -1;   // a field's place in the row
    int orColumn = -1; // where the field's column is empty, the place of the one printed
    ColumnKind orKind = ColumnKind::Text;
    int total = -1; // a summary's running total
    ColumnKind kind = ColumnKind::Text;
    bool whole = false; // numbers and amounts are printed whole, never shortened
    QFont font;
    std::optional<QFontMetricsF> metrics;
};

struct BandPlan {
    const ReportBand* band = nullptr;
    std::vector<ElementPlan> elements;

    bool present() const { return band->present; }
    double height() const { return band->present ? band->height : 0; }
};

ColumnKind kindOf(ReportFormat format, ColumnKind natural) {
    switch (format) {
    case ReportFormat::Auto:
        return natural;
    case ReportFormat::Text:
        return ColumnKind::Text;
    case ReportFormat::Number:
        return ColumnKind::Number;
    case ReportFormat::Money:
        return ColumnKind::Money;
    case ReportFormat::Date:
        return ColumnKind::Date;
    }
    return natural;
}

bool sameGroup(const QVariant& a, const QVariant& b) {
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    // Text columns of the collection order without regard to case, so they group so too.
    if (a.typeId() == QMetaType::QString && b.typeId() == QMetaType::QString)
        return a.toString().compare(b.toString(), Qt::CaseInsensitive) == 0;
    return a == b;
}

class Report {
public:
    Report(ReportTemplate report, const QString& templatePath, const QString& databasePath)
        : template_(std::move(report)), templatePath_(templatePath), databasePath_(databasePath) {}

    void open();
    void applyPage(QPrinter& printer, bool keepPaper) const;
    // The page must hold its header and footer and the tallest band between them.
    void checkFits(const QPrinter& printer) const;
    void print(QPrinter& printer);

private:
    QString columnName(const QString& field, TemplatePlace place) const;
    int selectColumn(const QString& field, TemplatePlace place);
    BandPlan plan(const ReportBand& band, bool groupTotals);
    void checkSums() const;
    std::vector<BandPlan*> bands() {
        return {&reportHeader_, &pageHeader_, &groupHeader_, &detail_,
                &groupFooter_,  &pageFooter_, &reportFooter_};
    }

    int run(QPrinter& printer, QPainter* painter, int pages);
    void startPage();
    void endPage();
    void place(BandPlan& band, double keepWith = 0);
    void draw(BandPlan& band, double top);
    void drawText(ElementPlan& plan, double top, const QString& text);
    void drawCover(const ElementPlan& plan, double top);
    QString summaryText(const ElementPlan& plan) const;

    ReportTemplate template_;
    QString templatePath_;
    QString databasePath_;
    Database db_;
    QString source_;
    QString from_; // the source as a query reads it
    QStringList sourceColumns_;
    QStringList selected_;
    int groupColumn_ = -1;
    std::string sql_;
    std::vector<Total> totals_;
    bool hasCovers_ = false; // a collection of an older version has no table of them
    BandPlan reportHeader_, pageHeader_, groupHeader_, detail_, groupFooter_, pageFooter_,
        reportFooter_;

    // The pass under way: the first only counts the pages, the second draws them.
    QPrinter* printer_ = nullptr;
    QPainter* painter_ = nullptr;
    const QFont* painterFont_ = nullptr;
    double scale_ = 1; // device pixels to a point
    double pageHeight_ = 0;
    double y_ = 0;
    int page_ = 0;
    int pages_ = 0;
    bool fresh_ = false; // nothing placed yet below the page header
    QString date_;
    const std::vector<QVariant>* row_ = nullptr;
};

QString Report::columnName(const QString& field, TemplatePlace place) const {
    for (const QString& column : sourceColumns_)
        if (column.compare(field, Qt::CaseInsensitive) == 0)
            return column;
    throw ReportFailure{Tr::tr("The report template \"%1\" names the field \"%2\" at %3, "
                               "but the record source \"%4\" has no such field.")
                            .arg(native(templatePath_), field, at(place), source_)};
}

int Report::selectColumn(const QString& field, TemplatePlace place) {
    const QString name = columnName(field, place);
    qsizetype index = selected_.indexOf(name);
    if (index < 0) {
        index = selected_.size();
        selected_ << name;
    }
    return int(index);
}

BandPlan Report::plan(const ReportBand& band, bool groupTotals) {
    BandPlan out{&band, {}};
    for (const ReportElement& e : band.elements) {
        ElementPlan p;
        p.element = &e;
        const ColumnKind natural = e.field.isEmpty() ? ColumnKind::Number : columnKind(e.field);
        switch (e.kind) {
        case ReportElement::Kind::Field:
            p.column = selectColumn(e.field, e.place);
            p.kind = kindOf(e.format, natural);
            if (!e.orField.isEmpty()) {
                p.orColumn = selectColumn(e.orField, e.place);
                p.orKind = kindOf(e.format, columnKind(e.orField));
            }
            p.whole = p.kind == ColumnKind::Money || p.kind == ColumnKind::Number ||
                      p.kind == ColumnKind::Id;
            break;
        case ReportElement::Kind::Summary: {
            Total total;
            total.sum = e.function == ReportElement::Function::Sum;
            total.group = groupTotals;
            if (!e.field.isEmpty())
                total.column = selectColumn(e.field, e.place);
            p.total = int(totals_.size());
            totals_.push_back(total);
            const ColumnKind counted =
                total.sum && (natural == ColumnKind::Money) ? natural : ColumnKind::Number;
            p.kind = kindOf(e.format, counted);
            p.whole = true;
            break;
        }
        case ReportElement::Kind::Cover:
            p.column = selectColumn(QLatin1String(column::Id), e.place);
            break;
        case ReportElement::Kind::Text:
        case ReportElement::Kind::Line:
            break;
        }
        out.elements.push_back(std::move(p));
    }
    return out;
}

void Report::open() {
    if (!QFileInfo::exists(databasePath_))
        throw ReportFailure{
            Tr::tr("The database \"%1\" does not exist.").arg(native(databasePath_))};
    try {
        db_ = Database(databasePath_, Database::Mode::ReadOnly);
        const QVariant found =
            db_.scalar("SELECT name FROM sqlite_master WHERE type IN ('table', 'view') "
                       "AND name = ?1 COLLATE NOCASE",
                       {template_.source});
        const QString program = programRecordSource(template_.source);
        if (!found.isValid() && program.isEmpty())
            throw ReportFailure{Tr::tr("The report template \"%1\" reads the record source "
                                       "\"%2\" at %3, but the database \"%4\" has no "
                                       "table or saved view of that name.")
                                    .arg(native(templatePath_), template_.source,
                                         at(template_.sourcePlace), native(databasePath_))};
        // The file's own table or view comes first: the program's is only where it has none.
        source_ = found.isValid() ? found.toString() : template_.source;
        from_ = quoteIdentifier(source_);
        if (!found.isValid()) {
            addProgramFunctions(db_);
            from_ = QStringLiteral("(%1) AS %2").arg(program, from_);
        }
        hasCovers_ = db_.scalar("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND "
                                "name = ?1",
                                {QLatin1String(CoversTable)})
                         .toInt() > 0;
        const Statement probe = db_.prepare(("SELECT * FROM " + from_ + " LIMIT 0").toStdString());
        for (int i = 0; i < probe.columnCount(); ++i)
            sourceColumns_ << probe.columnName(i);

        QStringList order;
        if (!template_.groupField.isEmpty()) {
            groupColumn_ = selectColumn(template_.groupField, template_.groupPlace);
            if (template_.sort.isEmpty() ||
                columnName(template_.sort.first().field, template_.sort.first().place) !=
                    selected_[groupColumn_])
                order << quoteIdentifier(selected_[groupColumn_]);
        }
        for (const ReportSortKey& key : template_.sort)
            order << quoteIdentifier(columnName(key.field, key.place)) +
                         (key.descending ? QStringLiteral(" DESC") : QString());
        // A total order, so that the two passes over the rows agree line for line.
        if (!order.isEmpty() && sourceColumns_.contains(QLatin1String(column::Id)))
            order << QStringLiteral("\"ID\"");

        reportHeader_ = plan(template_.reportHeader, false);
        pageHeader_ = plan(template_.pageHeader, false);
        groupHeader_ = plan(template_.groupHeader, true);
        detail_ = plan(template_.detail, false);
        groupFooter_ = plan(template_.groupFooter, true);
        pageFooter_ = plan(template_.pageFooter, false);
        reportFooter_ = plan(template_.reportFooter, false);

        QStringList columns;
        for (const QString& name : selected_)
            columns << quoteIdentifier(name);
        QString sql =
            QStringLiteral("SELECT %1 FROM %2")
                .arg(columns.isEmpty() ? QStringLiteral("1") : columns.join(u", "), from_);
        if (!order.isEmpty())
            sql += QStringLiteral(" ORDER BY ") + order.join(u", ");
        sql_ = sql.toStdString();
        checkSums();
    } catch (const DbError& error) {
        throw ReportFailure{Tr::tr("The database \"%1\" cannot be read: %2.")
                                .arg(native(databasePath_), withoutStop(error.message()))};
    }
}

void Report::checkSums() const {
    const Statement query = db_.prepare(sql_);
    for (const BandPlan* band : {&groupFooter_, &reportFooter_})
        for (const ElementPlan& p : band->elements) {
            if (p.total < 0 || !totals_[size_t(p.total)].sum)
                continue;
            const int column = totals_[size_t(p.total)].column;
            if (holdsText(sqlite3_column_decltype(query.handle(), column)))
                throw ReportFailure{
                    Tr::tr("The report template \"%1\" sums the field \"%2\" at %3, but "
                           "that field holds text.")
                        .arg(native(templatePath_), p.element->field, at(p.element->place))};
        }
}

void Report::applyPage(QPrinter& printer, bool keepPaper) const {
    if (!keepPaper) {
        printer.setPageSize(template_.pageSize);
        printer.setPageOrientation(template_.orientation);
    }
    printer.setPageMargins(template_.margins, QPageLayout::Point);
}

void Report::checkFits(const QPrinter& printer) const {
    const double height = printer.pageRect(QPrinter::Point).height();
    double tallest = 0;
    for (const BandPlan* band : {&groupHeader_, &detail_, &groupFooter_, &reportFooter_})
        tallest = qMax(tallest, band->height());
    const double needed =
        pageHeader_.height() + pageFooter_.height() + qMax(tallest, reportHeader_.height());
    if (needed > height)
        throw ReportFailure{Tr::tr("The report template \"%1\" does not fit on the page: "
                                   "its bands need %2 in of the %3 in between the "
                                   "margins.")
                                .arg(native(templatePath_), inches(needed), inches(height))};
}

void Report::print(QPrinter& printer) {
    checkFits(printer);
    try {
        // One read for both passes, so that the count of pages is the count printed.
        db_.exec("BEGIN");
        struct EndRead {
            const Database& db;
            ~EndRead() { sqlite3_exec(db.handle(), "ROLLBACK", nullptr, nullptr, nullptr); }
        } endRead{db_};
        const int pages = run(printer, nullptr, 0);
        QPainter painter;
        if (!painter.begin(&printer))
            throw ReportFailure{Tr::tr("The report could not be sent to the printer "
                                       "\"%1\".")
                                    .arg(printer.outputFileName().isEmpty()
                                             ? printer.printerName()
                                             : native(printer.outputFileName()))};
        run(printer, &painter, pages);
        painter.end();
    } catch (const DbError& error) {
        throw ReportFailure{Tr::tr("The database \"%1\" cannot be read: %2.")
                                .arg(native(databasePath_), withoutStop(error.message()))};
    }
}

int Report::run(QPrinter& printer, QPainter* painter, int pages) {
    printer_ = &printer;
    painter_ = painter;
    painterFont_ = nullptr;
    scale_ = printer.resolution() / 72.0;
    pageHeight_ = printer.pageRect(QPrinter::Point).height();
    page_ = 0;
    pages_ = pages;
    date_ = formatMediumDate(QDate::currentDate());
    for (Total& total : totals_)
        total.reset();
    if (painter != nullptr) {
        painter->setPen(Qt::black);
        for (BandPlan* band : bands())
            for (ElementPlan& p : band->elements) {
                QFont font(p.element->font.family);
                font.setPointSizeF(p.element->font.size);
                font.setBold(p.element->font.bold);
                font.setItalic(p.element->font.italic);
                p.font = QFont(font, painter->device());
                p.metrics.emplace(p.font, painter->device());
            }
    }

    Statement query = db_.prepare(sql_);
    const bool grouped = groupColumn_ >= 0;
    // Counting pages needs only the group of each row.
    const int first = painter != nullptr ? 0 : qMax(0, groupColumn_);
    const int last = painter != nullptr ? int(selected_.size()) : grouped ? groupColumn_ + 1 : 0;
    const auto read = [&](std::vector<QVariant>& row) {
        if (!query.step())
            return false;
        for (int i = first; i < last; ++i)
            row[size_t(i)] = query.value(i);
        return true;
    };
    // One row ahead, so that a group's footer is kept with its last line.
    std::vector<QVariant> current(selected_.size());
    std::vector<QVariant> next(selected_.size());
    bool more = read(next);
    bool startsGroup = true;
    startPage();
    while (more) {
        current.swap(next);
        more = read(next);
        const bool endsGroup = grouped && (!more || !sameGroup(current[size_t(groupColumn_)],
                                                               next[size_t(groupColumn_)]));
        const double footer = endsGroup ? groupFooter_.height() : 0;
        row_ = &current;
        if (grouped && startsGroup) {
            for (Total& total : totals_)
                if (total.group)
                    total.reset();
            place(groupHeader_, detail_.height() + footer);
        }
        if (painter != nullptr)
            for (Total& total : totals_)
                total.add(current);
        place(detail_, footer);
        if (endsGroup)
            place(groupFooter_);
        startsGroup = endsGroup;
    }
    place(reportFooter_);
    endPage();
    return page_;
}

void Report::startPage() {
    if (page_ > 0 && painter_ != nullptr && !printer_->newPage())
        throw ReportFailure{Tr::tr("The printer stopped at page %1 of the report.").arg(page_ + 1)};
    ++page_;
    y_ = 0;
    if (page_ == 1 && reportHeader_.present()) {
        draw(reportHeader_, y_);
        y_ += reportHeader_.height();
    }
    draw(pageHeader_, y_);
    y_ += pageHeader_.height();
    fresh_ = page_ > 1 || !reportHeader_.present();
}

void Report::endPage() {
    draw(pageFooter_, pageHeight_ - pageFooter_.height());
}

void Report::place(BandPlan& band, double keepWith) {
    if (!band.present())
        return;
    // A band that fits on no page is put on a page of its own rather than looping.
    if (!fresh_ && y_ + band.height() + keepWith > pageHeight_ - pageFooter_.height()) {
        endPage();
        startPage();
    }
    draw(band, y_);
    y_ += band.height();
    fresh_ = false;
}

void Report::draw(BandPlan& band, double top) {
    if (painter_ == nullptr || !band.present())
        return;
    for (ElementPlan& p : band.elements) {
        const ReportElement& e = *p.element;
        switch (e.kind) {
        case ReportElement::Kind::Text:
            drawText(p, top,
                     e.text.contains(QLatin1Char('{')) || e.text.contains(QLatin1Char('}'))
                         ? expandReportText(e.text, page_, pages_, date_)
                         : e.text);
            break;
        case ReportElement::Kind::Field: {
            QString text = displayText(p.kind, (*row_)[size_t(p.column)]);
            if (text.trimmed().isEmpty() && p.orColumn >= 0)
                text = displayText(p.orKind, (*row_)[size_t(p.orColumn)]);
            if (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')))
                text = text.simplified();
            drawText(p, top, text);
            break;
        }
        case ReportElement::Kind::Summary:
            drawText(p, top, summaryText(p));
            break;
        case ReportElement::Kind::Cover:
            drawCover(p, top);
            break;
        case ReportElement::Kind::Line: {
            painter_->setPen(QPen(Qt::black, e.thickness * scale_));
            const double y = (top + e.box.y()) * scale_;
            painter_->drawLine(QPointF(e.box.x() * scale_, y), QPointF(e.box.right() * scale_, y));
            break;
        }
        }
    }
}

void Report::drawText(ElementPlan& p, double top, const QString& text) {
    const ReportElement& e = *p.element;
    const QRectF box(e.box.x() * scale_, (top + e.box.y()) * scale_, e.box.width() * scale_,
                     e.box.height() * scale_);
    int flags = int(e.alignment) | Qt::AlignVCenter | Qt::TextSingleLine;
    QString shown = text;
    if (p.whole)
        flags |= Qt::TextDontClip;
    else if (p.metrics->horizontalAdvance(text) > box.width())
        shown = p.metrics->elidedText(text, Qt::ElideRight, box.width());
    if (painterFont_ != &p.font) {
        painter_->setFont(p.font);
        painterFont_ = &p.font;
    }
    painter_->drawText(box, flags, shown);
}

// The comic's thumbnail, as large as its box lets it be; nothing for a comic without one.
void Report::drawCover(const ElementPlan& p, double top) {
    const QVariant id = (*row_)[size_t(p.column)];
    if (!hasCovers_ || id.isNull())
        return;
    QImage image;
    if (!image.loadFromData(coverThumbnail(db_, id.toLongLong())))
        return;
    const ReportElement& e = *p.element;
    const QRectF box(e.box.x() * scale_, (top + e.box.y()) * scale_, e.box.width() * scale_,
                     e.box.height() * scale_);
    const QSizeF size = QSizeF(image.size()).scaled(box.size(), Qt::KeepAspectRatio);
    double x = box.x();
    if (e.alignment & Qt::AlignHCenter)
        x += (box.width() - size.width()) / 2;
    else if (e.alignment & Qt::AlignRight)
        x += box.width() - size.width();
    painter_->drawImage(QRectF(QPointF(x, box.y() + (box.height() - size.height()) / 2), size),
                        image);
}

QString Report::summaryText(const ElementPlan& p) const {
    const Total& total = totals_[size_t(p.total)];
    if (!total.sum)
        return displayText(p.kind, total.count);
    if (total.overflow)
        return Tr::tr("(too large)");
    return displayText(p.kind, amountFromUnits(total.units));
}

ReportTemplate loadTemplate(const QString& path) {
    if (!QFileInfo::exists(path))
        throw ReportFailure{Tr::tr("The report template \"%1\" does not exist.").arg(native(path))};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ReportFailure{Tr::tr("The report template \"%1\" cannot be read: %2.")
                                .arg(native(path), withoutStop(file.errorString()))};
    TemplateParse parsed = parseReportTemplate(file.readAll());
    if (parsed.report)
        return std::move(*parsed.report);
    const TemplateProblem& problem = parsed.problem;
    if (problem.notATemplate)
        throw ReportFailure{Tr::tr("The file \"%1\" is not a report template (%2: %3).")
                                .arg(native(path), at(problem.place), withoutStop(problem.reason))};
    throw ReportFailure{Tr::tr("The report template \"%1\" has an error at %2: %3.")
                            .arg(native(path), at(problem.place), withoutStop(problem.reason))};
}

struct ProgramPrinter {
    QPrinter* printer = nullptr;
    bool pageChosen = false;
};

ProgramPrinter& programPrinterState() {
    static ProgramPrinter state;
    return state;
}

} // namespace

void ReportEngine::setDataFile(int index, const QString& path) {
    while (dataFiles_.size() <= index)
        dataFiles_ << QString();
    dataFiles_[index] = path;
}

bool ReportEngine::start() {
    lastErrorText_.clear();
    try {
        ReportTemplate report = loadTemplate(reportFileName_);
        QString database = dataFiles_.value(0);
        if (database.isEmpty() && !report.database.isEmpty())
            database = QFileInfo(reportFileName_).dir().absoluteFilePath(report.database);
        if (database.isEmpty())
            throw ReportFailure{Tr::tr("The report template \"%1\" names no database.")
                                    .arg(native(reportFileName_))};
        Report run(std::move(report), reportFileName_, database);
        run.open();
        QPrinter& printer = printer_ != nullptr ? *printer_ : programPrinter();
        run.applyPage(printer, printer_ == nullptr && programPrinterPageChosen());
        run.checkFits(printer);
        if (destination_ == Destination::Printer) {
            run.print(printer);
            return true;
        }
        QPrintPreviewDialog preview(&printer, parent_);
        preview.setWindowIcon(programIcon());
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, [&](QPrinter* target) {
            try {
                run.print(*target);
            } catch (const ReportFailure& failure) {
                if (lastErrorText_.isEmpty())
                    lastErrorText_ = failure.text;
            }
        });
        preview.exec();
    } catch (const ReportFailure& failure) {
        lastErrorText_ = failure.text;
    }
    return lastErrorText_.isEmpty();
}

QPrinter& programPrinter() {
    ProgramPrinter& state = programPrinterState();
    if (state.printer == nullptr) {
        state.printer = new QPrinter(QPrinter::HighResolution);
        // A printer outliving the application would be torn down without its platform.
        qAddPostRoutine([] {
            delete programPrinterState().printer;
            programPrinterState() = ProgramPrinter();
        });
    }
    return *state.printer;
}

bool programPrinterPageChosen() {
    return programPrinterState().pageChosen;
}

void setProgramPrinterPageChosen() {
    programPrinterState().pageChosen = true;
}

} // namespace pulpora
