#include "widgets/FileChooser.h"

#include <QFileDialog>

namespace pulpora {

namespace {
FileResponder& responder() {
    static FileResponder r;
    return r;
}
} // namespace

void setFileResponder(FileResponder r) {
    responder() = std::move(r);
}

QString chooseFile(QWidget* parent, const FileRequest& request) {
    if (responder())
        return responder()(request);
    return request.kind == FileRequest::Kind::Open
               ? QFileDialog::getOpenFileName(parent, request.title, request.suggested,
                                              request.filter)
               : QFileDialog::getSaveFileName(parent, request.title, request.suggested,
                                              request.filter);
}

} // namespace pulpora
