#include "app/CommandLine.h"

#include "data/collection/CollectionCheck.h"
#include "data/collection/Locations.h"
#include "data/collection/Schema.h"
#include "data/collection/SortOrders.h"
#include "data/engine/BackgroundTask.h"
#include "data/engine/Sqlite.h"
#include "data/gcd/GcdFile.h"
#include "data/gcd/GcdIndex.h"
#include "data/gcd/GcdLookup.h"
#include "data/transfer/ComicImport.h"
#include "data/transfer/JetImport.h"
#include "data/transfer/KnownExports.h"
#include "data/transfer/XlsxExport.h"
#include "widgets/CoverImage.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTextStream>

#include <cstring>
#include <optional>

namespace pulpora {

namespace {
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// A failure said in one line: the engine's words follow what it means for the collector.
QString describe(const QString& collection, const DbError& error) {
    const QString file = QDir::toNativeSeparators(collection);
    if (error.isBusy())
        return Tr::tr("the collection %1 is locked by another program.").arg(file);
    if (error.isReadOnly())
        return Tr::tr("the collection %1 cannot be written.").arg(file);
    if (error.isFull())
        return Tr::tr("the disk is full; the collection %1 is as it was.").arg(file);
    if (error.isCorrupt() || error.isNotADatabase())
        return Tr::tr("%1 is not a readable collection; open it in Pulpora to repair it.")
            .arg(file);
    return Tr::tr("the collection %1 could not be used (%2).").arg(file, error.message());
}

// Brings the collection to this version, as the window does; one in the older format is
// converted only by the window, which asks first. A file that is no collection is refused
// in the window's words.
void prepareCollection(const QString& collection, QTextStream& err) {
    if (accessFormat(collection) != AccessFormat::None) {
        checkJetCollection(collection);
        throw CsvError(Tr::tr("the collection %1 is in the older format; open it in Pulpora "
                              "once to convert it.")
                           .arg(QDir::toNativeSeparators(collection)));
    }
    if (const QString why = whyNotACollection(collection); !why.isEmpty())
        throw CsvError(why);
    const Upgrade upgrade = upgradeCollection(collection);
    if (!upgrade.remade.isEmpty())
        err << remadeObjectsMessage(collection, upgrade.remade) << "\n";
}

// A file's column sent to a column of COMICS by --map, as it was given.
struct HeaderMap {
    QString given;
    QString header;
    QString column;
};

// The file's own settings, then each --map on top. A first record that names no common
// column is taken for a header all the same when a --map names one of its cells.
ImportSettings importSettings(const QString& csv, std::optional<CsvEncoding> encoding,
                              const QString& sheet, const QList<HeaderMap>& maps,
                              DuplicateChoice duplicates) {
    ImportSettings settings = defaultImportSettings(csv, encoding, sheet);
    settings.readCover = readCoverFile;
    settings.duplicates = duplicates;
    if (maps.isEmpty())
        return settings;
    const QStringList named = columnHeaders(readRecords(csv, settings.format, 1).value(0), true);
    const bool namesACell = std::any_of(maps.begin(), maps.end(), [&](const HeaderMap& m) {
        return named.contains(m.header, Qt::CaseInsensitive);
    });
    if (!settings.format.hasHeader && namesACell) {
        settings.format.hasHeader = true;
        QString fault; // the import tells it
        settings.mapping = automaticMapping(
            named, readRecords(csv, settings.format, MappingSampleRows + 1, &fault).mid(1));
    }
    const QStringList headers =
        settings.format.hasHeader ? named : columnHeaders(QStringList(named.size()), false);
    for (const HeaderMap& m : maps)
        if (!mapHeader(settings, headers, m.header, m.column))
            throw CsvError(Tr::tr("--map \"%1\": the file %2 has no column headed \"%3\".")
                               .arg(m.given, QDir::toNativeSeparators(csv), m.header));
    return settings;
}

int importInto(const QString& collection, const QString& csv, const ImportSettings& settings,
               QTextStream& err) {
    if (settings.recognized != nullptr)
        err << recognizedText(*settings.recognized) << "\n";
    Database db(collection,
                settings.makesSchema ? Database::Mode::Create : Database::Mode::ReadWrite);
    qint64 shown = -1;
    const ImportSummary summary = importComics(db, csv, settings, [&](qint64 done, qint64 total) {
        const qint64 percent = total > 0 ? done * 100 / total : 100;
        if (percent != shown) {
            err << Tr::tr("Reading %1: %2%\r").arg(QFileInfo(csv).fileName()).arg(percent);
            err.flush();
            shown = percent;
        }
        return true;
    });
    err << "\n" << summaryText(summary) << "\n";
    for (const ImportNote& n : summary.notes)
        err << Tr::tr("Row %1").arg(n.row)
            << (n.column.isEmpty() ? QString()
                                   : QStringLiteral(", %1 \"%2\"").arg(n.column, n.value))
            << ": " << n.note << "\n";
    return 0;
}

// The file's settings are read before the collection is touched. A collection made for the
// import is removed again when the import fails, with the folders made for it, so that a
// failure leaves nothing behind.
int importFile(const QString& csv, std::optional<CsvEncoding> encoding, const QString& sheet,
               const QList<HeaderMap>& maps, DuplicateChoice duplicates, const QString& collection,
               QTextStream& err) {
    if (!QFileInfo::exists(csv))
        throw CsvError(Tr::tr("the file %1 does not exist.").arg(QDir::toNativeSeparators(csv)));
    const ImportSettings settings = importSettings(csv, encoding, sheet, maps, duplicates);
    if (QFileInfo::exists(collection)) {
        prepareCollection(collection, err);
        return importInto(collection, csv, settings, err);
    }
    QStringList madeFolders; // the deepest first
    for (QDir folder = QFileInfo(collection).absoluteDir(); !folder.exists() && !folder.isRoot();
         folder.setPath(QFileInfo(folder.absolutePath()).absolutePath()))
        madeFolders << folder.absolutePath();
    QDir().mkpath(QFileInfo(collection).absolutePath());
    try {
        // One transaction makes the collection and brings its comics in.
        ImportSettings made = settings;
        made.makesSchema = true;
        return importInto(collection, csv, made, err);
    } catch (...) {
        removeDatabaseFiles(collection);
        for (const QString& folder : madeFolders)
            QDir().rmdir(folder);
        throw;
    }
}

int exportFile(const QString& csv, const QString& collection, QTextStream& err) {
    if (!QFileInfo::exists(collection))
        throw CsvError(
            Tr::tr("there is no collection at %1.").arg(QDir::toNativeSeparators(collection)));
    prepareCollection(collection, err);
    Database db(collection, Database::Mode::ReadOnly);
    const qint64 written =
        exportComicsByName(db, QLatin1String(sortOrders().front().source), {}, csv);
    err << Tr::tr("Exported %n comics to %1.", nullptr, int(written))
               .arg(QDir::toNativeSeparators(csv))
        << "\n";
    return 0;
}

// The GCD file's index is built first where it is not current, its progress on `err`.
int lookUp(const QString& typed, const QString& chosen, QTextStream& out, QTextStream& err) {
    if (chosen.isEmpty()) {
        err << "pulpora: "
            << Tr::tr("no Grand Comics Database file is chosen; give one with --gcd FILE.") << "\n";
        return 2;
    }
    BackgroundTask task;
    bool shown = false;
    QObject::connect(&task, &BackgroundTask::progressed, [&](const TaskProgress& progress) {
        shown = true;
        err << progress.label;
        if (progress.total > 0)
            err << ": " << progress.done * 100 / progress.total << "%";
        err << "\r";
        err.flush();
    });
    const QString index = gcdIndexPath();
    task.start([&](TaskControl& control) { prepareGcdIndex(chosen, index, control); });
    task.waitServingEvents();
    if (shown)
        err << "\n";
    try {
        task.result<void>();
        const GcdLookup lookup(index);
        const QList<GcdCandidate> found = lookup.lookUp(typed);
        for (const GcdCandidate& c : found)
            out << c.issueId << '\t' << c.series << '\t' << c.years << '\t' << c.publisher << '\t'
                << c.number << '\t' << c.variant << '\t' << c.keyDate << '\t' << c.price << "\n";
        return found.isEmpty() ? 1 : 0;
    } catch (const Failure& e) {
        err << "pulpora: " << e.message() << "\n";
    } catch (const DbError& e) {
        err << "pulpora: "
            << Tr::tr("the Grand Comics Database file %1 could not be read (%2).")
                   .arg(quotedPath(chosen), e.message())
            << "\n";
    }
    return 2;
}

// Every option of the program, windowless or not, in one parser, so that --help lists all.
struct Options {
    QCommandLineParser parser;
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            Tr::tr("Lists these options.")};
    QCommandLineOption version{QStringLiteral("version"), Tr::tr("Shows the version.")};
    QCommandLineOption import{
        QStringLiteral("import"),
        Tr::tr("Adds the comics of a CSV file or of a workbook's sheet (.xlsx or .ods) to the "
               "collection, its columns matched by their names; comics already there are "
               "skipped unless --duplicates says otherwise. No window opens."),
        Tr::tr("FILE.csv")};
    QCommandLineOption map{
        QStringLiteral("map"),
        Tr::tr("Sends the --import file's column of that header to a column of the collection, "
               "named as in the file the program exports or as its box is captioned "
               "(\"Cost Basis=Purchase Price\"). Give it once for each column."),
        Tr::tr("HEADER=COLUMN")};
    QCommandLineOption duplicates{
        QStringLiteral("duplicates"),
        Tr::tr("What the --import does with a comic of the title and issue of one already in "
               "the collection: skip it (the default), add it as another copy, or update the "
               "comic there with the row's cells that are not empty."),
        Tr::tr("skip|add|update")};
    QCommandLineOption sheet{
        QStringLiteral("sheet"),
        Tr::tr("The sheet of the --import workbook whose rows are read, in place of its first."),
        Tr::tr("NAME")};
    QCommandLineOption exportTo{
        QStringLiteral("export"),
        Tr::tr("Writes every comic of the collection, in title order, to a CSV file, or to an "
               "Excel workbook when the name ends in .xlsx. No window opens."),
        Tr::tr("FILE.csv")};
    QCommandLineOption encoding{
        QStringLiteral("encoding"),
        Tr::tr("How the characters of the --import file are written, utf-8 or windows-1252, "
               "in place of the one the file is found to use."),
        Tr::tr("NAME")};
    QCommandLineOption lookup{
        QStringLiteral("lookup"),
        Tr::tr("Prints the Grand Comics Database's issues that a title and issue, a barcode or "
               "an ISBN names, best first, one a line: the GCD issue ID, series, years, "
               "publisher, issue, variant, date and price, separated by tabs. Exits with 0 "
               "when it found some, 1 when none. No window opens."),
        Tr::tr("TEXT")};
    QCommandLineOption gcd{QStringLiteral("gcd"),
                           Tr::tr("The Grand Comics Database file (or its .zip) for --lookup, "
                                  "in place of the one chosen in the window."),
                           Tr::tr("FILE")};
    QCommandLineOption collection{
        QStringLiteral("collection"),
        Tr::tr("The collection to use in place of the one beside the program or in your "
               "data folder."),
        Tr::tr("PATH")};

