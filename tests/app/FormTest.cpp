// The main window on the offscreen platform: its components, the set-up on
// the first show, the tick, "Pause" and the error box. Ticks are run by
// calling Timer1Timer; the forms' own timers are stopped where a test drives
// the ticks, so no tick of the real timer can slip in between.

#include "app/Companions.h"
#include "app/control/RunControl.h"
#include "app/form/ApplicationTitle.h"
#include "app/form/FormWatcher.h"
#include "app/form/TForm1.h"
#include "render/FramePainter.h"
#include "ShownForm.h"
#include "traffic/Boxes.h"
#include "traffic/Simulate.h"
#include "traffic/TickClock.h"
#include "traffic/TrafficState.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

using namespace junction;

namespace {

QImage RoadsOnly(const TTrafficState& state)
{
    QImage frame(state.FieldW, state.FieldH, FrameFormat);
    DrawRoadInto(frame, state);
    return frame;
}

int CountPixels(const QImage& image, QColor colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour;
    return count;
}

QImage Shown(QWidget* widget) { return widget->grab().toImage().convertToFormat(FrameFormat); }

const QColor Red{255, 0, 0};
const QColor Black{0, 0, 0};
const QColor White{255, 255, 255};

}  // namespace

class FormTest : public QObject {
    Q_OBJECT

private slots:
    void components_data();
    void components();
    void window();
    void font();
    void tabOrder();
    void boxesAreTheNamedEdits();

    void showSetsUpFromTheImageSize_data();
    void showSetsUpFromTheImageSize();
    void showRunsFormShowOnce();
    void tickBeforeShowDoesNothing();
    void timerDrivesTheTicks();

    void frameShowsRoadsAndRedCar();
    void pauseStopsAndResumes();
    void badSettingShowsOneBox();
    void errorBoxIsCriticalWithOk();

    void aloneTicksAsWithItsWiring_data();
    void aloneTicksAsWithItsWiring();
    void goesOnAloneWhenItsWiringGoes();
    void watchersAreToldOfEveryTick_data();
    void watchersAreToldOfEveryTick();
};

void FormTest::components_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("red");

    const QString button = "QPushButton", label = "QLabel", edit = "QLineEdit";
    QTest::newRow("Button1") << button << QRect(16, 8, 49, 25) << "Pause" << true << false;
    QTest::newRow("Label9") << label << QRect(8, 33, 57, 13) << "car per hour" << true << false;
    QTest::newRow("Edit9") << edit << QRect(8, 50, 65, 21) << "0" << true << false;
    QTest::newRow("Label5") << label << QRect(8, 69, 53, 13) << "car number" << true << false;
    QTest::newRow("Edit1") << edit << QRect(8, 83, 65, 21) << "0" << true << false;
    QTest::newRow("Label4") << label << QRect(8, 107, 65, 13) << "red car speed" << true << true;
    QTest::newRow("Edit2") << edit << QRect(8, 126, 65, 21) << "0" << true << true;
    QTest::newRow("Label1") << label << QRect(8, 156, 51, 13) << "Min Speed" << true << false;
    QTest::newRow("Edit3") << edit << QRect(8, 172, 65, 21) << "10" << true << false;
    QTest::newRow("Label2") << label << QRect(8, 204, 54, 13) << "Max Speed" << true << false;
    QTest::newRow("Edit4") << edit << QRect(8, 220, 65, 21) << "100" << true << false;
    QTest::newRow("Label3") << label << QRect(6, 244, 71, 13) << "turn > (0-100%)" << true << false;
    QTest::newRow("Edit5") << edit << QRect(8, 260, 65, 21) << "15" << true << false;
    QTest::newRow("Label6") << label << QRect(6, 284, 65, 13) << "car on screen" << true << false;
    QTest::newRow("Edit6") << edit << QRect(8, 300, 65, 21) << "30" << false << false;
    QTest::newRow("Label7") << label << QRect(14, 327, 53, 13) << "min interval" << true << false;
    QTest::newRow("Edit7") << edit << QRect(8, 343, 65, 21) << "14" << true << false;
    QTest::newRow("Label8") << label << QRect(14, 372, 46, 13) << "min group" << true << false;
    QTest::newRow("Edit8") << edit << QRect(8, 388, 65, 21) << "3" << true << false;
    QTest::newRow("Image1") << "junction::TImage" << QRect(80, 0, 500, 408) << QString() << true << false;
}

