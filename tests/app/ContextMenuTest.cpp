// The drawing area's context menu on the offscreen platform: the menu itself,
// saving a frame (and failing to), the live space-time diagram's window and
// the About box. Ticks are run by calling Timer1Timer with the form's timer
// stopped; the file dialog and the message boxes are replaced by recorders
// except where a test looks at the real ones.

#include "app/form/ApplicationTitle.h"
#include "app/Companions.h"
#include "app/form/TForm1.h"
#include "app/FrameFile.h"
#include "app/inspect/SpaceTimeWindow.h"
#include "render/FramePainter.h"
#include "render/SpaceTimeDiagram.h"
#include "render/SpaceTimeLiveView.h"
#include "ShownForm.h"
#include "traffic/Simulate.h"
#include "traffic/TickClock.h"
#include "traffic/TrafficState.h"
#include "Version.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QImageReader>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <map>
#include <vector>

#include <unistd.h>

using namespace junction;

namespace {

// The menu's entries, by position.
enum class TEntry {
    // Each value is an index into the menu's actions(), where separators count as actions too.
    // About is 8 and the first separator 9, so an enumerator for "Controls…" would have to be 10.
    SaveFrame = 0,
    Record = 1,
    Diagram = 2,
    PlaceDetector = 3,
    RemoveDetector = 4,
    CarPanel = 5,
    Detectors = 6,
    Plots = 7,
    About = 8
};

// Fires the action directly, without popping the menu up, so a test needs no mouse position. An
// entry inserted into the menu before About shifts the positions this relies on.
void Choose(TCompanions& companions, TEntry entry)
{
    companions.ImageMenu()->actions().at(static_cast<int>(entry))->trigger();
}

// Every file and folder under root, by relative path, with the contents of
// the files.
std::map<QString, QByteArray> Tree(const QString& root)
{
    // A sorted map, so two snapshots compare equal whatever order the directory iterator returns.
    std::map<QString, QByteArray> tree;
    // Hidden and system entries are included, so that a temporary file left behind by a save shows
    // up as a difference.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        // A file that cannot be opened gets the same mark as a folder. Its name is still compared,
        // its contents are not.
        tree[QDir(root).relativeFilePath(path)] =
            it.fileInfo().isDir() || !file.open(QIODevice::ReadOnly) ? QByteArray("<folder>") : file.readAll();
    }
    return tree;
}

// The form's own components as they stand: name, class, geometry, shown.
QStringList Components(const TForm1& form)
{
    // Only direct children are listed: a widget added to the form itself changes the result, one
    // nested inside a component does not. Comparing lists taken before and after an action shows
    // whether it moved, hid or added a component.
    QStringList list;
    for (const QWidget* widget : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        list << QStringLiteral("%1 %2 %3,%4 %5x%6 %7")
                    .arg(widget->objectName(), widget->metaObject()->className())
                    .arg(widget->x())
                    .arg(widget->y())
                    .arg(widget->width())
                    .arg(widget->height())
                    .arg(widget->isVisible());
    return list;
}

// QImages of different formats never compare equal, so every grabbed or painted picture is brought
// to RGB32 before a comparison.
QImage Grab(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The traffic of a TShownForm, tick by tick, fed into a live view of its own
// as the form feeds its diagram.
struct TTwinTraffic {
    // This traffic uses a clock, boxes and state separate from the form's. It matches the form
    // only while both start from the same settings and run the same number of ticks, so a test
    // must advance the two together.
    TManualClock Clock{1000};
    TBoxTexts Boxes;
    TTrafficState State;
    TSpaceTimeLiveView View;
    std::uint64_t Tick = 0;

    TTwinTraffic()
    {
        // The window's diagram tells the roles apart by line style too.
        View.SetLineStyles(true);
        // The size is that of the form's picture, 500 by 408. The state right after the setup is
        // added as tick 0, so the view starts with the traffic as shown before the first step.
        SetUpTraffic(State, 500, 408, Clock);
        View.AddTick(Tick, State);
    }
    void Ticks(int count)
    {
        // The clock moves 50 ms before each step, and Tick is raised before the state is added.
        // Ticks(300) therefore covers 15 seconds and leaves the last state under number 300.
        for (int i = 0; i < count; ++i) {
            Clock.Now += 50;
            Simulate(State, Boxes, Clock);
            View.AddTick(++Tick, State);
        }
    }
    // The diagram as a window of size paints it.
    QImage Painted(const QSize& size, const QString& title)
    {
        // Paints in the order diagram, then heads, so the heads lie on top. The painter is ended
        // before the pixmap is read, because a pixmap must not be converted while it is still
        // being painted on.
        QPixmap pixmap(size);
        QPainter painter(&pixmap);
        View.Paint(painter, QRect(QPoint(0, 0), size), title);
        View.PaintHeads(painter, QRect(QPoint(0, 0), size));
        painter.end();
        return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    }
};

// Counts the paint events that a widget receives.
class TPaintCounter final : public QObject {
public:
    // The counter watches the widget through an event filter and does not own it. Paints delivered
    // before its construction are not counted, so a test first lets the pending ones through.
    explicit TPaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int Paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The comparison adds 1 for a paint event and 0 for any other. Passing the event on to the
        // base class leaves it unfiltered, so the widget still paints itself.
        Paints += event->type() == QEvent::Paint;
        return QObject::eventFilter(watched, event);
    }
};

// The start of the failure message, checked both against the recorded boxes and against the real
// message box.
const QString FailurePrefix = QStringLiteral("Could not save the frame to ");

}  // namespace

