// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/come_forward.h"

#include "keeping/file_system.h"

#include <QCryptographicHash>
#include <QPointer>
#include <QTimer>
#include <QWinEventNotifier>

#include <algorithm>
#include <memory>
#include <type_traits>

#include <windows.h>
#include <aclapi.h>
#include <sddl.h>

namespace app {

namespace {

constexpr QByteArrayView request = "Quorvel Timer: come forward\n";
constexpr QByteArrayView answer = "Quorvel Timer: came forward\n";
// A startup id is some tens of bytes; anything longer is not a caller.
constexpr qsizetype longestRequest = 1024;
constexpr DWORD waitMs = 3000;
// Callers at once; a second start more waits for one of them to end.
constexpr DWORD instances = 4;

struct CloseHandleDeleter {
    void operator()(HANDLE handle) const
    {
        if (handle && handle != INVALID_HANDLE_VALUE)
            CloseHandle(handle);
    }
};
using Handle = std::unique_ptr<std::remove_pointer_t<HANDLE>, CloseHandleDeleter>;

// The user a token is of, as its SID's bytes; empty where it cannot be told.
QByteArray userOf(HANDLE token)
{
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    QByteArray buffer(static_cast<qsizetype>(size), Qt::Uninitialized);
    if (size == 0 || !GetTokenInformation(token, TokenUser, buffer.data(), size, &size))
        return {};
    const PSID sid = reinterpret_cast<const TOKEN_USER*>(buffer.constData())->User.Sid;
    if (!IsValidSid(sid))
        return {};
    return QByteArray(static_cast<const char*>(sid), static_cast<qsizetype>(GetLengthSid(sid)));
}

const QByteArray& ownUser()
{
    static const QByteArray user = [] {
        HANDLE token = nullptr;
        if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
            return QByteArray();
        const Handle held(token);
        return userOf(token);
    }();
    return user;
}

bool isOwnUser(PSID sid)
{
    const QByteArray& own = ownUser();
    return sid && !own.isEmpty() && IsValidSid(sid)
        && EqualSid(sid, const_cast<char*>(own.constData()));
}

std::wstring sidText(const QByteArray& sid)
{
    wchar_t* text = nullptr;
    if (sid.isEmpty() || !ConvertSidToStringSidW(const_cast<char*>(sid.constData()), &text))
        return {};
    std::wstring result(text);
    LocalFree(text);
    return result;
}

// Whether the process at the pipe's server end, or the pipe itself where
// Windows does not name that process (Wine), is the user's: the meter makes
// its pipe owned by the user, which no other user can make a pipe of.
bool serverIsOwn(HANDLE pipe, ULONG& process)
{
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR described = nullptr;
    if (GetSecurityInfo(pipe, SE_KERNEL_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr, nullptr, nullptr,
                        &described)
        != ERROR_SUCCESS)
        return false;
    const bool owned = isOwnUser(owner);
    LocalFree(described);
    process = 0;
    if (!owned || !GetNamedPipeServerProcessId(pipe, &process))
        return false;
    if (process == 0)
        return true;
    const Handle server(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process));
    HANDLE token = nullptr;
    if (!server || !OpenProcessToken(server.get(), TOKEN_QUERY, &token))
        return false;
    const Handle held(token);
    const QByteArray user = userOf(token);
    return !user.isEmpty() && isOwnUser(const_cast<char*>(user.constData()));
}

// Whether the caller at the pipe's client end runs as the user; asked of
// the caller's token, which it lends for identification only.
bool clientIsOwn(HANDLE pipe)
{
    if (!ImpersonateNamedPipeClient(pipe))
        return false;
    HANDLE token = nullptr;
    const bool opened = OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, &token);
    RevertToSelf();
    if (!opened)
        return false;
    const Handle held(token);
    const QByteArray user = userOf(token);
    return !user.isEmpty() && isOwnUser(const_cast<char*>(user.constData()));
}

ULONGLONG left(ULONGLONG deadline)
{
    const ULONGLONG now = GetTickCount64();
    return now < deadline ? deadline - now : 0;
}

// One read or write on a pipe opened for overlapped use, given up at the
// deadline. How much went through, or -1.
qint64 transfer(HANDLE pipe, bool writing, char* data, DWORD size, ULONGLONG deadline)
{
    const Handle event(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    if (!event)
        return -1;
    OVERLAPPED at{};
    at.hEvent = event.get();
    DWORD done = 0;
    const BOOL started = writing ? WriteFile(pipe, data, size, nullptr, &at) : ReadFile(pipe, data, size, nullptr, &at);
    if (!started && GetLastError() != ERROR_IO_PENDING)
        return -1;
    if (WaitForSingleObject(event.get(), static_cast<DWORD>(left(deadline))) != WAIT_OBJECT_0)
        CancelIoEx(pipe, &at);
    // Waits for the cancelling too: `at` must outlive the request.
    if (!GetOverlappedResult(pipe, &at, &done, TRUE))
        return -1;
    return done;
}

} // namespace

