/*
 * Shows the figures of one followed car as rows of text with a sparkline of its speed, and copies
 * them as plain text. A call of Show gets the figures from the traffic record and either fills the
 * rows, keeps the last values of a car that is gone, or clears the panel. ShownNumber, ShownTick
 * and ShownLeft carry what the panel holds from one call to the next and decide between keeping
 * and clearing. A row has two texts: one in the screen's locale for the label, and one for the
 * clipboard and Value.
 */
#include "app/inspect/CarPanelWindow.h"

#include "app/form/ScreenLocale.h"
#include "app/form/SharedTexts.h"
#include "measure/Units.h"
#include "traffic/StepRules.h"

#include <QCoreApplication>
#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPolygonF>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace junction {

namespace {

// The rows of the panel, in order; those the page's car panel shows too are
// translated in the context "Shared" (RowText).
const char* const RowNames[] = {
    QT_TRANSLATE_NOOP("TCarPanelWindow", "tick"),  "car",
    QT_TRANSLATE_NOOP("TCarPanelWindow", "slot"),  QT_TRANSLATE_NOOP("TCarPanelWindow", "kind"),
    QT_TRANSLATE_NOOP("TCarPanelWindow", "speed"), QT_TRANSLATE_NOOP("TCarPanelWindow", "Pos"),
    QT_TRANSLATE_NOOP("TCarPanelWindow", "X, Y"),  "leader",
    "speed set by",                                "on the road",
    "left"};
// The enumerators index RowNames and, through it, Names, Values and Copied, so their order must
// match RowNames exactly. RowTick comes first because clearing the panel starts at RowCar and
// leaves the tick standing.
enum TRow { RowTick, RowCar, RowSlot, RowKind, RowSpeed, RowPos, RowXY, RowLeader, RowRule, RowOnRoad, RowLeft };
constexpr int RowCount = static_cast<int>(sizeof RowNames / sizeof RowNames[0]);

// The cases are the rows that RowNames lists without a TCarPanelWindow mark. A further shared row
// needs a case here, or it is looked up in the wrong context and stays untranslated.
QString RowText(int row)
{
    switch (row) {
    case RowCar: return SharedWords("car", "a row of the car panel");
    case RowLeader: return SharedWords("leader", "the car ahead");
    case RowRule: return SharedWords("speed set by");
    case RowOnRoad: return SharedWords("on the road");
    case RowLeft: return SharedWords("left", "how the car left the road");
    default: return QCoreApplication::translate("TCarPanelWindow", RowNames[row]);
    }
}

// The sparkline's scale runs up to at least 100 km/h.
constexpr float LeastTopKmh = 100.0f;

// A double in the shortest form that reads back to the same value, as the
// runner's trace writes it.
QString Shortest(double value)
{
    // The shortest form of a double takes at most 24 characters, so 32 suffice and the error code
    // needs no check. to_chars writes no terminating null, hence the length taken from its end
    // pointer.
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return QString::fromLatin1(buffer, static_cast<qsizetype>(end - buffer));
}

QString KindText(std::int32_t kind)
{
    return kind == KindTurning ? QCoreApplication::translate("TCarPanelWindow", "turning car")
                               : QCoreApplication::translate("TCarPanelWindow", "through car");
}

}  // namespace

QString LeavingText(measure::TLeaving how)
{
    switch (how) {
    case measure::TLeaving::RightEdge: return QCoreApplication::translate("TCarPanelWindow", "right edge");
    case measure::TLeaving::Branch: return QCoreApplication::translate("TCarPanelWindow", "branch road");
    case measure::TLeaving::Backwards: return QCoreApplication::translate("TCarPanelWindow", "backwards");
    case measure::TLeaving::OnRoad: break;
    }
    return SharedWords("on the road");
}

// A rule without shared wording gives an empty text, which would leave the row blank; it reads
// "none" instead.
QString SpeedRuleText(TSpeedRule rule)
{
    const QString text = SharedSpeedRule(rule);
    return text.isEmpty() ? QCoreApplication::translate("TCarPanelWindow", "none") : text;
}

TSpeedSparkline::TSpeedSparkline(QWidget* parent) : QWidget(parent)
{
    setMinimumHeight(60);
    // ShowSpeeds clears and refills this vector, which keeps its capacity, so up to 4096 speeds
    // are stored without another allocation.
    Values.reserve(4096);
}

QSize TSpeedSparkline::sizeHint() const { return QSize(300, 70); }