void FormTest::components()
{
    QFETCH(QString, cls);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    QFETCH(bool, red);

    TManualClock clock;
    TForm1 form(clock);
    auto* widget = form.findChild<QWidget*>(QTest::currentDataTag());
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget(), &form);
    QCOMPARE(widget->metaObject()->className(), cls);
    QCOMPARE(widget->isEnabled(), enabled);

    if (auto* label = qobject_cast<QLabel*>(widget)) {
        // A label may be wider than laid out, as long as its whole text shows
        // and it stays clear of the drawing area at x 80.
        QCOMPARE(label->pos(), geometry.topLeft());
        QCOMPARE(label->height(), geometry.height());
        QVERIFY(label->width() >= geometry.width());
        QVERIFY2(label->x() + label->width() <= 80, qPrintable(QString::number(label->geometry().right())));
        QVERIFY(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width());
        QCOMPARE(label->text(), text);
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        for (auto group : {QPalette::Active, QPalette::Inactive})
            QCOMPARE(label->palette().color(group, QPalette::WindowText) == Red, red);
    } else {
        QCOMPARE(widget->geometry(), geometry);
    }

    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QCOMPARE(button->text(), text);
        QCOMPARE(button->focusPolicy(), Qt::StrongFocus);
    }
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        QCOMPARE(edit->text(), text);
        QVERIFY(!edit->isReadOnly());
        QCOMPARE(edit->focusPolicy(), Qt::StrongFocus);
        for (auto group : {QPalette::Active, QPalette::Inactive})
            QCOMPARE(edit->palette().color(group, QPalette::Text) == Red, red);
    }
    // The drawing area takes the focus when clicked, never by Tab: the tab
    // order stays the form's.
    if (cls == "junction::TImage")
        QCOMPARE(widget->focusPolicy(), Qt::ClickFocus);
}

void FormTest::window()
{
    TManualClock clock;
    TForm1 form(clock);
    QCOMPARE(form.objectName(), "TForm1");
    QCOMPARE(form.windowTitle(), "Junction traffic");
    QCOMPARE(form.geometry(), QRect(163, 98, 591, 412));
    QVERIFY(form.rect().contains(form.childrenRect()));
    QVERIFY(!form.layout());
    QCOMPARE(form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), 20);

    // Timer1 runs from the moment the form exists.
    QCOMPARE(form.findChild<QTimer*>("Timer1"), form.Timer1);
    QVERIFY(form.Timer1->isActive());
    QCOMPARE(form.Timer1->interval(), 50);
    QCOMPARE(form.Timer1->timerType(), Qt::PreciseTimer);
    QVERIFY(!form.Timer1->isSingleShot());

    // Fixed positions: enlarging the window moves and scales nothing.
    TShownForm shown;
    shown.Form.resize(900, 700);
    shown.Form.showMaximized();
    QCoreApplication::processEvents();
    QCOMPARE(shown.Form.Image1->geometry(), QRect(80, 0, 500, 408));
    QCOMPARE(shown.Form.Edit8->geometry(), QRect(8, 388, 65, 21));
    QCOMPARE(shown.Form.State.FieldW, 500);
}

void FormTest::font()
{
    TManualClock clock;
    TForm1 form(clock);
    QList<QWidget*> widgets = form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    widgets.prepend(&form);
    for (QWidget* widget : widgets) {
        const QFontInfo info(widget->font());
        QCOMPARE(info.family(), "Liberation Sans Narrow");
        QCOMPARE(info.pixelSize(), 11);
        QVERIFY(!info.bold() && !info.italic());
        // The text fits the 13 pixels that the labels are high.
        QVERIFY(QFontMetrics(widget->font()).height() <= 13);
    }
}

