#pragma once

#include "OutputBuffer.h"
#include "TickObserver.h"

#include <string_view>

namespace junction::sim {

// Writes one CSV field: as it is, or, when it holds a comma, a double quote,
// a carriage return or a line feed, in double quotes with every inner double
// quote doubled.
void PutCsvField(TOutputBuffer& out, std::string_view text);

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

}  // namespace junction::sim
