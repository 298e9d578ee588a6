#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>

namespace pulpora {

// Why a collection in the older format could not be converted, in words that name the file.
class JetImportError : public std::runtime_error {
public:
    explicit JetImportError(const QString& message);
    QString message() const { return message_; }

private:
    QString message_;
};

// Whether the file's header marks it as a Jet database, the format collections were kept
// in before.
bool isJetDatabase(const QString& path);

// Where the original of a converted collection is kept: "Comic Collection (Jet format).mdb"
// beside it, or a numbered name when that one is taken.
QString keptJetName(const QString& path);

struct JetConversion {
    int comics = 0;
    int aliases = 0;
    QString aliasTable;       // the older table the aliases came from; empty when none held them
    QStringList otherColumns; // COMICS columns the new collection has no place for
    QStringList otherTables;  // tables of the older file that hold neither comics nor aliases
};

// Converts the Jet collection at `path` to a new collection under the same name, keeping
// the original unchanged as `keptPath`. The new file is written and checked beside it
// first, and the collection's name never stands empty. On failure every file is as it was.
JetConversion convertJetCollection(const QString& path, const QString& keptPath);

} // namespace pulpora
