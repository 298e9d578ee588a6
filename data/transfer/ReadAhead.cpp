#include "data/transfer/ReadAhead.h"

#include "data/engine/FaultPoint.h"

#include <algorithm>
#include <utility>

namespace pulpora {

void BatchQueue::put(RecordBatch&& batch) {
    const std::lock_guard lock(mutex_);
    const qint64 number = inOrder_ ? batch.number : put_++;
    batches_.emplace(number, std::move(batch));
    ready_.notify_all();
}

void BatchQueue::finish(std::exception_ptr fault) {
    const std::lock_guard lock(mutex_);
    if (!fault_)
        fault_ = std::move(fault);
    --putters_;
    ready_.notify_all();
}

bool BatchQueue::take(RecordBatch& batch) {
    std::unique_lock lock(mutex_);
    ready_.wait(lock, [this] { return nextReady() || putters_ == 0 || stopped_; });
    if (stopped_)
        return false;
    if (!nextReady()) {
        if (fault_)
            std::rethrow_exception(fault_);
        return false;
    }
    batch = std::move(batches_.begin()->second);
    batches_.erase(batches_.begin());
    ++taken_;
    return true;
}

void BatchQueue::stop() {
    const std::lock_guard lock(mutex_);
    stopped_ = true;
    ready_.notify_all();
}

bool BatchQueue::nextReady() const {
    return !batches_.empty() && (!inOrder_ || batches_.begin()->first == taken_);
}

ReadAhead::ReadAhead(RecordReader& reader, std::function<void(ReadRecord&)> convert)
    : reader_(reader), convert_(std::move(convert)), read_(1), converted_(Converters, true) {
    for (int i = 0; i < Batches; ++i)
        spent_.put({});
    readThread_ = std::thread([this] { read(); });
    for (std::thread& thread : convertThreads_)
        thread = std::thread([this] { convertAll(); });
}

ReadAhead::~ReadAhead() {
    for (BatchQueue* queue : {&spent_, &read_, &converted_})
        queue->stop();
    for (std::thread& thread : convertThreads_)
        thread.join();
    readThread_.join();
}

bool ReadAhead::take(std::vector<ReadRecord>& records) {
    if (!records.empty())
        spent_.put({0, std::move(records)});
    RecordBatch batch;
    if (!converted_.take(batch))
        return false;
    records = std::move(batch.records);
    return true;
}

void ReadAhead::read() {
    std::exception_ptr fault;
    RecordBatch batch;
    size_t filled = 0;
    qint64 number = 0;
    try {
        qint64 read = 0;
        while (spent_.take(batch)) {
            std::vector<ReadRecord>& records = batch.records;
            for (filled = 0; filled < BatchRecords; ++filled) {
                ReadRecord& item =
                    filled < records.size() ? records[filled] : records.emplace_back();
                item.converted = {}; // lets go of the strings it shares with the record
                if (!reader_.next(item.record))
                    break;
                item.read = ++read;
                item.readSoFar = reader_.readSoFar();
                item.row = reader_.recordsRead();
                item.replacements = reader_.replacements();
            }
            if (filled < BatchRecords)
                break;
            batch.number = number++;
            read_.put(std::exchange(batch, {}));
        }
    } catch (...) {
        fault = std::current_exception();
    }
    batch.records.resize(std::min(filled, batch.records.size()));
    if (!batch.records.empty()) {
        batch.number = number;
        read_.put(std::move(batch));
    }
    read_.finish(fault);
}

void ReadAhead::convertAll() {
    std::exception_ptr fault;
    try {
        RecordBatch batch;
        while (read_.take(batch)) {
            for (ReadRecord& item : batch.records) {
                item.encoded.clear();
                convert_(item);
            }
            faultPoint("import.converted");
            converted_.put(std::move(batch));
        }
    } catch (...) {
        fault = std::current_exception();
        // The batches after it would wait behind the one that failed: none is read more.
        read_.stop();
        spent_.stop();
    }
    converted_.finish(fault);
}

} // namespace pulpora
