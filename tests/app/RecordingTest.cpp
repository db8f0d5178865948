// "Record…" in the drawing area's menu, on the offscreen platform: the
// recording holds exactly the frames Image1 showed, one per tick and none
// while paused, without the recording mark painted over them; failures are
// reported and leave no file; closing the window finishes the file. Ticks
// are run by calling Timer1Timer with the form's timer stopped.

#include "app/control/RunControl.h"
#include "app/form/ApplicationTitle.h"
#include "app/form/TForm1.h"
#include "ShownForm.h"
#include "traffic/TickClock.h"
#include "video/VideoFormat.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

using namespace junction;

namespace {

// A shown form, its timer stopped, that keeps Image1's picture after every
// tick it runs; the form can be destroyed before the fixture.
struct TRecordingRun {
    // Declared before Form, which is built on it: members are constructed in this order and
    // destroyed in reverse, so the clock outlives the form that reads it.
    TManualClock Clock{1000};
    std::unique_ptr<TRecordingForm> Form = std::make_unique<TRecordingForm>(Clock);
    std::vector<QImage> Shown;  // Image1's picture after every tick run by Ticks

    // The timer is stopped before the window is shown, so that once events are processed no tick
    // can run besides those a test asks for, and frame counts stay exact.
    TRecordingRun()
    {
        Form->Timer1->stop();
        Form->show();
    }
    // Moves the clock 50 ms ahead before each call of the handler, so every tick reads a new time,
    // and adds one picture per tick whether or not a recording is running. A test clears Shown
    // when its recording starts, so that index i there matches frame i of the file.
    void Ticks(int count)
    {
        for (int i = 0; i < count; ++i) {
            Clock.Now += 50;
            Form->Timer1Timer();
            // copy() gives the entry pixels of its own, so no later frame drawn into the picture
            // can change it.
            Shown.push_back(Form->Image1->Picture().copy());
        }
    }
    // The entry is found by its place in the menu, the second one, because its text changes: the
    // same action starts a recording and stops it.
    QAction* RecordEntry() const { return Form->Companions.ImageMenu()->actions().at(1); }
};

// Hidden entries are listed too, so that a leftover file with a leading dot would also make a
// comparison fail.
QStringList Entries(const QTemporaryDir& dir)
{
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// The frames of a GIF, as Qt's reader composes them.
std::vector<QImage> GifFrames(const QString& path)
{
    std::vector<QImage> frames;
    QImageReader reader(path);
    // Each read() moves on to the next frame, and canRead() turns false after the last. The
    // conversion matters because QImage's == is false for images of different formats, even when
    // they look alike.
    while (reader.canRead())
        frames.push_back(reader.read().convertToFormat(QImage::Format_RGB32));
    return frames;
}

}  // namespace

// Qt Test runs the private slots in order of declaration, and a slot ending in _data supplies the
// rows for its namesake. Each test makes its own folder first and its own form second, so the form
// is destroyed before the folder is removed.
class RecordingTest : public QObject {
    Q_OBJECT

private slots:
    void recordsEveryFrameShownAndNothingWhilePaused();
    void stepsAndRewindsRecordWhatIsShown();
    void markIsOverTheFrameNotInIt();
    void fileDialogOffersTheFormatsAndAddsTheChosenExtension();
    void recordingThatCannotStartLeavesNothing_data();
    void recordingThatCannotStartLeavesNothing();
    void failureWhileRecordingEndsIt();
    void closingTheWindowFinishesTheFile_data();
    void closingTheWindowFinishesTheFile();
};

void RecordingTest::recordsEveryFrameShownAndNothingWhilePaused()
{
    QTemporaryDir dir;
    TRecordingRun shown;
    TRecordingForm& form = *shown.Form;
    shown.Ticks(30);
    form.RecordingPath = dir.filePath("run.gif");
    shown.RecordEntry()->trigger();
    QVERIFY(form.Companions.Frames().Recording().Recording());
    QCOMPARE(shown.RecordEntry()->text(), QStringLiteral("Stop recording"));
    QVERIFY(form.RecordingSuggested.endsWith("junction-recording.gif"));
    // The 30 ticks before the recording are not in the file, so their pictures are dropped.
    shown.Shown.clear();

    shown.Ticks(40);
    // "Pause": the timer is off, the window repaints, nothing is recorded.
    form.Timer1->start();
    // The click toggles the timer, which is why it was started just before: on a stopped timer the
    // click would start the run instead of pausing it.
    form.Button1Click();
    QVERIFY(!form.Timer1->isActive());
    // The repaint happens now, not after a wait.
    form.Image1->repaint();
    QCoreApplication::processEvents();
    QCOMPARE(form.Companions.Frames().Recording().Frames(), std::uint64_t{40});
    // A tick whose settings read fails shows the roads alone; that is
    // recorded (two reads fail in ten ticks; the box comes once per text).
    form.Edit3->setText("x");
    shown.Ticks(10);
    QCOMPARE(form.ErrorBoxes.size(), std::size_t{1});
    form.Edit3->setText("10");
    shown.Ticks(20);
    // The chosen name does not exist until the recording is stopped. Afterwards it is the folder's
    // only entry, so nothing temporary stays behind.
    QVERIFY(!QFileInfo::exists(form.RecordingPath));

    shown.RecordEntry()->trigger();
    QVERIFY(!form.Companions.Frames().Recording().Recording());
    QCOMPARE(shown.RecordEntry()->text(), QStringLiteral("Record\u2026"));
    QVERIFY(form.RecordingFailures.empty());
    QCOMPARE(Entries(dir), QStringList{"run.gif"});

    const std::vector<QImage> frames = GifFrames(form.RecordingPath);
    // 40 + 10 + 20 = 70 pictures are expected, the pause adding none. A failed size check leaves
    // the test here, so the loop below cannot index past the end of Shown.
    QCOMPARE(frames.size(), shown.Shown.size());
    for (std::size_t i = 0; i < frames.size(); ++i)
        QVERIFY2(frames[i] == shown.Shown[i], qPrintable(QStringLiteral("frame %1").arg(i)));

    // The dialog offers the last file again.
    form.RecordingPath = QStringLiteral("");  // cancelled
    shown.RecordEntry()->trigger();
    QCOMPARE(form.RecordingSuggested, dir.filePath("run.gif"));
    QVERIFY(!form.Companions.Frames().Recording().Recording());
}

void RecordingTest::stepsAndRewindsRecordWhatIsShown()
{
    QTemporaryDir dir;
    TRecordingRun shown;
    TRecordingForm& form = *shown.Form;
    shown.Ticks(20);
    form.RecordingPath = dir.filePath("steps.gif");
    shown.RecordEntry()->trigger();
    shown.Shown.clear();
    // Steps do not go through Ticks, so their pictures have to be kept by hand to stay in line
    // with the file.
    const auto showing = [&] { shown.Shown.push_back(form.Image1->Picture().copy()); };
    for (int i = 0; i < 4; ++i) {
        form.Companions.Run().StepForward();
        showing();
    }
    for (int i = 0; i < 3; ++i) {
        form.Companions.Run().StepBack();
        showing();
    }
    shown.Ticks(2);
    shown.RecordEntry()->trigger();

    const std::vector<QImage> frames = GifFrames(form.RecordingPath);
    // Four steps forward, three back and two ticks make nine frames. Counted from the tick at the
    // start, indices 0 to 3 show ticks +1 to +4 and indices 4 to 6 show +3, +2 and +1, so frames 4
    // and 2 both show +3.
    QCOMPARE(frames.size(), std::size_t{9});
    for (std::size_t i = 0; i < frames.size(); ++i)
        QVERIFY2(frames[i] == shown.Shown[i], qPrintable(QStringLiteral("frame %1").arg(i)));
    // A step back shows the frame of the tick before: the same as two steps earlier.
    QVERIFY(frames[4] == frames[2]);
}

void RecordingTest::markIsOverTheFrameNotInIt()
{
    QTemporaryDir dir;
    TRecordingRun shown;
    TRecordingForm& form = *shown.Form;
    shown.Ticks(5);
    const QRect mark = form.Image1->RecordingMarkRect();
    // grab() paints the widget afresh with all that lies over the frame, while Picture() gives the
    // frame alone; the test rests on that difference. The mark's centre is used unscaled as a
    // pixel position, which holds at a device pixel ratio of 1.
    const auto redAtMark = [&] {
        const QImage grabbed = form.Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb centre = grabbed.pixel(mark.center());
        return qRed(centre) > 150 && qGreen(centre) < 60 && qBlue(centre) < 60;
    };
    QVERIFY(!redAtMark());

    form.RecordingPath = dir.filePath("run.gif");
    shown.RecordEntry()->trigger();
    QVERIFY(form.Image1->RecordingMarkShown());
    shown.Ticks(5);
    QVERIFY(redAtMark());
    // The frame is white at this spot, so a mark painted into it could not go unnoticed, here or
    // in the file's last frame below.
    QCOMPARE(form.Image1->Picture().pixel(mark.center()), qRgb(255, 255, 255));
    shown.RecordEntry()->trigger();
    QVERIFY(!form.Image1->RecordingMarkShown());
    QVERIFY(!redAtMark());
    const std::vector<QImage> frames = GifFrames(form.RecordingPath);
    QCOMPARE(frames.size(), std::size_t{5});
    QCOMPARE(frames.back().pixel(mark.center()), qRgb(255, 255, 255));
}

void RecordingTest::fileDialogOffersTheFormatsAndAddsTheChosenExtension()
{
    QTemporaryDir dir;
    TRecordingRun shown;
    TRecordingForm& form = *shown.Form;
    shown.Ticks(3);
    QStringList filters;
    QString selectedFilter;
    bool saving = false;
    // A build without FFmpeg offers GIF alone.
    const bool videos = !video::FormatUnavailable(video::TVideoFormat::Mp4);
    const QString chosenFilter = videos ? QStringLiteral("MP4 videos (*.mp4)") : QStringLiteral("GIF animations (*.gif)");
    const QString chosen = dir.filePath(videos ? "chosen.mp4" : "chosen.gif");
    // Queued before the entry is triggered, because the trigger does not return while the modal
    // dialog is open; the dialog's own event loop runs this. If no file dialog is found, saving
    // stays false and the first check after the trigger fails.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        filters = dialog->nameFilters();
        selectedFilter = dialog->selectedNameFilter();
        saving = dialog->acceptMode() == QFileDialog::AcceptSave;
        dialog->selectNameFilter(chosenFilter);
        // The name is given without an extension, so the one in the recording's path must come
        // from the chosen filter.
        dialog->selectFile(dir.filePath("chosen"));
        // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so the
        // file dialog's own version still runs.
        static_cast<QDialog*>(dialog)->accept();
    });
    shown.RecordEntry()->trigger();
    QVERIFY(saving);
    QCOMPARE(filters, videos ? QStringList({"GIF animations (*.gif)", "MP4 videos (*.mp4)", "WebM videos (*.webm)"})
                             : QStringList({"GIF animations (*.gif)"}));
    QCOMPARE(selectedFilter, QStringLiteral("GIF animations (*.gif)"));  // as the suggested name has it
    QVERIFY(form.Companions.Frames().Recording().Recording());
    QCOMPARE(form.Companions.Frames().Recording().Path(), chosen);
    shown.Ticks(5);
    shown.RecordEntry()->trigger();
    QVERIFY(QFileInfo(chosen).size() > 0);
    QVERIFY(form.RecordingFailures.empty());
}

