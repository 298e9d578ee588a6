#include "app/Startup.h"
#include "widgets/Ui.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pulpora"));
    QApplication::setWindowIcon(pulpora::programIcon());
    pulpora::installFontSubstitutions();
    if (pulpora::loadMainFrm() == nullptr)
        return 1;
    return QApplication::exec();
}
