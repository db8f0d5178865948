/*
 * Builds the help text as HTML and shows it in a browser widget that fills its own window. The
 * prose is put together from separately translated blocks, while the table of keys is generated
 * from the program's key table, so a changed binding appears here without an edit. The constructor
 * asks for the text once; HelpHtml is static and builds it anew at each call, so it can be had
 * without a window.
 */
#include "app/HelpWindow.h"

#include "app/control/KeyTable.h"

#include <QCoreApplication>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace junction {

// Qt::Window makes this a top-level window even with a parent, which still owns and deletes it.
// Without the flag it would be drawn inside the parent.
THelpWindow::THelpWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QCoreApplication::translate("THelpWindow", "Junction traffic – Help"));
    // Qt quits when the last window that has this attribute closes; with it off, an open help
    // window does not count.
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* text = new QTextBrowser(this);
    text->setObjectName(QStringLiteral("HelpText"));
    // Set once, so the window keeps the language and the key bindings of the moment it was made.
    text->setHtml(HelpHtml());
    // Giving the layout this as its parent installs it, and the browser then follows the window's
    // size.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text);
}

QSize THelpWindow::sizeHint() const { return {560, 520}; }

QString THelpWindow::HelpHtml()
{
    QString keys;
    // Key names and captions are plain text, so they are escaped: a key such as "<" would
    // otherwise be read as the start of a tag. Both values go into one arg call, which fills the
    // two places in a single pass, so a "%2" within a key's text is not replaced.
    for (const TKeyBinding& binding : KeyTable())
        keys += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                    .arg(KeysText(binding).toHtmlEscaped(), binding.Caption.toHtmlEscaped());
    // A message a block, so that a translator meets one paragraph at a time.
    QString html;
    // The English text is the key under which a translation is looked up. A changed word here
    // finds no match in an existing translation, and the English is shown until that is updated.
    html += QCoreApplication::translate("THelpWindow", "<h3>The window</h3>");
    html += QCoreApplication::translate(
        "THelpWindow",
        "<p>Cars enter the main road at the left edge, 20 steps a second. Through cars (blue) drive on to "
        "the right edge; turning cars (green) brake before the junction and leave by the branch road. The "
        "red car is the car in the first slot of the car table. <b>Pause</b> stops and resumes the "
        "animation.</p>");
    // For example, if the red car's slot is filled again after 6 s, the figure is 30 / 6 × 3600 =
    // 18,000 cars an hour.
    html += QCoreApplication::translate(
        "THelpWindow",
        "<p>On the left: <b>car per hour</b>, 30 cars divided by the time between the last two entries of a "
        "car into the red car's slot; <b>car number</b>, the serial number of the last car that entered; "
        "<b>red car speed</b>, in km/h, shown at each reading of the settings.</p>");
    html += QCoreApplication::translate("THelpWindow", "<h3>The settings</h3>");
    // Every fifth of 20 steps a second means four readings a second. For the turn setting, 50 with
    // a min group of 5 sets 500 against a draw from 0 to 5000; a group of 10 doubles that range.
    // The sign in the setting's name is written as an entity because this is HTML.
    html += QCoreApplication::translate(
        "THelpWindow",
        "<p>They are read every fifth step while the red car is on the road. <b>Min Speed</b> (km/h): on the "
        "way to the junction a turning car is braked whenever it is faster than a limit that falls to Min "
        "Speed at the junction. <b>Max Speed</b> (km/h): the speed entering cars start with (free driving "
        "speeds up to 100 km/h, a released follower gains 20 km/h). <b>turn &gt; (0-100%)</b>: ten times it "
        "is compared with a draw from 0 to min group × 1000; a hit starts a group of min group turning cars. "
        "<b>car on screen</b>: the number of car slots, 30. <b>min interval</b> (pixels): the gap below "
        "which a car takes the speed of the car ahead. <b>min group</b>: the size of a group of turning "
        "cars. A text that is not a number brings up an error box.</p>");
    html += QCoreApplication::translate("THelpWindow", "<h3>The model's scale</h3>");
    // The figures hang together and have to be changed together. At 20 steps a second, 5/18 m a
    // step is 5.56 m/s, or 20 km/h; 500 pixels are 500 × 5/18 = 139 m. Thirty cars on that length
    // make about 216 a km, and 13,000 to 21,000 cars an hour are 0.28 to 0.17 s apart.
    html += QCoreApplication::translate(
        "THelpWindow",
        "<p>One pixel is 5/18 m (0.28 m), and a speed of one pixel a step is 20 km/h. A car is 10 pixels, "
        "2.8 m, long, and the 500-pixel road is about 139 m. Cars this short follow at gaps of a few metres, "
        "so flows (13,000 to 21,000 cars an hour), headways (well under a second) and densities (over 200 "
        "cars a km) are several times those of a real lane, which carries about 2,000 cars an hour.</p>");
    html += QCoreApplication::translate(
        "THelpWindow",
        "<p>Two flow figures: <b>car per hour</b> on the form is the rate at which cars have recently "
        "entered the red car's slot (30 cars over the time of one round of the slots), a figure of the last "
        "few seconds; the <b>flow_per_hour</b> of junction-sim's summary counts the cars that left the road "
        "over the whole run, its empty start included, so it is lower for the same run. The plots' and the "
        "detectors' flows count cars passing a place.</p>");
    html += QCoreApplication::translate("THelpWindow", "<h3>Beyond the form</h3>");
    html += QCoreApplication::translate(
        "THelpWindow",
        "<p>A right click on the picture, the Menu key or Shift+F10 opens its menu. A left click on the "
        "picture selects a car and gives the keys to the picture (a ring around it shows that it has them); "
        "Escape in a box gives them back to it.</p>");
    // The list's own tags stay outside the translated messages, so each message holds whole items
    // and no translation can leave the list open.
    html += QStringLiteral("<ul>");
    html += QCoreApplication::translate(
        "THelpWindow",
        "<li><b>Controls</b>: run and pause, one tick forward or back, the speed, a timeline of the last ten "
        "minutes to go back to, restarts with a seed, the clock, and the junction-sim command that replays "
        "the run.</li>");
    html += QCoreApplication::translate(
        "THelpWindow",
        "<li><b>Space-time diagram</b>: the last minute of every car's position along the road; a click on a "
        "line selects that car, also one that has left (within the last 15 minutes).</li>");
    html += QCoreApplication::translate(
        "THelpWindow",
        "<li><b>Car panel</b>: the selected car's speed, place, leader and what set its speed, and its speed "
        "over the time it has been on the road; frozen once it has left.</li>");
    html += QCoreApplication::translate(
        "THelpWindow", "<li><b>Detectors</b>: loop detectors placed on the roads (from the menu, or D with the picture "
                       "focused), with their passages, flow and mean speed; each can be removed.</li>");
    // At this scale the queue's limit of 20 km/h is one pixel a step.
    html += QCoreApplication::translate(
        "THelpWindow",
        "<li><b>Plots</b>: speeds, cars on the road, the queue before the junction and the detectors' flows "
        "over time, and the fundamental diagram (flow against density) of the section before the junction; "
        "copy or save them. The queue counts the cars before the junction slower than 20 km/h.</li>");
    html += QCoreApplication::translate(
        "THelpWindow",
        "<li><b>Open scenario / Save scenario</b>: a run's settings, seed, timeline and description in a "
        "file; the description is shown while the scenario runs.</li>");
    html += QCoreApplication::translate("THelpWindow",
                                        "<li><b>Settings</b> (S): a slider for each of the five settings, with its "
                                        "range; moving one writes a whole number into the setting's box, a text the "
                                        "model always reads.</li>");
    html += QStringLiteral("</ul>");
    html += QCoreApplication::translate(
        "THelpWindow",
        "<p>With the keys alone: with the picture focused (or in the presentation view) the arrow keys select a "
        "car, starting with the one that entered last; Shift+Left and Shift+Right move a dashed place for a "
        "detector along its road, Shift+Up and Shift+Down move it to the other road; D places a detector at the "
        "selected car or at that place, and the Menu key opens the menu for them.</p>");
    html += QCoreApplication::translate(
        "THelpWindow",
        "<p>For a class: <b>Presentation view</b> (F11) fills the screen with the picture and the figures; "
        "on a car, <b>Brake to a stop for 3 s</b> and <b>Hold at … km/h for … s</b> make it brake on "
        "purpose; <b>Compare…</b> branches the run into a twin that goes on in lockstep with its own "
        "settings, measured by detectors at the places of the window's own. The two share the turning "
        "generator's seed: they make the same random draws in the same order, but once a changed setting "
        "changes which cars enter when, the same numbers fall to different cars, so the runs differ by more "
        "than the setting alone.</p>");
    html += QCoreApplication::translate("THelpWindow", "<h3>Keys</h3>");
    html += QCoreApplication::translate(
        "THelpWindow",
        "<p>Single keys (letters, “.”, “+”) act wherever no text is typed; the forms after the semicolon act "
        "in every window, also in a box.</p>");
    // Only this short template goes through arg. The prose above does not, so the percent sign in
    // "(0-100%)" needs no care, and the rows are inserted as they are.
    html += QStringLiteral("<table cellspacing=\"4\">%1</table>").arg(keys);
    return html;
}

}  // namespace junction
