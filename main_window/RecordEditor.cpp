#include "main_window/RecordEditor.h"

#include "data/collection/Barcode.h"
#include "data/collection/Collection.h"
#include "data/collection/Columns.h"
#include "data/collection/Formats.h"
#include "data/collection/Grades.h"
#include "data/collection/History.h"
#include "data/collection/IssueLabel.h"
#include "main_window/DatabaseFailure.h"
#include "main_window/FormControls.h"
#include "main_window/FormattedBox.h"
#include "widgets/ComboBox.h"
#include "widgets/DataControl.h"
#include "widgets/Messages.h"

#include <QCompleter>
#include <QDataWidgetMapper>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>

#include <cstdlib>
#include <utility>

namespace pulpora {

namespace {

// The most characters a box can hold; -1 for a box that holds any text.
int boxRoom(const QWidget* box) {
    if (const auto* line = qobject_cast<const QLineEdit*>(box))
        return line->maxLength();
    if (const auto* combo = qobject_cast<const QComboBox*>(box))
        return combo->lineEdit() != nullptr ? combo->lineEdit()->maxLength() : -1;
    return -1;
}

// The length of a value as its box was given it to show.
qsizetype givenLength(const QWidget* box, const QVariant& value) {
    if (const auto* formatted = qobject_cast<const FormattedBox*>(box))
        return formatted->typedText().size();
    return value.toString().size();
}

QString boxText(const QWidget* box) {
    if (const auto* formatted = qobject_cast<const FormattedBox*>(box))
        return formatted->typedText();
    if (const auto* line = qobject_cast<const QLineEdit*>(box))
        return line->text();
    if (const auto* combo = qobject_cast<const ComboBox*>(box))
        return combo->storedText();
    if (const auto* combo = qobject_cast<const QComboBox*>(box))
        return combo->currentText();
    return {};
}

// The box the user is sent back to, with its text selected to be typed over.
void focusWithTextSelected(QWidget* box) {
    box->setFocus(Qt::OtherFocusReason);
    if (auto* combo = qobject_cast<QComboBox*>(box)) {
        if (QLineEdit* line = combo->lineEdit())
            line->selectAll();
    } else if (auto* line = qobject_cast<QLineEdit*>(box)) {
        line->selectAll();
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(box)) {
        memo->selectAll();
    }
}

// A bound box would take Esc to put back its own value; while a comic is edited the key is
// handed on to Cancel Edit instead, whichever box has the focus.
class CancelKey : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride &&
            static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel)) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// By the grade's name; "Fair" has no factor.
// Factors in tenths, so that the estimate is reckoned exactly.
constexpr std::pair<const char*, int> ConditionFactor[] = {
    {"Mint", 11},     {"Near Mint", 10}, {"Very Fine", 9}, {"Fine", 8},
    {"Very Good", 7}, {"Good", 6},       {"Poor", 5},      {"Very Poor", 4},
};

} // namespace

RecordEditor::RecordEditor(QWidget* form) : QObject(form), form_(form) {
    buildBoxes(form);
}

