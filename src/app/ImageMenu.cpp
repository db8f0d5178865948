#include "app/ImageMenu.h"
#include "app/form/SharedTexts.h"

#include "app/Companions.h"
#include "app/control/KeyTable.h"
#include "app/control/RunControl.h"
#include "app/form/TForm1.h"
#include "app/FrameOutput.h"
#include "app/inspect/Inspection.h"
#include "app/Scenarios.h"
#include "app/teach/InterventionMenu.h"
#include "video/VideoFormat.h"

#include <QCoreApplication>
#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>

namespace junction {

namespace {

// Shows command's key beside action; the shortcut filter runs it.
void ShowKey(QAction* action, TCommand command)
{
    // The key is set for display. With the widget context it does not act across the window, as it
    // could under Qt's default context, where it would compete with the shortcut filter.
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
    form.Image1->installEventFilter(this);
    connect(form.Image1, &QWidget::customContextMenuRequested, this, &TImageMenu::PopUp);
    connect(&Companions.Frames(), &TFrameOutput::RecordingSwitched, this, [this](bool recording) {
        RecordAction->setText(recording ? SharedWords("Stop recording")
                                        : QCoreApplication::translate("TImageMenu", "Record…"));
    });
}

// Defined here, where QMenu is a complete type, as the unique_ptr needs for deleting it.
TImageMenu::~TImageMenu() = default;

bool TImageMenu::eventFilter(QObject* watched, QEvent* event)
{
    // The Menu key and Shift+F10 open the menu through the key table, for
    // the selected car or the place chosen by the keys; the platform's own
    // request that follows them would open it again at the middle of the
    // drawing area, for whatever car is there.
    if (event->type() == QEvent::ContextMenu
        && static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard)
        return true;
    return QObject::eventFilter(watched, event);
}

void TImageMenu::AddFrameEntries()
{
    TCompanions* companions = &Companions;
    SaveFrameAction =
        Popup->addAction(tr("Save frame as PNG…"), this, [companions] { companions->Frames().SaveFrameAs(); });
    SaveFrameAction->setToolTip(tr("Saves the model's frame, without the selection ring and the detector marks"));
    Popup->setToolTipsVisible(true);
    RecordAction = Popup->addAction(tr("Record…"), this, [companions] { companions->Frames().ToggleRecording(); });
    if (video::FormatUnavailable(video::TVideoFormat::Mp4))
        RecordAction->setToolTip(
            tr("Records a GIF animation; MP4 and WebM are not in this build: it was made without FFmpeg"));
    SpaceTimeAction =
        Popup->addAction(SharedWords("Space-time diagram"), this, [companions] { companions->OpenSpaceTimeDiagram(); });
    AboutAction = Popup->addAction(tr("About Junction traffic…"), this, [companions] { companions->ShowAbout(); });
}

void TImageMenu::AddWindowEntries()
{
    TCompanions* companions = &Companions;
    Popup->addSeparator();
    ShowKey(SaveFrameAction, TCommand::SaveFrame);
    ShowKey(SpaceTimeAction, TCommand::SpaceTime);
    ShowKey(Companions.Inspection().PlotsAction(), TCommand::Plots);
    ShowKey(Companions.Inspection().PlaceDetectorAction(), TCommand::PlaceDetector);
    ShowKey(Popup->addAction(tr("Controls…"), this, [companions] { companions->OpenControls(); }), TCommand::Controls);
    ShowKey(Popup->addAction(tr("Settings…"), this, [companions] { companions->OpenSettings(); }), TCommand::Settings);
    ShowKey(Popup->addAction(tr("Help"), this, [companions] { companions->OpenHelp(); }), TCommand::Help);
    Popup->addSeparator();
    Popup->addAction(SharedWords("Open scenario…"), this, [companions] { companions->Scenarios().OpenScenario(); });
    Popup->addAction(SharedWords("Save scenario…"), this, [companions] { companions->Scenarios().SaveScenario(); });
    // For a class: the frame for a projector, and a car made to brake on
    // purpose, from the next tick on.
    Popup->addSeparator();
    ShowKey(Popup->addAction(tr("Presentation view"), this, [companions] { companions->TogglePresentation(); }),
            TCommand::Presentation);
    Popup->addAction(tr("Compare…"), this, [companions] { companions->OpenCompare(); });
}

void TImageMenu::PopUp(const QPoint& pos) { PopUpAt(pos, Companions.Form().Image1->mapToGlobal(pos)); }

void TImageMenu::PopUpAt(const QPoint& point, const QPoint& global, std::int32_t car)
{
    TForm1& form = Companions.Form();
    SaveFrameAction->setEnabled(!form.Image1->Picture().isNull());
    Companions.Inspection().PrepareMenu(point);
    if (car < 0)
        Intervene->PrepareMenu(form.State, point);
    else
        Intervene->PrepareMenuForCar(car);
    RecordAction->setEnabled(form.Shown());
    Popup->popup(global);
}

}  // namespace junction
