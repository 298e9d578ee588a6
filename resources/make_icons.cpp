// Draws the program's icon at the sizes a desktop asks for, as
// FOLDER/NxN/apps/pulpora.png, for an installation to put in the icon theme.
#include "widgets/Ui.h"

#include <QDir>
#include <QImage>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString apps = QStringLiteral("%1x%1/apps").arg(size);
        if (!folder.mkpath(apps) ||
            !pulpora::programIconImage(size).save(folder.filePath(apps + "/pulpora.png"))) {
            std::fprintf(stderr, "%s: cannot write the %d-pixel icon\n", argv[1], size);
            return 1;
        }
    }
    return 0;
}
