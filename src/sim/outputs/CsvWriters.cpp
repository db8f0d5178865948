/*
 * Turns the ticks of a run into CSV text in an output buffer: the trace on worker threads, the
 * displays directly on the calling thread. A trace batch goes from Filling through the Handed ring
 * to a worker, and back to Free once its rows stand in that worker's block. One mutex guards the
 * lists, and the counts WrittenCount <= TakenCount <= HandedCount decide who waits and whose turn
 * it is to write. Complete has to follow the last tick, because a partly filled batch is handed
 * over nowhere else.
 */
#include "sim/outputs/CsvWriters.h"

#include "files/QuietThread.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>
#include <utility>

namespace junction::sim {

void PutCsvField(TOutputBuffer& out, std::string_view text)
{
    // The text a,"b comes out as "a,""b", while an empty text takes the short way and leaves an
    // empty field.
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        out.Put(text);
        return;
    }
    out.Put('"');
    for (char c : text) {
        if (c == '"')
            out.Put('"');
        out.Put(c);
    }
    out.Put('"');
}

namespace {

template <typename Integer>
char* PutInteger(char* at, Integer value)
{
    // No terminator is written; 24 characters hold any 64-bit integer, whose longest text has 20.
    return std::to_chars(at, at + 24, value).ptr;
}

// value's shortest text (std::to_chars, as TOutputBuffer::PutDouble), from
// cache when value has the bits it was last formatted from.
template <typename TDoubleText>
char* PutDouble(char* at, double value, TDoubleText& cache)
{
    // Comparing bits rather than values keeps 0 and -0 apart, whose texts differ, and lets a NaN
    // match itself.
    const auto bits = std::bit_cast<std::uint64_t>(value);
    if (cache.Size == 0 || cache.Bits != bits) {
        cache.Bits = bits;
        cache.Size = static_cast<std::uint8_t>(std::to_chars(cache.Text, cache.Text + sizeof cache.Text, value).ptr
                                               - cache.Text);
    }
    // Copies the whole array whatever Size is, so at needs that much room; the next field
    // overwrites the surplus.
    std::memcpy(at, cache.Text, sizeof cache.Text);
    return at + cache.Size;
}

}  // namespace

TTraceWriter::TTraceWriter(TOutputBuffer& out, unsigned workers) : Out(out)
{
    Out.Put("tick,slot,number,kind,x,y,pos,speed,leader\n");
    if (workers == 0)
        workers = DefaultWorkers();
    // Two batches a worker and one more being filled: a worker that waits
    // for its turn to write still leaves the run a batch to fill.
    const std::size_t batches = 2 * std::size_t{workers} + 2;
    // Three workers give 8 batches: one filling and seven free.
    for (std::size_t i = 0; i < batches; ++i) {
        Pool.push_back(std::make_unique<TBatch>());
        Pool.back()->Ticks.reserve(BatchTicks);
    }
    Filling = Pool[0].get();
    Free.reserve(batches);
    for (std::size_t i = 1; i < batches; ++i)
        Free.push_back(Pool[i].get());
    // One place per batch, so a batch handed later cannot overwrite one that no worker has taken
    // yet.
    Handed.assign(batches, nullptr);
    for (unsigned i = 0; i < workers; ++i) {
        Workers.push_back(std::make_unique<TWorker>());
        Workers.back()->Block = std::make_unique<char[]>(BlockBytes);
    }
    Threads.reserve(workers);
    for (const auto& worker : Workers)
        Threads.push_back(files::StartQuietThread([this, &worker = *worker] { Work(worker); }));
}

TTraceWriter::~TTraceWriter()
{
    {
        // Set under the mutex, so that a worker between testing its condition and falling asleep
        // cannot miss the wake-up.
        const std::lock_guard lock(Mutex);
        Stopping = true;
    }
    Handing.notify_all();
    Turned.notify_all();
    for (std::thread& thread : Threads)
        thread.join();
}

unsigned TTraceWriter::DefaultWorkers()
{
    const unsigned threads = std::thread::hardware_concurrency();
    // 8 hardware threads give 3 workers, 3 give 2, and an unknown count, reported as 0, gives 1.
    return std::clamp(threads > 1 ? threads - 1 : 1u, 1u, 3u);
}

void TTraceWriter::AfterTick(const TTickView& view)
{
    Filling->Ticks.push_back(TTickCopy{view.Tick, view.State.Cars});
    if (Filling->Ticks.size() == BatchTicks)
        HandOver();
}

// Emptying Failure makes the error surface once; Broken stays set and keeps later batches out of
// the buffer.
void TTraceWriter::RaiseFailure() { std::rethrow_exception(std::exchange(Failure, nullptr)); }

void TTraceWriter::HandOver()
{
    std::unique_lock lock(Mutex);
    if (Free.empty()) {
        Waiting = true;
        Freed.wait(lock, [this] { return !Free.empty(); });
        Waiting = false;
    }
    if (Failure) {
        // AfterTick tests for exactly BatchTicks, so a batch left full here would grow on and
        // never be handed over again.
        Filling->Ticks.clear();
        RaiseFailure();
    }
    if (Broken) {
        // The error is raised already: the ticks go nowhere.
        Filling->Ticks.clear();
        return;
    }
    // Numbered from 0 before the count goes up, which is the value WrittenCount has when this
    // batch's turn comes.
    Filling->Sequence = HandedCount;
    Handed[HandedCount % Handed.size()] = Filling;
    ++HandedCount;
    Filling = Free.back();
    Free.pop_back();
    lock.unlock();
    Handing.notify_one();
}

