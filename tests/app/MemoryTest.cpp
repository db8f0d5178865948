// An hour of the window: 72,000 ticks, run by calling the tick handler with
// the window shown on the offscreen platform and every paint delivered, while
// the settings boxes are changed now and then, bad texts included. The heap
// in use must not grow once every text and glyph has been seen.

#include "app/form/TForm1.h"
#include "HeapInUse.h"
#include "ShownForm.h"
#include "traffic/TickClock.h"

#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QtTest>

#include <cstddef>
#include <vector>

using namespace junction;

namespace {

// One edit of a box: what a user might type into it.
struct TEdit {
    QLineEdit* TForm1::*Box;
    const char* Text;
};

}  // namespace

class MemoryTest : public QObject {
    Q_OBJECT

private slots:
    void anHourOfTicksKeepsTheHeapFlat();
};

void MemoryTest::anHourOfTicksKeepsTheHeapFlat()
{
    constexpr int TicksPerHour = 72'000;
    constexpr int TicksPerEdit = 300;  // a change every 15 s
    // Once the heap has seen every edit and every figure's glyphs, it may
    // move by less than this; a leak of a few bytes per tick is well above.
    constexpr std::size_t Allowance = 128 * 1024;

    const std::vector<TEdit> edits = {
        {&TForm1::Edit4, "160"}, {&TForm1::Edit3, "abc"},   {&TForm1::Edit3, "0"},     {&TForm1::Edit5, "60"},
        {&TForm1::Edit7, "x"},   {&TForm1::Edit7, "3"},     {&TForm1::Edit4, "-40"},   {&TForm1::Edit8, ""},
        {&TForm1::Edit8, "1"},   {&TForm1::Edit4, "1e400"}, {&TForm1::Edit4, "3e309"}, {&TForm1::Edit4, "120"},
        {&TForm1::Edit5, "100"}, {&TForm1::Edit7, "-5"},    {&TForm1::Edit8, "0"},     {&TForm1::Edit3, "10"},
        {&TForm1::Edit4, "100"}, {&TForm1::Edit5, "15"},    {&TForm1::Edit7, "14"},    {&TForm1::Edit8, "3"},
    };
    const int warmUp = static_cast<int>(edits.size()) * TicksPerEdit;

    // The error boxes are counted and return at once, as if OK were pressed.
    TShownForm shown;
    TRecordingForm& form = shown.Form;
    form.KeepBoxes = false;
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    std::size_t baseline = 0;
    std::size_t baselineRings = 0;
    QStringList samples;
    std::size_t highest = 0;
    for (int tick = 1; tick <= TicksPerHour; ++tick) {
        if (tick % TicksPerEdit == 0) {
            const TEdit& edit = edits[static_cast<std::size_t>(tick / TicksPerEdit) % edits.size()];
            (form.*edit.Box)->setText(QString::fromUtf8(edit.Text));
        }
        shown.Ticks(1);
        QCoreApplication::processEvents();

        if (tick == warmUp) {
            baseline = HeapInUse();
            baselineRings = form.RingBytes();
        }
        if (tick > warmUp && tick % 6000 == 0) {
            // The rings' growth since the baseline is theirs, not a leak.
            const std::size_t now = HeapInUse() - (form.RingBytes() - baselineRings);
            highest = std::max(highest, now);
            samples << QStringLiteral("%1: %2").arg(tick).arg(static_cast<qlonglong>(now));
        }
    }

    const QString trace = QStringLiteral("heap in use after %1 ticks: %2; then %3")
                              .arg(warmUp)
                              .arg(static_cast<qlonglong>(baseline))
                              .arg(samples.join(QStringLiteral(", ")));
    qInfo().noquote() << trace;
    QVERIFY2(highest <= baseline + Allowance, qPrintable(trace));
    // The hour went through both paths of a tick.
    QVERIFY(form.ErrorBoxCount > 0);
    QVERIFY(form.State.CarCount > 1000);
}

QTEST_MAIN(MemoryTest)
#include "MemoryTest.moc"
