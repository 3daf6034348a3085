#pragma once

#include "meter/meter.h"

#include <QByteArray>
#include <QString>

class QIODevice;

#include <functional>
#include <variant>

// Keeps the reading in a profile file between runs.
class ReadingStore {
public:
    explicit ReadingStore(QString path) : filePath(std::move(path)) {}

    // Velto.ini in the user's application data folder.
    static QString defaultPath();

    const QString& path() const { return filePath; }

    // The kept reading (zero when there is no file yet), or what is wrong
    // with the file, in words for the user.
    std::variant<meter::Reading, QString> load() const;

    // Writes the reading in, keeping whatever else the file holds; the old
    // file stays whole until the new one has been written out. Gives what
    // went wrong, in words for the user, or nothing.
    QString save(const meter::Reading& reading) const;

    // Runs between writing the new file and putting it in place.
    std::function<void()> beforeCommit;

    // Writes the new file's bytes; replaceable to make the write fail.
    std::function<qint64(QIODevice& file, const QByteArray& bytes)> writeBytes;

private:
    QString filePath;
};