void FormTest::tabOrder()
{
    TManualClock clock;
    TForm1 form(clock);
    QStringList order;
    QWidget* widget = form.Button1;
    do {
        if (widget->focusPolicy() & Qt::TabFocus)
            order << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != form.Button1 && order.size() < 30);
    const QStringList expected{"Button1", "Edit1", "Edit2", "Edit3", "Edit4",
                               "Edit5",   "Edit6", "Edit7", "Edit8", "Edit9"};
    QCOMPARE(order, expected);
}

void FormTest::boxesAreTheNamedEdits()
{
    TManualClock clock;
    TForm1 form(clock);
    const std::vector<std::pair<TBox, QLineEdit*>> boxes{
        {TBox::Edit1, form.Edit1}, {TBox::Edit2, form.Edit2}, {TBox::Edit3, form.Edit3}, {TBox::Edit4, form.Edit4},
        {TBox::Edit5, form.Edit5}, {TBox::Edit7, form.Edit7}, {TBox::Edit8, form.Edit8}, {TBox::Edit9, form.Edit9},
    };
    for (const auto& [box, edit] : boxes)
        QCOMPARE(form.Boxes().Text(box), edit->text().toStdString());

    // Each box writes its own edit and no other; Edit6 is never touched.
    for (const auto& [box, edit] : boxes) {
        const std::string text = "x\xc2\xb5" + edit->objectName().toStdString();  // "xµEditN"
        form.Boxes().SetText(box, text);
        QCOMPARE(edit->text(), QString::fromUtf8(text.c_str()));
        QCOMPARE(form.Boxes().Text(box), text);
    }
    for (const auto& [box, edit] : boxes)
        QVERIFY2(edit->text().endsWith(edit->objectName()), qPrintable(edit->objectName()));
    QCOMPARE(form.Edit6->text(), "30");
}

void FormTest::showSetsUpFromTheImageSize_data()
{
    QTest::addColumn<QSize>("imageSize");
    QTest::addColumn<int>("junctionX");
    QTest::addColumn<int>("roadY");
    QTest::newRow("as designed") << QSize(500, 408) << 250 << 204;
    QTest::newRow("odd size divides down") << QSize(501, 409) << 250 << 204;
}

void FormTest::showSetsUpFromTheImageSize()
{
    QFETCH(QSize, imageSize);
    QFETCH(int, junctionX);
    QFETCH(int, roadY);

    TManualClock clock(123456);
    TRecordingForm form(clock);
    form.Timer1->stop();
    form.Image1->resize(imageSize);
    QVERIFY(form.Buffer.isNull());
    form.show();

    QCOMPARE(form.State.FieldW, imageSize.width());
    QCOMPARE(form.State.FieldH, imageSize.height());
    QCOMPARE(form.State.JunctionX, junctionX);
    QCOMPARE(form.State.RoadY, roadY);
    QCOMPARE(form.Buffer.size(), imageSize);
    QCOMPARE(form.Buffer.format(), FrameFormat);
    // The first car stands on the road of this geometry.
    QCOMPARE(form.State.Cars[1].Kind, KindThrough);
    QCOMPARE(form.State.Cars[1].Y, roadY);
    QCOMPARE(form.State.CarCount, 1);
    QCOMPARE(form.State.LastEntryTime, 123456u);
    QCOMPARE(form.Edit1->text(), "0");
}

void FormTest::showRunsFormShowOnce()
{
    TManualClock clock(500);
    TRecordingForm form(clock);
    form.show();
    const uchar* buffer = form.Buffer.constBits();
    QVERIFY(buffer);

    // Marks that a second set-up would overwrite.
    form.State.JunctionX = 111;
    form.State.LastEntryTime = 7;
    clock.Now = 900;

    form.hide();
    form.show();
    form.showMinimized();
    form.showNormal();
    form.resize(700, 500);
    form.move(10, 20);
    form.showMaximized();
    form.showNormal();
    QCoreApplication::processEvents();

    QCOMPARE(form.State.JunctionX, 111);
    QCOMPARE(form.State.LastEntryTime, 7u);
    QCOMPARE(form.Buffer.constBits(), buffer);
    QCOMPARE(form.Buffer.size(), QSize(500, 408));
    QVERIFY(form.Timer1->isActive());
}