void RecordEditor::buildBoxes(QWidget* form) {
    QLabel* titleLabel = formLabel(form, "Label5", tr("Comic"), 240, 1800, 612, 252);
    // The navigator takes part of the title's width, for a caption such as "1234 of 5678".
    titleBox_ = formBox<QLineEdit>(form, "Comic", titleLabel, 240, 2040, 3492, 288);
    navigator_ = new DataControl(form);
    navigator_->setObjectName(QStringLiteral("Data1"));
    navigator_->setFont(designFont(8.25, false));
    navigator_->setNewRowCaption(tr("New comic"));
    placeTwips(navigator_, 3840, 2040, 2412, 300);
    QLabel* charactersLabel =
        formLabel(form, "Label21", tr("Characters In Comic"), 6480, 1800, 2052, 252);
    charactersBox_ = memoBox(form, "Character", charactersLabel, 6480, 2040, 2172, 2172);
    QLabel* noteLabel = formLabel(form, "Label14", tr("Notes"), 6480, 4320, 972, 252);
    noteBox_ = memoBox(form, "Note", noteLabel, 6480, 4560, 2172, 2052);

    issueFrame_ = formFrame(form, "Frame5", QString(), 240, 2520, 2772, 4092);
    QLabel* issueLabel = formLabel(issueFrame_, "Label6", tr("Issue"), 240, 240, 612, 252);
    issueBox_ = formBox<QLineEdit>(issueFrame_, "Issue", issueLabel, 240, 480, 735, 285);
    QLabel* issueDateLabel =
        formLabel(issueFrame_, "Label8", tr("Issue Date"), 1200, 240, 972, 252);
    issueDateBox_ =
        formattedBox(issueFrame_, "Date", issueDateLabel, ColumnKind::Date, 1200, 480, 1332, 300);
    QLabel* editionLabel = formLabel(issueFrame_, "Label7", tr("Edition"), 240, 840, 732, 252);
    editionBox_ = formBox<QLineEdit>(issueFrame_, "Edition", editionLabel, 240, 1080, 735, 285);
    QLabel* copiesLabel = formLabel(issueFrame_, "Label9", tr("Copies"), 1200, 840, 732, 252);
    copiesBox_ = formBox<QLineEdit>(issueFrame_, "Copies", copiesLabel, 1200, 1080, 735, 285);
    QLabel* publisherLabel =
        formLabel(issueFrame_, "Label10", tr("Publisher"), 240, 1560, 972, 252);
    publisherBox_ =
        comboBox(issueFrame_, "PublisherCombo", publisherLabel, true, 240, 1800, 2292, 315);
    QLabel* inkerLabel = formLabel(issueFrame_, "Label11", tr("Inked By"), 240, 2160, 972, 252);
    inkerBox_ = formBox<QLineEdit>(issueFrame_, "Inker", inkerLabel, 240, 2400, 2292, 288);
    QLabel* pencilerLabel =
        formLabel(issueFrame_, "Label12", tr("Penciled By"), 240, 2760, 1212, 252);
    pencilerBox_ = formBox<QLineEdit>(issueFrame_, "Penciler", pencilerLabel, 240, 3000, 2292, 288);
    QLabel* writerLabel = formLabel(issueFrame_, "Label13", tr("Written By"), 240, 3360, 972, 252);
    writerBox_ = formBox<QLineEdit>(issueFrame_, "Story", writerLabel, 240, 3600, 2292, 288);

    seriesFrame_ = formFrame(form, "Frame3", QString(), 3240, 2520, 3012, 1572);
    QLabel* seriesTitleLabel =
        formLabel(seriesFrame_, "Label15", tr("Series Title"), 240, 360, 1092, 252);
    seriesTitleBox_ =
        formBox<QLineEdit>(seriesFrame_, "SeriesTitle", seriesTitleLabel, 240, 600, 2592, 288);
    QLabel* partLabel = formLabel(seriesFrame_, "Label16", tr("Part"), 240, 1080, 492, 252);
    partBox_ = formBox<QLineEdit>(seriesFrame_, "Part", partLabel, 840, 1080, 612, 288);
    QLabel* partCountLabel = formLabel(seriesFrame_, "Label17", tr("Of"), 1680, 1080, 372, 252);
    partCountBox_ =
        formBox<QLineEdit>(seriesFrame_, "OfPart", partCountLabel, 2160, 1080, 672, 288);
    partCountBox_->setAccessibleName(tr("Of Part"));

    valueFrame_ = formFrame(form, "Frame1", QString(), 3240, 4200, 3012, 2412);
    QLabel* conditionLabel = formLabel(valueFrame_, "Label18", tr("Condition"), 240, 240, 972, 252);
    conditionBox_ = comboBox(valueFrame_, "Condition", conditionLabel, true, 240, 480, 2592, 315);
    // A grade stays as typed, letter case included: the value estimate compares it exactly.
    conditionBox_->completer()->setCaseSensitivity(Qt::CaseSensitive);
    // The amounts take the width their labels leave, so that $99,999,999.99 shows whole.
    const auto amountBox = [this](const char* labelName, const QString& caption, const char* name,
                                  double y) {
        QLabel* label = formLabel(valueFrame_, labelName, caption, 240, y, 1272, 252);
        return formattedBox(valueFrame_, name, label, ColumnKind::Money, 1560, y, 1272, 252);
    };
    purchasePriceBox_ = amountBox("Label4", tr("Purchase Price"), "PurchasePrice", 960);
    coverPriceBox_ = amountBox("Label1", tr("Cover Price"), "CoverPrice", 1320);
    nearMintValueBox_ = amountBox("Label2", tr("Near Mint Value"), "NearMintValue", 1680);
    currentValueBox_ = amountBox("Label3", tr("Current Value"), "CurrentValue", 2040);
    buildCopyBoxes(form);
    // Browsing only shows the stored value; the estimate is made while editing.
    connect(currentValueBox_, &FormattedBox::gotFocus, this, [this] {
        if (!currentValueBox_->isReadOnly())
            estimateValue();
    });
}

