#pragma once

#include <optional>

namespace pulpora {

// The Caps Lock and Num Lock lights, where the platform tells them; nothing otherwise.
std::optional<bool> capsLockOn();
std::optional<bool> numLockOn();

} // namespace pulpora
