#include "HelpWindow.h"

#include "ShortcutFilter.h"

#include <QTextBrowser>
#include <QVBoxLayout>

namespace junction {

THelpWindow::THelpWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Junction traffic \u2013 Help"));
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* text = new QTextBrowser(this);
    text->setObjectName(QStringLiteral("HelpText"));
    text->setHtml(HelpHtml());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text);
}

QSize THelpWindow::sizeHint() const { return {560, 520}; }

QString THelpWindow::HelpHtml()
{
    QString keys;
    for (const QString& line : TShortcutFilter::KeyList().split(QLatin1Char('\n'))) {
        const QStringList parts = line.split(QLatin1Char('\t'));
        keys += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                    .arg(parts.value(0).toHtmlEscaped(), parts.value(1).toHtmlEscaped());
    }
    return QStringLiteral(
               "<h3>The window</h3>"
               "<p>Cars enter the main road at the left edge, 20 steps a second. Through cars (blue) drive on to "
               "the right edge; turning cars (green) brake before the junction and leave by the branch road. The "
               "red car is the car in the first slot of the car table. <b>Pause</b> stops and resumes the "
               "animation.</p>"
               "<p>On the left: <b>car per hour</b>, 30 cars divided by the time between the last two entries of a "
               "car into the red car's slot; <b>car number</b>, the serial number of the last car that entered; "
               "<b>red car speed</b>, in km/h, shown at each reading of the settings.</p>"
               "<h3>The settings</h3>"
               "<p>They are read every fifth step while the red car is on the road. <b>Min Speed</b> (km/h): on "
               "the way to the junction a turning car is braked whenever it is faster than a limit that falls to "
               "Min Speed at the junction. <b>Max Speed</b> (km/h): the speed entering cars start with (free "
               "driving speeds up to 100 km/h, a released follower gains 20 km/h). <b>turn &gt; (0-100%)</b>: ten "
               "times it is compared with a draw from 0 to min group \u00d7 1000; a hit starts a group of min group "
               "turning cars. <b>car on screen</b>: the number of car slots, 30. <b>min interval</b> (pixels): the "
               "gap below which a car takes the speed of the car ahead. <b>min group</b>: the size of a group of "
               "turning cars. A text that is not a number brings up an error box.</p>"
               "<h3>Beyond the form</h3>"
               "<p>A right click on the picture opens its menu: save the frame, the space-time diagram, the "
               "Controls window (speed, steps, a timeline of the last ten minutes, restart, the clock) and this "
               "help.</p>"
               "<p>For a class: <b>Presentation view</b> (F11) fills the screen with the picture and the figures; "
               "on a car, <b>Brake to a stop for 3 s</b> and <b>Hold at \u2026 km/h for \u2026 s</b> make it brake "
               "on purpose; <b>Compare\u2026</b> branches the run into a twin that goes on in lockstep with its own "
               "settings. The two share the turning generator's seed: they make the same random draws in the same "
               "order, but once a changed setting changes which cars enter when, the same numbers fall to "
               "different cars, so the runs differ by more than the setting alone.</p>"
               "<h3>Keys</h3>"
               "<p>Whenever the keyboard focus is not in an edit box:</p><table cellspacing=\"4\">%1</table>")
        .arg(keys);
}

}  // namespace junction
