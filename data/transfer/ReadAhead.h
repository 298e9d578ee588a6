#pragma once

// The records of a file read and converted on threads of their own, ahead of the import
// that stores them.

#include "data/engine/Sqlite.h"
#include "data/transfer/ConvertedRow.h"
#include "data/transfer/RecordReader.h"

#include <QStringList>

#include <array>
#include <condition_variable>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace pulpora {

// A record of the file as the import takes it: read, then converted; or blank.
struct ReadRecord {
    QStringList record; // its fields' strings serve the next record read into this place
    QList<TextReplacement> replacements; // bytes of it that were not UTF-8
    ConvertedRow converted;
    EncodedValues encoded; // the converted values, for the insert's parameters
    qint64 row = 0;        // the record's number in the file
    qint64 read = 0;       // the records read up to this one
    qint64 readSoFar = 0;  // the reader's progress once it was read
    bool blank = false;
};

// Records in the file's order, numbered by their place among the batches.
struct RecordBatch {
    qint64 number = 0;
    std::vector<ReadRecord> records;
};

// Batches of records handed from one thread to others. A queue in order hands them out by
// their numbers, whichever of its putters finished each first. The end of the records, or
// the fault that ended them, comes to a taker after the batches before it, once every
// putter has finished.
class BatchQueue {
public:
    explicit BatchQueue(int putters = 1, bool inOrder = false)
        : putters_(putters), inOrder_(inOrder) {}

    void put(RecordBatch&& batch);
    void finish(std::exception_ptr fault);
    // The next batch; false at the end, or once stopped. Throws what ended the records.
    bool take(RecordBatch& batch);
    void stop();

private:
    bool nextReady() const;

    std::mutex mutex_;
    std::condition_variable ready_;
    std::map<qint64, RecordBatch> batches_;
    int putters_;
    const bool inOrder_;
    qint64 put_ = 0;   // batches put, where not in order
    qint64 taken_ = 0; // batches taken
    std::exception_ptr fault_;
    bool stopped_ = false;
};

// The file's records read on one thread and converted on others, a few batches ahead of the
// rows going into the collection: reading, converting and storing take about as long as
// each other. The batches go round, each place keeping its strings and buffers, so that a
// record read costs no new memory once the first few are. A fault in reading comes to the
// taker after the records before it, as a plain loop would see it.
class ReadAhead {
public:
    // `convert` is called on the converting threads, with each record as it was read.
    ReadAhead(RecordReader& reader, std::function<void(ReadRecord&)> convert);
    ~ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // The next batch's records, converted, in place of those taken before; false once the
    // file is read. Throws what reading it threw.
    bool take(std::vector<ReadRecord>& records);

private:
    static constexpr size_t BatchRecords = 128;
    static constexpr int Batches = 16;
    static constexpr int Converters = 2;

    void read();
    void convertAll();

    RecordReader& reader_;
    std::function<void(ReadRecord&)> convert_;
    BatchQueue spent_; // batches to read into
    BatchQueue read_;
    BatchQueue converted_;
    std::thread readThread_;
    std::array<std::thread, Converters> convertThreads_;
};

} // namespace pulpora
