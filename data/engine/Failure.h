#pragma once

#include <QString>

#include <stdexcept>

namespace pulpora {

// A failure in words ready for the collector, naming the file or field concerned. The
// failures of each kind of work (an upgrade, a backup, an import...) are of their own types.
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& message);
    QString message() const { return message_; }

private:
    QString message_;
};

} // namespace pulpora
