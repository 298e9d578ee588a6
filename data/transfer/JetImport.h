#pragma once

#include "data/engine/Failure.h"

#include <QString>
#include <QStringList>

namespace pulpora {

// Why a collection in an older format could not be converted, in words that name the file.
class JetImportError : public Failure {
public:
    // NotACollection: the file is an Access database, but holds no collection to convert.
    enum class Kind { Failed, NotACollection };
    explicit JetImportError(const QString& message, Kind kind = Kind::Failed);
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

// The Access formats collections were kept in before: Jet (Access 97 and 2000) and ACE
// (Access 2007 and later); mdbtools reads both.
enum class AccessFormat { None, Jet, Ace };

// The format the file's header marks; None for any other file.
AccessFormat accessFormat(const QString& path);

// Where the original of a converted collection is kept: "Comic Collection (Jet format).mdb"
// or "Comic Collection (Access 2007 format).mdb" beside it, or a numbered name when that
// one is taken.
QString keptOriginalName(const QString& path, AccessFormat format);

// Checks, reading only, that the Access database at `path` holds a collection that can be
// converted: its tables and their columns. Throws JetImportError when not.
void checkJetCollection(const QString& path);

struct JetConversion {
    int comics = 0;
    int aliases = 0;
    QString aliasTable;       // the older table the aliases came from; empty when none held them
    QStringList otherColumns; // COMICS columns the new collection has no place for
    QStringList otherTables;  // tables of the older file that hold neither comics nor aliases
};

// Converts the Access collection at `path` to a new collection under the same name, keeping
// the original unchanged as `keptPath`. The new file is written and checked beside it
// first, and the collection's name never stands empty. On failure every file is as it was.
JetConversion convertJetCollection(const QString& path, const QString& keptPath);

} // namespace pulpora
