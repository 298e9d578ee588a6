// Compacts a collection and kills itself at the named point of the work, as a power cut
// or a crash would stop the program: compact_and_stop <collection> <work file> <point>.
#include "data/upkeep/Maintenance.h"

#include <QString>

#include <csignal>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 4)
        return 2;
    const QString point = QString::fromLocal8Bit(argv[3]);
    pulpora::setMaintenanceHookForTesting([point](pulpora::MaintenanceStage stage) {
        const char* names[] = {"copied", "checked", "replaced"};
        if (point == QLatin1String(names[static_cast<int>(stage)]))
            std::raise(SIGKILL);
    });
    try {
        pulpora::compactCollection(QString::fromLocal8Bit(argv[1]),
                                   QString::fromLocal8Bit(argv[2]));
    } catch (const pulpora::MaintenanceError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