void RecordEditor::buildCopyBoxes(QWidget* form) {
    copyFrame_ = formFrame(form, "CopyFrame", tr("This Copy"), 8880, 600, 3012, 6012);
    QWidget* f = copyFrame_;
    const auto line = [f](const char* labelName, const QString& caption, const char* name, double x,
                          double y, double w) {
        QLabel* label = formLabel(f, labelName, caption, x, y, w, 252);
        return formBox<QLineEdit>(f, name, label, x, y + 240, w, 288);
    };
    volumeBox_ = line("VolumeLabel", tr("Volume"), "Volume", 240, 300, 1212);
    printingBox_ = line("PrintingLabel", tr("Printing"), "Printing", 1620, 300, 1212);
    // The printed issue's caption is the longest: it takes more of the row.
    issueLabelBox_ = line("IssueLabelLabel", tr("Issue as Printed"), "IssueLabel", 240, 900, 1560);
    variantBox_ = line("VariantLabel", tr("Variant"), "Variant", 1920, 900, 912);
    barcodeBox_ = line("BarcodeLabel", tr("Barcode"), "Barcode", 240, 1500, 2592);
    addOnLabel_ = formLabel(f, "BarcodeAddOn", QString(), 240, 2040, 2592, 252);
    addOnLabel_->setFocusPolicy(Qt::NoFocus);
    isbnBox_ = line("IsbnLabel", tr("ISBN"), "ISBN", 240, 2340, 2592);
    QLabel* graderLabel = formLabel(f, "GraderLabel", tr("Grader"), 240, 2940, 1212, 252);
    graderBox_ = comboBox(f, "Grader", graderLabel, true, 240, 3180, 1212, 315);
    certificateBox_ = line("CertificateLabel", tr("Certificate"), "Certificate", 1620, 2940, 1212);
    QLabel* purchaseDateLabel =
        formLabel(f, "PurchaseDateLabel", tr("Purchase Date"), 240, 3600, 1212, 252);
    purchaseDateBox_ =
        formattedBox(f, "PurchaseDate", purchaseDateLabel, ColumnKind::Date, 240, 3840, 1212, 300);
    signedBox_ = line("SignedLabel", tr("Signed By"), "Signed", 1620, 3600, 1212);
    sellerBox_ = line("SellerLabel", tr("Seller"), "Seller", 240, 4260, 2592);
    storageBox_ = line("StorageLabel", tr("Storage"), "Storage", 240, 4860, 2592);
    gcdIssueBox_ = new QLineEdit(f);
    gcdIssueBox_->setObjectName(QStringLiteral("GcdIssue"));
    gcdIssueBox_->setAccessibleName(tr("GCD Issue"));
    gcdIssueBox_->hide();
    // What the add-on says shows beside the code as it is typed, and is read with it.
    connect(barcodeBox_, &QLineEdit::textChanged, this, [this](const QString& text) {
        const std::optional<QString> stored = storedBarcode(text);
        const QString said = stored ? barcodeAddOnText(*stored) : QString();
        addOnLabel_->setText(said);
        barcodeBox_->setAccessibleDescription(said);
    });
    connect(issueLabelBox_, &QLineEdit::editingFinished, this, &RecordEditor::fillFromIssueLabel);
}

