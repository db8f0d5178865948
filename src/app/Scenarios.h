#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace junction {

class TCompanionPlacement;
class TForm1;
class TInspection;
class TRunControl;
class TScenarioWindow;

// The window's scenario files: "Open scenario…" starts the run a file
// describes, "Save scenario…" writes the run up to the current tick as one.
// The scenario's window shows what runs. Dialogs and failures go through the
// form's seam (TDialogs).
class TScenarios final : public QObject {
    Q_OBJECT

public:
    // All must outlive this.
    TScenarios(TForm1& form, TRunControl& run, TInspection& inspection, TCompanionPlacement& placement);
    ~TScenarios() override;

    // "Open scenario…": asks for a scenario file, first in the folder of the
    // scenarios that come with the program, and starts its run (see
    // OpenScenarioFile).
    void OpenScenario();
    // "Save scenario…": asks for a file name and saves the run up to the
    // current tick as a scenario (see SaveScenarioFile).
    void SaveScenario();
    // Reads a scenario file and starts its run: its five texts typed into
    // the boxes, a restart with its seed, and its timeline of typed changes
    // replayed as the run reaches their ticks (see TRunControl::StartScenario);
    // its interventions planned and its detectors placed. A file that cannot
    // be read or is not a scenario is shown in one warning box naming the
    // file, the key and what is wrong, and changes nothing. Returns whether
    // the run was started.
    bool OpenScenarioFile(const QString& path);
    // Writes the run up to the current tick as a scenario (RunScenario): its
    // start texts, its seed, the timeline of the changes its settings reads
    // saw, its description and its detectors. A file that cannot be written
    // is shown in one warning box. Returns whether it was saved.
    bool SaveScenarioFile(const QString& path);

    // The window of the scenario opened last; null before one is opened.
    TScenarioWindow* Window() const { return ScenarioWindow.get(); }
    // The description of the scenario that runs, kept when it is saved;
    // empty when no scenario runs (a restart that is not the scenario's
    // forgets it).
    const QString& RunningDescription() const { return Description; }

signals:
    // A scenario's run started; RunningDescription() is its description.
    void Started();

private:
    TForm1& Form;
    TRunControl& Run;
    TInspection& Inspect;
    TCompanionPlacement& Placement;
    QString LastPath;  // the scenario last opened or saved; empty before
    QString Description;
    std::unique_ptr<TScenarioWindow> ScenarioWindow;
};

}  // namespace junction
