#include "sim/outputs/PictureApplication.h"

#include "modules/ProgramModule.h"
#include "plot/Charts.h"

namespace junction::sim {

namespace {

char ProgramName[] = "junction-sim";
char PlatformOption[] = "-platform";
char Offscreen[] = "offscreen";

QtMessageHandler Previous = nullptr;

// Only Qt's critical and fatal messages reach stderr.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if ((type == QtCriticalMsg || type == QtFatalMsg) && Previous != nullptr)
        Previous(type, context, message);
}

}  // namespace

TPictureApplication::TPictureApplication(bool widgets) : Argv{ProgramName, PlatformOption, Offscreen, nullptr}
{
    if (QCoreApplication::instance() != nullptr)
        return;
    PreviousHandler = qInstallMessageHandler(QuietHandler);
    Previous = PreviousHandler;
    // The QApplication comes from the charts' library, so that Qt Widgets is
    // loaded only with the charts. Where that library cannot be loaded, the
    // chart's own drawing reports it.
    if (widgets) {
        try {
            Application = plot::Charts().MakeApplication(Argc, Argv);
        } catch (const modules::EModuleError&) {
        }
    }
    if (!Application)
        Application = std::make_unique<QGuiApplication>(Argc, Argv);
}

TPictureApplication::~TPictureApplication()
{
    if (!Application)
        return;
    Application.reset();
    qInstallMessageHandler(PreviousHandler);
}

}  // namespace junction::sim