void RecordEditor::fillFromIssueLabel() {
    if (issueLabelBox_->isReadOnly())
        return;
    const PrintedIssue printed = readIssueLabel(issueLabelBox_->text());
    if (issueBox_->text().isEmpty() && !printed.issue.isNull())
        issueBox_->setText(printed.issue.toString());
    if (volumeBox_->text().isEmpty() && !printed.volume.isNull())
        volumeBox_->setText(printed.volume.toString());
    if (variantBox_->text().isEmpty() && !printed.variant.isEmpty())
        variantBox_->setText(printed.variant);
}

QList<QWidget*> RecordEditor::tabChain() const {
    return {titleBox_,         issueBox_,        issueDateBox_,  editionBox_,       copiesBox_,
            publisherBox_,     inkerBox_,        pencilerBox_,   writerBox_,        seriesTitleBox_,
            partBox_,          partCountBox_,    conditionBox_,  purchasePriceBox_, coverPriceBox_,
            nearMintValueBox_, currentValueBox_, charactersBox_, noteBox_};
}

RecordSource& RecordEditor::records() const {
    return navigator_->recordSource();
}

void RecordEditor::open(Collection& collection, const QString& order) {
    records().setCollection(&collection);
    requeryRecordSource(records(), order);
    bindBoxes();
    routeCancelKey();
    conditionBox_->addStoredItems(conditionGrades(), shownGrades());
    publisherBox_->addItems(publishers());
    graderBox_->addItems(offeredGraders());
    showCurrent();
}

void RecordEditor::bindBoxes() {
    mapper_ = new QDataWidgetMapper(this);
    mapper_->setModel(&navigator_->model());
    mapper_->setSubmitPolicy(QDataWidgetMapper::ManualSubmit);
    const std::pair<QWidget*, const char*> bindings[] = {{titleBox_, column::Comic},
                                                         {issueBox_, column::Issue},
                                                         {issueDateBox_, column::Date},
                                                         {editionBox_, column::Edition},
                                                         {copiesBox_, column::Copies},
                                                         {publisherBox_, column::Publisher},
                                                         {inkerBox_, column::Inker},
                                                         {pencilerBox_, column::Penciler},
                                                         {writerBox_, column::Story},
                                                         {seriesTitleBox_, column::SeriesTitle},
                                                         {partBox_, column::Part},
                                                         {partCountBox_, column::OfPart},
                                                         {conditionBox_, column::Condition},
                                                         {purchasePriceBox_, column::PurchasePrice},
                                                         {coverPriceBox_, column::CoverPrice},
                                                         {nearMintValueBox_, column::MintValue},
                                                         {currentValueBox_, column::CurrentValue},
                                                         {charactersBox_, column::Characters},
                                                         {noteBox_, column::Note},
                                                         {volumeBox_, column::Volume},
                                                         {issueLabelBox_, column::IssueLabel},
                                                         {variantBox_, column::Variant},
                                                         {printingBox_, column::Printing},
                                                         {barcodeBox_, column::Barcode},
                                                         {isbnBox_, column::Isbn},
                                                         {graderBox_, column::Grader},
                                                         {certificateBox_, column::Certificate},
                                                         {purchaseDateBox_, column::PurchaseDate},
                                                         {signedBox_, column::Signed},
                                                         {sellerBox_, column::Seller},
                                                         {storageBox_, column::Storage},
                                                         {gcdIssueBox_, column::GcdIssue}};
    for (const auto& [widget, column] : bindings) {
        const int field = records().fieldIndex(QString::fromLatin1(column));
        if (field >= 0)
            mapper_->addMapping(widget, field);
    }
    connect(&records(), &RecordSource::currentChanged, this, &RecordEditor::showCurrent);
    // After the mapper, which fills the boxes from the same signal.
    connect(&navigator_->model(), &QAbstractItemModel::dataChanged, this,
            &RecordEditor::boxesFilled);
}

