/*
 * Runs the hook, if one is set, then ends the process when the environment variable names this
 * point.
 */
#include "data/engine/FaultPoint.h"

#include <csignal>
#include <cstdlib>
#include <string_view>
#include <utility>

#include <unistd.h>

namespace pulpora {

namespace {
FaultHook& installedHook() {
    static FaultHook hook;
    return hook;
}
} // namespace

void setFaultHook(FaultHook hook) {
    installedHook() = std::move(hook);
}

void faultPoint(const char* point) {
    if (installedHook())
        installedHook()(point);
    const char* wanted = std::getenv(StopAtVariable);
    if (wanted == nullptr)
        return;
    const std::string_view stop(wanted);
    const std::string_view name(point);
    // For point "a", "a" kills and "a:exit" exits with 3; the exact length, 5 more for ":exit",
    // keeps "ab:exit" from matching.
    if (stop == name)
        std::raise(SIGKILL);
    else if (stop.size() == name.size() + 5 && stop.starts_with(name) && stop.ends_with(":exit"))
        _exit(3);
}

} // namespace pulpora
