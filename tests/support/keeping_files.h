// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files for the kept-reading tests, and what to expect of them.

#include "keeping/file_system.h"
#include "keeping/reading_store.h"
#include "kept_files.h"
#include "qt_printers.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <ostream>

namespace testing_support {

inline void put(const QString& path, const QByteArray& text)
{
    ASSERT_TRUE(putFile(path, text));
}

inline const QByteArray kept120 = "[Auto Cycle Time]\nHours= 120\nMinutes= 0\nSeconds= 0\nTenths= 0\n";

// A path as the store names it in its messages.
inline QString native(const QString& path)
{
    return keeping::shown(path);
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
    const auto loaded = store.load();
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
