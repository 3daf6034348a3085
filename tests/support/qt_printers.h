// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// GoogleTest prints Qt's strings as text in its failure messages.

#include <QByteArray>
#include <QString>

#include <ostream>

QT_BEGIN_NAMESPACE
// Also what `EXPECT_...(...) << text` streams.
inline std::ostream& operator<<(std::ostream& os, const QString& s)
{
    return os << s.toStdString();
}

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s << '"';
}

inline void PrintTo(const QByteArray& b, std::ostream* os)
{
    *os << '"' << b.toStdString() << '"';
}
QT_END_NAMESPACE
