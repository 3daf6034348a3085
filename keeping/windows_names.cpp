// SPDX-License-Identifier: GPL-3.0-or-later
#include "keeping/windows_names.h"

#include <QStringList>

#include <algorithm>
#include <utility>

namespace keeping {

namespace {

bool isDevice(const QString& name)
{
    static const QStringList devices = [] {
        QStringList list{QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"), QStringLiteral("NUL"),
                         QStringLiteral("CONIN$"), QStringLiteral("CONOUT$")};
        for (const QChar n : QStringLiteral("123456789\u00B9\u00B2\u00B3"))
            list << QStringLiteral("COM") + n << QStringLiteral("LPT") + n;
        return list;
    }();
    return devices.contains(name);
}

// The ":" of a stream is told apart; the separators have been split off.
bool notAllowed(QChar c)
{
    return c.unicode() < 0x20 || QStringView(u"<>\"|?*").contains(c);
}

Problem problem(Problem::Kind kind, const QString& value, const QString& key = {})
{
    Problem p;
    p.kind = kind;
    p.value = value;
    p.key = key;
    return p;
}

} // namespace

std::optional<Problem> windowsNameProblem(const QString& path)
{
    // Either separator on every system, as on Windows.
    QString rest = QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'));
    // \\?\C:\..., \\?\UNC\server\share\..., \\.\C:\...: the prefix is no name.
    if (rest.startsWith(QLatin1String("//?/")) || rest.startsWith(QLatin1String("//./"))) {
        rest = rest.mid(4);
        if (rest.startsWith(QLatin1String("UNC/"), Qt::CaseInsensitive))
            rest = rest.mid(4);
    }
    if (rest.size() >= 2 && rest[1] == QLatin1Char(':') && rest[0].unicode() < 0x80 && rest[0].isLetter())
        rest = rest.mid(2);
    const QStringList names = rest.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (names.isEmpty())
        return std::nullopt;
    const QString last = names.last();

    // What comes before the first dot or colon, without trailing blanks,
    // names the device whatever follows: "aux.ini" is AUX, "NUL:" is NUL.
    const auto end = std::find_if(last.cbegin(), last.cend(),
                                  [](QChar c) { return c == QLatin1Char('.') || c == QLatin1Char(':'); });
    const QString base = last.left(end - last.cbegin()).trimmed().toUpper();
    if (isDevice(base))
        return problem(Problem::Kind::WindowsDevice, last, base);

    for (qsizetype i = 0; i < names.size(); ++i) {
        for (const QChar c : names[i]) {
            if (notAllowed(c) || (c == QLatin1Char(':') && i + 1 < names.size()))
                return problem(Problem::Kind::NotAllowedOnWindows, QString(c));
        }
    }
    // "x.ini:stream" is the stream "stream" inside x.ini, not a file.
    if (const qsizetype colon = last.indexOf(QLatin1Char(':')); colon >= 0) {
        const QString file = last.left(colon);
        const QString stream = last.mid(colon + 1);
        if (file.isEmpty() || stream.isEmpty())
            return problem(Problem::Kind::NotAllowedOnWindows, QStringLiteral(":"));
        return problem(Problem::Kind::WindowsStream, file, stream);
    }
    // Windows drops a name's trailing dots and blanks: nothing is left of
    // "..." or " ", so the path is the folder's.
    if (std::all_of(last.cbegin(), last.cend(), [](QChar c) { return c == QLatin1Char('.') || c == QLatin1Char(' '); }))
        return problem(Problem::Kind::NamesAFolder, QStringLiteral("\\") + last);
    return std::nullopt;
}

} // namespace keeping