// Each name is taken relative to the test's empty folder, and each reason is the exact end of the
// message expected in the box.
void RecordingTest::recordingThatCannotStartLeavesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no such folder") << "missing/run.gif"
                                    << "No such file or directory";
    QTest::newRow("unknown type") << "run.avi"
                                  << "the name must end in .gif, .mp4 or .webm";
    QTest::newRow("a folder") << "folder.gif"
                              << "Is a directory";
}

void RecordingTest::recordingThatCannotStartLeavesNothing()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    TRecordingRun shown;
    TRecordingForm& form = *shown.Form;
    shown.Ticks(3);
    form.RecordingPath = dir.filePath(name);
    // The folder must exist before the trigger, so that the recording meets a directory under the
    // name it was given. It is also the one entry allowed to remain afterwards.
    if (name == "folder.gif")
        QVERIFY(QDir(dir.path()).mkdir(name));
    shown.RecordEntry()->trigger();
    QVERIFY(!form.Companions.Frames().Recording().Recording());
    QCOMPARE(form.RecordingFailures.size(), std::size_t{1});
    QCOMPARE(form.RecordingFailures[0].Text,
             QStringLiteral("Could not record to %1: %2").arg(QDir::toNativeSeparators(form.RecordingPath), reason));
    QCOMPARE(form.RecordingFailures[0].Caption, ApplicationTitle());
    QCOMPARE(shown.RecordEntry()->text(), QStringLiteral("Record\u2026"));
    QVERIFY(!form.Image1->RecordingMarkShown());
    QCOMPARE(Entries(dir), name == "folder.gif" ? QStringList{name} : QStringList());
    // The ticks go on as before.
    shown.Ticks(3);
    // Failures of a tick are gathered apart from those of a recording, so this shows that the
    // refused recording did not disturb the run.
    QVERIFY(form.ErrorBoxes.empty());
}

