#include "widgets/FileChooser.h"

#include <QCoreApplication>
#include <QFileDialog>

namespace pulpora {

namespace {
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(FileChooser)
};

FileChooser& chooser() {
    static FileChooser c;
    return c;
}
} // namespace

void setFileChooser(FileChooser c) {
    chooser() = std::move(c);
}

QString chooseFile(QWidget* parent, const FileRequest& request) {
    if (chooser())
        return chooser()(request);
    if (request.kind == FileRequest::Open)
        return QFileDialog::getOpenFileName(parent, request.title, QString(), request.filter);
    return QFileDialog::getSaveFileName(parent, request.title, request.suggested, request.filter);
}

QString csvFileFilter() {
    return Tr::tr("CSV files (*.csv *.txt *.tsv);;All files (*)");
}

} // namespace pulpora
