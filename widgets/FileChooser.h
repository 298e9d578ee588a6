#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace pulpora {

// Every file the user picks is picked through here, so that a test can answer without a
// dialog on the screen.
struct FileRequest {
    enum Kind { Open, Save };
    Kind kind;
    QString title;
    QString suggested;               // the folder or file the chooser starts at
    QString filter;                  // as QFileDialog takes it: "Collections (*.mdb)"
    bool imagePreview = false;       // shows the picked image beside the list of files
    QString* chosenFilter = nullptr; // given, set to the filter the file was chosen under
};

// Answers with the chosen path, or an empty one for Cancel.
using FileResponder = std::function<QString(const FileRequest&)>;
void setFileResponder(FileResponder responder); // an empty one shows real dialogs

QString chooseFile(QWidget* parent, const FileRequest& request);

// The filter of the CSV files the program reads and writes.
QString csvFileFilter();

} // namespace pulpora
