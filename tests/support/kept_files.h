// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a test finds in a kept file, for the tests of the window, start-up
// and the program's end; the bytes themselves are the store's tests' job.

#include "keeping/reading_store.h"
#include "keeping_messages/messages.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <optional>
#include <variant>

namespace testing_support {

inline QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
}

inline bool putFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

// The reading kept in the file, as the program would start from it; none
// when there is no file or the program would not start from it.
inline std::optional<meter::Reading> keptIn(const QString& path)
{
    if (!QFileInfo::exists(path))
        return std::nullopt;
    const auto loaded = keeping::ReadingStore(path).load();
    if (const auto* reading = std::get_if<meter::Reading>(&loaded))
        return *reading;
    return std::nullopt;
}

// The same as the reading's text, "000001:03:00.0", for comparisons that
// print what they found.
inline QString keptText(const QString& path)
{
    if (!QFileInfo::exists(path))
        return QStringLiteral("<no file>");
    const auto loaded = keeping::ReadingStore(path).load();
    if (const auto* reading = std::get_if<meter::Reading>(&loaded))
        return QString::fromStdString(meter::readingText(*reading));
    return QStringLiteral("<refused: %1>").arg(keeping_messages::told(std::get<keeping::Problem>(loaded)));
}

} // namespace testing_support