void RecordEditor::routeCancelKey() {
    // After the mapper's own filter, so that this one sees the key first.
    auto* key = new CancelKey(this);
    for (int field = 0; field < records().fieldCount(); ++field)
        if (QWidget* widget = mapper_->mappedWidgetAt(field))
            widget->installEventFilter(key);
}

void RecordEditor::showCurrent() {
    const int row = navigator_->model().currentRow();
    if (row >= 0) {
        mapper_->setCurrentIndex(row);
    } else { // no current comic: the boxes stand empty
        for (int field = 0; field < records().fieldCount(); ++field) {
            if (QWidget* widget = mapper_->mappedWidgetAt(field)) {
                const QByteArray property = mapper_->mappedPropertyName(widget);
                widget->setProperty(property.constData(), QVariant(QString()));
            }
        }
    }
    boxesFilled();
}

void RecordEditor::boxesFilled() {
    // A value longer than its box shows its start, as it is read, not the end setText leaves.
    for (int field = 0; field < records().fieldCount(); ++field) {
        QWidget* widget = mapper_->mappedWidgetAt(field);
        auto* line = qobject_cast<QLineEdit*>(widget);
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            line = combo->lineEdit();
        if (line != nullptr)
            line->setCursorPosition(0);
    }
    rememberLoadedValues();
}

void RecordEditor::rememberLoadedValues() {
    const RecordModel& model = navigator_->model();
    const int row = model.currentRow();
    loaded_.assign(static_cast<size_t>(records().fieldCount()), {});
    for (int field = 0; field < records().fieldCount(); ++field) {
        QWidget* widget = mapper_->mappedWidgetAt(field);
        if (widget == nullptr)
            continue;
        LoadedBox& box = loaded_[static_cast<size_t>(field)];
        box.shown = widget->property(mapper_->mappedPropertyName(widget));
        const qsizetype length =
            givenLength(widget, row >= 0 ? model.index(row, field).data(Qt::EditRole) : QVariant());
        const int room = boxRoom(widget);
        if (room >= 0 && length > room)
            box.cutLength = length;
    }
}

void RecordEditor::rememberShownValues() {
    valuesAtEdit_.clear();
    for (int field = 0; field < records().fieldCount(); ++field)
        if (QWidget* widget = mapper_->mappedWidgetAt(field))
            valuesAtEdit_ << widget->property(mapper_->mappedPropertyName(widget));
}

bool RecordEditor::shownValuesChanged() const {
    qsizetype i = 0;
    for (int field = 0; field < records().fieldCount(); ++field) {
        if (QWidget* widget = mapper_->mappedWidgetAt(field)) {
            if (i >= valuesAtEdit_.size() ||
                widget->property(mapper_->mappedPropertyName(widget)) != valuesAtEdit_[i])
                return true;
            ++i;
        }
    }
    return false;
}

// Browsing, the boxes are read-only, not disabled: their text stays in the text colour,
// to be read, selected and copied, on the window's colour as read-only boxes are drawn.
// Those of the three frames leave the Tab order, which then runs from the quick find to
// the title and the two multi-line boxes.
void RecordEditor::setEditing(bool editing) {
    for (int field = 0; field < records().fieldCount(); ++field) {
        QWidget* box = mapper_->mappedWidgetAt(field);
        if (box == nullptr)
            continue;
        box->setProperty("readOnly", !editing);
        QPalette colours;
        if (!editing) {
            colours = box->palette();
            for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                colours.setColor(group, QPalette::Base, colours.color(group, QPalette::Window));
        }
        box->setPalette(colours);
        if (box->parentWidget() != form_) {
            const int policy =
                editing ? box->focusPolicy() | Qt::TabFocus : box->focusPolicy() & ~Qt::TabFocus;
            box->setFocusPolicy(static_cast<Qt::FocusPolicy>(policy));
        }
    }
    editing_ = editing;
    if (!editing)
        clearPendingCover();
    navigator_->setEnabled(!editing);
    emit editingChanged(editing);
    if (editing)
        titleBox_->setFocus();
}

