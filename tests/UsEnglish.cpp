#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <QtGlobal>

namespace {

// The tests check words, amounts and dates as an American desktop shows them, whatever the
// machine that runs them is set to.
void useUsEnglish() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// English takes its plural forms ("1 comic") from the program's English translation.
void installEnglishPlurals() {
    static QTranslator english;
    if (english.load(QStringLiteral(PULPORA_QM_DIR "/pulpora_en.qm")))
        QCoreApplication::installTranslator(&english);
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(useUsEnglish)
Q_COREAPP_STARTUP_FUNCTION(installEnglishPlurals)
