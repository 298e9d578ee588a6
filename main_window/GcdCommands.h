#pragma once

#include <QObject>

#include <optional>

class QAction;
class QWidget;

namespace pulpora {

class GcdLookup;
class RecordEditor;

// The Grand Comics Database, read from the file the collector downloaded: File > Comic
// Database > Use GCD Data File, Record > Look Up (which fills the comic being edited) and
// Record > Series (every issue of the current comic's series, owned or missing).
class GcdCommands : public QObject {
    Q_OBJECT
public:
    GcdCommands(QWidget* window, RecordEditor& editor);

    void useDataFile();
    void lookUp();
    void showSeries();

    // The look-up on the GCD file in use, its index built again first where the file has
    // changed; none when there is no file in use (said only where one is `required`) or
    // it cannot be read (having said why).
    std::optional<GcdLookup> openLookup(bool required = true);

signals:
    void statusChanged(const QString& text);

private:
    // Builds the index of `chosen` with progress; the GCD file, or empty when cancelled or
    // refused (having said why).
    QString prepare(const QString& chosen);

    QWidget* window_;
    RecordEditor& editor_;
};

} // namespace pulpora