void TSpeedSparkline::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QColor(210, 210, 210));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    // With a single value the x below would divide by Values.size() - 1, which is zero.
    if (Values.size() < 2)
        return;
    // The scale grows only for a car faster than LeastTopKmh: with a highest speed of 130, 65 km/h
    // lies at half height, while a car that stays below 100 keeps the scale of 100. Values that
    // are not finite are left out, since an infinite top would flatten the line.
    float top = LeastTopKmh;
    for (const float value : Values)
        if (std::isfinite(value))
            top = std::max(top, value);
    const double w = width() - 4;
    const double h = height() - 4;
    // At most two points a pixel column.
    const std::size_t step = std::max<std::size_t>(1, Values.size() / static_cast<std::size_t>(std::max(1.0, 2 * w)));
    QPolygonF line;
    for (std::size_t i = 0; i < Values.size(); i += step) {
        const double x = 2 + w * static_cast<double>(i) / static_cast<double>(Values.size() - 1);
        // Zero lies on the bottom edge and top on the upper one, each 2 pixels inside the widget.
        // A negative speed, of a car moving backwards, is drawn as zero.
        const double y = 2 + h - h * std::max(0.0f, Values[i]) / top;
        line.append(QPointF(x, y));
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QColor(255, 140, 0), 1.5));
    painter.drawPolyline(line);
    painter.setPen(QColor(120, 120, 120));
    painter.drawText(rect().adjusted(4, 2, -4, -2), Qt::AlignTop | Qt::AlignRight,
                     SharedWords("%1 km/h").arg(static_cast<double>(top), 0, 'f', 0));
}

TCarPanelWindow::TCarPanelWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), Heading(new QLabel(this)), Interventions(new QLabel(this)),
      Sparkline(new TSpeedSparkline(this)),
      CopyButton(new QPushButton(QCoreApplication::translate("TCarPanelWindow", "Copy"), this))
{
    setObjectName(QStringLiteral("CarPanel"));
    setWindowTitle(QCoreApplication::translate("TCarPanelWindow", "Car panel"));
    // The panel does not count as a window that keeps the application running, so closing the main
    // window can end the program while the panel is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_ShowWithoutActivating);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Heading);
    // An intervention's mark, in the orange of its mark in the space-time
    // diagram.
    Interventions->setObjectName(QStringLiteral("Interventions"));
    Interventions->setStyleSheet(QStringLiteral("QLabel { color: #b35f00; font-weight: bold; }"));
    Interventions->setWordWrap(true);
    Interventions->hide();
    layout->addWidget(Interventions);
    auto* grid = new QGridLayout;
    // Names, Values and Copied grow together by one entry a row, so a TRow value is a valid index
    // into all three once the constructor has run.
    for (int row = 0; row < RowCount; ++row) {
        auto* name = new QLabel(RowText(row), this);
        auto* value = new QLabel(this);
        // A screen reader reads the value (its text) with its row's name,
        // which labels it.
        value->setAccessibleDescription(name->text());
        name->setBuddy(value);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        value->setMinimumWidth(260);
        // A long value wraps within the window instead of being cut.
        value->setWordWrap(true);
        grid->addWidget(name, row, 0);
        grid->addWidget(value, row, 1);
        Names.push_back(name);
        Values.push_back(value);
        Copied.emplace_back();
    }
    layout->addLayout(grid);
    layout->addWidget(new QLabel(QCoreApplication::translate("TCarPanelWindow", "speed since it entered"), this));
    layout->addWidget(Sparkline);
    layout->addWidget(CopyButton, 0, Qt::AlignRight);
    // The button and the shortcut share this function, which builds the text when it is triggered
    // and so copies what the panel holds then.
    const auto copy = [this] { QApplication::clipboard()->setText(FiguresText()); };
    connect(CopyButton, &QPushButton::clicked, this, copy);
    auto* shortcut = new QShortcut(QKeySequence::Copy, this);
    connect(shortcut, &QShortcut::activated, this, copy);
}

// An empty copied means that the clipboard gets the shown text. Copied is written even when the
// label is unchanged, because it can hold more digits: positions 100.01 and 100.04 both show as
// 100.0 px but copy differently.
void TCarPanelWindow::SetRow(int row, const QString& shown, const QString& copied)
{
    QLabel* label = Values[static_cast<std::size_t>(row)];
    if (label->text() != shown)
        label->setText(shown);
    Copied[static_cast<std::size_t>(row)] = copied.isEmpty() ? shown : copied;
}

