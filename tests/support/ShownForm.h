#pragma once

// The window as the tests and benchmarks of the window drive it: a shown
// form with its wiring (TCompanions) on Qt's offscreen platform whose timer
// is stopped, ticked by calling Timer1Timer with a fake clock, and whose
// dialogs and message boxes only record what they would show.

#include "app/CompanionPlacement.h"
#include "app/Companions.h"
#include "app/inspect/Inspection.h"
#include "app/control/RunControl.h"
#include "app/FrameOutput.h"
#include "app/Scenarios.h"
#include "render/SpaceTimeLiveView.h"
#include "app/control/WindowOptions.h"
#include "app/form/TForm1.h"
#include "traffic/TickClock.h"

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

// A form with its wiring, as main() makes them (Companions), whose dialogs
// (TDialogs, its seam) are answered: the frame dialog by
// Ask (the real dialog when Ask is empty), the recording dialog by
// RecordingPath, and whose message boxes record their text and caption.
// WhileOpen runs while a box counts as open, as the ticks of its modal loop
// would. With KeepBoxes false the error boxes are only counted, so that a run
// that shows thousands of them keeps its memory flat.
class TRecordingForm final : public TForm1 {
public:
    // forget: windows open where a first run of the program opens them,
    // whatever earlier forms kept.
    explicit TRecordingForm(TTickClock& clock, bool forget = true) : TForm1(clock), Companions(*this)
    {
        if (forget)
            Companions.Placement().Forget();
        Dialogs().FileAnswer = [this](const TFileRequest& request) -> QString {
            switch (request.Question) {
            case TFileQuestion::SaveFrame:
                if (!Ask)
                    return {};
                // A null answer of Ask cancels, as an empty one does.
                if (const QString answer = Ask(request.Start); !answer.isNull())
                    return answer;
                return QStringLiteral("");
            case TFileQuestion::Record: RecordingSuggested = request.Start; return RecordingPath;
            case TFileQuestion::OpenScenario:
            case TFileQuestion::SaveScenario: break;
            }
            return {};
        };
        Dialogs().BoxAnswer = [this](const TBoxRequest& box) {
            switch (box.Topic) {
            case TBoxTopic::TickError:
                ++ErrorBoxCount;
                Record(ErrorBoxes, box.Text, box.Caption);
                break;
            case TBoxTopic::FrameSaveFailure: Record(SaveFailures, box.Text, box.Caption); break;
            case TBoxTopic::RecordingFailure: Record(RecordingFailures, box.Text, box.Caption); break;
            case TBoxTopic::About: Record(AboutBoxes, box.Text, box.Caption); break;
            case TBoxTopic::ScenarioFailure: Record(ScenarioFailures, box.Text, box.Caption); break;
            case TBoxTopic::ConfirmRestart: Record(Questions, box.Text, box.Caption); return RestartAnswer;
            }
            return true;
        };
    }

    // Everything beside the form; it goes before the form does.
    TCompanions Companions;

    // The memory that the run's rings (its history, the closer look's samples
    // and the cars that left) have taken so far: they grow in chunks as the
    // first minutes fill them, so that a test of a flat heap counts their
    // growth apart.
    std::size_t RingBytes() const
    {
        return Companions.Run().History().MemoryBytes() + Companions.Inspection().Record().RingBytes();
    }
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
    std::vector<TShownBox> ScenarioFailures;
    // The questions asked (a restart's) and the answer they get.
    std::vector<TShownBox> Questions;
    bool RestartAnswer = false;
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

// A shown form of type TForm (a form with its wiring, Companions), started as
// --steady-clock --paused would start it, that steps by hand: every tick as
// the Controls window's step runs it.
template <typename TForm = TRecordingForm>
struct TSteppedForm {
    TManualClock Clock{1000};
    TForm Form{Clock};

    TSteppedForm()
    {
        TWindowOptions options;
        options.SteadyClock = true;
        options.Paused = true;
        Form.Companions.Configure(options);
        Form.Timer1->stop();
        Form.show();
    }
    void Steps(int count)
    {
        for (int i = 0; i < count; ++i)
            Form.Companions.Run().StepForward();
    }
};

}  // namespace junction
