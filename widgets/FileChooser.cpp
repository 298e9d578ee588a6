#include "widgets/FileChooser.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>

namespace pulpora {

namespace {
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(FileChooser)
};

FileResponder& responder() {
    static FileResponder r;
    return r;
}

// The platform's own dialog takes no extra widget, so this one is Qt's.
QString chooseImage(QWidget* parent, const FileRequest& request) {
    QFileDialog dialog(parent, request.title, request.suggested, request.filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    auto* preview = new QLabel(&dialog);
    preview->setObjectName(QStringLiteral("preview"));
    preview->setFixedSize(200, 300);
    preview->setAlignment(Qt::AlignCenter);
    preview->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    preview->setAccessibleName(QFileDialog::tr("Preview"));
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(preview, 0, grid->columnCount(), grid->rowCount(), 1);
    QObject::connect(
        &dialog, &QFileDialog::currentChanged, preview, [preview](const QString& path) {
            QImageReader reader(path);
            reader.setAutoTransform(true);
            const QSize size = reader.size();
            if (size.isValid())
                reader.setScaledSize(size.scaled(preview->size(), Qt::KeepAspectRatio));
            const QImage image = reader.read();
            if (image.isNull())
                preview->setText(QFileDialog::tr("No preview"));
            else
                preview->setPixmap(QPixmap::fromImage(image));
        });
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
               ? dialog.selectedFiles().first()
               : QString();
}

} // namespace

void setFileResponder(FileResponder r) {
    responder() = std::move(r);
}

QString chooseFile(QWidget* parent, const FileRequest& request) {
    if (responder())
        return responder()(request);
    if (request.kind == FileRequest::Open && request.imagePreview)
        return chooseImage(parent, request);
    return request.kind == FileRequest::Open
               ? QFileDialog::getOpenFileName(parent, request.title, request.suggested,
                                              request.filter, request.chosenFilter)
               : QFileDialog::getSaveFileName(parent, request.title, request.suggested,
                                              request.filter, request.chosenFilter);
}

QString csvFileFilter() {
    return Tr::tr("CSV files (*.csv *.txt *.tsv);;All files (*)");
}

} // namespace pulpora