void TTraceWriter::Complete()
{
    if (!Filling->Ticks.empty())
        HandOver();
    std::unique_lock lock(Mutex);
    Waiting = true;
    // After 600 ticks this waits for three batches, of 256, 256 and 88 ticks.
    Freed.wait(lock, [this] { return WrittenCount == HandedCount; });
    Waiting = false;
    if (Failure)
        RaiseFailure();
}

void TTraceWriter::Work(TWorker& worker)
{
    std::unique_lock lock(Mutex);
    for (;;) {
        Handing.wait(lock, [this] { return Stopping || TakenCount < HandedCount; });
        if (Stopping)
            return;
        TBatch* const batch = Handed[TakenCount % Handed.size()];
        ++TakenCount;
        lock.unlock();

        char* end = worker.Block.get();
        for (const TTickCopy& tick : batch->Ticks)
            end = Format(worker, tick, end);
        // Read before the batch is freed: the run's thread may refill and renumber it while this
        // worker still waits for its turn.
        const std::uint64_t sequence = batch->Sequence;
        const auto size = static_cast<std::size_t>(end - worker.Block.get());

        lock.lock();
        batch->Ticks.clear();
        Free.push_back(batch);
        if (Waiting)
            Freed.notify_one();
        // The rows go in in the order of the batches.
        Turned.wait(lock, [this, sequence] { return Stopping || WrittenCount == sequence; });
        if (Stopping)
            return;
        if (!Broken) {
            // Out needs no lock here: WrittenCount stands still until this worker raises it, so no
            // other worker gets its turn meanwhile.
            lock.unlock();
            std::exception_ptr failure;
            try {
                Out.Put(std::string_view(worker.Block.get(), size));
            } catch (...) {
                failure = std::current_exception();
            }
            lock.lock();
            if (failure) {
                Broken = true;
                Failure = failure;
            }
        }
        // Counted even when the sink has failed, or the workers behind and Complete would wait
        // forever.
        ++WrittenCount;
        if (Waiting)
            Freed.notify_one();
        // Only a worker whose batch is the next waits, but which is not known.
        if (TakenCount > WrittenCount)
            Turned.notify_all();
    }
}

char* TTraceWriter::Format(TWorker& worker, const TTickCopy& tick, char* at)
{
    char tickText[24]{};
    const auto tickSize = static_cast<std::size_t>(PutInteger(tickText, tick.Tick) - tickText);
    for (int slot = 1; slot <= CarSlots; ++slot) {
        const TCar& car = tick.Cars[static_cast<std::size_t>(slot)];
        if (car.Kind <= KindFree)
            continue;
        TSlotTexts& texts = worker.Slots[static_cast<std::size_t>(slot)];
        // A fresh entry has KindFree, which no car reaching this line has, so the first row is
        // always formatted. Slot 3 with number 17 and kind 2 gives "3,17,2," and Size 7.
        if (texts.Kind != car.Kind || texts.Number != car.Number) {
            char* end = PutInteger(texts.Text, slot);
            *end++ = ',';
            end = PutInteger(end, car.Number);
            *end++ = ',';
            end = PutInteger(end, car.Kind);
            *end++ = ',';
            texts.Size = static_cast<std::uint8_t>(end - texts.Text);
            texts.Kind = car.Kind;
            texts.Number = car.Number;
        }
        // Every field is written whole into the block's room for the longest
        // rows; the fixed-size copies may write past a field's end into it.
        std::memcpy(at, tickText, sizeof tickText);
        at += tickSize;
        *at++ = ',';
        std::memcpy(at, texts.Text, sizeof texts.Text);
        at += texts.Size;
        at = PutInteger(at, car.X);
        *at++ = ',';
        at = PutInteger(at, car.Y);
        *at++ = ',';
        // The cached text depends on the bits alone, so it stays right when another car takes the
        // slot.
        at = PutDouble(at, car.Pos, texts.Pos);
        *at++ = ',';
        at = PutDouble(at, car.Speed, texts.Speed);
        *at++ = ',';
        at = PutInteger(at, car.Leader);
        *at++ = '\n';
    }
    return at;
}

TDisplaysWriter::TDisplaysWriter(TOutputBuffer& out) : Out(out)
{
    Out.Put("tick,car_number,red_car_speed,cars_per_hour,error\n");
}

void TDisplaysWriter::AfterTick(const TTickView& view)
{
    Out.PutInt(view.Tick);
    Out.Put(',');
    PutCsvField(Out, view.Boxes[TBox::Edit1]);
    Out.Put(',');
    // Quoting keeps the row at five columns when a text holds a decimal comma: 12,5 is written as
    // "12,5".
    PutCsvField(Out, view.Boxes[TBox::Edit2]);
    Out.Put(',');
    PutCsvField(Out, view.Boxes[TBox::Edit9]);
    Out.Put(',');
    PutCsvField(Out, view.Error);
    Out.Put('\n');
}

}  // namespace junction::sim
