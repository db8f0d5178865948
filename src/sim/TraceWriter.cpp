/*
 * Writes one CSV row for each car on the road after a tick; the rows go into the caller's buffer,
 * which must outlive the writer.
 */
#include "TraceWriter.h"

namespace junction::sim {

TTraceWriter::TTraceWriter(TOutputBuffer& out) : Out(out)
{
    Out.Put("tick,slot,number,kind,x,y,pos,speed,leader\n");
}

void TTraceWriter::AfterTick(const TTickView& view)
{
    for (int slot = 1; slot <= CarSlots; ++slot) {
        const TCar& car = view.State.Cars[static_cast<std::size_t>(slot)];
        if (car.Kind <= KindFree)
            continue;
        // The order of these calls is the column order of the header, so the two must change
        // together.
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

}  // namespace junction::sim
