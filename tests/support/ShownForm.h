#pragma once

// The window as the tests and benchmarks of the window drive it: a shown
// form on Qt's offscreen platform whose timer is stopped, ticked by calling
// Timer1Timer with a fake clock, and whose dialogs and message boxes only
// record what they would show.

#include "TForm1.h"
#include "TickClock.h"

#include <QString>
#include <QStringList>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <vector>

namespace junction {

// A message box as it would have been shown.
struct TShownBox {
    QString Text;
    QString Caption;
};

// A form whose file dialog answers Ask (the real dialog when Ask is empty)
// and whose message boxes record their text and caption. WhileOpen runs while
// a box counts as open, as the ticks of its modal loop would. With KeepBoxes
// false the error boxes are only counted, so that a run that shows thousands
// of them keeps its memory flat.
class TRecordingForm final : public TForm1 {
public:
    explicit TRecordingForm(TTickClock& clock) : TForm1(clock) {}

    std::function<QString(const QString& suggested)> Ask;
    // The recording dialog's answer (the real dialog when it is a null
    // string), what that dialog was last offered, and the recording's
    // failure boxes.
    QString RecordingPath;
    QString RecordingSuggested;
    std::vector<TShownBox> RecordingFailures;
    std::function<void()> WhileOpen;
    std::vector<TShownBox> ErrorBoxes;
    std::vector<TShownBox> SaveFailures;
    std::vector<TShownBox> AboutBoxes;
    int ErrorBoxCount = 0;
    bool KeepBoxes = true;

    // The texts of the error boxes shown, in order.
    QStringList ErrorTexts() const
    {
        QStringList texts;
        for (const TShownBox& box : ErrorBoxes)
            texts.push_back(box.Text);
        return texts;
    }

protected:
    QString AskFrameFileName(const QString& suggested) override
    {
        return Ask ? Ask(suggested) : TForm1::AskFrameFileName(suggested);
    }
    void ShowErrorBox(const QString& text, const QString& caption) override
    {
        ++ErrorBoxCount;
        Record(ErrorBoxes, text, caption);
    }
    void ShowSaveFailure(const QString& text, const QString& caption) override { Record(SaveFailures, text, caption); }
    QString AskRecordingFileName(const QString& suggested) override
    {
        RecordingSuggested = suggested;
        return RecordingPath.isNull() ? TForm1::AskRecordingFileName(suggested) : RecordingPath;
    }
    void ShowRecordingFailure(const QString& text, const QString& caption) override
    {
        Record(RecordingFailures, text, caption);
    }
    void ShowAboutBox(const QString& text, const QString& caption) override { Record(AboutBoxes, text, caption); }

private:
    void Record(std::vector<TShownBox>& boxes, const QString& text, const QString& caption)
    {
        if (KeepBoxes)
            boxes.push_back({text, caption});
        if (WhileOpen)
            WhileOpen();
    }
};

// A shown form with a fake clock that reads 1000 ms at show time, its timer
// stopped so that no tick of the real timer slips in between.
struct TShownForm {
    // Milliseconds per tick, as the form's timer has them.
    static constexpr std::uint32_t TickMs = 50;

    TManualClock Clock{1000};
    TRecordingForm Form{Clock};

    TShownForm()
    {
        Form.Timer1->stop();
        Form.show();
    }
    // Runs count ticks, advancing the clock by TickMs before each.
    void Ticks(int count)
    {
        for (int i = 0; i < count; ++i) {
            Clock.Now += TickMs;
            Form.Timer1Timer();
        }
    }
};

}  // namespace junction
