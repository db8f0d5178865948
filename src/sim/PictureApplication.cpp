/*
 * Creates the Qt application on the offscreen platform and filters Qt's messages while it lives.
 * If the process already has an application, it makes none and leaves the message handler alone.
 */
#include "PictureApplication.h"

#include <QApplication>

namespace junction::sim {

namespace {

// Writable and static, because Qt takes argv as char** and needs it valid as long as the
// application.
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
    if (widgets)
        Application = std::make_unique<QApplication>(Argc, Argv);
    else
        Application = std::make_unique<QGuiApplication>(Argc, Argv);
}

TPictureApplication::~TPictureApplication()
{
    if (!Application)
        return;
    // Goes first, so that messages from its teardown are still filtered.
    Application.reset();
    qInstallMessageHandler(PreviousHandler);
}

}  // namespace junction::sim
