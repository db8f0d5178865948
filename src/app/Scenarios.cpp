/*
 * Moves a run between a JSON file and the running program. Opening goes from the file dialog
 * through parsing to the restart, and then gives the run its interventions, description, detectors
 * and window; saving gathers the same pieces from the run, the inspection and this object. Both
 * paths share LastPath, which changes only on success and steers the next dialog. Description also
 * survives from one to the other, but a restart clears it, so it has to be set after
 * StartScenario.
 */
#include "app/Scenarios.h"

#include "app/CompanionPlacement.h"
#include "app/control/RunControl.h"
#include "app/control/ScenarioFile.h"
#include "app/control/ScenarioWindow.h"
#include "app/form/ApplicationTitle.h"
#include "app/form/TForm1.h"
#include "app/inspect/Inspection.h"
#include "experiment/ExperimentError.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace junction {

TScenarios::TScenarios(TForm1& form, TRunControl& run, TInspection& inspection, TCompanionPlacement& placement)
    : Form(form), Run(run), Inspect(inspection), Placement(placement)
{
    // A restart ends the scenario's run; OpenScenarioFile sets its
    // description again after the restart that starts it.
    connect(&Run, &TRunControl::Restarted, this, [this] { Description.clear(); });
}

// Defined here, where TScenarioWindow is a complete type, because the unique_ptr member needs that
// to delete the window.
TScenarios::~TScenarios() = default;

void TScenarios::OpenScenario()
{
    QString start = LastPath.isEmpty() ? ShippedScenarioFolder() : QFileInfo(LastPath).absolutePath();
    if (start.isEmpty())
        start = QDir::homePath();
    const QString path = Form.Dialogs().AskFileName(
        &Form,
        {TFileQuestion::OpenScenario, QStringLiteral("Open scenario"), start, {QStringLiteral("Scenarios (*.json)")}});
    // An empty path means the dialog gave no file name, so the run goes on untouched.
    if (!path.isEmpty())
        OpenScenarioFile(path);
}

void TScenarios::SaveScenario()
{
    QString suggested = LastPath;
    if (suggested.isEmpty()) {
        QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (folder.isEmpty())
            folder = QDir::homePath();
        suggested = QDir(folder).filePath(QStringLiteral("junction-scenario.json"));
    }
    const QString path = Form.Dialogs().AskFileName(&Form, {TFileQuestion::SaveScenario,
                                                            QStringLiteral("Save scenario"),
                                                            suggested,
                                                            {QStringLiteral("Scenarios (*.json)")}});
    if (!path.isEmpty())
        SaveScenarioFile(path);
}

bool TScenarios::OpenScenarioFile(const QString& path)
{
    TScenarioStart start;
    try {
        // Reading and converting both finish before the run is touched, so a file that fails here
        // leaves the current run as it was.
        start = ScenarioStart(ReadScenarioFile(path.toStdString()), Form.Boxes().DecimalSeparator(), path.toStdString());
    } catch (const experiment::EExperimentError& error) {
        Form.Dialogs().Show(&Form,
                            {TBoxTopic::ScenarioFailure, QString::fromStdString(error.what()), ApplicationTitle()});
        return false;
    }
    if (!Run.StartScenario(start.Texts, start.Seed, std::move(start.Timeline)))
        return false;
    Run.PlanInterventions(start.Interventions);
    LastPath = path;
    // Shown while the scenario runs, kept when it is saved; a restart that
    // is not the scenario's forgets it.
    Description = QString::fromStdString(start.Description);
    // A name that ParseDetectorPlace cannot turn into a place is passed over, and the remaining
    // detectors are still placed.
    for (const std::string& name : start.Detectors)
        if (const auto place = measure::ParseDetectorPlace(name))
            Inspect.PlaceDetector(*place);
    QStringList ignored;
    for (const std::string& line : start.Ignored)
        ignored << QString::fromStdString(line);
    // The window is created and placed once; later scenarios reuse it where it stands.
    if (!ScenarioWindow) {
        ScenarioWindow = std::make_unique<TScenarioWindow>();
        Placement.Place(*ScenarioWindow);
    }
    ScenarioWindow->Show(QFileInfo(path).fileName(), Description, ignored);
    // show() alone would leave a minimised window minimised; clearing just this flag keeps a
    // maximised state.
    ScenarioWindow->setWindowState(ScenarioWindow->windowState() & ~Qt::WindowMinimized);
    ScenarioWindow->show();
    // Emitted last, so that receivers find the description, the detectors and the window already
    // in place.
    emit Started();
    return true;
}

bool TScenarios::SaveScenarioFile(const QString& path)
{
    QSaveFile file(path);
    TRunDescription scenario = RunScenario(Run.CurrentRun());
    scenario.Description = Description.toStdString();
    for (const auto& detector : Inspect.Record().Detectors())
        scenario.Detectors.push_back(measure::DetectorName(detector->Log.Place()));
    const QByteArray json = QByteArray::fromStdString(ScenarioJson(scenario));
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // open, a short write or a failed commit leaves an existing scenario file intact.
    if (file.open(QIODevice::WriteOnly) && file.write(json) == json.size() && file.commit()) {
        LastPath = path;
        return true;
    }
    Form.Dialogs().Show(&Form, {TBoxTopic::ScenarioFailure,
                                QStringLiteral("Could not save the scenario to %1: %2")
                                    .arg(QDir::toNativeSeparators(path), file.errorString()),
                                ApplicationTitle()});
    return false;
}

}  // namespace junction
