// Companion windows open beside the main window, inside the screen's
// available area at any size and scale, and open again where they were left.
// Run on a desktop screen, a small one (1024 x 600) and a large one at
// scale 2.
#include "app/CompanionPlacement.h"
#include "app/control/ControlsWindow.h"
#include "app/form/ScreenFit.h"
#include "app/HelpWindow.h"
#include "app/inspect/CarPanelWindow.h"
#include "app/inspect/DetectorsWindow.h"
#include "app/inspect/Inspection.h"
#include "app/inspect/PlotsView.h"
#include "app/inspect/SpaceTimeWindow.h"
#include "ShownForm.h"

#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <map>

using namespace junction;

namespace {

// Opens real companion windows around a main form and checks where their outer rectangles land,
// and also feeds made-up rectangles straight to the placing function. The form tests build a new
// set of windows per scope, so a place passes from one form to the next through the stored
// settings. initTestCase points those settings at a temporary folder and has to run before a form
// is made. The limit is the primary screen's available area, except in the table, which uses a
// fixed screen of 1600 x 1000.
QRect Available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// The outer rectangle of a window, its frame (as known or allowed for)
// included.
QRect Outer(const QWidget& window) { return window.geometry().marginsAdded(FrameOf(window)); }

// A shown main form with its timer stopped and a clock that starts at 1000, from which the
// companions are opened. Clock is declared before Form, so it is built first and destroyed last.
struct TWindows {
    TManualClock Clock{1000};
    std::unique_ptr<TRecordingForm> Form;

    // With forget set, places left by earlier forms are dropped; passing false lets this form find
    // them again.
    explicit TWindows(bool forget = true)
    {
        Form = std::make_unique<TRecordingForm>(Clock, forget);
        Form->Timer1->stop();
        Form->show();
    }
    // Returns functions rather than windows, so a window opens only when its entry is called. They
    // refer to the form held here, so the map must not be used after this object is gone. The
    // written return type matters: without it a lambda would try to return a QWidget by value,
    // which cannot be copied.
    std::map<QString, std::function<QWidget&()>> Openers()
    {
        TRecordingForm& form = *Form;
        return {
            {"Controls", [&form]() -> QWidget& { return form.Companions.OpenControls(); }},
            {"Space-time", [&form]() -> QWidget& { return form.Companions.OpenSpaceTimeDiagram(); }},
            {"Help", [&form]() -> QWidget& { return form.Companions.OpenHelp(); }},
            {"Plots", [&form]() -> QWidget& { return form.Companions.Inspection().OpenPlots().Window(); }},
            {"Detectors", [&form]() -> QWidget& { return form.Companions.Inspection().OpenDetectors(); }},
            {"Car panel", [&form]() -> QWidget& { return form.Companions.Inspection().OpenCarPanel(); }},
        };
    }
};

}  // namespace

class PlacementTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void bestPlace_data();
    void bestPlace();
    void everyWindowFitsTheScreen();
    void controlsLeaveThePauseButtonAndTheFiguresFree();
    void windowsOpenWhereTheyWereLeft();
};

// The places go to a configuration folder of this run's own. Qt's test mode
// would put them in one file under the home folder that every run shares (it
// overrides XDG_CONFIG_HOME), so runs side by side would read each other's
// places and forget them under each other.
void PlacementTest::initTestCase()
{
    // Static, so the folder lasts beyond this function and is removed only when the program ends.
    static QTemporaryDir config;
    QVERIFY(config.isValid());
    // Set before the first QSettings is made, since Qt works out its settings paths once and keeps
    // them.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    const QSettings places(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("junction"),
                           QStringLiteral("windows"));
    // The slash keeps a neighbouring folder whose name merely begins the same from passing.
    QVERIFY2(places.fileName().startsWith(config.path() + u'/'), qPrintable(places.fileName()));
}

// Each row gives the outer sizes to try in order of preference, the main window, the part of it to
// keep free, the companions already open and the place expected.
void PlacementTest::bestPlace_data()
{
    QTest::addColumn<QList<QSize>>("outers");
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QRect>("keepFree");
    QTest::addColumn<QList<QRect>>("others");
    QTest::addColumn<QRect>("expected");
    // Covers x from 100 to 699 and y from 100 to 539, so a place touching it starts at x 700 on
    // the right or at y 540 below.
    const QRect main(100, 100, 600, 440);
    const QRect column(100, 100, 80, 440);
    QTest::newRow("right of the main window")
        << QList<QSize>{{400, 300}} << main << column << QList<QRect>{} << QRect(700, 100, 400, 300);
    // The place of the row above is now taken, so the window goes below, where 540 + 300 = 840
    // still fits in 1000.
    QTest::newRow("clear of the first companion")
        << QList<QSize>{{400, 300}} << main << column << QList<QRect>{QRect(700, 100, 400, 300)}
        << QRect(100, 540, 400, 300);
    // On the right it would end at 700 + 1000 = 1700, past 1600, and the left has only 100 free.
    QTest::newRow("too wide for either side: below")
        << QList<QSize>{{1000, 300}} << main << column << QList<QRect>{} << QRect(100, 540, 1000, 300);
    // The place ends at 600 + 1000 = 1600, exactly the width of the screen, which still counts as
    // inside.
    QTest::newRow("no room: over the drawing area, not the column")
        << QList<QSize>{{1000, 800}} << QRect(0, 0, 600, 440) << QRect(0, 0, 80, 440) << QList<QRect>{}
        << QRect(600, 0, 1000, 800);
    // At 1580 wide the window cannot clear the column, which ends at 280: 280 + 1580 = 1860. The
    // second size can, pushed against the right edge: 1600 - 1200 = 400.
    QTest::newRow("no room at its size: smaller, clear of the column")
        << QList<QSize>{{1580, 900}, {1200, 700}} << QRect(200, 100, 600, 440) << QRect(200, 100, 80, 440)
        << QList<QRect>{} << QRect(400, 100, 1200, 700);
}

