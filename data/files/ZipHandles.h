#pragma once

// Only the rooms that link libzip include this: the handles need no code of their own.
#include <zip.h>

#include <QIODevice>

#include <memory>

namespace pulpora {

// An archive open for reading or being written, thrown away unless closed on purpose
// (zip_close, then release), so that a failure leaves no half-written file behind.
struct ZipDiscarder {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ZipArchive = std::unique_ptr<zip_t, ZipDiscarder>;

// An entry of an archive open for reading.
struct ZipEntryCloser {
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};
using ZipEntry = std::unique_ptr<zip_file_t, ZipEntryCloser>;

// An entry open for reading as a device, so that what reads it takes it as it is inflated,
// never whole. A damaged entry ends the device as its end would: failed() tells the two apart.
class ZipEntryDevice : public QIODevice {
public:
    explicit ZipEntryDevice(zip_file_t* entry) : entry_(entry) { open(ReadOnly); }
    bool isSequential() const override { return true; }
    bool failed() const { return failed_; }

protected:
    qint64 readData(char* data, qint64 most) override {
        const zip_int64_t read = zip_fread(entry_, data, static_cast<zip_uint64_t>(most));
        failed_ = failed_ || read < 0;
        return read < 0 ? -1 : read;
    }
    qint64 writeData(const char* /*data*/, qint64 /*size*/) override { return -1; }

private:
    zip_file_t* entry_;
    bool failed_ = false;
};

} // namespace pulpora