void FormTest::tickBeforeShowDoesNothing()
{
    TManualClock clock;
    TRecordingForm form(clock);
    form.Timer1->stop();
    form.Edit7->setText("abc");  // would fail if a settings read ran
    for (int i = 0; i < 10; ++i)
        form.Timer1Timer();
    QVERIFY(form.State == TTrafficState{});
    QVERIFY(form.Buffer.isNull());
    QVERIFY(form.Image1->Picture().isNull());
    QVERIFY(form.ErrorBoxes.empty());
    QCOMPARE(form.Edit2->text(), "0");
}

void FormTest::timerDrivesTheTicks()
{
    // The one place where the real timer runs: only it shows that its timeout
    // reaches Timer1Timer. Nothing here depends on how fast it ticks.
    TManualClock clock;
    TRecordingForm form(clock);
    form.show();
    QVERIFY(QTest::qWaitFor([&] { return form.State.ReadTick >= 2; }, 20000));
    QVERIFY(!form.Image1->Picture().isNull());
}

void FormTest::frameShowsRoadsAndRedCar()
{
    TShownForm shown;
    shown.Ticks(4);
    const TTrafficState& state = shown.Form.State;
    const QImage& frame = shown.Form.Image1->Picture();
    QCOMPARE(frame.size(), QSize(500, 408));
    QCOMPARE(frame.format(), FrameFormat);
    QCOMPARE(frame, shown.Form.Buffer);

    // Where no car is near: a white field, the main road along y 204 across
    // the whole width and the branch road towards the corner (500, 408).
    auto nearCar = [&](double x, double y) {
        for (int i = 1; i <= CarSlots; ++i) {
            const TCar& car = state.Cars[i];
            if (car.Kind > KindFree && std::hypot(x - car.X, y - car.Y) < 9)
                return true;
        }
        return false;
    };
    for (int x = 0; x < 500; x += 7) {
        if (nearCar(x, 204))
            continue;
        QCOMPARE(frame.pixelColor(x, 204), Black);
        QCOMPARE(frame.pixelColor(x, 203), Black);
        QCOMPARE(frame.pixelColor(x, 200), White);
        if (x < 245)  // beyond, the branch road runs just below
            QCOMPARE(frame.pixelColor(x, 208), White);
    }
    for (int x = 255; x < 500; x += 4) {
        const int y = 204 + (x - 250) * 204 / 250;
        bool black = false;
        for (int dy = -2; dy <= 2; ++dy)
            black = black || frame.pixelColor(x, y + dy) == Black;
        QVERIFY2(black, qPrintable(QString("branch at x %1").arg(x)));
        if (x >= 270)  // closer to the junction, the main road lies above
            QCOMPARE(frame.pixelColor(x, y - 8), White);
        if (y + 8 < 408)
            QCOMPARE(frame.pixelColor(x, y + 8), White);
    }
    for (QPoint p : {QPoint(0, 0), QPoint(499, 0), QPoint(0, 407), QPoint(400, 250), QPoint(300, 400)})
        QCOMPARE(frame.pixelColor(p), White);

    // The red car: a red outline about 5 pixels from the car's centre, white
    // inside, and no red anywhere else.
    const TCar& red = state.Cars[1];
    QCOMPARE(red.Kind, KindThrough);
    QVERIFY(red.X >= 10);
    int ring = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            const double d = std::hypot(x + 0.5 - red.X, y + 0.5 - red.Y);
            const bool isRed = frame.pixelColor(x, y) == Red;
            if (d <= 3)
                QCOMPARE(frame.pixelColor(x, y), White);
            else if (d > 7.5)
                QVERIFY2(!isRed, qPrintable(QString("red at %1,%2").arg(x).arg(y)));
            else
                ring += isRed;
        }
    }
    QVERIFY2(ring >= 24, qPrintable(QString::number(ring)));

    // The widget shows its picture; each further tick reuses Buffer and the
    // picture and allocates neither.
    QCOMPARE(Shown(shown.Form.Image1), frame);
    const uchar* buffer = shown.Form.Buffer.constBits();
    const uchar* picture = frame.constBits();
    QVERIFY(buffer != picture);
    shown.Ticks(6);
    QCOMPARE(shown.Form.Buffer.constBits(), buffer);
    QCOMPARE(shown.Form.Image1->Picture().constBits(), picture);
    QCOMPARE(shown.Form.Image1->Picture(), shown.Form.Buffer);
}

