#pragma once

#include <functional>

namespace pulpora {

// The name of the environment variable that stops the program at a point of its writes.
inline constexpr char StopAtVariable[] = "PULPORA_STOP_AT";

// Ends the process at once, as a crash or a power cut would, when PULPORA_STOP_AT names
// `point`: with SIGKILL, or with _exit() when the name is followed by ":exit". Writes call
// it at each step that a test must be able to interrupt; otherwise it does nothing but
// call the hook, where a test set one.
void faultPoint(const char* point);

// Called with each point a write passes, so that a test in the same process can spoil
// what the write made so far, as a bad disk would; an empty hook ends that.
using FaultHook = std::function<void(const char* point)>;
void setFaultHook(FaultHook hook);

} // namespace pulpora
