// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Another local user, for tests that run as root: a uid that no account and
// no running process has.

#include <QDir>
#include <QFile>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testing_support {

inline uid_t unusedUid()
{
    QStringList owners;
    for (const QString& process : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        struct stat st {};
        if (::stat(QFile::encodeName(QStringLiteral("/proc/") + process).constData(), &st) == 0)
            owners << QString::number(st.st_uid);
    }
    for (uid_t id = 61000; id < 65000; ++id)
        if (!::getpwuid(id) && !::getgrgid(id) && !owners.contains(QString::number(id)))
            return id;
    return 65534;
}

// Turns this process into `user` for good (with a group of the same number).
inline bool becomeUser(uid_t user)
{
    if (::geteuid() == user)
        return true;
    return ::setgroups(0, nullptr) == 0 && ::setgid(user) == 0 && ::setuid(user) == 0;
}

} // namespace testing_support