void FormTest::pauseStopsAndResumes()
{
    TShownForm shown;
    TRecordingForm& form = shown.Form;
    shown.Ticks(3);
    form.Timer1->start();

    // The button's clicked() reaches Button1Click through the form description.
    form.Button1->click();
    QVERIFY(!form.Timer1->isActive());
    QCOMPARE(form.Button1->text(), "Pause");
    const TTrafficState paused = form.State;
    const QImage frame = form.Image1->Picture().copy();
    QCOMPARE(Shown(form.Image1), frame);  // still repaints the last frame

    form.Button1->click();
    QVERIFY(form.Timer1->isActive());
    QCOMPARE(form.Timer1->interval(), 50);
    QCOMPARE(form.Button1->text(), "Pause");
    QVERIFY(form.State == paused);
    QCOMPARE(form.Image1->Picture(), frame);

    // The next tick goes on from the paused state.
    form.Timer1->stop();
    TTrafficState expected = paused;
    TBoxTexts boxes;
    TManualClock next(shown.Clock.Now + TShownForm::TickMs);
    junction::Simulate(expected, boxes, next);
    shown.Ticks(1);
    QVERIFY(form.State == expected);
}

void FormTest::badSettingShowsOneBox()
{
    TShownForm shown;
    TRecordingForm& form = shown.Form;
    form.Edit7->setText("abc");

    // Settings are read on the fifth counted tick.
    shown.Ticks(4);
    QVERIFY(form.ErrorBoxes.empty());

    std::size_t boxesWhileOpen = 0;
    bool stateHeldWhileOpen = false;
    bool roadsOnlyWhileOpen = false;
    form.WhileOpen = [&] {
        const TTrafficState during = form.State;
        shown.Ticks(3);
        boxesWhileOpen = form.ErrorBoxes.size();
        stateHeldWhileOpen = form.State == during;
        roadsOnlyWhileOpen = form.Image1->Picture() == RoadsOnly(form.State);
    };
    form.Timer1->start();
    shown.Ticks(1);
    form.WhileOpen = nullptr;

    QCOMPARE(form.ErrorBoxes.size(), std::size_t{1});
    QCOMPARE(form.ErrorBoxes[0].Text, "'abc' is not a valid integer value.");
    QCOMPARE(form.ErrorBoxes[0].Caption, ApplicationTitle());
    QCOMPARE(form.ErrorBoxes[0].Caption, "app_form_test");
    QCOMPARE(boxesWhileOpen, std::size_t{1});
    QVERIFY(stateHeldWhileOpen);
    QVERIFY(roadsOnlyWhileOpen);
    // The failed tick's frame: the roads without cars.
    QCOMPARE(form.Image1->Picture(), RoadsOnly(form.State));
    QVERIFY(form.Timer1->isActive());
    form.Timer1->stop();

    // The ticks after it run normally until the next settings read, which
    // fails again while the text is still wrong: the cars do not move and
    // the frame shows the roads alone. The window has shown this box's
    // failure for this text, though, and shows no second box for it.
    const std::uint16_t readTick = form.State.ReadTick;
    shown.Ticks(1);
    QCOMPARE(form.State.ReadTick, std::uint16_t(readTick + 1));
    QVERIFY(CountPixels(form.Image1->Picture(), Red) > 0);
    shown.Ticks(3);
    const TTrafficState beforeRead = form.State;
    shown.Ticks(1);
    QCOMPARE(form.State.ReadTick, std::uint16_t(readTick + 5));
    QVERIFY(form.State.Cars == beforeRead.Cars);
    QCOMPARE(form.Image1->Picture(), RoadsOnly(form.State));
    QCOMPARE(form.ErrorBoxes.size(), std::size_t{1});

    form.Edit7->setText("14");
    shown.Ticks(10);
    QCOMPARE(form.ErrorBoxes.size(), std::size_t{1});
}

