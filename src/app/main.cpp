#include "app/Companions.h"
#include "app/control/WindowOptions.h"
#include "app/form/TForm1.h"
#include "app/Scenarios.h"
#include "app/StartupReport.h"
#include "app/TerminationSignal.h"
#include "app/form/Translations.h"
#include "run/ExitStatus.h"
#include "Version.h"

#include <QApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char* argv[])
{
    // The command line is read before anything needs a display, so that a
    // refused one, --help and --version open no window.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const junction::TWindowCommandLine line = junction::ParseWindowCommandLine(arguments);
    switch (line.Action) {
    case junction::TWindowCommandLine::TAction::Refuse:
        std::fprintf(stderr, "%s\n", line.Text.toLocal8Bit().constData());
        return junction::ExitStatus(junction::TEnding::Refused);
    case junction::TWindowCommandLine::TAction::Help:
        std::fputs(line.Text.toLocal8Bit().constData(), stdout);
        return junction::ExitStatus(junction::TEnding::Done);
    case junction::TWindowCommandLine::TAction::Version:
        std::printf("junction %s\n", junction::ProjectVersion);
        return junction::ExitStatus(junction::TEnding::Done);
    case junction::TWindowCommandLine::TAction::Run: break;
    }

    QApplication application(argc, argv);
    // Before any window exists, so that every text beside the form is in the
    // user's language.
    junction::InstallTranslations(application, line.Options.Language);
    const junction::TTerminationSignal termination;
    // The desktop entry's name, so that desktops match the window to it.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.junction_traffic.Junction"));
    junction::TForm1 form;
    junction::Form1 = &form;
    // Everything beside the form; it goes before the form does.
    junction::TCompanions companions(form);
    companions.Configure(line.Options);
    const junction::TStartupReport startupReport(*form.Image1);
    form.show();
    if (line.Options.Controls)
        companions.OpenControls();
    if (!line.Options.Scenario.isEmpty())
        companions.Scenarios().OpenScenarioFile(line.Options.Scenario);
    if (line.Options.Presentation)
        companions.OpenPresentation();
    return application.exec();
}
