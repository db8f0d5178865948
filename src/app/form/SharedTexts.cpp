/*
 * Looks up, at call time, the words that the window has in common with the page, through Qt's
 * translation context "Shared". Two functions choose a literal by enumerator, and a third takes
 * the source text from its caller and relies on the word list above it for extraction. Qt returns
 * the English source where no installed translator has an entry, so a missing translation shows as
 * English, not as a blank.
 */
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
    // Reached by every enumerator without a case above, so a new shared text needs its own case or
    // it is looked up among the window's texts.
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
    // Without a default label, compilers can warn when a new rule has no case here.
    case TSpeedRule::None: break;
    }
    return {};
}

namespace {

// The texts of SharedWords: lupdate extracts them to shared_<lang>.ts.
[[maybe_unused]] constexpr const char* SharedWordList[][2] = {
    QT_TRANSLATE_NOOP3("Shared", "%1 km/h", ""),
    QT_TRANSLATE_NOOP3("Shared", "%1 s", "seconds"),
    QT_TRANSLATE_NOOP3("Shared", "Copy as junction-sim command", ""),
    QT_TRANSLATE_NOOP3("Shared", "Detectors", ""),
    QT_TRANSLATE_NOOP3("Shared", "Open scenario…", ""),
    QT_TRANSLATE_NOOP3("Shared", "Plots", ""),
    QT_TRANSLATE_NOOP3("Shared", "Remove", ""),
    QT_TRANSLATE_NOOP3("Shared", "Restart", ""),
    QT_TRANSLATE_NOOP3("Shared", "Save scenario…", ""),
    QT_TRANSLATE_NOOP3("Shared", "Space-time diagram", ""),
    QT_TRANSLATE_NOOP3("Shared", "Stop recording", ""),
    QT_TRANSLATE_NOOP3("Shared", "car", "a row of the car panel"),
    QT_TRANSLATE_NOOP3("Shared", "car per hour", ""),
    QT_TRANSLATE_NOOP3("Shared", "for", ""),
    QT_TRANSLATE_NOOP3("Shared", "km/h", ""),
    QT_TRANSLATE_NOOP3("Shared", "leader", "the car ahead"),
    QT_TRANSLATE_NOOP3("Shared", "left", "how the car left the road"),
    QT_TRANSLATE_NOOP3("Shared", "mean speed (km/h)", ""),
    QT_TRANSLATE_NOOP3("Shared", "none", "no leader"),
    QT_TRANSLATE_NOOP3("Shared", "on the road", ""),
    QT_TRANSLATE_NOOP3("Shared", "paused", ""),
    QT_TRANSLATE_NOOP3("Shared", "speed set by", ""),
};

}  // namespace

// lupdate extracts only literals, and source is a variable here, so a text missing from the list
// above never reaches the catalogue. Source and disambiguation together form the key: "car" has to
// be asked for with "a row of the car panel", as listed. Placeholders come back unfilled: for "%1
// km/h" the caller still has to supply the number.
QString SharedWords(const char* source, const char* disambiguation)
{
    return QCoreApplication::translate("Shared", source, disambiguation);
}

}  // namespace junction
