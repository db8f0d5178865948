#include "app/TerminationSignal.h"

#include <QCoreApplication>

#if defined(Q_OS_UNIX)
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace junction {

#if defined(Q_OS_UNIX)

namespace {

// The two ends of the socket pair: the handler writes to [0], the event loop
// reads [1]. There is one application and so one pair per process.
int SignalSockets[2] = {-1, -1};

extern "C" void OnTerminationSignal(int)
{
    const char byte = 1;
    // Only async-signal-safe calls here; a full pipe already holds a request.
    [[maybe_unused]] const auto written = ::write(SignalSockets[0], &byte, 1);
}

}  // namespace

TTerminationSignal::TTerminationSignal(QObject* parent) : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, SignalSockets) != 0)
        return;
    auto* notifier = new QSocketNotifier(SignalSockets[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &TTerminationSignal::Received);

    struct sigaction action {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

TTerminationSignal::~TTerminationSignal()
{
    if (SignalSockets[1] < 0)
        return;
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
    ::close(SignalSockets[0]);
    ::close(SignalSockets[1]);
    SignalSockets[0] = SignalSockets[1] = -1;
}

void TTerminationSignal::Received()
{
    char byte = 0;
    [[maybe_unused]] const auto read = ::read(SignalSockets[1], &byte, 1);
    QCoreApplication::quit();
}

#else

TTerminationSignal::TTerminationSignal(QObject* parent) : QObject(parent) {}

TTerminationSignal::~TTerminationSignal() = default;

void TTerminationSignal::Received() {}

#endif

}  // namespace junction
