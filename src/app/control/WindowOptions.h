#pragma once

#include "traffic/Boxes.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace junction {

// What the window's command line asks for. With no option the window starts
// as the form describes it.
struct TWindowOptions {
    bool Paused = false;        // no tick runs until the user resumes or steps
    bool SteadyClock = false;   // the run starts on the steady clock
    bool Controls = false;      // the Controls window opens with the main window
    std::uint32_t Seed = 0;     // the turning generator after show time; 0 is its usual start
    int Speed = 2;              // an index of RunSpeeds; 1x
    bool Presentation = false;  // the presentation view opens full screen
    QString Scenario;           // a scenario file to open once shown; empty for none
    QString Language;           // "en" or one of WindowLanguages(); empty: the system locale's
    // Texts for the settings boxes, typed before the first show, in the
    // order of the command line's options.
    std::vector<std::pair<TBox, QString>> Texts;
};

// The outcome of reading a command line.
struct TWindowCommandLine {
    enum class TAction { Run, Help, Version, Refuse };
    TAction Action = TAction::Run;
    TWindowOptions Options;
    // Help: the usage text; Refuse: one line, "junction: ..." without a line break.
    QString Text;
};

// Reads the program's arguments (the program's name first). Qt's own
// options (-platform, -display, -geometry, -style, ...) are let through for
// QApplication.
TWindowCommandLine ParseWindowCommandLine(const QStringList& arguments);

}  // namespace junction
