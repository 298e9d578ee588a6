#pragma once

#include <utility>

#include <QAbstractItemDelegate>
#include <QDialog>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTableView>
#include <QVariantList>

#include "data/engine/Sqlite.h"

class QLineEdit;
class QPushButton;

namespace pulpora {

class Collection;

class DataControl;
class RecordModel;

// The data grid of a window (`DBGrid1`), bound to its `Data1`. Every cell is edited as
// text; a changed row is written when the user leaves it; Delete removes the rows picked
// with the record selectors, and Esc undoes the changes to the row not yet written. A
// value its column cannot take, or a write the file refuses, is said in a message; the
// file keeps what it held and the typing is kept, so the user can correct it.
class DataGrid : public QTableView {
    Q_OBJECT
public:
    DataGrid(DataControl& data, QWidget* parent = nullptr);

    // A column's width as stored in the window design, in twips; or hidden.
    void showColumn(int column, double widthTwips);
    // Makes the first shown cell of the first row current, where typing starts.
    void goToFirstCell();
    // Writes the row being changed, the open cell included; false when the file refused
    // it, and the row stays pending.
    bool submitPending();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    friend class CellDelegate;

    bool isPending() const;
    void commitText(const QModelIndex& index, const QString& text);
    // A changed cell whose stored value was longer than the cell could show waits for the
    // collector's answer, asked once the editor is closed.
    void holdShortened(const QModelIndex& index, const QString& text, qsizetype stored, int shown);
    bool answerShortened();
    void reopenCell(const QModelIndex& at, const QString& text);
    void leaveRow(const QModelIndex& current);
    void deleteSelectedRows();
    void reportRefusedValue(const QString& column, const QString& reason);
    void reportFailedWrite(const QString& reason);

    RecordModel& model_;
    QPointer<QLineEdit> editor_;
    // The cell whose typed text was refused, to open again with that text.
    QPersistentModelIndex refusedAt_;
    QString refusedText_;
    struct Shortened {
        QPersistentModelIndex at;
        QString text;
        qsizetype stored = 0;
        int shown = 0;
    };
    Shortened shortened_;
};

// A modal window around a data grid on the collection: its hidden navigator, the grid and
// Ok, the default button, which closes the window once the row being typed is written.
class GridDialog : public QDialog {
    Q_OBJECT
public:
    void done(int result) override;

    // Opens a window of this kind, made from `args` and the parent, modally; when it cannot
    // load, says why, naming the collection file in `failure` ("%1").
    template <typename Window, typename... Args>
    static void openModal(QWidget* parent, const QString& title, const QString& failure,
                          Args&&... args) {
        try {
            Window window(std::forward<Args>(args)..., parent);
            window.exec();
        } catch (const DbError& error) {
            reportLoadFailure(parent, title, failure, error);
        }
    }

protected:
    // The grid reads and writes through `collection`, whose history its changes join.
    GridDialog(Collection& collection, QWidget* parent, const char* name, const QString& caption);
    // Positions and sizes in twips, as in the window design.
    void placeControls(const QRectF& grid, const QRectF& data, const QRectF& ok);
    // Opens the record source on the collection.
    void requery(const QString& source, const QVariantList& params = {});

    Collection& collection_;
    // Object names of the design:   Data1 -> navigator_, DBGrid1 -> grid_, btnOk -> okButton_.
    DataControl* navigator_ = nullptr;
    DataGrid* grid_ = nullptr;
    QPushButton* okButton_ = nullptr;

private:
    static void reportLoadFailure(QWidget* parent, const QString& title, const QString& failure,
                                  const DbError& error);
};

} // namespace pulpora