void TCarPanelWindow::Show(const TTrafficState& state, const measure::TTrafficRecord& record, std::uint64_t tick,
                           int slot, std::int32_t number)
{
    // A slot of 0 or less means that no car is chosen, and the record is not asked.
    const auto figures = slot > 0 ? measure::CarFiguresOf(state, record, slot, number, tick) : std::nullopt;
    // Values are kept only for the car that the panel already shows, and only from ShownTick on:
    // after a step back to an earlier tick they would come from that tick's future, so the panel
    // is cleared instead. A ShownNumber of 0 stands for an empty panel.
    if (!figures && slot > 0 && number != 0 && number == ShownNumber && tick >= ShownTick) {
        // Gone from the record, not from the panel: its last values stay.
        Heading->setText(
            ShownLeft
                ? tr("Car %1 left the road at tick %2; its last values:").arg(number).arg(ShownTick)
                : tr("Car %1 has left the road; its values as last seen, at tick %2:").arg(number).arg(ShownTick));
        // How the car left is unknown here, so the row gives only the last tick it was seen. If
        // ShownLeft is set, the row already tells the way and the tick.
        if (!ShownLeft)
            SetRow(RowLeft, tr("after tick %1").arg(ShownTick));
        return;
    }
    if (!figures) {
        // Forgetting the number keeps a later call from taking the cleared rows for a car's last
        // values.
        ShownNumber = 0;
        ShowTickRow(tick);
        Heading->setText(slot > 0 ? tr("Car %1 is not on the road at tick %2.").arg(number).arg(tick)
                                  : tr("Click a car in the drawing area to follow it."));
        for (int row = RowCar; row < RowCount; ++row)
            SetRow(row, QString());
        Sparkline->Speeds().clear();
        Sparkline->update();
        return;
    }
    // A car that has left keeps the values of the tick it left in, the
    // tick among them.
    ShownNumber = figures->Car.Number;
    // For a car that left at tick 340, a call at tick 500 still shows 340.
    ShownTick = figures->Fate ? figures->Fate->Tick : tick;
    ShownLeft = figures->Fate.has_value();
    ShowTickRow(ShownTick);
    Heading->setText(
        figures->Fate
            ? tr("Car %1 left the road at tick %2; its last values:").arg(figures->Car.Number).arg(figures->Fate->Tick)
            : tr("Car %1").arg(figures->Car.Number));
    ShowMotion(state, *figures, slot);
    ShowLeader(*figures);
    ShowHistory(*figures);
    ShowSpeeds(record, *figures, tick, slot);
}

// The label uses the screen's locale; arg formats a number in the C locale, so the copied seconds
// have a decimal point in any language.
void TCarPanelWindow::ShowTickRow(std::uint64_t tick)
{
    const double seconds = measure::Seconds(static_cast<double>(tick));
    SetRow(RowTick, tr("%1 (%2 s)").arg(tick).arg(ScreenLocale().toString(seconds, 'f', 2)),
           tr("%1 (%2 s)").arg(tick).arg(seconds, 0, 'f', 2));
}

void TCarPanelWindow::ShowMotion(const TTrafficState& state, const measure::TCarFigures& figures, int slot)
{
    const QLocale shown = ScreenLocale();
    const TCar& car = figures.Car;
    SetRow(RowCar, QString::number(car.Number));
    SetRow(RowSlot, slot == 1 ? tr("1 (the red car)") : QString::number(slot));
    SetRow(RowKind, KindText(car.Kind));
    // The copied speed in px/tick reads back to the model's exact value, while the label rounds it
    // to two decimals.
    SetRow(RowSpeed,
           tr("%1 km/h (%2 px/tick)").arg(shown.toString(figures.SpeedKmh, 'f', 1), shown.toString(car.Speed, 'f', 2)),
           tr("%1 km/h (%2 px/tick)").arg(figures.SpeedKmh, 0, 'f', 2).arg(Shortest(car.Speed)));
    SetRow(RowPos,
           tr("%1 px (%2 m)").arg(shown.toString(car.Pos, 'f', 1), shown.toString(measure::Metres(car.Pos), 'f', 1)),
           tr("%1 px (%2 m)").arg(Shortest(car.Pos)).arg(measure::Metres(car.Pos), 0, 'f', 1));
    // A car that left by the branch was last drawn on the branch; the model
    // sets its Y back to the main road's as it frees the slot.
    std::int32_t y = car.Y;
    // Pos less Speed takes back the last tick's movement, and the distance past JunctionX divided
    // by BranchRun is the drop below RoadY. With Pos 410, Speed 10, JunctionX 300 and RoadY 200, y
    // is 100 / BranchRun + 200, rounded.
    if (figures.Fate && figures.Fate->How == measure::TLeaving::Branch)
        y = static_cast<std::int32_t>(
            std::nearbyint((car.Pos - car.Speed - state.JunctionX) / rules::BranchRun + state.RoadY));
    SetRow(RowXY, QStringLiteral("%1, %2").arg(car.X).arg(y));
}