// Qt Test calls the private slots in the order declared, and a slot ending in _data fills the
// table for the test of the same name, which then runs once per row. Each test builds its own
// form, so no traffic carries over from one to the next.
class ContextMenuTest : public QObject {
    Q_OBJECT

private slots:
    void rightClickPopsUpTheMenu();

    void savedFrameIsTheFrameShown_data();
    void savedFrameIsTheFrameShown();
    void unsavedFrameChangesNothing_data();
    void unsavedFrameChangesNothing();
    void fileDialogSuggestsAPngFile();

    void diagramShowsTheLastMinuteAndGrowsWithEveryTick();
    void failedTickIsLeftOutOfTheDiagram();

    void aboutNamesTheVersion();
    void realBoxes_data();
    void realBoxes();

    void closingTheFormEndsTheProgramWithTheDiagramOpen();
};

void ContextMenuTest::rightClickPopsUpTheMenu()
{
    // Checks the entries, their order and which are enabled, first with no frame drawn and then
    // after one tick. The component list is compared with the menu open and again after it closes,
    // so opening the menu must leave the form's layout alone.
    TShownForm shown;
    TRecordingForm& form = shown.Form;
    const QStringList components = Components(form);
    QCOMPARE(components.size(), 20);

    auto rightClick = [&](QPoint at) {
        // The event carries both the local point and its place on the screen; the menu's position
        // is later compared with the latter. sendEvent returns only after the handler has run, so
        // the menu must pop up without blocking for its visibility to be checked right afterwards.
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, form.Image1->mapToGlobal(at));
        QApplication::sendEvent(form.Image1, &event);
    };
    QMenu* menu = form.Companions.ImageMenu();
    QVERIFY(menu);
    QVERIFY(!menu->isVisible());
    rightClick(QPoint(100, 50));
    QVERIFY(menu->isVisible());
    QCOMPARE(menu->pos(), form.Image1->mapToGlobal(QPoint(100, 50)));
    QStringList entries;
    for (const QAction* action : menu->actions())
        entries << action->text();
    QCOMPARE(entries, QStringList({"Save frame as PNG\u2026",
                                   "Record\u2026",
                                   "Space-time diagram",
                                   "Place detector here",
                                   "Remove detector",
                                   "Car panel",
                                   "Detectors",
                                   "Plots",
                                   "About Junction traffic\u2026",
                                   "",
                                   "Controls\u2026",
                                   "Help",
                                   "",
                                   "Open scenario\u2026",
                                   "Save scenario\u2026",
                                   "",
                                   "Presentation view",
                                   "Compare\u2026",
                                   "Brake to a stop for 3 s",
                                   "Hold at \u2026 km/h for \u2026 s"}));
    // Before the first tick there is no frame to save; a recording may start.
    QVERIFY(!menu->actions().at(0)->isEnabled());
    QVERIFY(menu->actions().at(1)->isEnabled());
    QVERIFY(menu->actions().at(2)->isEnabled());
    menu->close();

    shown.Ticks(1);
    rightClick(QPoint(480, 400));
    QVERIFY(menu->isVisible());
    QVERIFY(menu->actions().at(0)->isEnabled());
    // A window of its own over the form, not one of the form's components.
    QVERIFY(menu->isWindow());
    QCOMPARE(Components(form), components);
    menu->close();
    QCOMPARE(Components(form), components);
}

