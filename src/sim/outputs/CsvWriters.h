#pragma once

#include "run/TickObserver.h"
#include "sim/outputs/OutputBuffer.h"
#include "sim/outputs/OutputFile.h"

#include <array>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace junction::sim {

// Writes one CSV field: as it is, or, when it holds a comma, a double quote,
// a carriage return or a line feed, in double quotes with every inner double
// quote doubled.
void PutCsvField(TOutputBuffer& out, std::string_view text);

// The trace CSV: the header "tick,slot,number,kind,x,y,pos,speed,leader",
// then after every tick one row for every occupied slot (Kind > 0) in slot
// order 1..30. Pos and Speed are written in the shortest form that reads back
// to the same double. A failed tick shows the slots as they stand after it.
//
// The rows are formatted on worker threads of the writer's own, so that the
// run's own thread only copies the slots of a tick (one copy): the ticks are
// handed over in batches of BatchTicks, from a pool of batches allocated
// once, and the run waits only when every batch is handed and not yet
// formatted. Each worker takes the next batch handed, formats its rows into a
// text block of its own, and appends the block to the buffer when the batches
// before it are in, so that the rows come out in the order of the ticks
// whatever the number of workers. A row is formatted in place, with no check
// per field; the texts that a slot repeats from tick to tick (its number and
// kind, a speed or a position that did not change) are copied from the
// slot's last row that the worker formatted rather than formatted again. The
// buffer is the workers' from the construction to Complete: only Complete
// (or Finish) makes it whole, and an error of its sink (EOutputError) is
// raised by the AfterTick or Complete after it; after an error nothing more
// is written.
class TTraceWriter final : public TTickObserver {
public:
    static constexpr std::size_t BatchTicks = 256;

    // Writes the header and starts the workers: DefaultWorkers() unless a
    // number is given (at least 1).
    explicit TTraceWriter(TOutputBuffer& out, unsigned workers = 0);
    TTraceWriter(const TTraceWriter&) = delete;
    TTraceWriter& operator=(const TTraceWriter&) = delete;
    // Stops the workers; the ticks not yet written are dropped.
    ~TTraceWriter() override;

    // Up to three, and one fewer than the processor's hardware threads, so
    // that the run keeps one: formatting a tick's rows takes somewhat longer
    // than the tick itself.
    static unsigned DefaultWorkers();

    void AfterTick(const TTickView& view) override;
    void Finish(const TTickView&) override { Complete(); }
    // Waits until every tick handed in is formatted into the buffer, which
    // is then the caller's again. Raises the sink's EOutputError.
    void Complete();

    // The longest row: a 20-digit tick, the slot, two 11-character integers
    // and kind, x and y, two doubles of at most 24 characters, and the leader.
    static constexpr std::size_t MaxRow = 21 + 3 + 12 + 12 + 12 + 12 + 25 + 25 + 12;

private:
    // A tick's slots as copied from the run.
    struct TTickCopy {
        std::uint64_t Tick;
        std::array<TCar, CarSlots + 1> Cars;
    };
    // A double's shortest text, kept with the bits it was formatted from.
    struct TDoubleText {
        std::uint64_t Bits = 0;
        std::uint8_t Size = 0;  // 0: nothing formatted yet
        char Text[24];
    };
    // What a slot's last row had, to be copied while it stays the same.
    struct TSlotTexts {
        std::int32_t Number = 0;
        std::int32_t Kind = 0;  // KindFree: nothing formatted yet
        std::uint8_t Size = 0;
        char Text[3 + 12 + 12];  // "slot,number,kind,"
        TDoubleText Pos;
        TDoubleText Speed;
    };
    // Ticks handed over together, numbered in the order handed.
    struct TBatch {
        std::vector<TTickCopy> Ticks;
        std::uint64_t Sequence = 0;
    };
    // A worker's own: the slots' last texts and the block its batch's rows
    // are formatted into.
    struct TWorker {
        std::array<TSlotTexts, CarSlots + 1> Slots{};
        std::unique_ptr<char[]> Block;
    };
    // Room for a batch's rows, and for the fixed-size copies past the last.
    static constexpr std::size_t BlockBytes = BatchTicks * CarSlots * MaxRow + 256;

    void Work(TWorker& worker);
    // Formats a tick's rows at at; returns their end.
    static char* Format(TWorker& worker, const TTickCopy& tick, char* at);
    // Hands the filled batch to the workers once a batch is free for the next.
    void HandOver();
    // Raises the sink's error once, and keeps the writer from writing on.
    void RaiseFailure();

    TOutputBuffer& Out;
    std::vector<std::unique_ptr<TBatch>> Pool;  // every batch, allocated once
    TBatch* Filling = nullptr;                  // the run's thread's
    std::vector<TBatch*> Free;                  // neither filling nor handed
    std::vector<TBatch*> Handed;                // a ring of the batches handed, by Sequence
    std::uint64_t HandedCount = 0;              // batches handed so far
    std::uint64_t TakenCount = 0;               // of which a worker took
    std::uint64_t WrittenCount = 0;             // of which the rows are in the buffer
    std::mutex Mutex;
    std::condition_variable Handing;  // a batch handed, for the workers
    std::condition_variable Freed;    // a batch free or written, for the run's thread
    std::condition_variable Turned;   // a batch written, for the workers that wait to write
    bool Waiting = false;             // the run's thread waits on Freed
    bool Stopping = false;
    bool Broken = false;         // the sink failed: nothing more is written
    std::exception_ptr Failure;  // the sink's error, raised once
    std::vector<std::unique_ptr<TWorker>> Workers;
    std::vector<std::thread> Threads;  // last: started when everything else is
};

// The displays CSV: the header "tick,car_number,red_car_speed,cars_per_hour,error",
// then one row per tick with the texts of Edit1, Edit2 and Edit9 after the
// tick and the tick's error box text, empty when it did not fail.
class TDisplaysWriter final : public TTickObserver {
public:
    // Writes the header.
    explicit TDisplaysWriter(TOutputBuffer& out);
    void AfterTick(const TTickView& view) override;

private:
    TOutputBuffer& Out;
};

// A CSV output of a run: its file, its buffer and the writer (TTraceWriter,
// TDisplaysWriter, or any observer built on a TOutputBuffer) that fills it.
// Finish flushes the buffer and gives the file its name (or leaves that to
// its group).
template <typename TWriter>
class TCsvFile final : public TTickObserver {
public:
    // Opens path ("-" for standardOutput); with a group, the file gets its
    // name with the group's. Raises EOutputError naming it. The writer is
    // made of the buffer and args.
    template <typename... TArgs>
    TCsvFile(const std::string& path, std::FILE* standardOutput, TCommitGroup* group = nullptr, TArgs&&... args)
        : File(path, standardOutput, group), Buffer(File.Sink()), Writer(Buffer, std::forward<TArgs>(args)...)
    {
    }
    void ShowTime(const TTickView& view) override { Writer.ShowTime(view); }
    void AfterTick(const TTickView& view) override { Writer.AfterTick(view); }
    void Finish(const TTickView& view) override
    {
        Writer.Finish(view);
        Buffer.Flush();
        File.Commit();
    }

private:
    TOutputFile File;
    TOutputBuffer Buffer;
    TWriter Writer;
};

}  // namespace junction::sim