    Options() {
        parser.setApplicationDescription(
            Tr::tr("Pulpora catalogues a comic-book collection. With no options it opens its "
                   "window on the collection beside the program, else on the one in your "
                   "data folder."));
        parser.addOptions({help, version, import, map, duplicates, sheet, exportTo, encoding,
                           lookup, gcd, collection});
        parser.addPositionalArgument(QStringLiteral("PATH"),
                                     Tr::tr("The collection to open, as with --collection."),
                                     QStringLiteral("[PATH]"));
    }

    // The collection named by --collection or as the one argument; empty for none.
    QString named() const {
        if (parser.isSet(collection))
            return parser.value(collection);
        return parser.positionalArguments().value(0);
    }

    // The arguments beyond the one collection the program takes.
    QStringList stray() const {
        return parser.positionalArguments().mid(parser.isSet(collection) ? 0 : 1);
    }
};

} // namespace

bool opensWindow(const QStringList& arguments) {
    Options options;
    const QCommandLineParser& parser = options.parser;
    return options.parser.parse(arguments) && options.stray().isEmpty() &&
           !parser.isSet(options.help) && !parser.isSet(options.version) &&
           !parser.isSet(options.import) && !parser.isSet(options.exportTo) &&
           !parser.isSet(options.encoding) && !parser.isSet(options.map) &&
           !parser.isSet(options.duplicates) && !parser.isSet(options.sheet) &&
           !parser.isSet(options.lookup) && !parser.isSet(options.gcd);
}