void ContextMenuTest::savedFrameIsTheFrameShown_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<bool>("overAnOldFile");
    // At 50 ms a tick, the 1200 ticks of the second row make up the minute in its name.
    QTest::newRow("first frame, new file") << 1 << false;
    QTest::newRow("after a minute, over an old file") << 1200 << true;
}

void ContextMenuTest::savedFrameIsTheFrameShown()
{
    QFETCH(int, ticks);
    QFETCH(bool, overAnOldFile);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("frame.png"));
    // The old contents are not a picture, so the later reading as PNG succeeds only if the file
    // was really replaced. Leaving this block closes the file before the save begins.
    if (overAnOldFile) {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an older picture");
    }

    TShownForm shown;
    TRecordingForm& form = shown.Form;
    shown.Ticks(ticks);
    QImage picture, onScreen;
    // Stands in for the file dialog and runs inside Choose. It keeps a deep copy of the picture
    // and a grab of the widget first, and only then lets five ticks pass, so the expected frame is
    // the one from before those ticks.
    form.Ask = [&](const QString&) {
        picture = form.Image1->Picture().copy();
        onScreen = Grab(form.Image1);
        // The animation runs on while the dialog is open.
        shown.Ticks(5);
        return path;
    };
    Choose(form.Companions, TEntry::SaveFrame);

    QVERIFY(form.SaveFailures.empty());
    QCOMPARE(picture.size(), QSize(500, 408));
    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("png"));
    // Reading a PNG may give another pixel format than the frame's, and the comparison needs the
    // same one.
    const QImage saved = reader.read().convertToFormat(FrameFormat);
    // Pixel for pixel the frame of the moment the entry was chosen, not the
    // one the window shows after the ticks behind the dialog.
    QCOMPARE(saved, picture);
    QCOMPARE(saved, onScreen);
    // Shows that the five ticks did change the picture. Without this, a save of the later frame
    // could pass the comparisons above unnoticed.
    QVERIFY(form.Image1->Picture() != picture);
    QCOMPARE(form.Image1->Picture(), form.Buffer);
    // No temporary file is left beside it.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"frame.png"});
}

void ContextMenuTest::unsavedFrameChangesNothing_data()
{
    // Every row's folder holds: folder/keep, plain.txt, and locked/frame.png
    // in a folder nobody may write to.
    QTest::addColumn<QString>("name");
    // "reported" tells whether a failure box is expected: a cancelled dialog gives a null name and
    // must stay silent, while the other rows must each give one box. "needsPermissions" marks the
    // row that works only where folder permissions stop a write.
    QTest::addColumn<bool>("reported");
    QTest::addColumn<bool>("needsPermissions");
    QTest::newRow("dialog cancelled") << QString() << false << false;
    QTest::newRow("missing folder") << "missing/frame.png" << true << false;
    QTest::newRow("name of a folder") << "folder" << true << false;
    QTest::newRow("inside a plain file") << "plain.txt/frame.png" << true << false;
    QTest::newRow("read-only folder") << "locked/frame.png" << true << true;
}

