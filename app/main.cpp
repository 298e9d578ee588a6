#include "app/CommandLine.h"
#include "app/Startup.h"
#include "widgets/Ui.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    if (pulpora::isCommandLineRun(argc, argv)) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("Pulpora"));
        QCoreApplication::setApplicationVersion(QStringLiteral(PULPORA_VERSION));
        QTextStream out(stdout);
        QTextStream err(stderr);
        return pulpora::runCommandLine(QCoreApplication::arguments(), out, err);
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pulpora"));
    QApplication::setApplicationVersion(QStringLiteral(PULPORA_VERSION));
    QApplication::setWindowIcon(pulpora::programIcon());
    pulpora::installFontSubstitutions();
    if (pulpora::startProgram(pulpora::namedCollection(QApplication::arguments())) == nullptr)
        return 1;
    return QApplication::exec();
}
