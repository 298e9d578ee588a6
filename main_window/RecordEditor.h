#pragma once

#include "data/collection/Covers.h"
#include "data/collection/RecordSource.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QVariant>
#include <QVariantList>

#include <optional>
#include <vector>

class QDataWidgetMapper;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace pulpora {

class Collection;
class ComboBox;
class DataControl;
class FormattedBox;

// The comic shown in the main window: the boxes bound to its navigator, browse and edit
// mode, which boxes the collector changed, and the cover set while editing, written with
// the comic's other changes on Save.
class RecordEditor : public QObject {
    Q_OBJECT
public:
    // Places the boxes on `form` where the design puts them.
    explicit RecordEditor(QWidget* form);

    // Shows the collection's comics in the order of the saved record source `order`.
    void open(Collection& collection, const QString& order);

    RecordSource& records() const;
    bool isEditing() const { return editing_; }
    // A new comic, or a change to one, not yet saved or given up.
    bool hasPendingComic() const { return records().editMode() != RecordSource::EditMode::None; }
    // The boxes in reading order.
    QList<QWidget*> tabChain() const;

    // Switches the boxes between browse mode (read-only) and edit mode.
    void setEditing(bool editing);
    void addNew();
    void edit();
    // Writes the boxes the collector changed; the comic stays in edit mode when a box holds
    // a value its column cannot take, or the write fails (having said why).
    void save();
    // Asks first when something was typed.
    void cancel();
    void remove();
    // Fills Current Value from Near Mint Value and the condition's grade.
    void estimateValue();
    // Asks about a comic being edited (save, discard or stay); false while it is still edited.
    bool confirmLeaving();

    // What a look-up starts from: the title and issue typed, else the barcode or ISBN.
    QString lookUpText() const;
    // Fills the boxes of the columns given from another source (a look-up): an empty box
    // takes its value; boxes the collector already typed into are listed and changed only
    // when the collector agrees.
    void offerValues(const QList<QPair<QString, QVariant>>& values, const QString& source);
    // The Barcode box as typed, and a barcode read for it, written on Save.
    QString barcode() const;
    void setBarcode(const QString& barcode);

    void setPendingCover(const std::optional<Cover>& cover);
    bool coverChanged() const { return coverChanged_; }
    const std::optional<Cover>& pendingCover() const { return pendingCover_; }

signals:
    void editingChanged(bool editing);
    void statusChanged(const QString& text);
    // A cover set (or taken off, as nullopt) while editing, or that choice given up.
    void pendingCoverChanged(const std::optional<Cover>& cover);
    void pendingCoverCleared();

private:
    void buildBoxes(QWidget* form);
    void buildCopyBoxes(QWidget* form);
    // An issue as printed gives the Issue, Volume and Variant boxes left empty.
    void fillFromIssueLabel();
    void bindBoxes();
    void routeCancelKey();
    void showCurrent();
    void boxesFilled();
    void rememberLoadedValues();
    void rememberShownValues();
    bool shownValuesChanged() const;
    std::vector<int> fieldsToWrite() const;
    bool typedValuesAccepted(const std::vector<int>& fields);
    bool shortenedValuesAgreed(const std::vector<int>& fields);
    void clearPendingCover();
    RecordSource::AlsoWrite pendingCoverWrite() const;
    void reportFailure(const QString& what, const DbError& error);

    // Object names of the design: Comic -> titleBox_, Data1 -> navigator_,
    // Character -> charactersBox_, Note -> noteBox_, Frame5 -> issueFrame_, Issue -> issueBox_,
    // Date -> issueDateBox_, Edition -> editionBox_, Copies -> copiesBox_,
    // PublisherCombo -> publisherBox_, Inker -> inkerBox_, Penciler -> pencilerBox_,
    // Story -> writerBox_, Frame3 -> seriesFrame_, SeriesTitle -> seriesTitleBox_,
    // Part -> partBox_, OfPart -> partCountBox_, Frame1 -> valueFrame_,
    // Condition -> conditionBox_, PurchasePrice -> purchasePriceBox_,
    // CoverPrice -> coverPriceBox_, NearMintValue -> nearMintValueBox_,
    // CurrentValue -> currentValueBox_. The labels Label1..Label18 and Label21 are locals of
    // buildBoxes() named after their boxes.
    QWidget* form_ = nullptr;
    QLineEdit* titleBox_ = nullptr;
    DataControl* navigator_ = nullptr;
    QPlainTextEdit* charactersBox_ = nullptr;
    QPlainTextEdit* noteBox_ = nullptr;
    QGroupBox* issueFrame_ = nullptr;
    QLineEdit* issueBox_ = nullptr;
    FormattedBox* issueDateBox_ = nullptr;
    QLineEdit* editionBox_ = nullptr;
    QLineEdit* copiesBox_ = nullptr;
    ComboBox* publisherBox_ = nullptr;
    QLineEdit* inkerBox_ = nullptr;
    QLineEdit* pencilerBox_ = nullptr;
    QLineEdit* writerBox_ = nullptr;
    QGroupBox* seriesFrame_ = nullptr;
    QLineEdit* seriesTitleBox_ = nullptr;
    QLineEdit* partBox_ = nullptr;
    QLineEdit* partCountBox_ = nullptr;
    QGroupBox* valueFrame_ = nullptr;
    ComboBox* conditionBox_ = nullptr;
    FormattedBox* purchasePriceBox_ = nullptr;
    FormattedBox* coverPriceBox_ = nullptr;
    FormattedBox* nearMintValueBox_ = nullptr;
    FormattedBox* currentValueBox_ = nullptr;
    // What tells this copy from the others, beside the design's form: CopyFrame ->
    // copyFrame_, Volume -> volumeBox_, IssueLabel -> issueLabelBox_, Variant -> variantBox_,
    // Printing -> printingBox_, Barcode -> barcodeBox_, BarcodeAddOn -> addOnLabel_,
    // ISBN -> isbnBox_, Grader -> graderBox_, Certificate -> certificateBox_,
    // PurchaseDate -> purchaseDateBox_, Signed -> signedBox_, Seller -> sellerBox_,
    // Storage -> storageBox_.
    QGroupBox* copyFrame_ = nullptr;
    QLineEdit* volumeBox_ = nullptr;
    QLineEdit* issueLabelBox_ = nullptr;
    QLineEdit* variantBox_ = nullptr;
    QLineEdit* printingBox_ = nullptr;
    QLineEdit* barcodeBox_ = nullptr;
    QLabel* addOnLabel_ = nullptr;
    QLineEdit* isbnBox_ = nullptr;
    ComboBox* graderBox_ = nullptr;
    QLineEdit* certificateBox_ = nullptr;
    FormattedBox* purchaseDateBox_ = nullptr;
    QLineEdit* signedBox_ = nullptr;
    QLineEdit* sellerBox_ = nullptr;
    QLineEdit* storageBox_ = nullptr;
    // The GCD issue the comic was filled from: kept with it, never typed (GcdIssue).
    QLineEdit* gcdIssueBox_ = nullptr;
    QDataWidgetMapper* mapper_ = nullptr;

    bool editing_ = false;
    // What each bound box showed when its comic was loaded, by field, so that a save
    // writes only the boxes the collector changed; and the length of a value that its
    // box could show only in part (-1 when it showed it whole).
    struct LoadedBox {
        QVariant shown;
        qsizetype cutLength = -1;
    };
    std::vector<LoadedBox> loaded_;
    QVariantList valuesAtEdit_; // the boxes as the edit began, to tell whether it changed
    bool coverChanged_ = false;
    std::optional<Cover> pendingCover_;
};

} // namespace pulpora
