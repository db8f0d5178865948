#pragma once

#include "OutputBuffer.h"
#include "OutputFile.h"
#include "TickObserver.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

namespace junction::sim {

// Writes one CSV field: as it is, or, when it holds a comma, a double quote,
// a carriage return or a line feed, in double quotes with every inner double
// quote doubled.
void PutCsvField(TOutputBuffer& out, std::string_view text);

// The trace CSV: the header "tick,slot,number,kind,x,y,pos,speed,leader",
// then after every tick one row for every occupied slot (Kind > 0) in slot
// order 1..30. Pos and Speed are written in the shortest form that reads back
// to the same double. A failed tick shows the slots as they stand after it.
class TTraceWriter final : public TTickObserver {
public:
    // Writes the header.
    explicit TTraceWriter(TOutputBuffer& out);
    void AfterTick(const TTickView& view) override;

private:
    TOutputBuffer& Out;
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
