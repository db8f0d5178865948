#pragma once

#include <QObject>

namespace junction {

// Ends the application's event loop, as closing the main window does, when
// the process is asked to terminate (SIGTERM, or SIGINT from a terminal), so
// that the program leaves through its normal exit with status 0. The signal
// handler only writes a byte into a socket pair; the event loop reads it and
// quits. Where there are no such signals this does nothing.
class TTerminationSignal : public QObject {
    Q_OBJECT

public:
    explicit TTerminationSignal(QObject* parent = nullptr);
    ~TTerminationSignal() override;

private:
    void Received();
};

}  // namespace junction