void FormTest::errorBoxIsCriticalWithOk()
{
    TManualClock clock;
    TForm1 form(clock);
    form.Timer1->stop();
    form.show();
    form.Edit8->setText("3.5");
    for (int i = 0; i < 4; ++i)
        form.Timer1Timer();

    bool seen = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QString text, caption;
    bool modal = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (!box || !box->isVisible())
                continue;
            seen = true;
            icon = box->icon();
            buttons = box->standardButtons();
            text = box->text();
            caption = box->windowTitle();
            modal = box == QApplication::activeModalWidget();
            box->button(QMessageBox::Ok)->click();
        }
    });
    form.Timer1Timer();

    QVERIFY(seen);
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(text, "'3.5' is not a valid integer value.");
    QCOMPARE(caption, ApplicationTitle());
    QVERIFY(modal);
}

// The form made alone runs on its own ticker; with its wiring, the run
// control drives it. At the form's speed both give the same traffic, frames,
// figures and error boxes, tick for tick, texts typed mid-run included.
void FormTest::aloneTicksAsWithItsWiring_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("until");

    QTest::newRow("defaults") << QString() << QString() << 0 << 0;
    QTest::newRow("bad min interval for a while") << "Edit7"
                                                  << "abc" << 30 << 70;
    QTest::newRow("fast cars") << "Edit4"
                               << "200" << 10 << 400;
    QTest::newRow("min group 0") << "Edit8"
                                 << "0" << 1 << 400;
    QTest::newRow("bad speed until the end") << "Edit3"
                                             << "1,5x" << 50 << 400;
}

void FormTest::aloneTicksAsWithItsWiring()
{
    QFETCH(QString, edit);
    QFETCH(QString, text);
    QFETCH(int, from);
    QFETCH(int, until);

    TManualClock aloneClock(1000);
    TForm1 alone(aloneClock);
    int aloneBoxes = 0;
    alone.Dialogs().BoxAnswer = [&](const TBoxRequest& box) {
        aloneBoxes += box.Topic == TBoxTopic::TickError;
        return true;
    };
    TShownForm wired;
    alone.Timer1->stop();
    alone.show();
    QVERIFY(alone.State == wired.Form.State);

    const auto type = [&](const QString& name, const QString& typed) {
        alone.findChild<QLineEdit*>(name)->setText(typed);
        wired.Form.findChild<QLineEdit*>(name)->setText(typed);
    };
    const QString original = edit.isEmpty() ? QString() : alone.findChild<QLineEdit*>(edit)->text();
    for (int tick = 1; tick <= 300; ++tick) {
        if (!edit.isEmpty() && tick == from)
            type(edit, text);
        if (!edit.isEmpty() && tick == until)
            type(edit, original);
        aloneClock.Now += TShownForm::TickMs;
        alone.Timer1Timer();
        wired.Ticks(1);
        QVERIFY2(alone.State == wired.Form.State, qPrintable(QString("tick %1").arg(tick)));
        QVERIFY2(alone.Image1->Picture() == wired.Form.Image1->Picture(), qPrintable(QString("tick %1").arg(tick)));
        for (const QLineEdit* display : {alone.Edit1, alone.Edit2, alone.Edit9})
            QCOMPARE(display->text(), wired.Form.findChild<QLineEdit*>(display->objectName())->text());
        QCOMPARE(aloneBoxes, wired.Form.ErrorBoxCount);
    }
    QCOMPARE(wired.Form.Companions.Run().CurrentTick(), 300u);
    QVERIFY(alone.State.CarCount > 5);
}

