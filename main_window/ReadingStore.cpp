/*
 * Loads the reading from a profile file and writes it back without ever leaving a half-written
 * file under its name. load() turns a missing file into a zero reading and trouble with an
 * existing one into a message. save() reads the present contents, has meter::profile merge the
 * reading into them, writes the result to a temporary file, and swaps it in only when all the
 * bytes are out. No file stays open between calls.
 */
#include "main_window/ReadingStore.h"

#include "meter/profile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// Gives the end of a sentence that load() begins with the file's path.
QString describe(const meter::profile::Problem& problem)
{
    const QString key = QString::fromStdString(problem.key);
    const QString value = QString::fromStdString(problem.value);
    switch (problem.kind) {
    case meter::profile::Problem::Missing:
        return QStringLiteral("the key \"%1\" is missing from the section [%2].")
            .arg(key, QString::fromLatin1(meter::profile::section.data(),
                                          static_cast<qsizetype>(meter::profile::section.size())));
    case meter::profile::Problem::NotNumeric:
        return QStringLiteral("the key \"%1\" holds \"%2\", which is not a number.").arg(key, value);
    case meter::profile::Problem::OutOfRange:
        return QStringLiteral("the key \"%1\" holds \"%2\", outside 0 to %3.").arg(key, value).arg(problem.max);
    }
    return {};
}

} // namespace

QString ReadingStore::defaultPath()
{
    // The folder depends on the application's name, so that must be set before this is called.
    // Nothing is created here; save() makes the folder.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/Velto.ini");
}

std::variant<meter::Reading, QString> ReadingStore::load() const
{
    const QFileInfo info(filePath);
    if (!info.exists())
        return meter::Reading{};
    // Path and reason go in with a single arg() call, so a "%2" that happens to be in the path is
    // not taken for a placeholder.
    const auto problem = [this](const QString& what) {
        return QStringLiteral("The reading kept in \"%1\" cannot be used: %2\n\n"
                              "The meter starts at zero. The file stays as it is until the "
                              "reading is next saved.")
            .arg(QDir::toNativeSeparators(filePath), what);
    };
    if (info.isDir())
        return problem(QStringLiteral("it is a folder, not a file."));
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return problem(QStringLiteral("it cannot be read (%1).").arg(file.errorString()));
    const QByteArray text = file.readAll();
    const auto result = meter::profile::read(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    if (const auto* bad = std::get_if<meter::profile::Problem>(&result))
        return problem(describe(*bad));
    return std::get<meter::Reading>(result);
}

QString ReadingStore::save(const meter::Reading& reading) const
{
    const auto failure = [this](const QString& why) {
        return QStringLiteral("The reading cannot be saved to \"%1\" (%2).")
            .arg(QDir::toNativeSeparators(filePath), why);
    };
    const QFileInfo info(filePath);
    if (!QDir().mkpath(info.absolutePath()))
        return failure(QStringLiteral("its folder cannot be made"));

    QByteArray existing;
    if (info.isFile()) {
        QFile old(filePath);
        // An old file that cannot be read stops the save: going on with empty contents would drop
        // whatever else it holds. Where there is no file, empty is right.
        if (!old.open(QIODevice::ReadOnly))
            return failure(old.errorString());
        existing = old.readAll();
    }
    const std::string text = meter::profile::write(
        std::string_view(existing.constData(), static_cast<std::size_t>(existing.size())), reading);

    const QByteArray bytes = QByteArray::fromStdString(text);
    // Writes go to a temporary file; the one at filePath is untouched until commit().
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly))
        return failure(file.errorString());
    // Small writes are only buffered: a full disk shows when they are flushed,
    // and commit() would then put a cut-short file in place of the old one.
    const qint64 written = writeBytes ? writeBytes(file, bytes) : file.write(bytes);
    // The new file is thrown away and the old one stays. The reason is passed in as text, made
    // before the cancelling, which sets an error of its own.
    const auto abandon = [&](const QString& why) {
        file.cancelWriting();
        return failure(why);
    };
    // A short count is a failure too: if 60 of 100 bytes are reported written, the old file is
    // kept.
    if (written != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError)
        return abandon(file.errorString());
#ifdef Q_OS_UNIX
    // Space the file system only promised may still run out here.
    if (::fsync(file.handle()) != 0)
        return abandon(QString::fromLocal8Bit(std::strerror(errno)));
#endif
    if (beforeCommit)
        beforeCommit();
    // Replaces the old file in one step. The sync has to come before it: otherwise a power cut
    // could leave the name on a file whose bytes never reached the disk.
    if (!file.commit())
        return failure(file.errorString());
    return {};
}
