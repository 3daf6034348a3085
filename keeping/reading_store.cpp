// SPDX-License-Identifier: GPL-3.0-or-later
#include "keeping/reading_store.h"

#include "keeping/file_system.h"

#include "meter/profile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>

using keeping::shown;

namespace {

QString describe(const meter::profile::Problem& problem)
{
    const QString key = QString::fromStdString(problem.key);
    const QString value = QString::fromStdString(problem.value);
    switch (problem.kind) {
    case meter::profile::Problem::Missing:
        //: Completes "The reading kept in ... cannot be used: ". %1 is a key of
        //: the file, %2 its section.
        return QCoreApplication::translate("keeping", "the key \"%1\" is missing from the section [%2].")
            .arg(key, QString::fromLatin1(meter::profile::section.data(),
                                          static_cast<qsizetype>(meter::profile::section.size())));
    case meter::profile::Problem::NotNumeric:
        return QCoreApplication::translate("keeping", "the key \"%1\" holds \"%2\", which is not a number.").arg(key, value);
    case meter::profile::Problem::OutOfRange:
        return QCoreApplication::translate("keeping", "the key \"%1\" holds \"%2\", outside 0 to %3.").arg(key, value).arg(problem.max);
    case meter::profile::Problem::TooLarge:
        return QCoreApplication::translate("keeping", "it is more than %1 bytes long.").arg(meter::profile::maxFileSize);
    case meter::profile::Problem::Encoding:
        //: %1 names an encoding ("UTF-16", ...).
        return QCoreApplication::translate("keeping", "it is written in %1, and a kept reading is UTF-8 or ANSI text.").arg(value);
    case meter::profile::Problem::Binary:
        return QCoreApplication::translate("keeping", "it holds NUL bytes, so it is not UTF-8 or ANSI text (it may be UTF-16 "
                              "without a byte-order mark).");
    }
    return {};
}

// A name that came from bytes that are not UTF-8 holds U+FFFD in their
// place, and would name a different file.
const QLatin1String lockSuffix(".lock");

QString badName(const QString& path)
{
    // Written into, another meter's lock file would be copied aside and
    // then deleted by that meter.
    if (path.endsWith(lockSuffix, keeping::namesIgnoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive))
        return QCoreApplication::translate("keeping", "its name ends in \"%1\", as the lock files of this program do, so it may be "
                              "another meter's lock.").arg(lockSuffix);
    if (!path.contains(QChar::ReplacementCharacter))
        return {};
    return QCoreApplication::translate("keeping", "its name holds U+FFFD, the stand-in for bytes that are not UTF-8, so it "
                          "may not be the file meant.");
}

} // namespace