QString namedCollection(const QStringList& arguments) {
    Options options;
    options.parser.parse(arguments);
    return options.named();
}

int runCommandLine(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    Options options;
    const QCommandLineParser& parser = options.parser;
    const auto fail = [&](const QString& reason) {
        err << "pulpora: " << reason << "\n";
        return 1;
    };
    const auto refuse = [&](const QString& reason) {
        err << "pulpora: " << reason << "\n\n" << parser.helpText();
        return 2;
    };
    if (!options.parser.parse(arguments))
        return refuse(parser.errorText());
    if (parser.isSet(options.help)) {
        out << parser.helpText();
        return 0;
    }
    if (parser.isSet(options.version)) {
        out << QCoreApplication::applicationName() << ' ' << QCoreApplication::applicationVersion()
            << "\n";
        return 0;
    }
    if (const QStringList stray = options.stray(); !stray.isEmpty())
        return refuse(Tr::tr("Unexpected argument \"%1\".").arg(stray.first()));
    if (parser.isSet(options.lookup))
        return lookUp(parser.value(options.lookup),
                      parser.isSet(options.gcd)
                          ? parser.value(options.gcd)
                          : programSettings().value(QLatin1String(setting::GcdDataFile)).toString(),
                      out, err);
    if (parser.isSet(options.gcd))
        return fail(Tr::tr("--gcd goes with --lookup TEXT (see --help)."));
    if (parser.isSet(options.import) == parser.isSet(options.exportTo))
        return fail(Tr::tr("give one of --import FILE.csv or --export FILE.csv (see --help)."));
    std::optional<CsvEncoding> encoding;
    if (parser.isSet(options.encoding)) {
        const QString name = parser.value(options.encoding);
        if (name.compare(QLatin1String("utf-8"), Qt::CaseInsensitive) == 0)
            encoding = CsvEncoding::Utf8;
        else if (name.compare(QLatin1String("windows-1252"), Qt::CaseInsensitive) == 0)
            encoding = CsvEncoding::Windows1252;
        else
            return fail(Tr::tr("--encoding takes utf-8 or windows-1252, not \"%1\" (see --help).")
                            .arg(name));
        if (!parser.isSet(options.import))
            return fail(Tr::tr("--encoding goes with --import FILE.csv (see --help)."));
    }
    QList<HeaderMap> maps;
    for (const QString& given : parser.values(options.map)) {
        const qsizetype equals = given.lastIndexOf(QLatin1Char('='));
        const QString header = given.left(equals).trimmed();
        const QString named = given.mid(equals + 1).trimmed();
        if (equals < 0 || header.isEmpty() || named.isEmpty())
            return fail(Tr::tr("--map takes HEADER=COLUMN, not \"%1\" (see --help).").arg(given));
        const QString column = comicColumnNamed(named);
        if (column.isEmpty())
            return fail(Tr::tr("--map \"%1\": the collection has no column \"%2\" (see --help).")
                            .arg(given, named));
        maps.append({given, header, column});
    }
    if (!maps.isEmpty() && !parser.isSet(options.import))
        return fail(Tr::tr("--map goes with --import FILE.csv (see --help)."));
    DuplicateChoice duplicates = DuplicateChoice::Skip;
    if (parser.isSet(options.duplicates)) {
        const QString choice = parser.value(options.duplicates).toLower();
        if (choice == QLatin1String("add"))
            duplicates = DuplicateChoice::Add;
        else if (choice == QLatin1String("update"))
            duplicates = DuplicateChoice::Update;
        else if (choice != QLatin1String("skip"))
            return fail(Tr::tr("--duplicates takes skip, add or update, not \"%1\" (see --help).")
                            .arg(parser.value(options.duplicates)));
        if (!parser.isSet(options.import))
            return fail(Tr::tr("--duplicates goes with --import FILE.csv (see --help)."));
    }
    if (parser.isSet(options.sheet) && !parser.isSet(options.import))
        return fail(Tr::tr("--sheet goes with --import FILE.xlsx (see --help)."));
    const QString collection =
        options.named().isEmpty() ? defaultCollectionPath() : options.named();
    try {
        return parser.isSet(options.import)
                   ? importFile(parser.value(options.import), encoding, parser.value(options.sheet),
                                maps, duplicates, collection, err)
                   : exportFile(parser.value(options.exportTo), collection, err);
    } catch (const Failure& e) { // the file, the upgrade or the import, in its own words
        return fail(e.message());
    } catch (const DbError& e) {
        return fail(describe(collection, e));
    }
}

} // namespace pulpora