void RecordingTest::failureWhileRecordingEndsIt()
{
    QTemporaryDir dir;
    TRecordingRun shown;
    TRecordingForm& form = *shown.Form;
    shown.Ticks(3);
    // A device that takes no bytes: the encoder fails once its buffered
    // writes reach it, a few frames in.
#if defined(_WIN32)
    QSKIP("Windows has no device that refuses writes, such as /dev/full");
#endif
    form.RecordingPath = dir.filePath("full.gif");
    QVERIFY(QFile::link("/dev/full", form.RecordingPath));
    shown.RecordEntry()->trigger();
    // Opening the device succeeds and only writing to it fails, so the recording does start.
    QVERIFY(form.Companions.Frames().Recording().Recording());
    QVERIFY(form.Image1->RecordingMarkShown());
    // The limit ends the loop if buffering hides the failure for all 400 ticks. Stopping then
    // writes out what is left, so the failure comes at the latest there, and exactly one is
    // expected either way.
    for (int i = 0; i < 400 && form.Companions.Frames().Recording().Recording(); ++i)
        shown.Ticks(1);
    if (form.Companions.Frames().Recording().Recording())
        shown.RecordEntry()->trigger();
    QVERIFY(!form.Companions.Frames().Recording().Recording());
    QCOMPARE(form.RecordingFailures.size(), std::size_t{1});
    const QString prefix = "Could not record to " + form.RecordingPath + ": ";
    // The reason's wording is left open: more than five characters must follow the prefix.
    QVERIFY2(form.RecordingFailures[0].Text.startsWith(prefix)
                 && form.RecordingFailures[0].Text.size() > prefix.size() + 5,
             qPrintable(form.RecordingFailures[0].Text));
    QCOMPARE(shown.RecordEntry()->text(), QStringLiteral("Record\u2026"));
    QVERIFY(!form.Image1->RecordingMarkShown());
}