void TCarPanelWindow::ShowLeader(const measure::TCarFigures& figures)
{
    const QLocale shown = ScreenLocale();
    // LeaderNumber being set must imply that GapPixels and GapMetres are too, as both are read
    // unchecked. A leader slot without a number means that its car has gone; this is told only
    // while the followed car is itself on the road.
    if (figures.LeaderNumber)
        SetRow(RowLeader,
               tr("car %1 in slot %2, gap %3 px = %4 m")
                   .arg(*figures.LeaderNumber)
                   .arg(figures.LeaderSlot)
                   .arg(shown.toString(*figures.GapPixels, 'f', 1), shown.toString(*figures.GapMetres, 'f', 1)),
               tr("car %1 in slot %2, gap %3 px = %4 m")
                   .arg(*figures.LeaderNumber)
                   .arg(figures.LeaderSlot)
                   .arg(*figures.GapPixels, 0, 'f', 1)
                   .arg(*figures.GapMetres, 0, 'f', 1));
    else if (figures.LeaderSlot >= 1 && !figures.Fate)
        SetRow(RowLeader, tr("slot %1, whose car has left").arg(figures.LeaderSlot));
    else
        SetRow(RowLeader, SharedWords("none", "no leader"));
}

void TCarPanelWindow::ShowHistory(const measure::TCarFigures& figures)
{
    const QLocale shown = ScreenLocale();
    SetRow(RowRule, figures.Rule ? SpeedRuleText(*figures.Rule) : tr("not recorded (the car was not followed then)"));
    // EnteredTick must be set whenever SecondsOnRoad is. For a car that entered before the record
    // began, the time is only a lower bound, hence "over".
    if (figures.SecondsOnRoad)
        SetRow(RowOnRoad,
               tr("%1%2 s, since tick %3")
                   .arg(figures.EnteredBeforeRecord ? tr("over ") : QString())
                   .arg(shown.toString(*figures.SecondsOnRoad, 'f', 1))
                   .arg(*figures.EnteredTick),
               tr("%1%2 s, since tick %3")
                   .arg(figures.EnteredBeforeRecord ? tr("over ") : QString())
                   .arg(*figures.SecondsOnRoad, 0, 'f', 2)
                   .arg(*figures.EnteredTick));
    else
        SetRow(RowOnRoad, QString());
    SetRow(RowLeft, figures.Fate ? tr("%1 at tick %2").arg(LeavingText(figures.Fate->How)).arg(figures.Fate->Tick)
                                 : tr("not yet"));
}

void TCarPanelWindow::ShowSpeeds(const measure::TTrafficRecord& record, const measure::TCarFigures& figures,
                                 std::uint64_t tick, int slot)
{
    std::vector<float>& speeds = Sparkline->Speeds();
    speeds.clear();
    if (figures.EnteredTick) {
        // The slot is not read for the tick the car left in; the speed kept in the figures stands
        // for it. Entered at 100 and left at 160, the car gives ticks 100 to 159 from the record
        // and then SpeedKmh, 61 values in all.
        const std::uint64_t last = figures.Fate ? figures.Fate->Tick - 1 : tick;
        // Slots are numbered from 1, the record's array from 0.
        const auto index = static_cast<std::size_t>(slot - 1);
        // Reading stops at the first tick that the record does not hold.
        for (std::uint64_t t = *figures.EnteredTick; t <= last && record.Holds(t); ++t)
            speeds.push_back(static_cast<float>(measure::Kmh(record.At(t).Slots[index].Speed)));
        if (figures.Fate)
            speeds.push_back(static_cast<float>(figures.SpeedKmh));
    }
    Sparkline->update();
}

void TCarPanelWindow::ShowInterventions(const QString& text)
{
    // An unchanged text returns early, so this can be called on each tick without touching the
    // label; an empty text hides it.
    if (text == Interventions->text())
        return;
    Interventions->setText(text);
    Interventions->setVisible(!text.isEmpty());
}

QString TCarPanelWindow::InterventionsText() const { return Interventions->text(); }

QString TCarPanelWindow::FiguresText() const
{
    QString text = Heading->text() + QLatin1Char('\n');
    if (!Interventions->text().isEmpty())
        text += Interventions->text() + QLatin1Char('\n');
    // The names are in the window's language, but the values come from Copied, with its finer
    // digits and decimal points, not from the labels.
    for (int row = 0; row < RowCount; ++row)
        text += Names[static_cast<std::size_t>(row)]->text() + QStringLiteral(": ")
                + Copied[static_cast<std::size_t>(row)] + QLatin1Char('\n');
    return text;
}

// name is the untranslated one from RowNames, such as "speed set by", so a lookup works in any
// language. An unknown name and a cleared row both give an empty string.
QString TCarPanelWindow::Value(const QString& name) const
{
    for (int row = 0; row < RowCount; ++row)
        if (QLatin1String(RowNames[row]) == name)
            return Copied[static_cast<std::size_t>(row)];
    return QString();
}

// Finds the row as Value does, but returns the label's text, rounded and in the screen's locale.
QString TCarPanelWindow::ShownValue(const QString& name) const
{
    for (int row = 0; row < RowCount; ++row)
        if (QLatin1String(RowNames[row]) == name)
            return Values[static_cast<std::size_t>(row)]->text();
    return QString();
}

}  // namespace junction
