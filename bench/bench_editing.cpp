// Saving, adding and deleting a comic, undoing a deletion and a quick find, through the main window
// on a collection of a million comics, each beside the raw SQLite statement doing the same.
#include "bench/Collection.h"
#include "data/collection/RecordSource.h"
#include "main_window/MainFrm.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>

using namespace pulpora;

namespace {

constexpr int Comics = 1000000;

template <typename T> T* child(const MainFrm& w, const char* name) {
    return w.findChild<T*>(QLatin1String(name));
}

// The raw engine on its own copy, statements prepared once.
class Raw {
public:
    explicit Raw(const char* name) {
        const QString file =
            bench::copyOfCollection(Comics, QLatin1String(name) + QStringLiteral(".mdb"));
        sqlite3_open(file.toUtf8().constData(), &db_);
        begin_ = prepare("BEGIN");
        commit_ = prepare("COMMIT");
    }
    ~Raw() {
        for (sqlite3_stmt* stmt : statements_)
            sqlite3_finalize(stmt);
        sqlite3_close(db_);
    }
    Raw(const Raw&) = delete;
    Raw& operator=(const Raw&) = delete;

    sqlite3_stmt* prepare(const char* sql) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr);
        statements_.push_back(stmt);
        return stmt;
    }

    // One write in a transaction of its own, as a save is.
    void write(sqlite3_stmt* stmt) {
        step(begin_);
        step(stmt);
        step(commit_);
    }
    static void step(sqlite3_stmt* stmt) {
        sqlite3_step(stmt);
        sqlite3_reset(stmt);
    }

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    std::vector<sqlite3_stmt*> statements_;
};

// Edit, a changed note, Save: the window's whole path, boxes written back included.
void BM_SaveEditedComic(benchmark::State& state) {
    auto w = bench::windowOnCopy(Comics, "save");
    w->records().move(Comics / 2);
    auto* note = child<QPlainTextEdit>(*w, "Note");
    int n = 0;
    for (auto _ : state) {
        child<QPushButton>(*w, "btnEdit")->click();
        note->setPlainText(QStringLiteral("read %1 times").arg(++n));
        child<QPushButton>(*w, "btnSave")->click();
    }
}

void BM_RawUpdateInTransaction(benchmark::State& state) {
    Raw raw("raw-save");
    sqlite3_stmt* update = raw.prepare("UPDATE COMICS SET Note = ? WHERE ID = ?");
    int n = 0;
    for (auto _ : state) {
        const QByteArray note = QStringLiteral("read %1 times").arg(++n).toUtf8();
        sqlite3_bind_text(update, 1, note.constData(), int(note.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(update, 2, Comics / 2);
        raw.write(update);
    }
}

// New, a title, Save.
void BM_AddComic(benchmark::State& state) {
    auto w = bench::windowOnCopy(Comics, "add");
    auto* comic = child<QLineEdit>(*w, "Comic");
    for (auto _ : state) {
        child<QPushButton>(*w, "btnNew")->click();
        comic->setText(QStringLiteral("Zot!"));
        child<QPushButton>(*w, "btnSave")->click();
    }
}

void BM_RawInsertInTransaction(benchmark::State& state) {
    Raw raw("raw-add");
    sqlite3_stmt* insert = raw.prepare("INSERT INTO COMICS (Comic) VALUES ('Zot!')");
    for (auto _ : state)
        raw.write(insert);
}

// Delete in the middle of the Comic order, the successor shown.
void BM_DeleteComic(benchmark::State& state) {
    auto w = bench::windowOnCopy(Comics, "delete");
    w->records().move(Comics / 2);
    for (auto _ : state)
        child<QPushButton>(*w, "btnDelete")->click();
}

void BM_RawDeleteInTransaction(benchmark::State& state) {
    Raw raw("raw-delete");
    sqlite3_stmt* remove = raw.prepare("DELETE FROM COMICS WHERE ID = ?");
    qint64 id = Comics / 2;
    for (auto _ : state) {
        sqlite3_bind_int64(remove, 1, ++id);
        raw.write(remove);
    }
}

// Delete in the middle of the Comic order, then Undo: the comic back with its ID and every
// field, at its place among the million, and shown. Only the undo is timed.
void BM_UndoDelete(benchmark::State& state) {
    auto w = bench::windowOnCopy(Comics, "undo");
    w->records().move(Comics / 2);
    auto* undo = child<QAction>(*w, "mnuEditUndo");
    for (auto _ : state) {
        state.PauseTiming();
        child<QPushButton>(*w, "btnDelete")->click();
        state.ResumeTiming();
        undo->trigger();
    }
    if (child<QLineEdit>(*w, "Comic")->text().isEmpty())
        state.SkipWithError("no comic shown after the undo");
}

// The same row put back by hand: the row read before the delete, inserted by ID.
void BM_RawReinsertInTransaction(benchmark::State& state) {
    Raw raw("raw-undo");
    sqlite3_stmt* remove = raw.prepare("DELETE FROM COMICS WHERE ID = ?");
    sqlite3_stmt* insert = raw.prepare("INSERT INTO COMICS (ID, Comic, Note) VALUES (?, ?, ?)");
    for (auto _ : state) {
        state.PauseTiming();
        sqlite3_bind_int64(remove, 1, Comics / 2);
        raw.write(remove);
        state.ResumeTiming();
        sqlite3_bind_int64(insert, 1, Comics / 2);
        sqlite3_bind_text(insert, 2, "Batman", -1, SQLITE_STATIC);
        sqlite3_bind_text(insert, 3, "back", -1, SQLITE_STATIC);
        raw.write(insert);
    }
}

// Titles at or after the value in Issue Date order, which no index of titles serves.
// "Moon" matches within the first rows, "Wonder Woman" after hundreds of them, and "Zot"
// matches none, so every row is read.
const char* const findValues[] = {"Moon", "Wonder Woman", "Zot"};

void BM_QuickFindInDateOrder(benchmark::State& state) {
    auto w = bench::windowOnCopy(Comics, "find");
    child<QAction>(*w, "mnuSortDate")->trigger();
    auto* criteria = child<QLineEdit>(*w, "Criteria");
    auto* find = child<QPushButton>(*w, "btnFind");
    const QString value = QLatin1String(findValues[state.range(0)]);
    for (auto _ : state) {
        w->records().moveLast();
        criteria->setText(value);
        find->click();
    }
    state.SetLabel(findValues[state.range(0)]);
}

void BM_RawFindInDateOrder(benchmark::State& state) {
    Raw raw("raw-find");
    sqlite3_stmt* find =
        raw.prepare("SELECT ID FROM (SELECT * FROM \"ByDate\") WHERE Comic >= ? LIMIT 1");
    const char* value = findValues[state.range(0)];
    for (auto _ : state) {
        sqlite3_bind_text(find, 1, value, -1, SQLITE_STATIC);
        Raw::step(find);
    }
    state.SetLabel(value);
}

} // namespace

BENCHMARK(BM_SaveEditedComic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawUpdateInTransaction)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddComic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawInsertInTransaction)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteComic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawDeleteInTransaction)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoDelete)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawReinsertInTransaction)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuickFindInDateOrder)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawFindInDateOrder)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return pulpora::bench::runWindowBenchmarks(argc, argv);
}
