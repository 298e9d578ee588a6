#pragma once

namespace pulpora {

// The name of the environment variable that stops the program at a point of its writes.
inline constexpr char StopAtVariable[] = "PULPORA_STOP_AT";

// Ends the process at once, as a crash or a power cut would, when PULPORA_STOP_AT names
// `point`: with SIGKILL, or with _exit() when the name is followed by ":exit". Writes call
// it at each step that a test must be able to interrupt; otherwise it does nothing.
void faultPoint(const char* point);

} // namespace pulpora