void RecordEditor::addNew() {
    setEditing(true);
    records().addNew();
    showCurrent();
    rememberShownValues();
}

void RecordEditor::edit() {
    if (!records().hasCurrent())
        return; // nothing to edit in an empty collection
    setEditing(true);
    try {
        records().edit(); // reads the comic afresh, which a lock can refuse
    } catch (const DbError& error) {
        setEditing(false);
        reportFailure(tr("The comic cannot be edited now."), error);
        return;
    }
    rememberShownValues();
}

void RecordEditor::save() {
    if (records().editMode() == RecordSource::EditMode::None) {
        setEditing(false);
        return;
    }
    const std::vector<int> fields = fieldsToWrite();
    if (!typedValuesAccepted(fields) || !shortenedValuesAgreed(fields))
        return;
    const bool adding = records().editMode() == RecordSource::EditMode::AddNew;
    RecordModel& model = navigator_->model();
    const int row = model.currentRow();
    std::optional<QString> saved; // the name of the step the save recorded, if any
    const QMetaObject::Connection hearing =
        connect(&records().collection()->history(), &History::recorded, this,
                [&saved](const HistoryStep& step) { saved = step.name(); });
    const auto stopHearing = qScopeGuard([&hearing] { disconnect(hearing); });
    try {
        for (int field : fields) {
            QWidget* widget = mapper_->mappedWidgetAt(field);
            model.setData(model.index(row, field),
                          widget->property(mapper_->mappedPropertyName(widget)));
        }
        records().update(pendingCoverWrite());
    } catch (const DbError& error) {
        reportFailure(tr("The comic was not saved. It is still being edited: click Save to "
                         "try again."),
                      error);
        return;
    }
    clearPendingCover();
    setEditing(false);
    if (adding) { // the record source puts a new row last; it belongs in the order shown
        try {
            records().placeRow(records().idAt(records().absolutePosition()));
        } catch (const DbError& error) {
            reportFailure(tr("The comic was saved, but it cannot be shown in its place now."),
                          error);
        }
    }
    if (saved)
        emit statusChanged(tr("Saved \"%1\".").arg(*saved));
}

// A new comic is written whole; an edited one only in the boxes the collector changed, so
// that a value a box could not show whole, or shows in another form, stays as stored.
std::vector<int> RecordEditor::fieldsToWrite() const {
    const bool adding = records().editMode() == RecordSource::EditMode::AddNew;
    std::vector<int> fields;
    for (int field = 0; field < records().fieldCount(); ++field) {
        QWidget* widget = mapper_->mappedWidgetAt(field);
        if (widget == nullptr)
            continue;
        const auto f = static_cast<size_t>(field);
        if (adding || f >= loaded_.size() ||
            widget->property(mapper_->mappedPropertyName(widget)) != loaded_[f].shown)
            fields.push_back(field);
    }
    return fields;
}

// Every box written must hold a value its column can take before anything is written, so
// that a refused value is named by its box's label and the row is not half-written.
bool RecordEditor::typedValuesAccepted(const std::vector<int>& fields) {
    for (int field : fields) {
        QWidget* widget = mapper_->mappedWidgetAt(field);
        const Parsed parsed = parseForColumn(records().fieldKind(field),
                                             widget->property(mapper_->mappedPropertyName(widget)));
        QString problem = parsed.error;
        if (widget == barcodeBox_)
            problem = barcodeProblem(barcodeBox_->text());
        else if (widget == isbnBox_)
            problem = isbnProblem(isbnBox_->text());
        if (!problem.isEmpty()) {
            showError(form_->window(),
                      tr("The comic was not saved: the %1 box holds a value it cannot "
                         "take.\n\n%2\n\nCorrect it and click Save again.")
                          .arg(widget->accessibleName(), problem));
            focusWithTextSelected(widget);
            return false;
        }
    }
    // A code is kept in one form, however it was typed.
    if (const std::optional<QString> code = storedBarcode(barcodeBox_->text()))
        barcodeBox_->setText(*code);
    if (const std::optional<QString> isbn = storedIsbn(isbnBox_->text()))
        isbnBox_->setText(*isbn);
    return true;
}

