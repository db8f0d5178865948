#include "app/ImageMenu.h"

#include "app/Companions.h"
#include "app/control/KeyTable.h"
#include "app/control/RunControl.h"
#include "app/form/TForm1.h"
#include "app/FrameOutput.h"
#include "app/inspect/Inspection.h"
#include "app/Scenarios.h"
#include "app/teach/InterventionMenu.h"
#include "video/VideoFormat.h"

#include <QAction>
#include <QMenu>

namespace junction {

namespace {

// Shows command's key beside action; the shortcut filter runs it.
void ShowKey(QAction* action, TCommand command)
{
    action->setShortcut(ShownKey(command));
    action->setShortcutContext(Qt::WidgetShortcut);
}

}  // namespace

TImageMenu::TImageMenu(TCompanions& companions)
    : Companions(companions), Popup(std::make_unique<QMenu>(companions.Form().Image1))
{
    Popup->setObjectName(QStringLiteral("ImageMenu"));
    AddFrameEntries();
    Companions.Inspection().AddMenuEntries(*Popup, AboutAction);
    AddWindowEntries();
    TForm1& form = Companions.Form();
    Intervene = new TInterventionMenu(*Popup, nullptr, form, [this](std::int32_t car, double kmh, std::uint64_t ticks) {
        Companions.Run().Intervene(car, kmh, ticks);
    });
    Intervene->SetAsker([this, &form](std::int32_t car) {
        // The animation waits while the dialog is open, so the car is
        // still where it was chosen.
        const TDialogs::THold open(form.Dialogs());
        return Intervene->AskHold(car);
    });
    form.Image1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(form.Image1, &QWidget::customContextMenuRequested, this, &TImageMenu::PopUp);
    connect(&Companions.Frames(), &TFrameOutput::RecordingSwitched, this, [this](bool recording) {
        RecordAction->setText(recording ? QStringLiteral("Stop recording") : QStringLiteral("Record\u2026"));
    });
}

TImageMenu::~TImageMenu() = default;

void TImageMenu::AddFrameEntries()
{
    TCompanions* companions = &Companions;
    SaveFrameAction = Popup->addAction(QStringLiteral("Save frame as PNG\u2026"), this,
                                       [companions] { companions->Frames().SaveFrameAs(); });
    SaveFrameAction->setToolTip(
        QStringLiteral("Saves the model's frame, without the selection ring and the detector marks"));
    Popup->setToolTipsVisible(true);
    RecordAction = Popup->addAction(QStringLiteral("Record\u2026"), this,
                                    [companions] { companions->Frames().ToggleRecording(); });
    if (video::FormatUnavailable(video::TVideoFormat::Mp4))
        RecordAction->setToolTip(QStringLiteral("Records a GIF animation; MP4 and WebM are not in this build: it was "
                                                "made without FFmpeg"));
    SpaceTimeAction = Popup->addAction(QStringLiteral("Space-time diagram"), this,
                                       [companions] { companions->OpenSpaceTimeDiagram(); });
    AboutAction = Popup->addAction(QStringLiteral("About Junction traffic\u2026"), this,
                                   [companions] { companions->ShowAbout(); });
}

void TImageMenu::AddWindowEntries()
{
    TCompanions* companions = &Companions;
    Popup->addSeparator();
    ShowKey(SaveFrameAction, TCommand::SaveFrame);
    ShowKey(SpaceTimeAction, TCommand::SpaceTime);
    ShowKey(Companions.Inspection().PlotsAction(), TCommand::Plots);
    ShowKey(Companions.Inspection().PlaceDetectorAction(), TCommand::PlaceDetector);
    ShowKey(Popup->addAction(QStringLiteral("Controls\u2026"), this, [companions] { companions->OpenControls(); }),
            TCommand::Controls);
    ShowKey(Popup->addAction(QStringLiteral("Help"), this, [companions] { companions->OpenHelp(); }), TCommand::Help);
    Popup->addSeparator();
    Popup->addAction(QStringLiteral("Open scenario\u2026"), this,
                     [companions] { companions->Scenarios().OpenScenario(); });
    Popup->addAction(QStringLiteral("Save scenario\u2026"), this,
                     [companions] { companions->Scenarios().SaveScenario(); });
    // For a class: the frame for a projector, and a car made to brake on
    // purpose, from the next tick on.
    Popup->addSeparator();
    ShowKey(
        Popup->addAction(QStringLiteral("Presentation view"), this, [companions] { companions->TogglePresentation(); }),
        TCommand::Presentation);
    Popup->addAction(QStringLiteral("Compare\u2026"), this, [companions] { companions->OpenCompare(); });
}

void TImageMenu::PopUp(const QPoint& pos)
{
    TForm1& form = Companions.Form();
    SaveFrameAction->setEnabled(!form.Image1->Picture().isNull());
    Companions.Inspection().PrepareMenu(pos);
    Intervene->PrepareMenu(form.State, pos);
    RecordAction->setEnabled(form.Shown());
    Popup->popup(form.Image1->mapToGlobal(pos));
}

}  // namespace junction
