#include "app/Startup.h"
#include "widgets/Ui.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pulpora"));
    QApplication::setApplicationVersion(QStringLiteral(PULPORA_VERSION));
    QApplication::setWindowIcon(pulpora::programIcon());

    QCommandLineParser options;
    options.setApplicationDescription(
        QCoreApplication::translate("main", "A catalogue of a comic-book collection."));
    options.addHelpOption();
    options.addVersionOption();
    const QCommandLineOption collection(
        QStringLiteral("collection"),
        QCoreApplication::translate("main", "Opens the collection file PATH."),
        QStringLiteral("PATH"));
    options.addOption(collection);
    options.addPositionalArgument(
        QStringLiteral("PATH"),
        QCoreApplication::translate("main", "The collection file to open, as with --collection."),
        QStringLiteral("[PATH]"));
    options.process(app);
    QString named = options.value(collection);
    if (named.isEmpty() && !options.positionalArguments().isEmpty())
        named = options.positionalArguments().first();

    pulpora::installFontSubstitutions();
    if (pulpora::startProgram(named) == nullptr)
        return 1;
    return QApplication::exec();
}
