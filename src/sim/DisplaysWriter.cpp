/*
 * Writes one CSV row per tick from three box texts and the tick's error text, passing each text
 * through a field writer that quotes it where a separator, quote or line break would break the
 * row.
 */
#include "DisplaysWriter.h"

namespace junction::sim {

void PutCsvField(TOutputBuffer& out, std::string_view text)
{
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        out.Put(text);
        return;
    }
    out.Put('"');
    for (char c : text) {
        // Inner quotes are doubled: a"b is written as "a""b".
        if (c == '"')
            out.Put('"');
        out.Put(c);
    }
    out.Put('"');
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
