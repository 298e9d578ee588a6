#pragma once

#include <QLocale>
#include <QString>

namespace pulpora {

// The collector's language and region: the one the Language setting names ("de", "fr_FR"),
// else the desktop's (LANGUAGE, LC_ALL, LC_MESSAGES and LANG).
QLocale chosenLocale();

// Where the program's .qm files are: beside the program, else where an installation puts
// them.
QString translationsFolder();

// Makes `locale` the program's: the amounts and dates it shows, Pulpora's texts from the
// .qm files in `folder` and Qt's own (its standard dialogs and buttons). A language without
// a translation shows the texts as written.
void useLanguage(const QLocale& locale, const QString& folder = translationsFolder());

} // namespace pulpora
