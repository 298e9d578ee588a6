/*
 * Keeps the message twice: as UTF-8 for what(), as QString for message().
 */
#include "data/engine/Failure.h"

namespace pulpora {

Failure::Failure(const QString& message)
    : std::runtime_error(message.toStdString()), message_(message) {}

} // namespace pulpora