// The wiring hands the form its own ticker back when it goes: the form's
// timer then runs the model's step as before, and nothing of the wiring is
// told of it.
void FormTest::goesOnAloneWhenItsWiringGoes()
{
    TManualClock clock(1000);
    TForm1 form(clock);
    auto companions = std::make_unique<TCompanions>(form);
    form.Timer1->stop();
    form.show();
    for (int i = 0; i < 20; ++i) {
        clock.Now += TShownForm::TickMs;
        form.Timer1Timer();
    }
    QCOMPARE(companions->Run().CurrentTick(), 20u);
    companions.reset();
    QVERIFY(form.Watchers().empty());

    for (int i = 0; i < 10; ++i) {
        TTrafficState expected = form.State;
        TBoxTexts boxes;
        clock.Now += TShownForm::TickMs;
        junction::Simulate(expected, boxes, clock);
        form.Timer1Timer();
        QVERIFY(form.State == expected);
        QCOMPARE(form.Image1->Picture(), form.Buffer);
    }
    QVERIFY(CountPixels(form.Image1->Picture(), Red) > 0);
}

namespace {

// Writes down what the form tells it, one word a call.
class TWatcherLog final : public TFormWatcher {
public:
    QStringList Calls;

    void BeforeTick(const TTrafficState&) override { Calls << "before"; }
    void AfterTrafficStep(const TTrafficState&) override { Calls << "between"; }
    void StepCompleted(const TTrafficState& state, std::uint64_t completed, std::uint32_t) override
    {
        Calls << QString("completed %1 at read tick %2").arg(completed).arg(state.ReadTick);
    }
    void TickEnded(std::uint64_t tick, const TTrafficState&) override { Calls << QString("ended %1").arg(tick); }
};

}  // namespace

// Whichever ticker drives the form, its watchers hear of every tick in the
// same order: before the step, between its two phases, the completed step
// with the form's count, the end with the run's tick. A tick whose settings
// read fails completes no step and is not counted, but it ends.
void FormTest::watchersAreToldOfEveryTick_data()
{
    QTest::addColumn<bool>("wired");
    QTest::newRow("alone") << false;
    QTest::newRow("with its wiring") << true;
}

void FormTest::watchersAreToldOfEveryTick()
{
    QFETCH(bool, wired);
    TManualClock clock(1000);
    TForm1 form(clock);
    form.Dialogs().BoxAnswer = [](const TBoxRequest&) { return true; };
    std::optional<TCompanions> companions;
    if (wired)
        companions.emplace(form);
    TWatcherLog log;
    form.AddWatcher(log);
    form.Timer1->stop();
    form.show();
    const auto tick = [&] {
        clock.Now += TShownForm::TickMs;
        form.Timer1Timer();
    };
    for (int i = 0; i < 4; ++i)
        tick();
    QCOMPARE(log.Calls.mid(0, 4), QStringList({"before", "between", "completed 1 at read tick 1", "ended 1"}));
    log.Calls.clear();
    // The fifth tick reads the settings, and fails on the text.
    form.Edit7->setText("abc");
    tick();
    QCOMPARE(log.Calls, QStringList({"before", "ended 5"}));
    form.Edit7->setText("14");
    log.Calls.clear();
    tick();
    QCOMPARE(log.Calls, QStringList({"before", "between", "completed 5 at read tick 6", "ended 6"}));
    QCOMPARE(form.CompletedTickCount(), 5u);

    form.RemoveWatcher(log);
    log.Calls.clear();
    tick();
    QVERIFY(log.Calls.isEmpty());
}

QTEST_MAIN(FormTest)
#include "FormTest.moc"
