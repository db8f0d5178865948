// The least a start-up of the window can do, for comparison with the
// program's own: load Qt, open a window of the form's size with a drawing
// area holding one white frame, and report the first paint of that frame as
// the program does (JUNCTION_STARTUP_REPORT=1). No form, no fonts, no timer.

#include "app/form/TImage.h"
#include "app/StartupReport.h"
#include "render/FramePainter.h"

#include <QApplication>
#include <QImage>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(591, 412);
    junction::TImage image(&window);
    image.setGeometry(80, 0, 500, 408);
    QImage frame(500, 408, junction::FrameFormat);
    frame.fill(junction::FieldColour);
    image.CopyFrom(frame);
    const junction::TStartupReport startupReport(image);
    window.show();
    return application.exec();
}