void ContextMenuTest::unsavedFrameChangesNothing()
{
    QFETCH(QString, name);
    QFETCH(bool, reported);
    QFETCH(bool, needsPermissions);
#if defined(_WIN32)
    if (needsPermissions)
        QSKIP("a folder's permission bits do not stop writes on Windows");
#else
    // Permission bits do not bind the superuser, so the save into the locked folder would succeed
    // and the row would test nothing.
    if (needsPermissions && geteuid() == 0)
        QSKIP("the superuser may write to any folder");
#endif

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QDir root(folder.path());
    QVERIFY(root.mkdir("folder") && root.mkdir("locked"));
    // Each file holds its own name as contents, so the later comparison of trees also notices a
    // file that was overwritten or emptied.
    for (const char* file : {"folder/keep", "plain.txt", "locked/frame.png"}) {
        QFile out(root.filePath(file));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
    }
    // Set only after the files are written. Read and execute permission stay, so Tree can still
    // list and read the folder while nothing can be created in it.
    QVERIFY(QFile::setPermissions(root.filePath("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // Gives the write permission back even when a failed check returns early. The guard is
    // declared after the temporary folder and so runs before its destructor, which could not
    // delete the contents of a read-only folder.
    const auto unlock = qScopeGuard([&] {
        QFile::setPermissions(root.filePath("locked"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
    const auto treeBefore = Tree(root.path());
    const QString path = name.isEmpty() ? QString() : root.filePath(name);

    TShownForm shown;
    TRecordingForm& form = shown.Form;
    shown.Ticks(30);
    // Started so that the end of the test can check that the timer is still active after the save.
    // It is stopped again before the last tick, which is stepped by hand.
    form.Timer1->start();
    const TTrafficState before = form.State;
    const QImage picture = form.Image1->Picture().copy();
    const std::uint64_t lastTick = form.Companions.SpaceTime().LastTick();

    bool heldWhileOpen = false;
    form.Ask = [&](const QString&) { return path; };
    // Runs while a box is open: the three ticks tried there must leave the traffic as it was. With
    // a cancelled dialog no failure box opens, which is why heldWhileOpen is checked only for the
    // reported rows.
    form.WhileOpen = [&] {
        shown.Ticks(3);
        heldWhileOpen = form.State == before;
    };
    Choose(form.Companions, TEntry::SaveFrame);
    form.WhileOpen = nullptr;

    // The bool becomes the expected count: 1 box when a failure is reported, 0 otherwise.
    QCOMPARE(form.SaveFailures.size(), std::size_t{reported});
    if (reported) {
        const TShownBox& box = form.SaveFailures[0];
        const QString prefix = FailurePrefix + QDir::toNativeSeparators(path) + QStringLiteral(": ");
        QVERIFY2(box.Text.startsWith(prefix), qPrintable(box.Text));
        // The text must go on for at least four characters after the prefix, so an empty or token
        // reason fails.
        QVERIFY2(box.Text.size() > prefix.size() + 3, qPrintable(box.Text));  // with a reason
        QCOMPARE(box.Caption, ApplicationTitle());
        QVERIFY(heldWhileOpen);
    }
    QCOMPARE(Tree(root.path()), treeBefore);
    QVERIFY(form.State == before);
    QCOMPARE(form.Image1->Picture(), picture);
    QCOMPARE(form.Companions.SpaceTime().LastTick(), lastTick);
    QVERIFY(form.ErrorBoxes.empty());
    QVERIFY(form.Timer1->isActive());
    form.Timer1->stop();
    // And the animation goes on.
    shown.Ticks(1);
    // The sum is an int, so it is cast back to 16 bits: QCOMPARE needs equal types, and a count of
    // 65535 would be followed by 0.
    QCOMPARE(form.State.ReadTick, std::uint16_t(before.ReadTick + 1));
    QCOMPARE(form.Companions.SpaceTime().LastTick(), lastTick + 1);
}

void ContextMenuTest::fileDialogSuggestsAPngFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("chosen.png"));
    TShownForm shown;
    TRecordingForm& form = shown.Form;
    shown.Ticks(3);

    QStringList filters;
    QString suggested;
    bool modal = false;
    // Must be queued before Choose, which does not return until the dialog is closed. The dialog's
    // own event loop then runs this function. If the active modal widget is not a file dialog,
    // "modal" stays false and the check after Choose fails.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        filters = dialog->nameFilters();
        // The suggestion is read before selectFile replaces it with a path in the temporary
        // folder, so the test never writes to the suggested place.
        suggested = dialog->selectedFiles().value(0);
        modal = dialog->acceptMode() == QFileDialog::AcceptSave;
        dialog->selectFile(path);
        // accept is protected in QFileDialog but public in QDialog. Being virtual, the call
        // through the base class still reaches the file dialog's own version.
        static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept, which checks the name
    });
    Choose(form.Companions, TEntry::SaveFrame);

    QVERIFY(modal);
    // PNG first; the other formats that can be written after it.
    QCOMPARE(filters.value(0), QStringLiteral("PNG images (*.png)"));
    QCOMPARE(filters, FrameFileFilters());
    QVERIFY2(suggested.endsWith(QStringLiteral("/junction-frame.png")), qPrintable(suggested));
    QVERIFY(form.SaveFailures.empty());
    QCOMPARE(QImage(path).convertToFormat(FrameFormat), form.Image1->Picture());
}

void ContextMenuTest::diagramShowsTheLastMinuteAndGrowsWithEveryTick()
{
    TShownForm shown;
    TRecordingForm& form = shown.Form;
    // Steps the same traffic beside the form, so the window can be compared pixel for pixel with a
    // diagram drawn independently of it.
    TTwinTraffic twin;
    const QStringList components = Components(form);
    shown.Ticks(300);
    twin.Ticks(300);
    // The window does not exist until the entry is first chosen, yet the diagram already holds all
    // 300 ticks: it is fed from the start, not from the opening.
    QCOMPARE(form.Companions.SpaceTimeWindow(), nullptr);
    QVERIFY(form.ErrorBoxes.empty());
    QCOMPARE(form.Companions.SpaceTime().LastTick(), std::uint64_t{300});

    Choose(form.Companions, TEntry::Diagram);
    TSpaceTimeWindow* window = form.Companions.SpaceTimeWindow();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(window->isWindow());
    QCOMPARE(window->parent(), nullptr);
    QCOMPARE(window->windowTitle(), "Space-time diagram");
    QCOMPARE(window->size(), QSize(900, 400));
    QVERIFY(window->minimumWidth() < window->maximumWidth() && window->minimumHeight() < window->maximumHeight());
    QCOMPARE(Components(form), components);

    // At once the ticks from the show on, titled with the settings; the same
    // picture as the diagram of the same traffic.
    const QString title = SpaceTimeTitle(form.Boxes());
    QVERIFY(title.startsWith("Min Speed 10 km/h"));
    QVERIFY(form.Companions.SpaceTime().LineStyles());
    QImage painted = Grab(window);
    QCOMPARE(painted, twin.Painted(window->size(), title));
    // Looks for at least one pixel in the red car's colour, since two equally blank pictures would
    // also have compared equal.
    bool red = false;
    for (int y = 0; y < painted.height() && !red; ++y)
        for (int x = 0; x < painted.width() && !red; ++x)
            red = painted.pixelColor(x, y) == RedCarColour;
    QVERIFY(red);

    // A repaint after every tick while the window is open.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Delivers the paints caused by showing the window before the counter is attached, so that
    // counting starts at 0 with the first tick.
    QCoreApplication::processEvents();
    TPaintCounter counter(window);
    for (int i = 1; i <= 3; ++i) {
        shown.Ticks(1);
        // Qt merges repaint requests that are still waiting, so events are processed after every
        // tick; three ticks in a row could otherwise end in a single paint.
        QCoreApplication::processEvents();
        QCOMPARE(counter.Paints, i);
    }
    twin.Ticks(3);
    QCOMPARE(Grab(window), twin.Painted(window->size(), title));

    // Closed, it is fed on and not painted; reopened, it is the same window,
    // up to date.
    window->close();
    QVERIFY(!window->isVisible());
    // Taken afresh instead of expecting 3, because Grab renders the widget and so causes a paint
    // event as well.
    const int paints = counter.Paints;
    shown.Ticks(20);
    twin.Ticks(20);
    QCoreApplication::processEvents();
    QCOMPARE(counter.Paints, paints);
    Choose(form.Companions, TEntry::Diagram);
    QCOMPARE(form.Companions.SpaceTimeWindow(), window);
    QVERIFY(window->isVisible());
    // The 300 ticks before opening, 3 while open and 20 while closed add up to 323, so none was
    // lost while the window was hidden.
    QCOMPARE(form.Companions.SpaceTime().LastTick(), std::uint64_t{323});
    // The traffic is unchanged here, so this checks that the diagram is laid out anew for another
    // size.
    window->resize(700, 300);
    QCOMPARE(Grab(window), twin.Painted(QSize(700, 300), title));
}

void ContextMenuTest::failedTickIsLeftOutOfTheDiagram()
{
    TShownForm shown;
    TRecordingForm& form = shown.Form;
    form.Edit7->setText("abc");
    // Settings are read on the fifth counted tick, which then fails.
    shown.Ticks(4);
    QCOMPARE(form.Companions.SpaceTime().LastTick(), std::uint64_t{4});
    shown.Ticks(1);
    QCOMPARE(form.ErrorBoxes.size(), std::size_t{1});
    QCOMPARE(form.Companions.SpaceTime().LastTick(), std::uint64_t{4});
    // The next completed tick follows on, so no line breaks.
    form.Edit7->setText("14");
    // The sixth call gives tick 5, not 6: the diagram numbers completed ticks, and the failed one
    // took no number.
    shown.Ticks(1);
    QCOMPARE(form.Companions.SpaceTime().LastTick(), std::uint64_t{5});
}

void ContextMenuTest::aboutNamesTheVersion()
{
    TShownForm shown;
    TRecordingForm& form = shown.Form;
    shown.Ticks(2);
    const TTrafficState before = form.State;
    bool heldWhileOpen = false;
    // Tries two ticks while the About box is open. The traffic must not move, just as behind the
    // box for a failed save.
    form.WhileOpen = [&] {
        shown.Ticks(2);
        heldWhileOpen = form.State == before;
    };
    Choose(form.Companions, TEntry::About);

    QCOMPARE(form.AboutBoxes.size(), std::size_t{1});
    QCOMPARE(form.AboutBoxes[0].Caption, "About Junction traffic");
    const QStringList lines = form.AboutBoxes[0].Text.split('\n');
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines[0], "Junction traffic");
    QVERIFY(lines[1].contains("traffic at a junction"));
    QCOMPARE(lines[2], QStringLiteral("Version %1").arg(ProjectVersion));
    // The line above only compares with ProjectVersion; this one also demands the form of three
    // numbers with dots, so an empty or shortened version fails.
    QVERIFY(QRegularExpression("^Version \\d+\\.\\d+\\.\\d+$").match(lines[2]).hasMatch());
    QVERIFY(lines[3].startsWith(QStringLiteral("Copyright \u00a9 ")));
    QVERIFY(lines[4].contains("GNU General Public License, version 3 or any later version"));
    QVERIFY(lines[4].contains("GPL-3.0-or-later"));
    QVERIFY(lines[4].contains("NO WARRANTY"));
    QVERIFY(heldWhileOpen);
}

void ContextMenuTest::realBoxes_data()
{
    // The enum values travel as plain ints, so neither type has to be known to Qt's meta-type
    // system. The test casts the entry back before choosing it.
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("textStart");
    QTest::newRow("save failure") << static_cast<int>(TEntry::SaveFrame) << static_cast<int>(QMessageBox::Warning)
                                  << ApplicationTitle() << FailurePrefix;
    // The About box shows the application's icon instead of a standard one.
    QTest::newRow("about") << static_cast<int>(TEntry::About) << static_cast<int>(QMessageBox::NoIcon)
                           << "About Junction traffic"
                           << "Junction traffic\n";
}

void ContextMenuTest::realBoxes()
{
    QFETCH(int, entry);
    QFETCH(int, icon);
    QFETCH(QString, caption);
    QFETCH(QString, textStart);

    TManualClock clock(1000);
    // A plain TForm1 with its own companions takes the place of the recording form, so real
    // message boxes open here. The timer is stopped and one tick is run by hand, which gives a
    // frame to save.
    TForm1 form(clock);
    TCompanions companions(form);
    form.Timer1->stop();
    form.show();
    form.Timer1Timer();

    bool seen = false;
    QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
    QString shownCaption, shownText;
    // Queued before the box opens, since the box blocks until it is closed. The function copies
    // what the box shows and then accepts it, which lets the blocked call return.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen = true;
        shownIcon = box->icon();
        shownCaption = box->windowTitle();
        shownText = box->text();
        box->accept();
    });
    // The save is called directly with a path in a folder that does not exist, because choosing
    // the menu entry would first open the real file dialog. It must return false after showing its
    // warning.
    if (entry == static_cast<int>(TEntry::SaveFrame))
        QVERIFY(
            !companions.Frames().SaveFrame(form.Image1->Picture(), QStringLiteral("/nonexistent-folder/frame.png")));
    else
        Choose(companions, static_cast<TEntry>(entry));

    // Without a box the values compared below would still be the initial ones, and NoIcon would
    // even match the About row.
    QVERIFY(seen);
    QCOMPARE(static_cast<int>(shownIcon), icon);
    QCOMPARE(shownCaption, caption);
    QVERIFY2(shownText.startsWith(textStart), qPrintable(shownText));
}

void ContextMenuTest::closingTheFormEndsTheProgramWithTheDiagramOpen()
{
    TShownForm shown;
    shown.Form.Companions.OpenSpaceTimeDiagram();
    QVERIFY(shown.Form.Companions.SpaceTimeWindow()->isVisible());
    bool ended = false;
    // Queued so that the form closes inside the event loop started by exec below; closing it
    // earlier would happen before there is a loop to end.
    QTimer::singleShot(0, [&] { shown.Form.close(); });
    // Only a limit for a program that does not end: a failure, not a timing.
    QTimer guard;
    guard.setSingleShot(true);
    // Exit code 1 tells this time limit of 60 seconds apart from a normal end, which returns 0.
    // The diagram's window has no parent, so a visible one could otherwise keep the loop running
    // after the form is gone.
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(60000);
    ended = QCoreApplication::exec() == 0;
    QVERIFY(ended);
}

// Supplies main with a QApplication, which the widgets need, and runs the slots of the class.
QTEST_MAIN(ContextMenuTest)
#include "ContextMenuTest.moc"
