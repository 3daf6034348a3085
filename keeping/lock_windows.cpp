// SPDX-License-Identifier: GPL-3.0-or-later
#include "keeping/lock.h"

#include "keeping/file_system.h"

#include <QCoreApplication>
#include <QString>

#include <windows.h>

namespace keeping {

QString pidNamespace()
{
    return {};
}

bool processRuns(qint64 process)
{
    HANDLE handle = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(process));
    if (!handle)
        // Runs, but may not be looked at (another user's).
        return GetLastError() == ERROR_ACCESS_DENIED;
    DWORD code = 0;
    const bool running = GetExitCodeProcess(handle, &code) && code == STILL_ACTIVE;
    CloseHandle(handle);
    return running;
}

QString processStart(qint64 process)
{
    HANDLE handle = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(process));
    if (!handle)
        return {};
    FILETIME created {}, ended {}, kernel {}, user {};
    const bool known = GetProcessTimes(handle, &created, &ended, &kernel, &user);
    CloseHandle(handle);
    if (!known)
        return {};
    return QString::number((quint64{created.dwHighDateTime} << 32) | created.dwLowDateTime);
}

namespace {

QString windowsError(DWORD code)
{
    wchar_t* text = nullptr;
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                       | FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    QString message = n ? QString::fromWCharArray(text, static_cast<qsizetype>(n)).trimmed()
                        //: A Windows error that has no text of its own; %1 is its code.
                        : QCoreApplication::translate("keeping", "error %1").arg(code);
    LocalFree(text);
    return message;
}


// Far beyond what the lock file holds, so that the text stays readable
// to the next meter: a locked range cannot be read on Windows.
constexpr DWORD lockedOffsetHigh = 0x40000000;

class WindowsLock : public HeldLock {
public:
    WindowsLock(std::wstring lockName, HANDLE lockHandle) : name(std::move(lockName)), handle(lockHandle) {}

    ~WindowsLock() override
    {
        OVERLAPPED at {};
        at.OffsetHigh = lockedOffsetHigh;
        UnlockFileEx(handle, 0, 1, 0, &at);
        CloseHandle(handle);
        // Fails, harmlessly, where the next meter has opened it already.
        DeleteFileW(name.c_str());
    }

private:
    std::wstring name;
    HANDLE handle;
};

QByteArray readFrom(HANDLE handle)
{
    QByteArray text(1025, Qt::Uninitialized);
    DWORD got = 0;
    OVERLAPPED at {};
    if (!ReadFile(handle, text.data(), static_cast<DWORD>(text.size()), &got, &at))
        got = 0;
    text.truncate(static_cast<qsizetype>(got));
    return text;
}

bool writeNote(HANDLE handle)
{
    const QByteArray text = lockNoteText();
    DWORD written = 0;
    return SetFilePointer(handle, 0, nullptr, FILE_BEGIN) != INVALID_SET_FILE_POINTER && SetEndOfFile(handle)
        && WriteFile(handle, text.constData(), static_cast<DWORD>(text.size()), &written, nullptr)
        && written == static_cast<DWORD>(text.size());
}

} // namespace

namespace {

bool isFolder(const std::wstring& name)
{
    const DWORD attributes = GetFileAttributesW(name.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

LockAttempt refusal(Problem::Kind kind, const QString& lockPath, DWORD why = ERROR_SUCCESS)
{
    LockAttempt result;
    Problem p;
    p.kind = kind;
    p.other = lockPath;
    if (why != ERROR_SUCCESS)
        p.reason = windowsError(why);
    result.refused = p;
    return result;
}

} // namespace

LockAttempt takeLock(const QString& lockPath, const QString&)
{
    LockAttempt result;
    const std::wstring name = longPathForm(lockPath);
    // A few tries: a meter that has just made the lock file may still be
    // writing its note.
    for (int attempt = 0; attempt < 40; ++attempt) {
        if (attempt > 0)
            Sleep(5);
        // Without FILE_SHARE_DELETE: nobody removes or renames it while it is open.
        bool made = false;
        HANDLE handle = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        DWORD why = handle == INVALID_HANDLE_VALUE ? GetLastError() : ERROR_SUCCESS;
        if (why == ERROR_FILE_NOT_FOUND) {
            handle = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
            why = handle == INVALID_HANDLE_VALUE ? GetLastError() : ERROR_SUCCESS;
            if (why == ERROR_FILE_EXISTS)
                continue;
            made = why == ERROR_SUCCESS;
            if (!made) {
                result = refusal(Problem::Kind::LockCannotMake, lockPath, why);
                result.unwritable = why == ERROR_PATH_NOT_FOUND || why == ERROR_WRITE_PROTECT
                    || why == ERROR_ACCESS_DENIED;
                return result;
            }
        } else if (why == ERROR_ACCESS_DENIED && isFolder(name)) {
            // A folder cannot be opened as a file: "Access denied" would
            // not say what is in the way.
            result = refusal(Problem::Kind::LockNotAFile, lockPath);
            result.refused->type = FileType::Folder;
            return result;
        } else if (why == ERROR_WRITE_PROTECT || why == ERROR_ACCESS_DENIED) {
            // Left on a medium that may not be written: held as it is.
            handle = CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
            if (handle == INVALID_HANDLE_VALUE)
                return refusal(Problem::Kind::LockCannotOpen, lockPath, why);
        } else if (handle == INVALID_HANDLE_VALUE) {
            return refusal(Problem::Kind::LockCannotOpen, lockPath, why);
        }
        const QByteArray bytes = made ? QByteArray() : readFrom(handle);
        const std::optional<LockNote> note = made ? std::optional<LockNote>() : readLockNote(bytes);
        OVERLAPPED at {};
        at.OffsetHigh = lockedOffsetHigh;
        if (!LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) {
            const DWORD lockWhy = GetLastError();
            CloseHandle(handle);
            if (lockWhy != ERROR_LOCK_VIOLATION && lockWhy != ERROR_IO_PENDING)
                return refusal(Problem::Kind::LockCannotLock, lockPath, lockWhy);
            // Still being written by the meter that made it.
            if (!note && attempt + 1 < 40)
                continue;
            if (!note)
                return refusal(Problem::Kind::ForeignLocked, lockPath);
            result = refusal(Problem::Kind::AnotherMeter, lockPath);
            result.refused->number = shownHolder(*note);
            return result;
        }
        if (!made && !note) {
            UnlockFileEx(handle, 0, 1, 0, &at);
            CloseHandle(handle);
            return refusal(bytes.isEmpty() ? Problem::Kind::ForeignEmpty : Problem::Kind::ForeignText, lockPath);
        }
        if (!made && liveMeter(*note)) {
            UnlockFileEx(handle, 0, 1, 0, &at);
            CloseHandle(handle);
            result = refusal(Problem::Kind::AnotherMeter, lockPath);
            result.refused->number = shownHolder(*note);
            return result;
        }
        // Made now, or left by a meter that ended without letting go.
        [[maybe_unused]] const bool noted = writeNote(handle);
        result.held = std::make_unique<WindowsLock>(name, handle);
        return result;
    }
    return refusal(Problem::Kind::LockReplaced, lockPath);
}

} // namespace keeping
