/*
 * Ties five sliders to the form's five line edits, so that a change on either side shows on the
 * other. The constructor builds one row for each box and connects both signals; SliderMoved writes
 * a whole number into the box, and BoxChanged moves the slider to the number typed. The Writing
 * flag marks a change made by one of the two, so that the signal it raises does not set off a
 * write back. Ranges, boxes, sliders and value labels share one index, the row.
 */
#include "app/control/SettingsWindow.h"

#include "app/form/SharedTexts.h"
#include "run/SettingNames.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <tuple>

namespace junction {

namespace {

// The unit a value is shown with: the settings' table's, in the user's
// language; none for a count (min group's cars, which its label names).
std::optional<TSharedText> UnitText(std::string_view unit)
{
    // A unit not listed here counts as none, and its value is shown bare.
    if (unit == "km/h")
        return TSharedText::Kmh;
    if (unit == "%")
        return TSharedText::Percent;
    if (unit == "px")
        return TSharedText::Pixels;
    return std::nullopt;
}

}  // namespace

const std::array<TSliderRange, 5>& SliderRanges()
{
    // Built once, at the first call, so references to it stay valid while the program runs.
    static const std::array<TSliderRange, 5> ranges = [] {
        std::array<TSliderRange, 5> made{};
        // The table and the array must have the same length: the loop below fills made by the
        // table's index, and a sixth setting would write past its end.
        static_assert(std::tuple_size_v<decltype(made)> == SettingNames.size());
        for (std::size_t i = 0; i < SettingNames.size(); ++i) {
            const TSettingName& setting = SettingNames[i];
            made[i] = {setting.Box, static_cast<int>(setting.SliderMin), static_cast<int>(setting.SliderMax),
                       static_cast<int>(setting.SliderStep), UnitText(setting.Unit)};
        }
        return made;
    }();
    return ranges;
}

namespace {

QString Unit(const TSliderRange& range) { return range.Unit ? SharedText(*range.Unit) : QString(); }

}  // namespace

TSettingsWindow::TSettingsWindow(const std::array<QLineEdit*, 5>& boxes, const QLocale& locale, QWidget* parent)
    : QWidget(parent, Qt::Window), Boxes(boxes), Locale(locale)
{
    setObjectName(QStringLiteral("SettingsWindow"));
    setWindowTitle(tr("Junction traffic – Settings"));
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* grid = new QGridLayout(this);
    auto* note = new QLabel(tr("Each slider writes its value into the setting's box; the traffic takes it at its "
                               "next settings read. A number typed into a box moves its slider."),
                            this);
    note->setWordWrap(true);
    grid->addWidget(note, 0, 0, 1, 5);
    // The note takes grid row 0, so box i sits in row i + 1. The index alone pairs a box with its
    // range, so boxes passed in another order would get the wrong limits.
    for (std::size_t i = 0; i < Boxes.size(); ++i) {
        const TSliderRange& range = SliderRanges()[i];
        const int row = static_cast<int>(i) + 1;
        const QString unit = Unit(range);
        // The unit after the label, where the label does not name it
        // already ("turn > (0-100%)").
        const QString caption = SharedSettingLabel(range.Box);
        const auto withUnit = [&unit](const QString& text) {
            return unit.isEmpty() || text.contains(unit) ? text : TSettingsWindow::tr("%1 (%2)").arg(text, unit);
        };
        const QString name = withUnit(caption);
        auto* label = new QLabel(name, this);
        auto* slider = new QSlider(Qt::Horizontal, this);
        slider->setObjectName(QStringLiteral("%1Slider").arg(Boxes[i]->objectName()));
        slider->setRange(range.Least, range.Most);
        slider->setSingleStep(range.Step);
        // A tenth of the range, but at least one step: 0 to 100 by 1 gives 10, while 1 to 6 by 1
        // gives 5 / 10 = 0 and falls back to 1.
        slider->setPageStep(std::max(range.Step, (range.Most - range.Least) / 10));
        slider->setMinimumWidth(240);
        slider->setAccessibleName(withUnit(SettingAccessibleName(range.Box)));
        label->setBuddy(slider);
        slider->setToolTip(tr("Writes the “%1” box").arg(Boxes[i]->accessibleName()));
        auto* least = new QLabel(Locale.toString(range.Least), this);
        auto* most = new QLabel(Locale.toString(range.Most), this);
        least->setAccessibleName(tr("%1: least").arg(name));
        most->setAccessibleName(tr("%1: most").arg(name));
        auto* value = new QLabel(this);
        value->setObjectName(QStringLiteral("%1Value").arg(Boxes[i]->objectName()));
        value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("0000 km/h")));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(label, row, 0);
        grid->addWidget(least, row, 1);
        grid->addWidget(slider, row, 2);
        grid->addWidget(most, row, 3);
        grid->addWidget(value, row, 4);
        Sliders[i] = slider;
        Values[i] = value;
        const int index = static_cast<int>(i);
        connect(slider, &QSlider::valueChanged, this, [this, index](int moved) { SliderMoved(index, moved); });
        connect(Boxes[i], &QLineEdit::textChanged, this, [this, index] { BoxChanged(index); });
        // Takes the box's present text into the new row. BoxChanged uses Sliders[i] and Values[i],
        // so both must be set by now.
        BoxChanged(index);
    }
    grid->setColumnStretch(2, 1);
    // As large as its rows need, wider for the sliders.
    grid->setRowStretch(static_cast<int>(Boxes.size()) + 1, 1);
    // expandedTo takes the larger of each side: a size hint of 480 by 300 becomes 560 by 300.
    resize(sizeHint().expandedTo(QSize(560, 0)));
}

