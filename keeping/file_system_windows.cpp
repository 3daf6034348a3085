// SPDX-License-Identifier: GPL-3.0-or-later
#include "keeping/file_system.h"

#include "meter/profile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <windows.h>

namespace keeping {

Existing readExisting(const QString& path)
{
    Existing result;
    const QFileInfo info(path);
    if (!info.exists())
        return result;
    result.exists = true;
    if (info.isDir()) {
        result.refused = notAFile(path, QCoreApplication::translate("keeping", "a folder"));
        return result;
    }
    if (!info.isFile()) {
        result.refused = notAFile(path, QCoreApplication::translate("keeping", "not a regular file"));
        return result;
    }
    if (static_cast<std::size_t>(info.size()) > meter::profile::maxFileSize) {
        result.refused = tooLarge(info.size());
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        //: Completes "The reading kept in ... cannot be used: ". %1 is the
        //: system's reason.
        result.refused = QCoreApplication::translate("keeping", "it cannot be read (%1).").arg(file.errorString());
        return result;
    }
    result.bytes = file.read(static_cast<qint64>(meter::profile::maxFileSize) + 1);
    if (static_cast<std::size_t>(result.bytes.size()) > meter::profile::maxFileSize) {
        result.refused = tooLarge(result.bytes.size());
        result.bytes.clear();
    }
    return result;
}

QString asResolved(const QString& path)
{
    QStringList names = QDir::fromNativeSeparators(path).split(QLatin1Char('/'));
    for (QString& name : names) {
        if (name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        qsizetype end = name.size();
        while (end > 0 && (name[end - 1] == QLatin1Char('.') || name[end - 1] == QLatin1Char(' ')))
            --end;
        if (end > 0)
            name.truncate(end);
    }
    return names.join(QLatin1Char('/'));
}

QString unfitPlace(const QString& path)
{
    const QString name = QDir::fromNativeSeparators(path).section(QLatin1Char('/'), -1);
    // What comes before the first dot, without trailing blanks, names the
    // device whatever follows: "aux.ini" is AUX.
    const QString base = name.section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
    static const QStringList devices = [] {
        QStringList list{QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"), QStringLiteral("NUL"),
                         QStringLiteral("CONIN$"), QStringLiteral("CONOUT$")};
        for (const QChar n : QStringLiteral("123456789\u00B9\u00B2\u00B3"))
            list << QStringLiteral("COM") + n << QStringLiteral("LPT") + n;
        return list;
    }();
    if (devices.contains(base))
        //: %1 is a file name, %2 the device Windows takes it for (NUL, COM1, ...).
        return QCoreApplication::translate("keeping", "Windows takes \"%1\" for the device %2, not a file.").arg(shown(name), base);
    // \\server\share\...: a share that cannot be reached would fail only at
    // the first save.
    const QString generic = QDir::fromNativeSeparators(path);
    if (generic.startsWith(QLatin1String("//"))) {
        const QString share = generic.section(QLatin1Char('/'), 0, 3);
        if (!QFileInfo(share + QLatin1Char('/')).isDir())
            return QCoreApplication::translate("keeping", "its network folder \"%1\" cannot be reached.").arg(shown(share));
    }
    return {};
}

// Closing the file (QSaveFile's commit) hands it to the system, which writes
// it out; what fails there is reported by the commit.
QString syncToDisk(QFileDevice&)
{
    return {};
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

std::wstring longPathForm(const QString& path)
{
    const QString native = QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    if (native.startsWith(QLatin1String("\\\\?\\")) || native.startsWith(QLatin1String("\\\\.\\")))
        return native.toStdWString();
    if (native.startsWith(QLatin1String("\\\\")))
        return (QStringLiteral("\\\\?\\UNC\\") + native.mid(2)).toStdWString();
    return (QStringLiteral("\\\\?\\") + native).toStdWString();
}

QString pidNamespace()
{
    return {};
}

QString homeFolder()
{
    return QDir::homePath();
}

QString nameTooLong(const QString& path)
{
    // NTFS and FAT take names of up to 255 UTF-16 units; a save first
    // writes the new file under the name with ".XXXXXX".
    constexpr qsizetype limit = 255;
    constexpr qsizetype added = 7;
    const QString name = QFileInfo(path).fileName();
    if (name.size() + added <= limit)
        return {};
    const int length = static_cast<int>(name.size());
    //: %1 is the name's length, %2 the longest name Windows takes, %3 and %4
    //: how much longer the save's names are.
    return QCoreApplication::translate("keeping",
                                       "its name is %1 characters long, and Windows takes names of at most %2: a save first writes the new file "
                                       "under the name with %3 more, and the lock file beside it has %4 more.",
                                       nullptr, length)
        .arg(length)
        .arg(limit)
        .arg(added)
        .arg(5);
}

// Committing the save (a replacing move) is written through by the system.
QString syncFolder(const QString&)
{
    return {};
}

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
                result.unwritable = why == ERROR_PATH_NOT_FOUND || why == ERROR_WRITE_PROTECT
                    || why == ERROR_ACCESS_DENIED;
                result.refused = QCoreApplication::translate("keeping", "it cannot be made (%1).").arg(windowsError(why));
                return result;
            }
        } else if (why == ERROR_WRITE_PROTECT || why == ERROR_ACCESS_DENIED) {
            // Left on a medium that may not be written: held as it is.
            handle = CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
            if (handle == INVALID_HANDLE_VALUE) {
                result.refused = QCoreApplication::translate("keeping", "it cannot be opened (%1).").arg(windowsError(why));
                return result;
            }
        } else if (handle == INVALID_HANDLE_VALUE) {
            result.refused = QCoreApplication::translate("keeping", "it cannot be opened (%1).").arg(windowsError(why));
            return result;
        }
        const QByteArray bytes = made ? QByteArray() : readFrom(handle);
        const std::optional<LockNote> note = made ? std::optional<LockNote>() : readLockNote(bytes);
        OVERLAPPED at {};
        at.OffsetHigh = lockedOffsetHigh;
        if (!LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) {
            const DWORD lockWhy = GetLastError();
            CloseHandle(handle);
            if (lockWhy != ERROR_LOCK_VIOLATION && lockWhy != ERROR_IO_PENDING) {
                result.refused = QCoreApplication::translate("keeping", "it cannot be locked (%1).").arg(windowsError(lockWhy));
                return result;
            }
            // Still being written by the meter that made it.
            if (!note && attempt + 1 < 40)
                continue;
            if (!note) {
                result.foreign = true;
                result.refused = QCoreApplication::translate("keeping", "it is not a lock file of this program, and something holds a lock on it.");
                return result;
            }
            result.busy = true;
            result.holder = shownHolder(*note);
            return result;
        }
        if (!made && !note) {
            UnlockFileEx(handle, 0, 1, 0, &at);
            CloseHandle(handle);
            result.foreign = true;
            result.refused = bytes.isEmpty() ? QCoreApplication::translate("keeping", "it is empty, and a lock file of this program never is.")
                                             : QCoreApplication::translate("keeping", "it does not begin as the lock files of this program do.");
            return result;
        }
        // Made now, or left by a meter that ended without letting go.
        [[maybe_unused]] const bool noted = writeNote(handle);
        result.held = std::make_unique<WindowsLock>(name, handle);
        return result;
    }
    result.refused = QCoreApplication::translate("keeping", "it was replaced again and again while it was being locked.");
    return result;
}

} // namespace keeping
