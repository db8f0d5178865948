#pragma once

#include <QObject>

class QEvent;

namespace junction {

class TImage;

// The start-up measurement. When the environment variable
// JUNCTION_STARTUP_REPORT is set to anything but "" or "0", the program
// writes "first frame after N ms (since process start)" to standard error,
// once, right after the first frame of the animation has been painted and
// handed to the window system. Where the system cannot tell when the process
// started, N counts from the program's static initialisation instead and the
// line ends "(since program initialisation)".
class TStartupReport final : public QObject {
    Q_OBJECT

public:
    // Watches image for its first painted frame, when the variable asks for
    // the report; otherwise does nothing. image must outlive the report.
    explicit TStartupReport(TImage& image, QObject* parent = nullptr);

    // Whether the environment asks for the report.
    static bool Requested();

    // Milliseconds since the process started, and whether they count from
    // the process's start as the system recorded it (otherwise from the
    // program's static initialisation).
    static double MillisecondsSinceStart(bool& fromProcessStart);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TImage& Image;
    bool Reported = false;
};

}  // namespace junction