void RecordingTest::closingTheWindowFinishesTheFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("GIF") << "run.gif";
    QTest::newRow("MP4") << "run.mp4";
}

void RecordingTest::closingTheWindowFinishesTheFile()
{
    QFETCH(QString, name);
    // The format is dereferenced unchecked, so every row's name needs an extension that
    // FormatOfPath knows.
    if (const auto missing = video::FormatUnavailable(*video::FormatOfPath(name.toStdString())))
        QSKIP(missing->c_str());
    QTemporaryDir dir;
    TRecordingRun shown;
    shown.Form->RecordingPath = dir.filePath(name);
    shown.RecordEntry()->trigger();
    shown.Ticks(25);
    shown.Form->close();
    // The form is destroyed before the folder is read, so whatever closing and destruction write
    // is on disk by then. The recording began before the first tick, and its 25 ticks must give
    // exactly 25 frames: starting and closing add none.
    shown.Form.reset();
    QCOMPARE(Entries(dir), QStringList{name});
    if (name.endsWith(".gif"))
        QCOMPARE(GifFrames(dir.filePath(name)).size(), std::size_t{25});
    else
        QVERIFY(QFileInfo(dir.filePath(name)).size() > 1000);
}

// Makes the QApplication that widgets need and runs the tests. The .moc file is included after it
// because a class with Q_OBJECT in a source file needs its generated code in the same file.
QTEST_MAIN(RecordingTest)
#include "RecordingTest.moc"
