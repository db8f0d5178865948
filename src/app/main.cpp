#include "StartupReport.h"
#include "TForm1.h"
#include "TerminationSignal.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const junction::TTerminationSignal termination;
    // The desktop entry's name, so that desktops match the window to it.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.junction_traffic.Junction"));
    junction::TForm1 form;
    junction::Form1 = &form;
    const junction::TStartupReport startupReport(*form.Image1);
    form.show();
    return application.exec();
}