std::wstring pipeName(const QString& kept)
{
    // Named by what the lock file is, which the meter holds open while it
    // runs: every name of it, however spelt, leads to one pipe.
    const Handle lock(CreateFileW(keeping::longPathForm(kept + QStringLiteral(".lock")).c_str(), FILE_READ_ATTRIBUTES,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    const std::wstring user = sidText(ownUser());
    if (!lock || user.empty() || !GetFileInformationByHandle(lock.get(), &info))
        return {};
    const quint64 index = (quint64{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
    QString identity = QString::number(info.dwVolumeSerialNumber, 16) + QLatin1Char('-') + QString::number(index, 16);
    if (index == 0) {
        // A file system that numbers no files (some network shares): the
        // name it gives the file, in one case.
        wchar_t final[32768];
        const DWORD length = GetFinalPathNameByHandleW(lock.get(), final, 32768, FILE_NAME_NORMALIZED);
        if (length == 0 || length >= 32768)
            return {};
        identity += QLatin1Char('-')
            + QString::fromLatin1(QCryptographicHash::hash(QString::fromWCharArray(final, length).toUpper().toUtf8(),
                                                           QCryptographicHash::Sha256)
                                      .toHex()
                                      .left(32));
    }
    const std::wstring name = L"\\\\.\\pipe\\quorvel-timer-" + user + L"-" + identity.toStdWString();
    // The system's limit for a pipe's name.
    return name.size() <= 256 ? name : std::wstring();
}

// One second start, read, answered and let go as it comes in, on the
// event loop: each step is an overlapped request whose end the notifier
// reports.
class Caller : public QObject {
public:
    Caller(HANDLE instance, ForwardCalls* calls)
        : QObject(calls), pipe(instance), event(CreateEventW(nullptr, TRUE, FALSE, nullptr)), owner(calls)
    {
        at.hEvent = event.get();
        notifier = new QWinEventNotifier(event.get(), this);
        connect(notifier, &QWinEventNotifier::activated, this, &Caller::step);
        const bool connected = event && ConnectNamedPipe(pipe.get(), &at);
        const DWORD why = connected ? ERROR_PIPE_CONNECTED : GetLastError();
        if (why == ERROR_IO_PENDING) {
            pending = true;
        } else if (why == ERROR_PIPE_CONNECTED) {
            SetEvent(event.get());
        } else {
            // A caller that came and went before it was seen leaves the
            // instance to be opened anew; anything else ends the channel.
            end(why == ERROR_NO_DATA);
        }
    }

    ~Caller() override
    {
        // Stops waiting on the event before the event is closed.
        delete notifier;
        if (pending) {
            CancelIoEx(pipe.get(), &at);
            DWORD done = 0;
            GetOverlappedResult(pipe.get(), &at, &done, TRUE);
        }
    }

    bool listening() const { return stage == Stage::Connecting; }

private:
    enum class Stage { Connecting, Reading, Answering, Closing, Ended };

    void step()
    {
        ResetEvent(event.get());
        DWORD done = 0;
        const bool ok = !pending || GetOverlappedResult(pipe.get(), &at, &done, FALSE);
        const DWORD why = ok ? ERROR_SUCCESS : GetLastError();
        pending = false;
        if (!ok)
            return end(stage != Stage::Connecting || why == ERROR_NO_DATA);
        switch (stage) {
        case Stage::Connecting:
            stage = Stage::Reading;
            owner->listen();
            // A caller that never finishes is let go.
            QTimer::singleShot(waitMs, this, [this] { end(); });
            return read();
        case Stage::Reading:
            got.append(buffer, static_cast<qsizetype>(done));
            return understand();
        case Stage::Answering:
            // Until the caller has read the answer and let go.
            stage = Stage::Closing;
            return read();
        case Stage::Closing:
            return read();
        case Stage::Ended:
            return;
        }
    }

    void read()
    {
        if (ReadFile(pipe.get(), buffer, sizeof buffer, nullptr, &at) || GetLastError() == ERROR_IO_PENDING)
            pending = true;
        else
            end();
    }

    void understand()
    {
        if (got.size() > longestRequest)
            return end();
        // The request, then the startup id on a line of its own.
        if (!got.startsWith(request) || got.count('\n') < 2) {
            if (!request.startsWith(got.left(request.size())))
                return end();
            return read();
        }
        const QByteArray startupId = got.mid(request.size()).chopped(1);
        if (startupId.contains('\n') || !clientIsOwn(pipe.get()))
            return end();
        owner->comeForward(startupId);
        stage = Stage::Answering;
        if (WriteFile(pipe.get(), answer.data(), static_cast<DWORD>(answer.size()), nullptr, &at)
            || GetLastError() == ERROR_IO_PENDING)
            pending = true;
        else
            end();
    }

    // Lets the caller go; the pipe listens on with another instance, as
    // its last one gone would let anyone take its name.
    void end(bool listenAgain = true)
    {
        if (stage == Stage::Ended)
            return;
        stage = Stage::Ended;
        if (pending) {
            CancelIoEx(pipe.get(), &at);
            DWORD done = 0;
            GetOverlappedResult(pipe.get(), &at, &done, TRUE);
            pending = false;
        }
        notifier->setEnabled(false);
        deleteLater();
        if (listenAgain && owner)
            QTimer::singleShot(0, owner, [calls = owner] {
                if (calls)
                    calls->listen();
            });
    }

    Handle pipe;
    Handle event;
    OVERLAPPED at{};
    QWinEventNotifier* notifier = nullptr;
    bool pending = false;
    Stage stage = Stage::Connecting;
    char buffer[256];
    QByteArray got;
    QPointer<ForwardCalls> owner;
};

ForwardCalls::ForwardCalls(const QString& kept, std::function<void(const QByteArray&)> f, QObject* parent)
    : QObject(parent), comeForward(std::move(f)), name(pipeName(kept))
{
    const std::wstring user = sidText(ownUser());
    if (name.empty() || user.empty())
        return;
    // A pipe of that name while this meter holds the lock is no meter's:
    // someone else's, which this one does not join. Windows refuses the
    // first instance where one is there (below); Wine does not.
    if (WaitNamedPipeW(name.c_str(), 1) || GetLastError() != ERROR_FILE_NOT_FOUND)
        return;
    // Owned by the user, who alone may open it.
    const std::wstring described = L"O:" + user + L"D:P(A;;GA;;;" + user + L")";
    PSECURITY_DESCRIPTOR made = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(described.c_str(), SDDL_REVISION_1, &made, nullptr))
        return;
    security = made;
    listen();
}

ForwardCalls::~ForwardCalls()
{
    if (security)
        LocalFree(security);
}

void ForwardCalls::listen()
{
    if (!security)
        return;
    const auto callers = findChildren<Caller*>(Qt::FindDirectChildrenOnly);
    for (const Caller* caller : callers) {
        if (caller->listening())
            return;
    }
    // With no instance left, the pipe is gone, and its name is made anew:
    // as the first instance, which fails where someone else took it since.
    const bool first = callers.isEmpty();
    SECURITY_ATTRIBUTES attributes{sizeof attributes, security, FALSE};
    HANDLE instance = CreateNamedPipeW(name.c_str(),
                                       PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED
                                           | (first ? FILE_FLAG_FIRST_PIPE_INSTANCE : 0),
                                       PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS,
                                       instances, 1024, 1024, 0, &attributes);
    if (instance == INVALID_HANDLE_VALUE) {
        // Taken by someone else: this meter has no channel. Otherwise all
        // instances are busy, and the next opens as one of them ends.
        if (first) {
            LocalFree(security);
            security = nullptr;
        }
        return;
    }
    new Caller(instance, this);
}

bool askToComeForward(const QString& kept)
{
    const std::wstring name = pipeName(kept);
    if (name.empty())
        return false;
    const ULONGLONG deadline = GetTickCount64() + waitMs;
    Handle pipe;
    while (!pipe) {
        // For identification only: the meter learns who asks, and can do
        // nothing as this user.
        pipe.reset(CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                               FILE_FLAG_OVERLAPPED | SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION, nullptr));
        if (pipe.get() == INVALID_HANDLE_VALUE) {
            pipe.release();
            if (GetLastError() != ERROR_PIPE_BUSY || left(deadline) == 0)
                return false;
            WaitNamedPipeW(name.c_str(), static_cast<DWORD>(std::max<ULONGLONG>(left(deadline), 1)));
        }
    }
    ULONG server = 0;
    if (!serverIsOwn(pipe.get(), server))
        return false;
    // The meter may then take the foreground, which Windows lets the
    // program the user has just started give away.
    if (server != 0)
        AllowSetForegroundWindow(server);
    QByteArray message = request.toByteArray() + '\n';
    if (transfer(pipe.get(), true, message.data(), static_cast<DWORD>(message.size()), deadline) != message.size())
        return false;
    QByteArray got;
    while (got.size() < answer.size()) {
        char buffer[64];
        const qint64 n = transfer(pipe.get(), false, buffer, sizeof buffer, deadline);
        if (n <= 0)
            break;
        got.append(buffer, n);
    }
    return got == answer;
}

} // namespace app