namespace keeping {

qint64 Writer::write(QIODevice& file, const QByteArray& bytes)
{
    return file.write(bytes);
}

ReadingStore::ReadingStore(QString path, std::unique_ptr<Writer> w)
    : filePath(keeping::asResolved(path)), writer(w ? std::move(w) : std::make_unique<keeping::Writer>())
{
}

ReadingStore::~ReadingStore() = default;

QString ReadingStore::target() const
{
    QFileInfo info(filePath);
    if (const QString canonical = info.canonicalFilePath(); !canonical.isEmpty())
        return canonical;
    for (int depth = 0; info.isSymLink() && depth < 40; ++depth)
        info.setFile(info.symLinkTarget());
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return (folder.isEmpty() ? info.absolutePath() : folder) + QLatin1Char('/') + info.fileName();
}

QString ReadingStore::nameProblem() const
{
    if (const QString bad = badName(filePath); !bad.isEmpty())
        return bad;
    if (const QString unfit = keeping::unfitPlace(filePath); !unfit.isEmpty())
        return unfit;
    if (const QString tooLong = keeping::nameTooLong(target()); !tooLong.isEmpty())
        return tooLong;
    // Through a link to a name that is not UTF-8, a save would make a third
    // file named with U+FFFD beside the one read.
    const QString real = target();
    if (real.contains(QChar::ReplacementCharacter))
        return QCoreApplication::translate("keeping", "it leads to \"%1\", whose name holds U+FFFD, the stand-in for bytes that are not "
                              "UTF-8, so it may not be the file meant.").arg(shown(real));
    return badName(real);
}

QString ReadingStore::lock()
{
    if (lockHeld)
        return {};
    lockWanted = true;
    lockMissing.clear();
    // A file that will not be kept needs no lock, nor a folder made for it.
    if (!nameProblem().isEmpty())
        return {};
    const QString kept = target();
    const QString lockPath = kept + lockSuffix;
    QDir().mkpath(QFileInfo(kept).absolutePath());
    keeping::LockAttempt attempt = keeping::takeLock(lockPath, kept);
    if (attempt.held) {
        lockHeld = std::move(attempt.held);
        return {};
    }
    const QString name = QCoreApplication::applicationName().isEmpty() ? QStringLiteral("meter")
                                                                        : QCoreApplication::applicationName();
    if (attempt.busy)
        //: %1 is the program's name, %2 " (process 1234)" or nothing, %3 the kept
        //: file, %4 its lock file.
        return QCoreApplication::translate("keeping", "Another %1%2 is already running and keeping its reading in \"%3\" "
                              "(its lock file is \"%4\").\n\n"
                              "Only one meter at a time may keep a file, so that no counting is lost: "
                              "this one does not start. End the other one first, or keep this "
                              "reading in another file.")
            .arg(name,
                 //: %1 is a process ID.
                 attempt.holder > 0 ? QCoreApplication::translate("keeping", " (process %1)").arg(attempt.holder) : QString(),
                 shown(filePath), shown(lockPath));
    // Nothing can be saved there either: the meter starts, and tells at the
    // first save, which tries the lock again.
    if (attempt.unwritable) {
        // "it cannot be made (...)." reads on after "its lock file": the
        // subject goes, in English; a translation's stays whole.
        const QString why = attempt.refused.chopped(1);
        //: Completes "The reading cannot be saved to ... (%2)." %1 is the lock
        //: file, %2 why none can be made, as "it cannot be made (reason)".
        lockMissing = QCoreApplication::translate("keeping", "its lock file \"%1\" %2")
                          .arg(shown(lockPath), why.startsWith(QLatin1String("it ")) ? why.mid(3) : why);
        return {};
    }
    if (attempt.foreign)
        //: %1 is the lock file, %2 the kept file, %3 why it is not one of this
        //: program's (a sentence).
        return QCoreApplication::translate("keeping", "\"%1\" is where the lock file that keeps a second meter off \"%2\" goes, but it is "
                              "not one of this program's lock files: %3 It is left as it is.\n\nThis meter does "
                              "not start. Keep the reading in a file of another name.")
            .arg(shown(lockPath), shown(filePath), attempt.refused);
    if (attempt.noLocking)
        //: %1 is the kept file, %2 the system's reason.
        return QCoreApplication::translate("keeping", "The folder of \"%1\" is on a file system that cannot lock files (%2), as a network "
                              "folder without its lock service cannot, so this meter could not keep a second one "
                              "off the file.\n\nThis meter does not start. Keep the reading in a folder on this "
                              "computer's own disk, or have file locking turned on where the folder is.")
            .arg(shown(filePath), attempt.refused.section(QLatin1Char('('), 1).section(QLatin1Char(')'), 0, 0));
    //: %1 is the lock file, %2 the kept file, %3 why (starting in lower case).
    return QCoreApplication::translate("keeping", "The lock file \"%1\", which keeps a second meter off \"%2\", cannot be used: "
                          "%3\n\nThis meter does not start. Remove what is in its place, or keep the "
                          "reading in another file.")
        .arg(shown(lockPath), shown(filePath), attempt.refused);
}

QString ReadingStore::defaultPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
#if defined(Q_OS_UNIX)
    // A relative XDG_DATA_HOME is to be ignored, as the base-directory rules
    // say; taken as it is, the file would follow the current folder.
    // Without HOME, Qt takes "/" for the home folder; the user database
    // knows the real one.
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    const bool dataHomeUsed = !dataHome.isEmpty() && QDir::isAbsolutePath(dataHome);
    if (!dataHomeUsed && (!dataHome.isEmpty() || qEnvironmentVariableIsEmpty("HOME"))) {
        const QString generic = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        const QString below = folder.startsWith(generic) ? folder.mid(generic.size()) : QString();
        const QString home = keeping::homeFolder();
        if (home.isEmpty())
            return {};
        folder = QDir::cleanPath(home + QStringLiteral("/.local/share") + below);
    }
#endif
    return folder + QStringLiteral("/Velto.ini");
}

