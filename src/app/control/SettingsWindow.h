#pragma once

#include "app/form/SharedTexts.h"
#include "traffic/Boxes.h"

#include <QLocale>
#include <QString>
#include <QWidget>

#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QSlider;

namespace junction {

// What a settings slider spans: its box, the whole numbers from Least to
// Most by Step, and the unit shown after a value (km/h; none for a count).
struct TSliderRange {
    TBox Box;
    int Least = 0;
    int Most = 0;
    int Step = 1;
    std::optional<TSharedText> Unit;
};

// The five settings in the order of the form's boxes, with the ranges of the
// settings' table (run/SettingNames.h), which the page's sliders offer too.
const std::array<TSliderRange, 5>& SliderRanges();

// The Settings window: beside the form's five settings boxes, a slider for
// each, with its range and its value. Moving a slider writes the value into
// its box as a whole number in decimal digits, a text every box converts in
// every locale, so that a setting changed in front of a class never passes
// through a text the model refuses; the model reads it at its next settings
// read, as it reads a typed text. A text typed into a box moves its slider
// where it converts and lies in the range; the boxes stay as they are.
class TSettingsWindow final : public QWidget {
    Q_OBJECT

public:
    // boxes: Edit3, Edit4, Edit5, Edit7, Edit8 of the form, in that order;
    // they must outlive the window. locale: the one the boxes read numbers
    // in.
    TSettingsWindow(const std::array<QLineEdit*, 5>& boxes, const QLocale& locale, QWidget* parent = nullptr);

    QSlider* Slider(int row) const { return Sliders[static_cast<std::size_t>(row)]; }
    QLabel* ValueLabel(int row) const { return Values[static_cast<std::size_t>(row)]; }

private:
    void SliderMoved(int row, int value);
    void BoxChanged(int row);
    QString ValueText(int row, const QString& boxText) const;

    std::array<QLineEdit*, 5> Boxes;
    QLocale Locale;
    std::array<QSlider*, 5> Sliders{};
    std::array<QLabel*, 5> Values{};
    bool Writing = false;  // a slider writes into its box
};

}  // namespace junction
