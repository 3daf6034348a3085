// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/come_forward.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace app {

namespace {

constexpr QByteArrayView request = "Quorvel Timer: come forward\n";
constexpr QByteArrayView answer = "Quorvel Timer: came forward\n";
// A startup id is some tens of bytes; anything longer is not a caller.
constexpr qsizetype longestRequest = 1024;
constexpr int waitMs = 3000;

// The folder of the lock by identity (see keeping's takeLock()): the user's
// own, which no other user may enter.
QByteArray privateFolder()
{
    const auto ownedOnly = [](const QByteArray& path) {
        struct stat st {};
        return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid()
            && (st.st_mode & 077) == 0;
    };
    const QByteArray base = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray folder = base.startsWith('/') && ownedOnly(base) ? base + "/quorvel-timer"
                                                                      : "/tmp/quorvel-timer-" + QByteArray::number(::geteuid());
    ::mkdir(folder.constData(), 0700);
    return ownedOnly(folder) ? folder : QByteArray();
}

// Named as the lock by identity is: the folder's device and inode and the
// file's name, so that every name of the file leads to one socket.
} // namespace

QByteArray callPath(const QString& kept)
{
    const QFileInfo info(kept);
    const QString real = info.canonicalFilePath().isEmpty() ? info.absoluteFilePath() : info.canonicalFilePath();
    struct stat folder {};
    const QByteArray place = privateFolder();
    if (place.isEmpty() || ::stat(QFile::encodeName(QFileInfo(real).absolutePath()).constData(), &folder) != 0)
        return {};
    const QByteArray path = place + '/' + QByteArray::number(static_cast<qulonglong>(folder.st_dev), 16) + '-'
        + QByteArray::number(static_cast<qulonglong>(folder.st_ino), 16) + '-'
        + QCryptographicHash::hash(QFile::encodeName(QFileInfo(real).fileName()), QCryptographicHash::Sha256)
              .toHex()
              .left(32)
        + ".call";
    return path.size() < static_cast<qsizetype>(sizeof(sockaddr_un::sun_path)) ? path : QByteArray();
}

namespace {

sockaddr_un addressOf(const QByteArray& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    return address;
}

bool sameUser(int fd)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::geteuid();
}

// Waits for `events` on `fd`, at most until `deadline` runs out.
bool ready(int fd, short events, int timeoutMs)
{
    pollfd p{fd, events, 0};
    int n = 0;
    while ((n = ::poll(&p, 1, timeoutMs)) < 0 && errno == EINTR) {
    }
    return n == 1 && (p.revents & events);
}

// One second start, read as it comes in.
class Caller : public QObject {
public:
    Caller(int socket, ForwardCalls* calls, std::function<void(const QByteArray&)>& comeForward)
        : QObject(calls), fd(socket), forward(comeForward)
    {
        auto* reading = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        connect(reading, &QSocketNotifier::activated, this, &Caller::read);
        // A caller that never finishes is let go.
        QTimer::singleShot(waitMs, this, [this] { deleteLater(); });
    }

    ~Caller() override { ::close(fd); }

private:
    void read()
    {
        char buffer[256];
        ssize_t n = 0;
        while ((n = ::recv(fd, buffer, sizeof buffer, 0)) > 0) {
            got.append(buffer, n);
            if (got.size() > longestRequest)
                return end();
        }
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR))
            return end();
        // The request, then the startup id on a line of its own.
        if (!got.startsWith(request) || got.count('\n') < 2) {
            if (!request.startsWith(got.left(request.size())))
                end();
            return;
        }
        const QByteArray startupId = got.mid(request.size()).chopped(1);
        if (startupId.contains('\n'))
            return end();
        forward(startupId);
        [[maybe_unused]] const auto sent = ::send(fd, answer.data(), static_cast<size_t>(answer.size()), MSG_NOSIGNAL);
        end();
    }

    void end()
    {
        if (auto* notifier = findChild<QSocketNotifier*>())
            notifier->setEnabled(false);
        deleteLater();
    }

    int fd;
    std::function<void(const QByteArray&)>& forward;
    QByteArray got;
};

} // namespace

ForwardCalls::ForwardCalls(const QString& kept, std::function<void(const QByteArray&)> f, QObject* parent)
    : QObject(parent), comeForward(std::move(f)), path(callPath(kept))
{
    if (path.isEmpty())
        return;
    listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listening < 0)
        return;
    // What is there is a socket left by a meter that ended without removing
    // it (killed), or anything else of this user's: this meter holds the
    // lock, so no running meter answers there.
    ::unlink(path.constData());
    const sockaddr_un address = addressOf(path);
    struct stat st {};
    if (::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0
        || ::listen(listening, 4) != 0 || ::lstat(path.constData(), &st) != 0) {
        ::close(listening);
        listening = -1;
        return;
    }
    made = static_cast<qulonglong>(st.st_ino);
    auto* calls = new QSocketNotifier(listening, QSocketNotifier::Read, this);
    connect(calls, &QSocketNotifier::activated, this, &ForwardCalls::accept);
}

ForwardCalls::~ForwardCalls()
{
    if (listening < 0)
        return;
    ::close(listening);
    // Only its own: a meter started since may have made the next one.
    struct stat st {};
    if (::lstat(path.constData(), &st) == 0 && static_cast<qulonglong>(st.st_ino) == made)
        ::unlink(path.constData());
}

void ForwardCalls::accept()
{
    int fd = -1;
    while ((fd = ::accept4(listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0) {
        if (sameUser(fd))
            new Caller(fd, this, comeForward);
        else
            ::close(fd);
    }
}

bool askToComeForward(const QString& kept)
{
    const QByteArray path = callPath(kept);
    if (path.isEmpty())
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const auto done = [fd](bool result) {
        ::close(fd);
        return result;
    };
    // A squatter in the folder could only be the user's own: still, nothing
    // it does may hold this start up for more than a few seconds.
    const sockaddr_un address = addressOf(path);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        if (errno != EINPROGRESS && errno != EAGAIN)
            return done(false);
        int error = 0;
        socklen_t size = sizeof error;
        if (!ready(fd, POLLOUT, waitMs) || ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error)
            return done(false);
    }
    if (!sameUser(fd))
        return done(false);
    const QByteArray startupId = qgetenv("DESKTOP_STARTUP_ID");
    const QByteArray message = request.toByteArray() + (startupId.contains('\n') ? QByteArray() : startupId) + '\n';
    if (message.size() > longestRequest
        || ::send(fd, message.constData(), static_cast<size_t>(message.size()), MSG_NOSIGNAL) != message.size())
        return done(false);
    QByteArray got;
    while (got.size() < answer.size() && ready(fd, POLLIN, waitMs)) {
        char buffer[64];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            break;
        got.append(buffer, n);
    }
    return done(got == answer);
}

} // namespace app