QString TSettingsWindow::ValueText(int row, const QString& boxText) const
{
    const QString unit = Unit(SliderRanges()[static_cast<std::size_t>(row)]);
    return unit.isEmpty() ? boxText : tr("%1 %2").arg(boxText, unit);
}

void TSettingsWindow::SliderMoved(int row, int value)
{
    const auto index = static_cast<std::size_t>(row);
    // The move came from BoxChanged; writing it back would replace a typed "49.6" with "50".
    if (Writing)
        return;
    // Digits alone: a whole number reads the same in every locale.
    const QString text = QString::number(value);
    if (Boxes[index]->text() != text) {
        // setText calls BoxChanged at once through textChanged; with Writing set, that call
        // refreshes the value label and returns before it reaches the slider.
        Writing = true;
        Boxes[index]->setText(text);
        Writing = false;
    }
    // Follows the write to the box, during which BoxChanged puts the plain digits here; this
    // replaces them with the number in the locale's form.
    Values[index]->setText(ValueText(row, Locale.toString(value)));
    Sliders[index]->setAccessibleDescription(Values[index]->text());
}

void TSettingsWindow::BoxChanged(int row)
{
    const auto index = static_cast<std::size_t>(row);
    const QString text = Boxes[index]->text();
    // The text appears as typed even where it is no number or lies outside the range, so the label
    // can differ from the slider's position.
    Values[index]->setText(ValueText(row, text));
    Sliders[index]->setAccessibleDescription(Values[index]->text());
    if (Writing)
        return;
    // A text typed into the box moves the slider where it converts, to its
    // nearest whole number within the range; the box keeps its text.
    bool converts = false;
    const double value = Locale.toDouble(text, &converts);
    // An infinity or a NaN may count as converted, but a NaN passes through clamp and has no int
    // to be cast to.
    if (!converts || !std::isfinite(value))
        return;
    const TSliderRange& range = SliderRanges()[index];
    // With a range of 0 to 100, 49.6 gives 50 and 150 gives 100. Clamping while the value is still
    // a double keeps a huge number from overflowing the int cast.
    const double within =
        std::clamp(std::nearbyint(value), static_cast<double>(range.Least), static_cast<double>(range.Most));
    Writing = true;
    Sliders[index]->setValue(static_cast<int>(within));
    Writing = false;
}

}  // namespace junction
