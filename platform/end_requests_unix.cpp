// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/end_requests.h"
#include "platform/x11_connection.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int watched[] = {SIGTERM, SIGHUP, SIGINT};
int channel[2] = {-1, -1};   // the handler writes [0], the event loop reads [1]
bool ending = false;         // a request to end has been received
struct sigaction previousActions[std::size(watched)];

// Only what is async-signal-safe: one byte into the socket.
extern "C" void onSignal(int number)
{
    const int saved = errno;
    const auto byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const auto written = ::write(channel[0], &byte, 1);
    errno = saved;
}

} // namespace

EndRequests::EndRequests(QObject* parent) : QObject(parent)
{
    watchX11Connection(this);
    ending = false;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, channel) != 0)
        return;
    // A burst of signals must never block the handler.
    ::fcntl(channel[0], F_SETFL, ::fcntl(channel[0], F_GETFL) | O_NONBLOCK);
    ::fcntl(channel[1], F_SETFL, ::fcntl(channel[1], F_GETFL) | O_NONBLOCK);
    notifier = new QSocketNotifier(channel[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &EndRequests::readSignals);
    for (std::size_t i = 0; i < std::size(watched); ++i) {
        struct sigaction action {};
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(watched[i], &action, &previousActions[i]);
        // Started under nohup or the like: the signal stays ignored.
        if (previousActions[i].sa_handler == SIG_IGN)
            ::sigaction(watched[i], &previousActions[i], nullptr);
    }
}

EndRequests::~EndRequests()
{
    watchX11Connection(nullptr);
    if (channel[0] < 0)
        return;
    unsigned char unread = 0;
    while (::read(channel[1], &unread, 1) > 0)
        ending = true;
    // Once told to end, the program is ending: a second request that came
    // close behind must not end it by the default action, with an exit
    // code that says it was killed.
    for (std::size_t i = 0; i < std::size(watched); ++i) {
        if (ending && previousActions[i].sa_handler != SIG_IGN) {
            struct sigaction ignore {};
            ignore.sa_handler = SIG_IGN;
            sigemptyset(&ignore.sa_mask);
            ::sigaction(watched[i], &ignore, nullptr);
        } else {
            ::sigaction(watched[i], &previousActions[i], nullptr);
        }
    }
    delete notifier;
    ::close(channel[0]);
    ::close(channel[1]);
    channel[0] = channel[1] = -1;
}

void EndRequests::readSignals()
{
    unsigned char bytes[16];
    ssize_t n = 0;
    while ((n = ::read(channel[1], bytes, sizeof bytes)) > 0)
        for (ssize_t i = 0; i < n; ++i) {
            ending = true;
            emit received(bytes[i]);
        }
}

} // namespace platform
