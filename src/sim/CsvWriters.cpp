#include "CsvWriters.h"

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

void TTraceWriter::AfterTick(const TTickView& view)
{
    for (int slot = 1; slot <= CarSlots; ++slot) {
        const TCar& car = view.State.Cars[static_cast<std::size_t>(slot)];
        if (car.Kind <= KindFree)
            continue;
        Out.PutInt(view.Tick);
        Out.Put(',');
        Out.PutInt(slot);
        Out.Put(',');
        Out.PutInt(car.Number);
        Out.Put(',');
        Out.PutInt(car.Kind);
        Out.Put(',');
        Out.PutInt(car.X);
        Out.Put(',');
        Out.PutInt(car.Y);
        Out.Put(',');
        Out.PutDouble(car.Pos);
        Out.Put(',');
        Out.PutDouble(car.Speed);
        Out.Put(',');
        Out.PutInt(car.Leader);
        Out.Put('\n');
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
