#pragma once

#include "run/TickObserver.h"
#include "sim/outputs/OutputBuffer.h"
#include "sim/outputs/OutputFile.h"

#include <array>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <exception>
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
// The rows are formatted on a worker thread of the writer's own, so that the
// run's own thread only copies the slots of a tick (one copy): the ticks are
// handed over in batches of BatchTicks, into two batches allocated once,
// and the run waits only when the worker is a whole batch behind. A row is
// formatted in place into the buffer, with no check per field; the texts
// that a slot repeats from tick to tick (its number and kind, a speed or a
// position that did not change) are copied from the slot's last row rather
// than formatted again. The buffer is the worker's from the construction to
// Complete: only Complete (or Finish) makes it whole, and an error of its
// sink (EOutputError) is raised by the AfterTick or Complete after it.
class TTraceWriter final : public TTickObserver {
public:
    static constexpr std::size_t BatchTicks = 256;

    // Writes the header and starts the worker.
    explicit TTraceWriter(TOutputBuffer& out);
    TTraceWriter(const TTraceWriter&) = delete;
    TTraceWriter& operator=(const TTraceWriter&) = delete;
    // Stops the worker; the ticks not yet formatted are dropped.
    ~TTraceWriter() override;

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

    void Work();
    void Format(const TTickCopy& tick);
    // Hands the filled batch to the worker once it has finished the last.
    void HandOver();

    TOutputBuffer& Out;
    // The worker's alone.
    std::array<TSlotTexts, CarSlots + 1> Slots{};
    std::vector<TTickCopy> Filling;  // the run's thread's
    std::vector<TTickCopy> Handed;   // the worker's while HandedFull
    std::mutex Mutex;
    std::condition_variable Changed;
    bool HandedFull = false;
    bool Stopping = false;
    std::exception_ptr Failure;  // the sink's error, raised once
    std::thread Worker;          // last: started when everything else is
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
