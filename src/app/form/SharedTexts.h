#pragma once

#include "traffic/Boxes.h"
#include "traffic/StepRecord.h"

#include <QString>

namespace junction {

// Texts that several windows beside the form show, in the user's language.
// Those the page shows too are translated once, in the context "Shared" of
// translations/shared_<lang>.ts, which the page's catalogue reads as well
// (SharedTexts.cpp); the window's own in translations/window_<lang>.ts
// (WindowTexts.cpp).
enum class TSharedText {
    MinSpeed,  // the form's labels of the five settings
    MaxSpeed,
    Turn,
    MinInterval,
    MinGroup,
    RedCarSpeed,  // the form's labels of the three figures
    CarNumber,
    CarPerHour,
    Kmh,  // units
    Pixels,
    Percent,
    Through,  // the legend's names of the cars
    Turning,
};

QString SharedText(TSharedText text);
// The texts of TSharedText that only the window shows (all but Through and
// Turning).
QString WindowText(TSharedText text);
// The rule of the traffic step that set a car's speed, in words ("free
// acceleration"); empty for none.
QString SharedSpeedRule(TSpeedRule rule);
// The label of a settings box (Edit3, Edit4, Edit5, Edit7 or Edit8) in the
// user's language; the form keeps its own.
QString SharedSettingLabel(TBox box);
// The name a screen reader gives a setting's control beside the form (Edit3,
// Edit4, Edit5, Edit7 or Edit8) in the user's language; the form's boxes keep
// the form's.
QString SettingAccessibleName(TBox box);
// The text source (with its disambiguation, where the page tells two of the
// same words apart) of the context "Shared" in the user's language: one of
// the texts SharedTexts.cpp lists, which the window and the page both show.
QString SharedWords(const char* source, const char* disambiguation = nullptr);

}  // namespace junction
