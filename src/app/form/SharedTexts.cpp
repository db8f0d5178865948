#include "app/form/SharedTexts.h"

#include <QCoreApplication>

namespace junction {

QString SharedText(TSharedText text)
{
    // Only this file holds the texts of the context "Shared", the texts the
    // page shows too, so that the window's own catalogue does not list them
    // a second time; the window's others are WindowText's.
    switch (text) {
    case TSharedText::Through:
        return QCoreApplication::translate("Shared", "through", "a car that keeps to the main road");
    case TSharedText::Turning:
        return QCoreApplication::translate("Shared", "turning", "a car that turns off onto the branch road");
    default: break;
    }
    return WindowText(text);
}

QString SharedSpeedRule(TSpeedRule rule)
{
    // As the page names them.
    switch (rule) {
    case TSpeedRule::FreeAcceleration:
        return QCoreApplication::translate("Shared", "free acceleration", "a rule of the traffic step");
    case TSpeedRule::FollowBlend:
        return QCoreApplication::translate("Shared", "follow blend", "a rule of the traffic step");
    case TSpeedRule::LeaderClamp:
        return QCoreApplication::translate("Shared", "held to the leader's speed", "a rule of the traffic step");
    case TSpeedRule::JunctionBraking:
        return QCoreApplication::translate("Shared", "junction braking", "a rule of the traffic step");
    case TSpeedRule::TurnRelease:
        return QCoreApplication::translate("Shared", "released by a turning leader", "a rule of the traffic step");
    case TSpeedRule::None: break;
    }
    return {};
}

}  // namespace junction