void PlacementTest::bestPlace()
{
    QFETCH(QList<QSize>, outers);
    QFETCH(QRect, main);
    QFETCH(QRect, keepFree);
    QFETCH(QList<QRect>, others);
    QFETCH(QRect, expected);
    const QRect screen(0, 0, 1600, 1000);
    // Called without any window, so the result depends on these rectangles alone and not on the
    // screen the test runs on.
    const QRect place = TCompanionPlacement::BestPlace(outers, main, keepFree, others, screen);
    QCOMPARE(place, expected);
    QVERIFY(screen.contains(place));
}

void PlacementTest::everyWindowFitsTheScreen()
{
    TWindows windows;
    const QRect available = Available();
    // The windows stay open as the loop goes on, so later ones are placed with the earlier ones
    // already on the screen.
    for (auto& [name, open] : windows.Openers()) {
        QWidget& window = open();
        QCoreApplication::processEvents();
        QVERIFY2(available.contains(Outer(window)), qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 on %6x%7")
                                                                   .arg(name)
                                                                   .arg(window.x())
                                                                   .arg(window.y())
                                                                   .arg(window.width())
                                                                   .arg(window.height())
                                                                   .arg(available.width())
                                                                   .arg(available.height())));
        // Fitting a small screen may shrink a window, but not below its own minimum.
        QVERIFY(window.width() >= window.minimumWidth() && window.height() >= window.minimumHeight());
    }
    // The plots' buttons are on the screen: all of the window is.
    TPlotsView* plots = windows.Form->Companions.Inspection().Plots();
    // The view exists by now because the loop ran the Plots opener. A button's position is
    // relative to its parent, so it is mapped to the screen before it is compared.
    for (QPushButton* button : plots->Window().findChildren<QPushButton*>())
        QVERIFY2(available.contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())),
                 qPrintable(button->text()));
}

void PlacementTest::controlsLeaveThePauseButtonAndTheFiguresFree()
{
    TWindows windows;
    TRecordingForm& form = *windows.Form;
    QWidget& controls = form.Companions.OpenControls();
    QCoreApplication::processEvents();
    const QRect column(form.mapToGlobal(QPoint(0, 0)), QSize(80, form.height()));  // Pause, the figures, the boxes
    // The outer rectangle is used so that the title bar and borders may not cover the column
    // either.
    QVERIFY2(!Outer(controls).intersects(column), qPrintable(QStringLiteral("controls %1,%2 %3x%4, form at %5,%6")
                                                                 .arg(controls.x())
                                                                 .arg(controls.y())
                                                                 .arg(controls.width())
                                                                 .arg(controls.height())
                                                                 .arg(form.x())
                                                                 .arg(form.y())));
}

void PlacementTest::windowsOpenWhereTheyWereLeft()
{
    const QRect available = Available();
    // Measured from the available area's corner, so it is on the screen even where a panel takes
    // up the top or left edge.
    const QPoint moved = available.topLeft() + QPoint(40, 50);
    {
        TWindows windows;
        QWidget& help = windows.Form->Companions.OpenHelp();
        help.move(moved);
        // Lets the move be delivered before the window closes.
        QCoreApplication::processEvents();
        help.close();
    }
    {
        // The first form is destroyed by now, so the place can only come from what was stored.
        TWindows windows(false);
        QWidget& help = windows.Form->Companions.OpenHelp();
        // Both move() and pos() count from the corner of the frame, so the two points compare
        // directly.
        QCOMPARE(help.pos(), moved);
        QVERIFY(available.contains(Outer(help)));
    }
    // Forgotten, it opens beside the main window again.
    TWindows windows;
    QWidget& help = windows.Form->Companions.OpenHelp();
    // Only the difference is checked here; where a fresh window goes is covered by the bestPlace
    // rows.
    QVERIFY(help.pos() != moved);
}

// The generated main creates the application object the windows need; the moc file is included
// because the Q_OBJECT class is defined in this source.
QTEST_MAIN(PlacementTest)
#include "PlacementTest.moc"