bool RecordEditor::shortenedValuesAgreed(const std::vector<int>& fields) {
    for (int field : fields) {
        const auto f = static_cast<size_t>(field);
        if (f >= loaded_.size() || loaded_[f].cutLength < 0)
            continue;
        QWidget* widget = mapper_->mappedWidgetAt(field);
        if (!agreeToShortenedValue(form_->window(), QStringLiteral("Pulpora"),
                                   tr("The %1 box").arg(widget->accessibleName()),
                                   loaded_[f].cutLength, boxRoom(widget), boxText(widget))) {
            widget->setFocus();
            return false;
        }
    }
    return true;
}

void RecordEditor::cancel() {
    if (records().editMode() == RecordSource::EditMode::None)
        return;
    const bool adding = records().editMode() == RecordSource::EditMode::AddNew;
    if (shownValuesChanged()) {
        const QString question = adding ? tr("Discard the new comic?")
                                        : tr("Discard the changes to \"%1\"?")
                                              .arg(records()
                                                       .valueAt(records().absolutePosition(),
                                                                records().fieldIndex(u"Comic"))
                                                       .toString());
        if (showMessage(form_->window(), QMessageBox::Question, QStringLiteral("Pulpora"), question,
                        QMessageBox::Discard | QMessageBox::Cancel,
                        QMessageBox::Cancel) != QMessageBox::Discard)
            return;
    }
    records().cancelUpdate();
    showCurrent();
    setEditing(false);
    emit statusChanged(adding ? tr("The new comic was discarded.")
                              : tr("The changes to \"%1\" were discarded.").arg(titleBox_->text()));
}

void RecordEditor::remove() {
    if (!records().hasCurrent())
        return; // an empty collection, or the last comic already deleted
    try {
        records().remove();
    } catch (const DbError& error) {
        reportFailure(tr("The comic was not deleted."), error);
        return;
    }
    if (records().isEOF())
        records().moveLast();
    else
        records().moveNext();
}

