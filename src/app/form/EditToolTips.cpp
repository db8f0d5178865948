#include "app/form/EditToolTips.h"

#include "run/SettingNames.h"

#include <QLineEdit>
#include <QStringList>
#include <QWidget>

#include <array>
#include <utility>

namespace junction {

namespace {

// Plain text, one per box; each becomes a paragraph of rich text. The five
// settings' are their rows of the settings' table.
constexpr std::array<std::pair<const char16_t*, const char16_t*>, 4> FigureToolTips{{
    {u"Edit1",
     u"The serial number of the last car that entered: cars are numbered 1, 2, 3, \u2026 in the order in which "
     u"they enter. The first car is placed at the start, so the box shows 0 until the second car enters."},
    {u"Edit2", u"The speed of the red car, the car in the first of the 30 car slots, in km/h. Written whenever the "
               u"settings are read: four times a second while the red car is on the road."},
    {u"Edit6", u"The number of car slots: at most 30 cars are on the road at a time. Fixed; nothing reads this box."},
    {u"Edit9", u"An estimate of the traffic flow in cars per hour: 30 cars divided by the time between the last two "
               u"entries into the red car's slot. 0 until a car first enters that slot again. The model's scale is "
               u"1 pixel = 5/18 m and a car is 2.8 m long, so its flows are several times a real lane's (about "
               u"2,000 cars an hour). junction-sim's flow_per_hour counts the cars that left over the whole run, "
               u"its empty start included, and so reads lower for the same run."},
}};

// The form's object name of a settings box ("Edit3").
QString BoxName(TBox box)
{
    // Edit1 .. Edit5, then Edit7 .. Edit9: the form's Edit6 is no box of the model's.
    const auto index = static_cast<int>(box);
    return QStringLiteral("Edit%1").arg(index + (box >= TBox::Edit7 ? 2 : 1));
}

// The plain text of the tooltip of the edit box named name; empty for any other name.
QString PlainToolTip(const QString& name)
{
    for (const auto& [edit, tip] : FigureToolTips)
        if (name == QStringView(edit))
            return QString::fromUtf16(tip);
    for (const TSettingName& setting : SettingNames)
        if (name == BoxName(setting.Box))
            return QString::fromUtf8(setting.ToolTip.data(), static_cast<qsizetype>(setting.ToolTip.size()));
    return {};
}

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
    const QString tip = PlainToolTip(name);
    return tip.isEmpty() ? tip : Paragraph(tip);
}

void SetEditToolTips(QWidget& form)
{
    for (int i = 1; i <= 9; ++i) {
        const QString name = QStringLiteral("Edit%1").arg(i);
        if (auto* box = form.findChild<QLineEdit*>(name, Qt::FindDirectChildrenOnly))
            box->setToolTip(EditToolTip(name));
    }
}

QString MarkedToolTip(const QString& errorText, const QString& toolTip)
{
    // The order matters: shortening or breaking after the escape could cut through an entity such
    // as "&lt;" and would count its letters as typed text. toolTip is already rich text and is
    // appended unescaped, since a second escape would show its tags.
    return QStringLiteral("<p><b>") + Wrappable(errorText).toHtmlEscaped() + QStringLiteral("</b></p>") + toolTip;
}

}  // namespace junction
