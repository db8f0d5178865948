/*
 * Turns the state after each tick into CSV rows, with two writers that differ in where the
 * formatting happens. The trace writer copies the car slots into Filling on the calling thread; a
 * full batch is swapped with Handed, and a worker thread makes rows of it. Mutex guards
 * HandedFull, Stopping and Failure, and HandedFull decides which thread may touch Handed. The
 * displays writer has no thread and puts its row straight into the buffer. Complete has to run
 * before the trace's buffer is flushed, or the last partial batch is missing from it.
 */
#include "sim/outputs/CsvWriters.h"

#include "files/QuietThread.h"

#include <bit>
#include <charconv>
#include <cstring>
#include <utility>

namespace junction::sim {

// Text without a special character goes out in one block; otherwise it is copied character by
// character, so that a"b becomes "a""b".
void PutCsvField(TOutputBuffer& out, std::string_view text)
{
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
    return std::to_chars(at, at + 24, value).ptr;
}

// value's shortest text (std::to_chars, as TOutputBuffer::PutDouble), from
// cache when value has the bits it was last formatted from.
template <typename TDoubleText>
char* PutDouble(char* at, double value, TDoubleText& cache)
{
    // Comparing bits rather than values keeps 0.0 and -0.0 apart, whose texts differ, and lets a
    // NaN match itself.
    const auto bits = std::bit_cast<std::uint64_t>(value);
    if (cache.Size == 0 || cache.Bits != bits) {
        cache.Bits = bits;
        cache.Size = static_cast<std::uint8_t>(std::to_chars(cache.Text, cache.Text + sizeof cache.Text, value).ptr
                                               - cache.Text);
    }
    std::memcpy(at, cache.Text, sizeof cache.Text);
    return at + cache.Size;
}

}  // namespace

TTraceWriter::TTraceWriter(TOutputBuffer& out) : Out(out)
{
    Out.Put("tick,slot,number,kind,x,y,pos,speed,leader\n");
    Filling.reserve(BatchTicks);
    Handed.reserve(BatchTicks);
    Worker = files::StartQuietThread([this] { Work(); });
}

TTraceWriter::~TTraceWriter()
{
    {
        // The flag is set under the mutex so that the worker cannot miss the notification between
        // testing its condition and going to sleep.
        const std::lock_guard lock(Mutex);
        Stopping = true;
    }
    Changed.notify_all();
    Worker.join();
}

void TTraceWriter::AfterTick(const TTickView& view)
{
    Filling.push_back(TTickCopy{view.Tick, view.State.Cars});
    if (Filling.size() == BatchTicks)
        HandOver();
}

void TTraceWriter::HandOver()
{
    std::unique_lock lock(Mutex);
    Changed.wait(lock, [this] { return !HandedFull; });
    // The worker's error is rethrown on the run's thread; Filling is emptied first, so its ticks
    // are not handed over by a later call.
    if (Failure) {
        const std::exception_ptr failure = std::exchange(Failure, nullptr);
        Filling.clear();
        std::rethrow_exception(failure);
    }
    // The worker clears Handed before it resets HandedFull, so the swap gives back an empty batch
    // that keeps its capacity.
    std::swap(Filling, Handed);
    HandedFull = true;
    lock.unlock();
    Changed.notify_all();
}

void TTraceWriter::Complete()
{
    if (!Filling.empty())
        HandOver();
    std::unique_lock lock(Mutex);
    // This second wait is for the batch just handed over, so that an error in its rows is raised
    // here.
    Changed.wait(lock, [this] { return !HandedFull; });
    if (Failure)
        std::rethrow_exception(std::exchange(Failure, nullptr));
}

void TTraceWriter::Work()
{
    std::unique_lock lock(Mutex);
    for (;;) {
        Changed.wait(lock, [this] { return HandedFull || Stopping; });
        // Stopping is tested before the batch is touched, so a batch still waiting at destruction
        // is dropped.
        if (Stopping)
            return;
        // Formatting runs unlocked: while HandedFull is true, HandOver waits and leaves Handed
        // alone.
        lock.unlock();
        std::exception_ptr failure;
        try {
            for (const TTickCopy& tick : Handed)
                Format(tick);
        } catch (...) {
            failure = std::current_exception();
        }
        Handed.clear();
        lock.lock();
        if (failure && !Failure)
            Failure = failure;
        HandedFull = false;
        Changed.notify_all();
    }
}

void TTraceWriter::Format(const TTickCopy& tick)
{
    char tickText[24]{};
    const auto tickSize = static_cast<std::size_t>(PutInteger(tickText, tick.Tick) - tickText);
    for (int slot = 1; slot <= CarSlots; ++slot) {
        const TCar& car = tick.Cars[static_cast<std::size_t>(slot)];
        if (car.Kind <= KindFree)
            continue;
        TSlotTexts& texts = Slots[static_cast<std::size_t>(slot)];
        // Slot 12 with number 345 and kind 2 caches "12,345,2,", 9 characters, which later rows
        // copy until the number or the kind changes.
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
        // Every field is written whole into room for the longest row; the
        // fixed-size copies may write past a field's end into that room.
        char* at = Out.Room(MaxRow + sizeof tickText + sizeof texts.Text + sizeof texts.Pos.Text);
        // The room asked for is 134 + 24 + 27 + 24 = 209 bytes, of which Commit keeps just the
        // row's real length.
        char* const start = at;
        std::memcpy(at, tickText, sizeof tickText);
        at += tickSize;
        *at++ = ',';
        std::memcpy(at, texts.Text, sizeof texts.Text);
        at += texts.Size;
        at = PutInteger(at, car.X);
        *at++ = ',';
        at = PutInteger(at, car.Y);
        *at++ = ',';
        at = PutDouble(at, car.Pos, texts.Pos);
        *at++ = ',';
        at = PutDouble(at, car.Speed, texts.Speed);
        *at++ = ',';
        at = PutInteger(at, car.Leader);
        *at++ = '\n';
        Out.Commit(static_cast<std::size_t>(at - start));
    }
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
    PutCsvField(Out, view.Boxes[TBox::Edit2]);
    Out.Put(',');
    PutCsvField(Out, view.Boxes[TBox::Edit9]);
    Out.Put(',');
    PutCsvField(Out, view.Error);
    Out.Put('\n');
}

}  // namespace junction::sim
