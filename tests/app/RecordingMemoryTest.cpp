// Ten minutes of recording in the window: 12,000 ticks, each frame handed to
// the recording, with the window shown on the offscreen platform and every
// paint delivered. The heap in use must not grow once the encoder has warmed
// up, for a GIF and for an MP4, but for an MP4's index: the muxer keeps one
// entry per frame (about 65 bytes) until it writes the index at the end.

#include "TForm1.h"
#include "TickClock.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstddef>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define JUNCTION_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define JUNCTION_ASAN 1
#endif

#if defined(JUNCTION_ASAN)
#include <sanitizer/allocator_interface.h>
#else
#include <malloc.h>
#endif

using namespace junction;

namespace {

// Bytes of the heap handed out and not yet freed, on every thread: glibc
// counts the main arena only, so initTestCase keeps every thread in it.
std::size_t HeapInUse()
{
#if defined(JUNCTION_ASAN)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

class TRecordingForm final : public TForm1 {
public:
    explicit TRecordingForm(TTickClock& clock) : TForm1(clock) {}
    QString Path;
    int Failures = 0;

protected:
    QString AskRecordingFileName(const QString&) override { return Path; }
    void ShowRecordingFailure(const QString& text, const QString&) override
    {
        ++Failures;
        qWarning() << text;
    }
};

}  // namespace

class RecordingMemoryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void tenMinutesKeepTheHeapFlat_data();
    void tenMinutesKeepTheHeapFlat();
};

void RecordingMemoryTest::initTestCase()
{
#if !defined(JUNCTION_ASAN)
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
    form.Path = dir.filePath(name);
    form.ImageMenu()->actions().at(1)->trigger();
    QVERIFY(form.Recording().Recording());

    std::size_t baseline = 0;
    std::size_t highest = 0;
    QStringList samples;
    for (int tick = 1; tick <= Ticks; ++tick) {
        clock.Now += 50;
        form.Timer1Timer();
        QCoreApplication::processEvents();
        if (tick == WarmUp)
            baseline = HeapInUse();
        if (tick > WarmUp && tick % 1000 == 0) {
            const std::size_t now = HeapInUse();
            highest = std::max(highest, now);
            samples << QStringLiteral("%1: %2").arg(tick).arg(static_cast<qlonglong>(now));
        }
    }
    QCOMPARE(form.Recording().Frames(), std::uint64_t{Ticks});
    form.ImageMenu()->actions().at(1)->trigger();
    QCOMPARE(form.Failures, 0);
    QVERIFY(QFileInfo::exists(form.Path));

    const QString trace = QStringLiteral("heap in use after %1 frames: %2; then %3; file %4 bytes")
                              .arg(WarmUp)
                              .arg(static_cast<qlonglong>(baseline))
                              .arg(samples.join(QStringLiteral(", ")))
                              .arg(QFileInfo(form.Path).size());
    qInfo().noquote() << trace;
    QVERIFY2(highest <= baseline + allowance, qPrintable(trace));
}

QTEST_MAIN(RecordingMemoryTest)
#include "RecordingMemoryTest.moc"
