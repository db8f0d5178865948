#pragma once

#include "traffic/Boxes.h"
#include "traffic/Simulate.h"
#include "traffic/TickClock.h"
#include "traffic/TrafficState.h"

#include <gtest/gtest.h>

#include <ostream>

namespace junction {

// A state just after show time on the form as designed (500 x 408), but with
// every slot free and never used, so that a test places exactly the cars it
// needs. Slot 1 stays free unless a test fills it, so no settings are read.
class TrafficFixture : public ::testing::Test {
protected:
    TrafficFixture()
    {
        SetUpGeometry(State, 500, 408);
        for (int i = 1; i <= CarSlots; ++i) {
            State.Cars[i].Kind = KindFree;
            State.Cars[i].Number = -1;
        }
    }

    // Puts a car into a slot as it stands after earlier ticks: X is its Pos
    // rounded and it is on the main road.
    TCar& Place(int slot, std::int32_t number, std::int32_t kind, double pos, double speed)
    {
        TCar& car = State.Cars[slot];
        car.Number = number;
        car.Kind = kind;
        car.Pos = pos;
        car.Speed = speed;
        car.X = static_cast<std::int32_t>(pos);
        car.Y = State.RoadY;
        car.Leader = -1;
        return car;
    }

    TTrafficState State;
    TBoxTexts Boxes;
    TManualClock Clock;
};

// How a test failure shows a slot.
inline void PrintTo(const TCar& car, std::ostream* out)
{
    *out << "{X " << car.X << ", Y " << car.Y << ", Leader " << car.Leader << ", Speed " << car.Speed << ", Pos "
         << car.Pos << ", Kind " << car.Kind << ", Number " << car.Number << "}";
}

}  // namespace junction
