#pragma once

#include "TickObserver.h"

#include <cstdio>

namespace junction::sim {

// Reports every failed tick as "tick N: MESSAGE" on a stream (stderr), the
// message being the error box's text.
class TErrorLog final : public TTickObserver {
public:
    explicit TErrorLog(std::FILE* stream) : Stream(stream) {}
    void AfterTick(const TTickView& view) override;

private:
    std::FILE* Stream;
};

}  // namespace junction::sim