std::variant<meter::Reading, QString> ReadingStore::load()
{
    const auto problem = [this](const QString& what, const QString& then) {
        //: %1 is the kept file, %2 what is wrong with it (starting in lower case),
        //: %3 what happens now.
        return QCoreApplication::translate("keeping", "The reading kept in \"%1\" cannot be used: %2\n\n%3")
            .arg(shown(filePath), what, then);
    };
    const QString notKept = QCoreApplication::translate("keeping", 
        "The meter starts at zero and leaves the file as it is: nothing is kept this run.");

    if (const QString bad = nameProblem(); !bad.isEmpty()) {
        mayWrite = false;
        return problem(bad, notKept);
    }
    const keeping::Existing existing = keeping::readExisting(filePath);
    if (!existing.refused.isEmpty()) {
        mayWrite = false;
        return problem(existing.refused, notKept);
    }
    if (!existing.exists)
        return meter::Reading{};
    const QByteArray& text = existing.bytes;
    const auto result = meter::profile::read(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    const auto* bad = std::get_if<meter::profile::Problem>(&result);
    if (!bad) {
        reminderFound = meter::profile::readReminder(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
        return std::get<meter::Reading>(result);
    }
    if (bad->refusesWriting()) {
        mayWrite = false;
        return problem(describe(*bad), notKept);
    }
    if (text.isEmpty())
        return problem(describe(*bad), QCoreApplication::translate("keeping", "The meter starts at zero."));
    const Copy copy = keepAside(text);
    if (!copy.failure.isEmpty()) {
        mayWrite = false;
        return problem(describe(*bad),
                       QCoreApplication::translate("keeping", "What it holds could not be copied aside (%1). %2").arg(copy.failure, notKept));
    }
    return problem(describe(*bad),
                   QCoreApplication::translate("keeping", "What it held has been copied to \"%1\". The meter starts at zero "
                                  "and saves its reading into \"%2\" from now on.")
                       .arg(shown(copy.path), shown(filePath)));
}

ReadingStore::Copy ReadingStore::keepAside(const QByteArray& bytes)
{
    if (keptAside == bytes)
        return {};
    for (int n = 1; n < 1000; ++n) {
        const QString name = filePath + QStringLiteral(".unusable")
            + (n == 1 ? QString() : QStringLiteral("-%1").arg(n));
        // Copied aside already, by an earlier run that ended before saving.
        if (const keeping::Existing earlier = keeping::readExisting(name);
            earlier.exists && earlier.refused.isEmpty() && earlier.bytes == bytes) {
            keptAside = bytes;
            return {name, {}};
        }
        QFile copy(name);
        // NewOnly: an earlier copy is never written over. Readable by the
        // owner only, as nothing tells what the bytes are.
        if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            if (QFileInfo::exists(name) || QFileInfo(name).isSymLink())
                continue;
            return {{}, QStringLiteral("\"%1\": %2").arg(shown(name), copy.errorString())};
        }
        if (copy.write(bytes) != bytes.size() || !copy.flush() || !keeping::syncToDisk(copy).isEmpty()) {
            const QString why = QStringLiteral("\"%1\": %2").arg(shown(name), copy.errorString());
            // remove() would refuse: closing tries the failed flush again.
            copy.close();
            QFile::remove(name);
            return {{}, why};
        }
        keptAside = bytes;
        return {name, {}};
    }
    //: Completes "What it holds could not be copied aside (%1)."
    const QString tooMany = QCoreApplication::translate("keeping", "too many copies beside it already");
    return {{}, tooMany};
}

QString ReadingStore::save(const meter::Reading& reading, const meter::profile::Reminder& reminder)
{
    const auto failure = [this](const QString& why) {
        //: %1 is the kept file, %2 why (starting in lower case).
        return QCoreApplication::translate("keeping", "The reading cannot be saved to \"%1\" (%2).").arg(shown(filePath), why);
    };
    if (!mayWrite)
        return failure(QCoreApplication::translate("keeping", "the file is left as it was found"));
    if (const QString bad = nameProblem(); !bad.isEmpty())
        return failure(bad.chopped(1));
    // Never kept without the lock: where it could not be made at the start
    // (a read-only folder), it is tried again first.
    if (lockWanted && !lockHeld) {
        if (const QString held = lock(); !held.isEmpty())
            return failure(QCoreApplication::translate("keeping", "another meter keeps it now"));
        if (!lockHeld)
            return failure(lockMissing);
    }
    const QFileInfo info(filePath);
    if (!QDir().mkpath(info.absolutePath()))
        return failure(QCoreApplication::translate("keeping", "its folder cannot be made"));

    const keeping::Existing existing = keeping::readExisting(filePath);
    if (!existing.refused.isEmpty())
        return failure(existing.refused.chopped(1));
    const std::string_view old(existing.bytes.constData(), static_cast<std::size_t>(existing.bytes.size()));
    const auto now = meter::profile::read(old);
    const auto* bad = std::get_if<meter::profile::Problem>(&now);
    if (bad && bad->refusesWriting())
        return failure(describe(*bad).chopped(1));
    // Bytes that do not make a reading are copied aside before they are
    // written over, even when they appeared after the load.
    if (!existing.bytes.isEmpty() && bad) {
        const Copy copy = keepAside(existing.bytes);
        if (!copy.failure.isEmpty())
            return failure(QCoreApplication::translate("keeping", "what it holds cannot be used and could not be copied aside: %1")
                               .arg(copy.failure));
    }
    QByteArray bytes = QByteArray::fromStdString(meter::profile::write(old, reading, reminder));
    // The line ends a file has are kept; a new one gets the system's own, as
    // older Notepads show a file with bare LFs on one line.
    if (keeping::lineEndsCrLf && old.find('\n') == std::string_view::npos)
        bytes.replace("\n", "\r\n");
    // Never written: what the next load would refuse.
    if (static_cast<std::size_t>(bytes.size()) > meter::profile::maxFileSize) {
        const int count = keeping::pluralCount(bytes.size());
        //: %1 is the size the file would have; %2 is 1048576.
        return failure(QCoreApplication::translate("keeping",
                                                   "with the reading written in, it would be %1 bytes long, more "
                                                   "than the %2 bytes a kept reading may be; make the rest of the "
                                                   "file shorter",
                                                   nullptr, count)
                           .arg(bytes.size())
                           .arg(meter::profile::maxFileSize));
    }

    // Another program that has the file open for a moment (an editor, a
    // virus scanner) keeps Windows from replacing it: that is tried again.
    for (int attempt = 1;; ++attempt) {
        QSaveFile file(filePath);
        if (!file.open(QIODevice::WriteOnly)) {
            // The new file is made beside the old one: a folder that may
            // not be written in fails the save, however writable the file.
            const QString folder = QFileInfo(target()).absolutePath();
            if (QFileInfo::exists(filePath) && !QFileInfo(folder).isWritable())
                return failure(QCoreApplication::translate("keeping", "its folder \"%1\" may not be written in, and a save puts a new file "
                                              "in place of the old one there: %2")
                                   .arg(shown(folder), file.errorString()));
            return failure(file.errorString());
        }
        // Small writes are only buffered: a full disk shows when they are flushed,
        // and commit() would then put a cut-short file in place of the old one.
        const qint64 written = writer->write(file, bytes);
        const auto abandon = [&](const QString& why) {
            file.cancelWriting();
            return failure(why);
        };
        if (written != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError)
            return abandon(file.errorString());
        // Space the file system only promised may still run out here.
        if (const QString why = keeping::syncToDisk(file); !why.isEmpty())
            return abandon(why);
        writer->beforeCommit();
        if (file.commit()) {
            // The rename itself is on the disk only once the folder is: a
            // power loss could otherwise bring the old file back.
            if (const QString why = keeping::syncFolder(QFileInfo(target()).absolutePath()); !why.isEmpty())
                return failure(QCoreApplication::translate("keeping", "the new file is in place, but its folder could not be written out to "
                                              "the disk: %1").arg(why));
            return {};
        }
        if (file.error() != QFileDevice::RenameError || attempt == 5)
            return failure(file.errorString());
        QThread::msleep(100);
    }
}

} // namespace keeping
