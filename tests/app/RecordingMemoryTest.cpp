// Ten minutes of recording in the window: 12,000 ticks, each frame handed to
// the recording, with the window shown on the offscreen platform and every
// paint delivered. The heap in use must not grow once the encoder has warmed
// up, for a GIF and for an MP4, but for an MP4's index: the muxer keeps one
// entry per frame (about 65 bytes) until it writes the index at the end, and
// for what the run's rings take as they first fill (up to their capacities).

#include "app/form/TForm1.h"
#include "HeapInUse.h"
#include "ShownForm.h"
#include "traffic/TickClock.h"
#include "video/VideoFormat.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstddef>

using namespace junction;

class RecordingMemoryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void tenMinutesKeepTheHeapFlat_data();
    void tenMinutesKeepTheHeapFlat();
};

void RecordingMemoryTest::initTestCase()
{
#if !defined(JUNCTION_ASAN) && defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 1);
#endif
}

void RecordingMemoryTest::tenMinutesKeepTheHeapFlat_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("indexBytesPerFrame");
    QTest::newRow("GIF") << "ten-minutes.gif" << 0;
    QTest::newRow("MP4") << "ten-minutes.mp4" << 96;
}

void RecordingMemoryTest::tenMinutesKeepTheHeapFlat()
{
    QFETCH(QString, name);
    QFETCH(int, indexBytesPerFrame);
    if (const auto missing = video::FormatUnavailable(*video::FormatOfPath(name.toStdString())))
        QSKIP(missing->c_str());
    constexpr int Ticks = 12'000;
    constexpr int WarmUp = 1'000;
    // The encoder's buffers are allocated once they are first needed; a
    // frame's worth of growth per minute would be far above this.
    const std::size_t allowance = 256 * 1024 + static_cast<std::size_t>(indexBytesPerFrame) * (Ticks - WarmUp);

    QTemporaryDir dir;
    TManualClock clock(1000);
    TRecordingForm form(clock);
    form.Timer1->stop();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.RecordingPath = dir.filePath(name);
    form.Companions.ImageMenu()->actions().at(1)->trigger();
    QVERIFY(form.Companions.Frames().Recording().Recording());

    std::size_t baseline = 0;
    std::size_t baselineRings = 0;
    std::size_t highest = 0;
    QStringList samples;
    for (int tick = 1; tick <= Ticks; ++tick) {
        clock.Now += 50;
        form.Timer1Timer();
        QCoreApplication::processEvents();
        if (tick == WarmUp) {
            baseline = HeapInUse();
            baselineRings = form.RingBytes();
        }
        if (tick > WarmUp && tick % 1000 == 0) {
            // The rings' growth since the baseline is theirs, not a leak.
            const std::size_t now = HeapInUse() - (form.RingBytes() - baselineRings);
            highest = std::max(highest, now);
            samples << QStringLiteral("%1: %2").arg(tick).arg(static_cast<qlonglong>(now));
        }
    }
    // A recording that failed on the way ends with a box; its words say why.
    QVERIFY2(form.RecordingFailures.empty(),
             qPrintable(form.RecordingFailures.empty() ? QString() : form.RecordingFailures[0].Text));
    QCOMPARE(form.Companions.Frames().Recording().Frames(), std::uint64_t{Ticks});
    form.Companions.ImageMenu()->actions().at(1)->trigger();
    QVERIFY2(form.RecordingFailures.empty(),
             qPrintable(form.RecordingFailures.empty() ? QString() : form.RecordingFailures[0].Text));
    QVERIFY(QFileInfo::exists(form.RecordingPath));

    const QString trace = QStringLiteral("heap in use after %1 frames: %2; then %3; file %4 bytes")
                              .arg(WarmUp)
                              .arg(static_cast<qlonglong>(baseline))
                              .arg(samples.join(QStringLiteral(", ")))
                              .arg(QFileInfo(form.RecordingPath).size());
    qInfo().noquote() << trace;
    QVERIFY2(highest <= baseline + allowance, qPrintable(trace));
}

QTEST_MAIN(RecordingMemoryTest)
#include "RecordingMemoryTest.moc"
