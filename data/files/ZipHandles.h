#pragma once

// Only the rooms that link libzip include this: the handles need no code of their own.
#include <zip.h>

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

} // namespace pulpora
