// A definition stored in a collection file is made again by repair and upgrade: whatever
// its text, at most the one object it defines is made, and nothing else of it runs.
#include "data/collection/Schema.h"
#include "data/engine/Sqlite.h"

#include <cstddef>
#include <cstdint>
#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    static const char* const types[] = {"table", "index", "view", "trigger"};
    using namespace pulpora;
    const SchemaObject object{
        QLatin1String(types[data[0] % 4]),
        QStringLiteral("fuzzed"),
        {},
        QString::fromUtf8(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1))};
    const Database db(QStringLiteral(":memory:"), Database::Mode::Create);
    applySchema(db);
    db.exec("INSERT INTO Aliases (Character, AKA) VALUES ('Batman', 'Bruce Wayne')");
    const int objects = db.scalar("SELECT count(*) FROM sqlite_schema").toInt();
    try {
        createStoredObject(db, object);
    } catch (const std::exception&) { // refused, or the engine's own error
    }
    if (db.scalar("SELECT count(*) FROM sqlite_schema").toInt() > objects + 1 ||
        db.scalar("SELECT count(*) FROM Aliases").toInt() != 1)
        __builtin_trap(); // more than the one definition ran
    return 0;
}
