#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace pulpora {

// Every file the program asks the collector to pick goes through here, so that a test can
// answer without a dialog on the screen.
struct FileRequest {
    enum Kind { Open, Save };
    Kind kind = Open;
    QString title;
    QString suggested; // the name offered when saving
    QString filter;    // "CSV files (*.csv)"
};

// Returns the chosen path, or empty when the collector cancels.
using FileChooser = std::function<QString(const FileRequest&)>;
void setFileChooser(FileChooser chooser); // an empty one shows real dialogs

QString chooseFile(QWidget* parent, const FileRequest& request);

// The filter of the CSV files the program reads and writes.
QString csvFileFilter();

} // namespace pulpora
