#pragma once

#include "OutputBuffer.h"
#include "TickObserver.h"

namespace junction::sim {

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

}  // namespace junction::sim
