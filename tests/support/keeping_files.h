// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files for the kept-reading tests, and what to expect of them.

#include "keeping/file_system.h"
#include "keeping/reading_store.h"
#include "keeping_messages/messages.h"
#include "kept_files.h"
#include "qt_printers.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <optional>
#include <ostream>
#include <variant>

namespace testing_support {

inline void put(const QString& path, const QByteArray& text)
{
    ASSERT_TRUE(putFile(path, text));
}

inline const QByteArray kept120 = "[Auto Cycle Time]\nHours= 120\nMinutes= 0\nSeconds= 0\nTenths= 0\n";

// A path as the store names it in its messages.
inline QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// What the user is told of `problem`, its paths as they are, without the
// marks that isolate them (tests/keeping_messages and tests/look check
// those); empty for none.
inline QString said(const std::optional<keeping::Problem>& problem)
{
    if (!problem)
        return {};
    QString text = keeping_messages::told(*problem);
    for (const char16_t mark : {u'\u2066', u'\u2067', u'\u2068', u'\u2069'})
        text.remove(QChar(mark));
    return text;
}

// A load's outcome, a problem told as the user reads it.
inline std::variant<meter::Reading, QString> told(const std::variant<meter::Reading, keeping::Problem>& loaded)
{
    if (const auto* reading = std::get_if<meter::Reading>(&loaded))
        return *reading;
    return said(std::get<keeping::Problem>(loaded));
}

class Store : public testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Velto.ini"));
};

struct BadFile {
    const char* name;
    QByteArray text;
    const char* says;
};

inline void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }

// Loads a file holding `c.text`: the load must refuse it, naming the file
// and saying what `c.says`.
inline void loadRefused(keeping::ReadingStore& store, const BadFile& c, QString& message)
{
    put(store.path(), c.text);
    const auto loaded = told(store.load());
    ASSERT_TRUE(std::holds_alternative<QString>(loaded));
    message = std::get<QString>(loaded);
    EXPECT_TRUE(message.contains(native(store.path()))) << message;
    EXPECT_TRUE(message.contains(QString::fromUtf8(c.says))) << message;
}

// What a failed write must leave: the old file byte for byte, and no
// half-written copy beside it.
inline void expectUntouched(const QTemporaryDir& dir, const QString& path, const QByteArray& old)
{
    EXPECT_EQ(contents(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(path).fileName()});
}

} // namespace testing_support
