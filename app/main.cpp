#include "app/CommandLine.h"
#include "app/Language.h"
#include "app/Startup.h"
#include "widgets/FocusFrame.h"
#include "widgets/Ui.h"

#include <QApplication>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>

namespace {

struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Startup)
};

QtMessageHandler qtMessages = nullptr;

// Qt ends the program with an abort when it finds no display to show the window on; the
// collector is told what Pulpora needs instead, and the program ends with a failure.
void windowlessFailure(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        qtMessages(type, context, text);
        return;
    }
    std::fputs(qPrintable(Tr::tr("pulpora: Pulpora needs a graphical desktop session: run it "
                                 "from a terminal of your desktop, not over a plain SSH "
                                 "connection.\n")),
               stderr);
    std::_Exit(1);
}

} // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (!pulpora::opensWindow(arguments)) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("Pulpora"));
        QCoreApplication::setApplicationVersion(QStringLiteral(PULPORA_VERSION));
        pulpora::useLanguage(pulpora::chosenLocale());
        QTextStream out(stdout);
        QTextStream err(stderr);
        return pulpora::runCommandLine(QCoreApplication::arguments(), out, err);
    }
    qtMessages = qInstallMessageHandler(windowlessFailure);
    QApplication app(argc, argv);
    qInstallMessageHandler(qtMessages);
    QApplication::setApplicationName(QStringLiteral("Pulpora"));
    QApplication::setApplicationVersion(QStringLiteral(PULPORA_VERSION));
    QApplication::setWindowIcon(pulpora::programIcon());
    pulpora::useLanguage(pulpora::chosenLocale());
    pulpora::installFontSubstitutions();
    pulpora::showFocusFrames(app);
    if (pulpora::startProgram(pulpora::namedCollection(QApplication::arguments())) == nullptr)
        return 1;
    return QApplication::exec();
}
