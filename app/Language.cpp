#include "app/Language.h"

#include "data/collection/Locations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

#include <memory>

namespace pulpora {

namespace {
// Replaced whole when the language changes, so that no text of the former one lingers.
struct Translators {
    QTranslator program;
    QTranslator qt;
};
std::unique_ptr<Translators>& installed() {
    static std::unique_ptr<Translators> translators;
    return translators;
}
} // namespace

QLocale chosenLocale() {
    const QString named = programSettings().value(setting::Language).toString().trimmed();
    if (!named.isEmpty())
        return QLocale(named);
    // A desktop set to no region at all ("C", "POSIX") reads as the program was written.
    const QLocale desktop = QLocale::system();
    return desktop.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates)
                                            : desktop;
}

QString translationsFolder() {
    return programDataFile(QStringLiteral("translations"));
}

void useLanguage(const QLocale& locale, const QString& folder) {
    QLocale::setDefault(locale);
    if (const auto& former = installed()) {
        QCoreApplication::removeTranslator(&former->program);
        QCoreApplication::removeTranslator(&former->qt);
    }
    auto translators = std::make_unique<Translators>();
    if (translators->program.load(locale, QStringLiteral("pulpora"), QStringLiteral("_"), folder))
        QCoreApplication::installTranslator(&translators->program);
    if (translators->qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translators->qt);
    installed() = std::move(translators);
}

} // namespace pulpora
