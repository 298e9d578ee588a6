// Creates "Comic Collection.mdb" with the sample comics where none exists yet.
#include "data/collection/Schema.h"
#include "data/engine/Sqlite.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    try {
        const QString path = QString::fromLocal8Bit(argv[1]);
        if (pulpora::createCollection(path, true))
            std::printf("Created %s\n", argv[1]);
    } catch (const pulpora::DbError& e) {
        std::fprintf(stderr, "%s: %s\n", argv[1], e.what());
        return 1;
    }
    return 0;
}
