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
        return QCoreApplication::translate("keeping", "Windows takes \"%1\" for the device %2, not a file.").arg(name, base);
    // \\server\share\...: a share that cannot be reached would fail only at
    // the first save.
    const QString generic = QDir::fromNativeSeparators(path);
    if (generic.startsWith(QLatin1String("//"))) {
        const QString share = generic.section(QLatin1Char('/'), 0, 3);
        if (!QFileInfo(share + QLatin1Char('/')).isDir())
            return QCoreApplication::translate("keeping", "its network folder \"%1\" cannot be reached.").arg(QDir::toNativeSeparators(share));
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
                        : QStringLiteral("error %1").arg(code);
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

qint64 holderOf(HANDLE handle)
{
    char text[64] = {};
    DWORD got = 0;
    OVERLAPPED at {};
    if (!ReadFile(handle, text, sizeof text - 1, &got, &at) || got == 0)
        return 0;
    return QByteArray(text, static_cast<qsizetype>(got)).split('\n').value(0).trimmed().toLongLong();
}

} // namespace

LockAttempt takeLock(const QString& lockPath, const QString&)
{
    LockAttempt result;
    const std::wstring name = QDir::toNativeSeparators(lockPath).toStdWString();
    // Without FILE_SHARE_DELETE: nobody removes or renames it while it is open.
    const HANDLE handle = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD why = GetLastError();
        result.unwritable = why == ERROR_PATH_NOT_FOUND || why == ERROR_WRITE_PROTECT;
        result.refused = QCoreApplication::translate("keeping", "it cannot be opened (%1).").arg(windowsError(why));
        return result;
    }
    OVERLAPPED at {};
    at.OffsetHigh = lockedOffsetHigh;
    if (!LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) {
        const DWORD why = GetLastError();
        if (why == ERROR_LOCK_VIOLATION || why == ERROR_IO_PENDING) {
            result.busy = true;
            result.holder = holderOf(handle);
        } else {
            result.refused = QCoreApplication::translate("keeping", "it cannot be locked (%1).").arg(windowsError(why));
        }
        CloseHandle(handle);
        return result;
    }
    const QByteArray text = QByteArray::number(static_cast<qint64>(GetCurrentProcessId())) + "\r\n";
    DWORD written = 0;
    SetFilePointer(handle, 0, nullptr, FILE_BEGIN);
    SetEndOfFile(handle);
    WriteFile(handle, text.constData(), static_cast<DWORD>(text.size()), &written, nullptr);
    result.held = std::make_unique<WindowsLock>(name, handle);
    return result;
}

} // namespace keeping
