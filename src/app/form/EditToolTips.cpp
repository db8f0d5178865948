/*
 * Holds the help texts of the edit boxes and turns them into rich text. The same table serves the
 * lookup by name and the pass that sets the tooltips on a form, so a box whose mark is taken off
 * can get back exactly the tooltip it started with. A failure's text is shortened, given places to
 * break and escaped before it goes in front of a box's tooltip.
 */
#include "app/form/EditToolTips.h"

#include <QLineEdit>
#include <QStringList>
#include <QWidget>

#include <array>
#include <utility>

namespace junction {

namespace {

// Plain text, one per box; each becomes a paragraph of rich text.
constexpr std::array<std::pair<const char16_t*, const char16_t*>, 9> ToolTips{{
    {u"Edit1",
     u"The serial number of the last car that entered: cars are numbered 1, 2, 3, \u2026 in the order in which "
     u"they enter. The first car is placed at the start, so the box shows 0 until the second car enters."},
    {u"Edit2", u"The speed of the red car, the car in the first of the 30 car slots, in km/h. Written whenever the "
               u"settings are read: four times a second while the red car is on the road."},
    {u"Edit3",
     u"In km/h. Only turning cars use it, as they brake before the junction: from halfway to the junction on, "
     u"a turning car faster than Min Speed plus a margin that shrinks from 100 km/h to 0 at the junction is "
     u"slowed to a speed that falls from 104 km/h to 4 km/h."},
    {u"Edit4",
     u"In km/h: the speed with which every car enters. It is no limit: a car with no earlier car within min "
     u"interval speeds up by 1 km/h a step while it is slower than 100 km/h, and a car that followed a turning "
     u"car gains 20 km/h when that car turns off, so cars can drive faster than Max Speed."},
    {u"Edit5",
     u"Starts groups of turning cars. Each entering car draws a whole number from 0 to min group \u00d7 1000; "
     u"a draw below turn \u00d7 10 starts a group: this car and the next min group \u2212 1 cars turn. So the "
     u"share of turning cars is not turn %: about 15 % with turn 15 and min group 3, about 70 % with turn 100 "
     u"and min group 3."},
    {u"Edit6", u"The number of car slots: at most 30 cars are on the road at a time. Fixed; nothing reads this box."},
    {u"Edit7",
     u"In pixels (1 pixel is about 0.28 m): the gap below which a car takes the speed of the earlier car ahead "
     u"of it exactly, widened by how much faster it is. A car also speeds up freely only while no earlier car "
     u"is within this distance."},
    {u"Edit8",
     u"The number of turning cars in a group: the car whose draw starts a group turns, and so do the next min "
     u"group \u2212 1 cars. It also widens the draw to 0 .. min group \u00d7 1000, so larger groups come more "
     u"rarely."},
    {u"Edit9", u"An estimate of the traffic flow in cars per hour: 30 cars divided by the time between the last two "
               u"entries into the red car's slot. 0 until a car first enters that slot again. The model's scale is "
               u"1 pixel = 5/18 m and a car is 2.8 m long, so its flows are several times a real lane's (about "
               u"2,000 cars an hour). junction-sim's flow_per_hour counts the cars that left over the whole run, "
               u"its empty start included, and so reads lower for the same run."},
}};

// Escaping comes before the tags are added, so that a "<" in the text shows as a character and
// does not start a tag. The paragraph tags make Qt treat the tooltip as rich text, which it wraps.
QString Paragraph(const QString& text) { return QStringLiteral("<p>") + text.toHtmlEscaped() + QStringLiteral("</p>"); }

// Longest run of typed text that a tooltip shows whole.
constexpr qsizetype LongestShown = 120;
// A tooltip wraps only at spaces; a break is offered after this many
// characters of a run without one.
constexpr qsizetype LongestRun = 40;

// text shortened in its middle to about LongestShown characters, with break
// opportunities (zero-width spaces) in long runs of characters.
QString Wrappable(const QString& text)
{
    QString shown = text;
    // Up to 120 characters stay whole. A text of 200 keeps its first 60 and last 60 around the
    // three characters of the spaced ellipsis, 123 in all.
    if (shown.size() > LongestShown)
        shown = shown.left(LongestShown / 2) + QStringLiteral(" \u2026 ") + shown.right(LongestShown / 2);
    QString result;
    // Counts the characters since the last space or offered break. A word of 100 letters gets a
    // break after its 40th and its 80th letter.
    qsizetype run = 0;
    for (const QChar c : shown) {
        result += c;
        run = c.isSpace() ? 0 : run + 1;
        if (run >= LongestRun) {
            result += QChar(0x200B);
            run = 0;
        }
    }
    return result;
}

}  // namespace

QString EditToolTip(const QString& name)
{
    // The name must match in full and in case, so "Edit10" does not find the text of "Edit1".
    for (const auto& [edit, tip] : ToolTips)
        if (name == QStringView(edit))
            return Paragraph(QString::fromUtf16(tip));
    return {};
}

void SetEditToolTips(QWidget& form)
{
    // Only direct children of the form are searched. A box that is absent, or that sits inside
    // another container, is passed over without an error.
    for (const auto& [edit, tip] : ToolTips)
        if (auto* box = form.findChild<QLineEdit*>(QString::fromUtf16(edit), Qt::FindDirectChildrenOnly))
            box->setToolTip(Paragraph(QString::fromUtf16(tip)));
}

QString MarkedToolTip(const QString& errorText, const QString& toolTip)
{
    // The order matters: shortening or breaking after the escape could cut through an entity such
    // as "&lt;" and would count its letters as typed text. toolTip is already rich text and is
    // appended unescaped, since a second escape would show its tags.
    return QStringLiteral("<p><b>") + Wrappable(errorText).toHtmlEscaped() + QStringLiteral("</b></p>") + toolTip;
}

}  // namespace junction
