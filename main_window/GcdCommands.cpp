#include "main_window/GcdCommands.h"

#include "data/collection/Collection.h"
#include "data/collection/Columns.h"
#include "data/collection/Locations.h"
#include "data/collection/WantList.h"
#include "data/files/RegularFile.h"
#include "data/gcd/GcdFile.h"
#include "data/gcd/GcdIndex.h"
#include "data/gcd/GcdLookup.h"
#include "lookup/LookUpFrm.h"
#include "lookup/SeriesFrm.h"
#include "main_window/DatabaseFailure.h"
#include "main_window/RecordEditor.h"
#include "widgets/FileChooser.h"
#include "widgets/Messages.h"
#include "widgets/TaskProgress.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace pulpora {

namespace {

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

} // namespace

GcdCommands::GcdCommands(QWidget* window, RecordEditor& editor)
    : QObject(window), window_(window), editor_(editor) {}

QString GcdCommands::prepare(const QString& chosen) {
    if (!isZipArchive(chosen)) {
        if (const QString why = whyNotAGcdFile(chosen); !why.isEmpty()) {
            showError(window_, why);
            return {};
        }
    }
    try {
        return runWithProgress(
            window_,
            {tr("Comic Database"),
             tr("Making the look-up index of \"%1\"...").arg(QFileInfo(chosen).fileName()), true,
             QStringLiteral("GcdIndexProgress")},
            [chosen](TaskControl& control) {
                return prepareGcdIndex(chosen, gcdIndexPath(), control);
            });
    } catch (const Failure& failure) {
        showError(window_, failure.message());
    } catch (const DbError& error) {
        showError(window_, tr("The look-up index of \"%1\" could not be made.\n\n(%2)")
                               .arg(shown(chosen), error.message()));
    }
    return {};
}

void GcdCommands::useDataFile() {
    const QString previous = programSettings().value(setting::GcdDataFile).toString();
    const QString chosen = chooseFile(
        window_, {FileRequest::Open, tr("Use GCD Data File"),
                  previous.isEmpty() ? QDir::homePath() : QFileInfo(previous).absolutePath(),
                  tr("GCD data (*.zip *.sqlite *.sqlite3 *.db);;All files (*)")});
    if (chosen.isEmpty())
        return;
    const QString gcdFile = prepare(chosen);
    if (gcdFile.isEmpty()) {
        emit statusChanged(tr("No GCD data file was chosen; the one in use is unchanged."));
        return;
    }
    programSettings().setValue(setting::GcdDataFile, gcdFile);
    emit statusChanged(tr("Look-ups read \"%1\".").arg(shown(gcdFile)));
}

std::optional<GcdLookup> GcdCommands::openLookup(bool required) {
    const QString gcdFile = programSettings().value(setting::GcdDataFile).toString();
    if (gcdFile.isEmpty()) {
        if (!required)
            return std::nullopt;
        showError(window_, tr("No Grand Comics Database file is in use. Download its SQLite "
                              "file from comics.org, then choose it with File > Comic Database "
                              "> Use GCD Data File."));
        return std::nullopt;
    }
    if (!QFileInfo::exists(gcdFile)) {
        showError(window_, tr("The GCD data file \"%1\" is no longer there. Choose it again "
                              "with File > Comic Database > Use GCD Data File.")
                               .arg(shown(gcdFile)));
        return std::nullopt;
    }
    if (!isGcdIndexCurrent(gcdIndexPath(), gcdFile) && prepare(gcdFile).isEmpty())
        return std::nullopt;
    try {
        return std::optional<GcdLookup>(std::in_place, gcdIndexPath());
    } catch (const Failure& failure) {
        showError(window_, failure.message());
    }
    return std::nullopt;
}

void GcdCommands::lookUp() {
    if (!editor_.hasPendingComic())
        return;
    std::optional<GcdLookup> lookup = openLookup();
    if (!lookup)
        return;
    LookUpFrm frm(*lookup, editor_.lookUpText(), window_);
    if (frm.exec() != QDialog::Accepted || !frm.chosenIssue())
        return;
    try {
        const GcdFill fill = lookup->fill(*frm.chosenIssue());
        editor_.offerValues(fill.columnValues(), tr("the GCD"));
        emit statusChanged(tr("Filled from the GCD's %1 %2: click Save to keep it.")
                               .arg(fill.comic, fill.issueLabel.isEmpty() ? fill.issue.toString()
                                                                          : fill.issueLabel));
    } catch (const Failure& failure) {
        showError(window_, failure.message());
    } catch (const DbError& error) {
        showError(window_, tr("The chosen issue could not be read from \"%1\".\n\n(%2)")
                               .arg(shown(lookup->gcdFile()), error.message()));
    }
}

void GcdCommands::showSeries() {
    const RecordSource& records = editor_.records();
    if (!records.hasCurrent())
        return;
    std::optional<GcdLookup> lookup = openLookup();
    if (!lookup)
        return;
    const QString title = records.value(QString::fromLatin1(column::Comic)).toString();
    try {
        // The series of the GCD issue the comic keeps, else the first the title names.
        std::optional<std::pair<qint64, QString>> series;
        const QVariant gcdIssue = records.value(QString::fromLatin1(column::GcdIssue));
        if (!gcdIssue.isNull())
            series = lookup->seriesOf(gcdIssue.toLongLong());
        if (!series) {
            const QList<GcdCandidate> found = lookup->byTitle(title, QString(), 1);
            if (!found.isEmpty())
                series = std::pair{found.first().seriesId, found.first().series};
        }
        if (!series) {
            showError(window_, tr("No series of the GCD is named \"%1\". Look the comic up with "
                                  "Record > Look Up to tie it to its GCD issue.")
                                   .arg(title));
            return;
        }
        // The collection's copies are those of the comic's own title.
        const QList<SeriesEntry> entries =
            seriesAtAGlance(records.database(), title, lookup->seriesIssues(series->first));
        auto* frm = new SeriesFrm(series->second, entries, window_);
        const QVariant volume = records.value(QString::fromLatin1(column::Volume));
        Collection* collection = records.collection();
        connect(frm, &SeriesFrm::wanted, this,
                [this, frm, collection, title, volume](const QStringList& numbers) {
                    try {
                        HistoryStep step =
                            addToWantList(collection->database(), title, volume, numbers);
                        const qsizetype added = step.importedRows();
                        if (added > 0)
                            collection->recordWrite(std::move(step));
                        emit statusChanged(
                            tr("Added %n issues to the want list.", nullptr, int(added)));
                    } catch (const DbError& error) {
                        reportFailure(frm, collection->path(),
                                      tr("The issues were not added to the want list."), error);
                    }
                });
        frm->show();
    } catch (const DbError& error) {
        reportFailure(window_, records.databaseName(),
                      tr("The series of \"%1\" could not be read.").arg(title), error);
    } catch (const Failure& failure) {
        showError(window_, failure.message());
    }
}

} // namespace pulpora
