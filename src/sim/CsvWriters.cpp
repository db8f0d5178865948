/*
 * Writes a run as CSV rows into an output buffer, one writer for the car slots and one for the
 * display boxes. The trace writer keeps formatted texts for each slot from tick to tick and copies
 * them again while the values behind them are unchanged. The rows stay in the buffer's care;
 * TCsvFile flushes it and commits the file at Finish.
 */
#include "CsvWriters.h"

#include <bit>
#include <charconv>
#include <cstring>

namespace junction::sim {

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

TTraceWriter::TTraceWriter(TOutputBuffer& out) : Out(out) { Out.Put("tick,slot,number,kind,x,y,pos,speed,leader\n"); }

namespace {

template <typename Integer>
char* PutInteger(char* at, Integer value)
{
    // 24 characters hold any 64-bit integer, which needs at most 20 with its sign.
    return std::to_chars(at, at + 24, value).ptr;
}

// value's shortest text (std::to_chars, as TOutputBuffer::PutDouble), from
// cache when value has the bits it was last formatted from.
template <typename TDoubleText>
char* PutDouble(char* at, double value, TDoubleText& cache)
{
    // Comparing bits rather than values keeps 0.0 and -0.0 apart, which print differently, and
    // lets a NaN match itself.
    const auto bits = std::bit_cast<std::uint64_t>(value);
    // Size 0 marks a cache not filled yet, as a formatted number has at least one character.
    if (cache.Size == 0 || cache.Bits != bits) {
        cache.Bits = bits;
        cache.Size = static_cast<std::uint8_t>(std::to_chars(cache.Text, cache.Text + sizeof cache.Text, value).ptr
                                               - cache.Text);
    }
    // Copies the whole array, a size fixed at compile time, and advances by the used part; the
    // next field overwrites the rest.
    std::memcpy(at, cache.Text, sizeof cache.Text);
    return at + cache.Size;
}

}  // namespace

void TTraceWriter::AfterTick(const TTickView& view)
{
    // The tick's text is the same in every row, so it is formatted once.
    char tick[24]{};
    const auto tickSize = static_cast<std::size_t>(PutInteger(tick, view.Tick) - tick);
    for (int slot = 1; slot <= CarSlots; ++slot) {
        const TCar& car = view.State.Cars[static_cast<std::size_t>(slot)];
        if (car.Kind <= KindFree)
            continue;
        TSlotTexts& texts = Slots[static_cast<std::size_t>(slot)];
        // The prefix "slot,number,kind," is rebuilt when another car or kind takes the slot: slot
        // 3 with number 17 and kind 2 gives "3,17,2,".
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
        char* at = Out.Room(MaxRow + sizeof texts.Text + sizeof texts.Pos.Text);
        char* const start = at;
        std::memcpy(at, tick, sizeof tick);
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
        // Commits the bytes of the row alone, not the larger room asked for.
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