bool RecordEditor::confirmLeaving() {
    if (records().editMode() != RecordSource::EditMode::None) {
        const QString title = titleBox_->text().trimmed();
        const QString question =
            title.isEmpty() ? tr("The new comic has not been saved. Save it before closing?")
                            : tr("The changes to \"%1\" have not been saved. Save them before "
                                 "closing?")
                                  .arg(title);
        const QMessageBox::StandardButton answer = showMessage(
            form_->window(), QMessageBox::Question, QStringLiteral("Pulpora"), question,
            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
        if (answer == QMessageBox::Save)
            save();
        else if (answer == QMessageBox::Discard)
            records().cancelUpdate();
    }
    return records().editMode() == RecordSource::EditMode::None;
}

void RecordEditor::estimateValue() {
    // The condition as typed ("VF/NM", "CGC 9.4") stands for one of the nine grades, or none.
    const auto index = conditionGradeIndex(conditionBox_->storedText(), graderBox_->currentText());
    if (!index)
        return;
    const QString& condition = conditionGrades().at(*index);
    for (const auto& [grade, tenths] : ConditionFactor) {
        if (condition != QLatin1String(grade))
            continue;
        // An empty or unreadable near-mint value leaves the current value as it is.
        const std::optional<qint64> nearMint = amountUnits(nearMintValueBox_->value());
        if (!nearMintValueBox_->error().isEmpty() || !nearMint)
            return;
        // Kept to a currency column's four decimals, half to even: 10.00 x 0.7 is 7.00.
        // Tens first, so that only an estimate beyond the largest amount overflows; that
        // one leaves the current value as it is too, as it comes with the focus, where a
        // message would come back with every return to the box.
        const qint64 part = (*nearMint % 10) * tenths; // of the same sign as the amount
        qint64 units = 0;
        if (__builtin_mul_overflow(*nearMint / 10, qint64(tenths), &units) ||
            __builtin_add_overflow(units, part / 10, &units))
            return;
        const qint64 rest = part % 10;
        if (std::abs(rest) > 5 || (std::abs(rest) == 5 && units % 2 != 0))
            units += rest < 0 ? -1 : 1;
        currentValueBox_->setValue(amountFromUnits(keepableUnits(units)));
        return;
    }
}

QString RecordEditor::lookUpText() const {
    const QString title = titleBox_->text().trimmed();
    if (title.isEmpty())
        return !barcodeBox_->text().trimmed().isEmpty() ? barcodeBox_->text().trimmed()
                                                        : isbnBox_->text().trimmed();
    const QString issue = !issueLabelBox_->text().trimmed().isEmpty()
                              ? issueLabelBox_->text().trimmed()
                              : issueBox_->text().trimmed();
    return (title + QLatin1Char(' ') + issue).trimmed();
}

void RecordEditor::offerValues(const QList<QPair<QString, QVariant>>& values,
                               const QString& source) {
    struct Offer {
        QWidget* box;
        QVariant value;
    };
    std::vector<Offer> taken;
    std::vector<Offer> typedOver;
    QStringList differences;
    for (const auto& [column, value] : values) {
        const int field = records().fieldIndex(column);
        QWidget* box = field >= 0 ? mapper_->mappedWidgetAt(field) : nullptr;
        if (box == nullptr)
            continue;
        QVariant shown = value;
        if (const auto* formatted = qobject_cast<const FormattedBox*>(box))
            if (const Parsed parsed = parseForColumn(formatted->kind(), value); parsed.ok())
                shown = parsed.value;
        const QByteArray property = mapper_->mappedPropertyName(box);
        const QVariant typed = box->property(property.constData());
        if (box == gcdIssueBox_ || typed.isNull() || typed.toString().trimmed().isEmpty())
            taken.push_back({box, shown});
        else if (typed.toString() != shown.toString()) {
            typedOver.push_back({box, shown});
            differences << tr("%1: \"%2\" (yours), \"%3\" (%4)")
                               .arg(box->accessibleName(), boxText(box), value.toString(), source);
        }
    }
    const auto put = [this](const std::vector<Offer>& offers) {
        for (const Offer& offer : offers)
            offer.box->setProperty(mapper_->mappedPropertyName(offer.box).constData(), offer.value);
    };
    put(taken);
    if (differences.isEmpty())
        return;
    if (showMessage(form_->window(), QMessageBox::Question, QStringLiteral("Pulpora"),
                    tr("These boxes already hold what you typed:\n\n%1\n\nPut %2's values in "
                       "them?")
                        .arg(differences.join(QLatin1Char('\n')), source),
                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No,
                    {{QMessageBox::Yes, tr("&Take %1's").arg(source)},
                     {QMessageBox::No, tr("&Keep Mine")}}) == QMessageBox::Yes)
        put(typedOver);
}

QString RecordEditor::barcode() const {
    return barcodeBox_->text();
}

void RecordEditor::setBarcode(const QString& barcode) {
    barcodeBox_->setText(barcode);
}

void RecordEditor::setPendingCover(const std::optional<Cover>& cover) {
    coverChanged_ = true;
    pendingCover_ = cover;
    emit pendingCoverChanged(cover);
    emit statusChanged(cover ? tr("The cover is set when you click Save.")
                             : tr("The cover is taken off when you click Save."));
}

void RecordEditor::clearPendingCover() {
    coverChanged_ = false;
    pendingCover_.reset();
    emit pendingCoverCleared();
}

// The cover goes in the comic's own transaction and step: saved, undone and redone with it.
RecordSource::AlsoWrite RecordEditor::pendingCoverWrite() const {
    if (!coverChanged_)
        return {};
    return [cover = pendingCover_](const Database& db, qint64 id) {
        return std::vector<HistoryStep>{changeCover(db, id, cover)};
    };
}

void RecordEditor::reportFailure(const QString& what, const DbError& error) {
    pulpora::reportFailure(form_->window(), records().databaseName(), what, error);
}

} // namespace pulpora
