// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A second start on a kept file, from a menu entry clicked twice, asks the
// meter that keeps the file to come forward instead of being refused. The
// two talk through a socket in the user's own folder that the lock uses
// already ($XDG_RUNTIME_DIR/quorvel-timer, or /tmp/quorvel-timer-<uid>),
// named by what the file is, as its lock there is: no other user can reach
// or take that folder, and each side checks that the other is the same
// user. On Windows, a named pipe named by the user and by what the lock
// file is, owned by the user and open to the user alone.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <string>

namespace app {

// For the meter that holds the lock on `kept`: answers each second start on
// the same file by calling `comeForward` with its startup id (empty when it
// had none). Listens on the event loop; a caller that never finishes its
// request is dropped, never waited for.
class ForwardCalls : public QObject {
    Q_OBJECT

public:
    ForwardCalls(const QString& kept, std::function<void(const QByteArray&)> comeForward, QObject* parent);
    ~ForwardCalls() override;

private:
    std::function<void(const QByteArray&)> comeForward;
#ifdef Q_OS_WIN
    friend class Caller;
    // Opens the next instance of the pipe for the next caller, unless one
    // is open already.
    void listen();

    std::wstring name;
    void* security = nullptr;   // the pipe's owner and access, for the user alone
#else
    void accept();

    int listening = -1;
    QByteArray path;
    qulonglong made = 0;   // the socket file's inode, to remove only its own
#endif
};

// For a second start that the lock refused: asks the meter keeping `kept`
// to come forward, passing DESKTOP_STARTUP_ID on. Whether it did; false for
// an older meter, another user's, one in another namespace or anything else
// that does not answer as a meter of this user's does, within a few seconds.
bool askToComeForward(const QString& kept);

#ifdef Q_OS_UNIX
// The socket for the meter keeping `kept`; empty where there can be none.
QByteArray callPath(const QString& kept);
#endif
#ifdef Q_OS_WIN
// The pipe for the meter keeping `kept` (while it holds the lock file);
// empty where there can be none.
std::wstring pipeName(const QString& kept);
#endif

} // namespace app
