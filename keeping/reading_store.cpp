// SPDX-License-Identifier: GPL-3.0-or-later
#include "keeping/reading_store.h"

#include "keeping/file_system.h"
#include "keeping/lock.h"

#include "meter/profile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>

namespace {

using keeping::Problem;

Problem describe(const meter::profile::Problem& problem)
{
    Problem p;
    p.key = QString::fromStdString(problem.key);
    p.value = QString::fromStdString(problem.value);
    switch (problem.kind) {
    case meter::profile::Problem::Missing:
        p.kind = Problem::Kind::MissingKey;
        p.value = QString::fromLatin1(meter::profile::section.data(), static_cast<qsizetype>(meter::profile::section.size()));
        break;
    case meter::profile::Problem::NotNumeric:
        p.kind = Problem::Kind::NotNumeric;
        break;
    case meter::profile::Problem::OutOfRange:
        p.kind = Problem::Kind::OutOfRange;
        p.limit = problem.max;
        break;
    case meter::profile::Problem::TooLarge:
        p.kind = Problem::Kind::TextTooLarge;
        p.limit = static_cast<qint64>(meter::profile::maxFileSize);
        break;
    case meter::profile::Problem::Encoding:
        p.kind = Problem::Kind::Encoding;
        break;
    case meter::profile::Problem::Binary:
        p.kind = Problem::Kind::Binary;
        break;
    }
    return p;
}

Problem simply(Problem::Kind kind, const QString& reason = {}, const QString& other = {})
{
    Problem p;
    p.kind = kind;
    p.reason = reason;
    p.other = other;
    return p;
}

// A name that came from bytes that are not UTF-8 holds U+FFFD in their
// place, and would name a different file.
const QLatin1String lockSuffix(".lock");

std::optional<Problem> badName(const QString& path)
{
    // "new/" would have the folder made for its lock, and then be refused
    // as that folder.
    const QString generic = QDir::fromNativeSeparators(path);
    if (const QString last = generic.section(QLatin1Char('/'), -1);
        last.isEmpty() || last == QLatin1String(".") || last == QLatin1String("..")) {
        Problem p = simply(Problem::Kind::NamesAFolder);
        p.value = last.isEmpty() ? QString(QDir::separator()) : last;
        return p;
    }
    // Written into, another meter's lock file would be copied aside and
    // then deleted by that meter.
    if (path.endsWith(lockSuffix, keeping::namesIgnoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive)) {
        Problem p = simply(Problem::Kind::LockName);
        p.value = lockSuffix;
        return p;
    }
    if (!path.contains(QChar::ReplacementCharacter))
        return std::nullopt;
    return simply(Problem::Kind::NotUtf8Name);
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

Problem ReadingStore::about(Problem p) const
{
    p.path = filePath;
    return p;
}

std::optional<Problem> ReadingStore::nameProblem() const
{
    if (auto bad = badName(filePath))
        return bad;
    if (auto unfit = keeping::unfitPlace(filePath))
        return unfit;
    // Before anything follows a link that another user may have put there.
    if (auto planted = keeping::foreignLink(filePath))
        return planted;
    if (auto tooLong = keeping::nameTooLong(target()))
        return tooLong;
    // Through a link to a name that is not UTF-8, a save would make a third
    // file named with U+FFFD beside the one read.
    const QString real = target();
    if (real.contains(QChar::ReplacementCharacter))
        return simply(Problem::Kind::LinkToNotUtf8Name, {}, real);
    return badName(real);
}

std::optional<Problem> ReadingStore::lock()
{
    if (lockHeld)
        return std::nullopt;
    lockWanted = true;
    lockMissing.reset();
    // A file that will not be kept needs no lock, nor a folder made for it.
    if (nameProblem())
        return std::nullopt;
    const QString kept = target();
    const QString lockPath = kept + lockSuffix;
    QDir().mkpath(QFileInfo(kept).absolutePath());
    keeping::LockAttempt attempt = keeping::takeLock(lockPath, kept);
    if (attempt.held) {
        lockHeld = std::move(attempt.held);
        secondLockLost = std::move(attempt.secondLost);
        if (secondLockLost)
            secondLockLost->path = filePath;
        // No meter saves into the file but this one now: what a killed one's
        // save left half-made may go.
        keeping::removeLeftoverSaves(kept);
        return std::nullopt;
    }
    // Nothing can be saved there either: the meter starts, and tells at the
    // first save, which tries the lock again.
    if (attempt.unwritable) {
        Problem missing = about(*attempt.refused);
        missing.kind = Problem::Kind::NoLockFile;
        lockMissing = missing;
        return std::nullopt;
    }
    return about(*attempt.refused);
}

QString ReadingStore::defaultPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
#if defined(Q_OS_UNIX)
    // A relative XDG_DATA_HOME is to be ignored, as the base-directory rules
    // say; taken as it is, the file would follow the current folder.
    // Without HOME, Qt takes "/" for the home folder (and a relative one
    // would follow the current folder); the user database
    // knows the real one.
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    const bool dataHomeUsed = !dataHome.isEmpty() && QDir::isAbsolutePath(dataHome);
    if (!dataHomeUsed && (!dataHome.isEmpty() || !qEnvironmentVariable("HOME").startsWith(QLatin1Char('/')))) {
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

std::variant<meter::Reading, Problem> ReadingStore::load()
{
    const auto refused = [this](Problem p, Problem::Then then = Problem::Then::NotKept) {
        p = about(p);
        p.then = then;
        if (then != Problem::Then::StartsAtZero && then != Problem::Then::CopiedAside)
            mayWrite = false;
        return p;
    };
    if (auto bad = nameProblem())
        return refused(*bad);
    const keeping::Existing existing = keeping::readExisting(filePath);
    if (existing.refused)
        return refused(*existing.refused);
    seen = true;
    known = keeping::stampOf(filePath);
    knownBytes = existing.bytes;
    if (!existing.exists)
        return meter::Reading{};
    const QByteArray& text = existing.bytes;
    const auto result = meter::profile::read(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    const auto* bad = std::get_if<meter::profile::Problem>(&result);
    if (!bad) {
        reminderFound = meter::profile::readReminder(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
        return std::get<meter::Reading>(result);
    }
    if (bad->refusesWriting())
        return refused(describe(*bad));
    if (text.isEmpty())
        return refused(describe(*bad), Problem::Then::StartsAtZero);
    const Copy copy = keepAside(text);
    if (copy.noName)
        return refused(describe(*bad), Problem::Then::TooManyCopies);
    Problem p = describe(*bad);
    p.copy = copy.path;
    if (!copy.failure.isEmpty()) {
        p.copyFailure = copy.failure;
        return refused(p, Problem::Then::CopyFailed);
    }
    return refused(p, Problem::Then::CopiedAside);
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
            earlier.exists && !earlier.refused && earlier.bytes == bytes) {
            keptAside = bytes;
            return {name, {}};
        }
        QFile copy(name);
        // NewOnly: an earlier copy is never written over. Readable by the
        // owner only, as nothing tells what the bytes are.
        if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            if (QFileInfo::exists(name) || QFileInfo(name).isSymLink())
                continue;
            return {name, copy.errorString()};
        }
        if (copy.write(bytes) != bytes.size() || !copy.flush() || !keeping::syncToDisk(copy).isEmpty()) {
            const QString why = copy.errorString();
            // remove() would refuse: closing tries the failed flush again.
            copy.close();
            QFile::remove(name);
            return {name, why};
        }
        keptAside = bytes;
        return {name, {}};
    }
    return {{}, {}, true};
}

std::optional<Problem> ReadingStore::save(const meter::Reading& reading, const meter::profile::Reminder& reminder)
{
    const auto failure = [this](Problem::Kind kind, const QString& reason = {}, const QString& other = {}) {
        return about(simply(kind, reason, other));
    };
    if (!mayWrite)
        return failure(Problem::Kind::LeftAsFound);
    // A file that the start would refuse is not written either.
    if (nameProblem())
        return failure(Problem::Kind::LeftAsFound);
    // Never kept without the lock: where it could not be made at the start
    // (a read-only folder), it is tried again first.
    if (lockWanted && !lockHeld) {
        if (lock())
            return failure(Problem::Kind::AnotherMeterNow);
        if (!lockHeld)
            return lockMissing;
    }
    const QFileInfo info(filePath);
    if (!QDir().mkpath(info.absolutePath()))
        return failure(Problem::Kind::FolderCannotBeMade);

    const keeping::Existing existing = keeping::readExisting(filePath);
    const std::optional<keeping::Stamp> stamp = keeping::stampOf(filePath);
    // Another meter (one the lock did not keep off, through a file system
    // that passes no locks on) or a program has written the file since:
    // what it holds now is not this meter's to replace. A file removed
    // meanwhile holds nothing to lose.
    if (seen && existing.exists && (stamp != known || existing.bytes != knownBytes))
        return keepApart(reading, reminder);
    if (!seen) {
        seen = true;
        known = stamp;
        knownBytes = existing.bytes;
    }
    if (existing.refused)
        return existing.refused->kind == Problem::Kind::Unreadable
            ? failure(Problem::Kind::WriteFailed, existing.refused->reason)
            : failure(Problem::Kind::LeftAsFound);
    const std::string_view old(existing.bytes.constData(), static_cast<std::size_t>(existing.bytes.size()));
    const auto now = meter::profile::read(old);
    const auto* bad = std::get_if<meter::profile::Problem>(&now);
    if (bad && bad->refusesWriting())
        return failure(Problem::Kind::LeftAsFound);
    // Bytes that do not make a reading are copied aside before they are
    // written over, even when they appeared after the load.
    if (!existing.bytes.isEmpty() && bad) {
        if (const Copy copy = keepAside(existing.bytes); copy.noName || !copy.failure.isEmpty())
            return failure(Problem::Kind::LeftAsFound);
    }
    QByteArray bytes = QByteArray::fromStdString(meter::profile::write(old, reading, reminder));
    // The line ends a file has are kept; a new one gets the system's own, as
    // older Notepads show a file with bare LFs on one line.
    if (keeping::lineEndsCrLf && old.find('\n') == std::string_view::npos)
        bytes.replace("\n", "\r\n");
    // Never written: what the next load would refuse.
    if (static_cast<std::size_t>(bytes.size()) > meter::profile::maxFileSize) {
        Problem p = failure(Problem::Kind::WouldBeTooLarge);
        p.number = bytes.size();
        p.limit = static_cast<qint64>(meter::profile::maxFileSize);
        return p;
    }

    // Refused by the save as well, in Qt's words and with the path in Qt's form.
    if (existing.exists && !QFileInfo(filePath).isWritable())
        return failure(Problem::Kind::FileNotWritable);

    // Another program that has the file open for a moment (an editor, a
    // virus scanner) keeps Windows from replacing it: that is tried again.
    for (int attempt = 1;; ++attempt) {
        QSaveFile file(filePath);
        if (!file.open(QIODevice::WriteOnly)) {
            // The new file is made beside the old one: a folder that may
            // not be written in fails the save, however writable the file.
            const QString folder = QFileInfo(target()).absolutePath();
            if (QFileInfo::exists(filePath) && !QFileInfo(folder).isWritable())
                return failure(Problem::Kind::FolderNotWritable, file.errorString(), folder);
            return failure(Problem::Kind::WriteFailed, file.errorString());
        }
        // Small writes are only buffered: a full disk shows when they are flushed,
        // and commit() would then put a cut-short file in place of the old one.
        const qint64 written = writer->write(file, bytes);
        const auto abandon = [&](const QString& why) {
            file.cancelWriting();
            return failure(Problem::Kind::WriteFailed, why);
        };
        if (written != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError)
            return abandon(file.errorString());
        // Space the file system only promised may still run out here.
        if (const QString why = keeping::syncToDisk(file); !why.isEmpty())
            return abandon(why);
        // A save as root leaves the file its owner's, who may save again.
        keeping::keepOwner(file, filePath);
        writer->beforeCommit();
        if (file.commit()) {
            // The rename itself is on the disk only once the folder is: a
            // power loss could otherwise bring the old file back.
            known = keeping::stampOf(filePath);
            knownBytes = bytes;
            if (const QString why = keeping::syncFolder(QFileInfo(target()).absolutePath()); !why.isEmpty())
                return failure(Problem::Kind::FolderNotSynced, why);
            return std::nullopt;
        }
        if (file.error() != QFileDevice::RenameError || attempt == 5)
            return failure(Problem::Kind::WriteFailed, file.errorString());
        QThread::msleep(100);
    }
}

std::optional<Problem> ReadingStore::keepApart(const meter::Reading& reading, const meter::profile::Reminder& reminder)
{
    const QString original = filePath;
    QString apart;
    for (int n = 1; n < 1000 && apart.isEmpty(); ++n) {
        const QString name = original + QStringLiteral(".conflict") + (n == 1 ? QString() : QStringLiteral("-%1").arg(n));
        if (!QFileInfo::exists(name) && !QFileInfo(name).isSymLink() && !QFileInfo::exists(name + lockSuffix))
            apart = name;
    }
    Problem told = about(simply(Problem::Kind::ChangedElsewhere, {}, apart));
    told.path = original;
    if (apart.isEmpty()) {
        told.kind = Problem::Kind::ChangedNotSaved;
        mayWrite = false;
        return told;
    }
    // The other meter may want the first file's lock once it is free.
    lockHeld.reset();
    lockMissing.reset();
    filePath = apart;
    seen = false;
    known.reset();
    knownBytes.clear();
    keptAside.reset();
    const bool locked = lockWanted;
    if (locked) {
        if (const auto refused = lock()) {
            told.kind = Problem::Kind::ChangedNotSaved;
            told.reason = refused->reason;
            return told;
        }
    }
    if (const auto failed = save(reading, reminder)) {
        told.kind = Problem::Kind::ChangedNotSaved;
        told.reason = failed->reason;
    }
    return told;
}

} // namespace keeping
