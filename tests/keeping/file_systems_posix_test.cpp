// SPDX-License-Identifier: GPL-3.0-or-later
// The lock and the kept file on real file systems made for the test: FAT
// through fusefat and a folder seen twice through bindfs, each in a mount
// namespace of the test's own; real second meters in processes of their
// own, meters killed at any moment, and twenty started at once.
#include "child_process.h"
#include "failing_writer.h"
#include "keeping_files.h"

#include <QStandardPaths>

#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace testing_support;

namespace {

using keeping::ReadingStore;
using Kind = keeping::Problem::Kind;

constexpr int skip = 77;

bool run(const QString& command)
{
    return std::system(QFile::encodeName(command + QStringLiteral(" >/dev/null 2>&1")).constData()) == 0;
}

struct Place {
    const char* name;
    const char* tool;   // what must be installed for it, with its Debian package
    // Makes the folder `root`/kept (and, where the file system gives one
    // folder two names, `root`/view) in this process's own mount
    // namespace; false where that cannot be done here.
    std::function<bool(const QString& root)> make;
};

void PrintTo(const Place& c, std::ostream* os) { *os << c.name; }

bool privateMounts()
{
    return ::geteuid() == 0 && ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

bool fat(const QString& root)
{
    const QString image = root + QStringLiteral("/fat.img");
    const QString kept = root + QStringLiteral("/kept");
    return QDir().mkpath(kept) && run(QStringLiteral("truncate -s 8M '%1'").arg(image))
        && run(QStringLiteral("mkfs.vfat '%1'").arg(image)) && privateMounts()
        && run(QStringLiteral("fusefat -o rw+ '%1' '%2'").arg(image, kept));
}

bool bound(const QString& root)
{
    const QString kept = root + QStringLiteral("/kept");
    const QString view = root + QStringLiteral("/view");
    return QDir().mkpath(kept) && QDir().mkpath(view) && privateMounts()
        && run(QStringLiteral("bindfs '%1' '%2'").arg(kept, view));
}

bool plain(const QString& root)
{
    return QDir().mkpath(root + QStringLiteral("/kept"));
}

const std::array places{Place{"tmp", nullptr, plain}, Place{"fat", "fusefat", fat}, Place{"bindfs", "bindfs", bound}};

// Runs `body` in a child with the place made under `root`, unmounting what
// was mounted when it ends; skip where the place cannot be made here.
int onPlace(const Place& place, const QString& root, const std::function<int()>& body)
{
    if (place.tool && QStandardPaths::findExecutable(QString::fromLatin1(place.tool)).isEmpty())
        return skip;
    return inChild([&] {
        if (!place.make(root))
            return skip;
        const int code = body();
        for (const char* folder : {"/view", "/kept"})
            ::umount2(QFile::encodeName(root + QString::fromLatin1(folder)).constData(), MNT_DETACH);
        return code;
    });
}

class Places : public testing::TestWithParam<Place> {
protected:
    QTemporaryDir dir;
    QString kept = dir.filePath(QStringLiteral("kept"));

    void expectRan(int code, const char* meaning)
    {
        if (code == skip)
            GTEST_SKIP() << "needs root, a mount namespace of its own and " << (GetParam().tool ? GetParam().tool : "nothing more");
        EXPECT_EQ(code, 0) << meaning;
    }
};

// Whether a second meter, a process of its own, may keep `path`.
int secondMeter(const QString& path)
{
    return inChild([&] {
        const auto refused = ReadingStore(path).lock();
        return !refused ? 1 : refused->kind == Kind::AnotherMeter ? 0 : 2;
    });
}

// A second meter on the same file by another name of it, which the file
// system's locks do not see as one (FAT's other case, bindfs's second
// view), finds the first one's note and does not start.
TEST_P(Places, ASecondMeterByAnotherNameDoesNotStart)
{
    const QString other = QString::fromLatin1(GetParam().name) == QLatin1String("fat") ? kept + QStringLiteral("/R.INI")
        : QString::fromLatin1(GetParam().name) == QLatin1String("bindfs")           ? dir.filePath(QStringLiteral("view/r.ini"))
                                                                                    : kept + QStringLiteral("/r.ini");
    expectRan(onPlace(GetParam(), dir.path(), [&] {
                  ReadingStore first(kept + QStringLiteral("/r.ini"));
                  if (first.lock())
                      return 3;
                  return secondMeter(other);
              }),
              "1: the second meter ran, 2: it was refused for another reason, 3: the first did not start");
}

// A meter killed between making its lock file and writing its note leaves
// it empty. Where lock files are made by name (FAT), the next meter takes
// it for the leftover it is; elsewhere no lock file is ever seen empty, and
// an empty file there is someone else's.
TEST_P(Places, AnEmptyLockFileOfThisUserIsALeftoverOnlyWhereLocksAreMadeByName)
{
    const bool byName = QString::fromLatin1(GetParam().name) == QLatin1String("fat");
    expectRan(onPlace(GetParam(), dir.path(), [&] {
                  const QString path = kept + QStringLiteral("/r.ini");
                  const int fd = ::open(QFile::encodeName(path + QStringLiteral(".lock")).constData(), O_CREAT | O_EXCL | O_RDWR, 0600);
                  if (fd < 0)
                      return 3;
                  ::close(fd);
                  ReadingStore store(path);
                  const auto refused = store.lock();
                  if (byName)
                      return !refused && secondMeter(path) == 0 ? 0 : 1;
                  return refused && refused->kind == Kind::ForeignEmpty ? 0 : 2;
              }),
              "1: the leftover kept the meter out, 2: someone's empty file was taken for a lock, 3: no file made");
}

// Killed at any moment, in a save or out of one: the file is always a whole
// reading, never older than the last save the meter finished, and the next
// meter always starts.
TEST_P(Places, AMeterKilledAtAnyMomentLosesNothingSaved)
{
    expectRan(onPlace(GetParam(), dir.path(), [&] {
                  const QString path = kept + QStringLiteral("/r.ini");
                  std::int16_t saved = 0;
                  for (int round = 0; round < 40; ++round) {
                      int done[2];
                      if (::pipe(done) != 0)
                          return 10;
                      ChildProcess meter([&] {
                          ::close(done[0]);
                          ReadingStore store(path);
                          if (store.lock() || !std::holds_alternative<meter::Reading>(store.load()))
                              return 1;
                          for (std::int16_t h = static_cast<std::int16_t>(saved + 1);; ++h) {
                              if (store.save({h, 0, 0, 0}))
                                  return 2;
                              [[maybe_unused]] const auto n = ::write(done[1], &h, sizeof h);
                          }
                      });
                      ::close(done[1]);
                      // Killed after a number of finished saves that differs
                      // from round to round, then at once or in the next one.
                      std::int16_t last = saved;
                      for (int n = 0; n < 1 + round % 5 && ::read(done[0], &last, sizeof last) == sizeof last; ++n) {
                      }
                      if (round % 2)
                          ::usleep(static_cast<useconds_t>(round * 37 % 400));
                      ::kill(meter.pid(), SIGKILL);
                      while (::read(done[0], &last, sizeof last) == sizeof last) {
                      }
                      ::close(done[0]);
                      if (!meter.wait().signalled)
                          return 3;
                      ReadingStore next(path);
                      if (next.lock())
                          return 4;
                      const auto loaded = next.load();
                      const auto* reading = std::get_if<meter::Reading>(&loaded);
                      if (!reading || reading->Hours < last)
                          return 5;
                      saved = reading->Hours;
                  }
                  return 0;
              }),
              "1: a meter did not start, 2: a save failed, 3: not killed, 4: the next meter was refused, 5: the file "
              "was not whole or lost a finished save");
}

// A meter killed in a save, where the new file is made by name (FAT), leaves
// it beside the kept one, empty; the next meter removes it, and only it:
// not a file with bytes in (it may be a reading newer than the kept one),
// nor one of another name.
TEST_P(Places, WhatAKilledSaveLeftIsRemovedAtTheNextStart)
{
    expectRan(onPlace(GetParam(), dir.path(), [&] {
                  const QString path = kept + QStringLiteral("/r.ini");
                  const QStringList others{QStringLiteral("r.ini.Qwerty"), QStringLiteral("r.ini.abc123"),
                                           QStringLiteral("r.ini.abcdefg"), QStringLiteral("s.ini.abcdef")};
                  for (const QString& name : others)
                      if (!putFile(kept + QLatin1Char('/') + name, name.startsWith(QLatin1String("r.ini.Q")) ? kept120 : QByteArray()))
                          return 10;
                  ChildProcess meter([&] {
                      ReadingStore store(path, std::make_unique<testing_support::FailingWriter>([](QIODevice&, const QByteArray&) {
                          ::raise(SIGKILL);
                          return qint64(-1);
                      }));
                      if (store.lock())
                          return 1;
                      [[maybe_unused]] const auto failed = store.save({1, 0, 0, 0});
                      return 2;
                  });
                  if (!meter.wait().signalled)
                      return 3;
                  ReadingStore next(path);
                  if (next.lock())
                      return 4;
                  QStringList left = QDir(kept).entryList(QDir::Files | QDir::Hidden);
                  left.removeAll(QStringLiteral("r.ini.lock"));
                  // Names as the file system keeps them (FAT in capitals, or as made).
                  QStringList wanted = others;
                  for (QString& name : left)
                      name = name.toLower();
                  for (QString& name : wanted)
                      name = name.toLower();
                  left.sort();
                  wanted.sort();
                  if (left != wanted) {
                      std::fprintf(stderr, "left: %s\n", qPrintable(left.join(QLatin1Char(' '))));
                      return 5;
                  }
                  return 0;
              }),
              "1: the meter did not start, 2: it was not killed in its save, 3: nor by the signal, 4: the next meter "
              "did not start, 5: what the save left is still there, or another file is gone");
}

// Twenty meters started at once on one file, by all its names: exactly one
// keeps it, and every other one is told that another runs.
TEST_P(Places, OfTwentyMetersStartedAtOnceOneRuns)
{
    // On FAT by one name: fusefat gives each spelling a file of its own in
    // the kernel, whose cached sizes hide a note written through the other
    // for a moment (the README's Limits; what is kept stays safe, as no save
    // writes over a file another has written).
    const bool twoViews = QString::fromLatin1(GetParam().name) == QLatin1String("bindfs");
    expectRan(onPlace(GetParam(), dir.path(), [&] {
                  for (int round = 0; round < 5; ++round) {
                      int go[2], hold[2], told[2];
                      if (::pipe(go) != 0 || ::pipe(hold) != 0 || ::pipe(told) != 0)
                          return 10;
                      std::vector<ChildProcess> meters;
                      for (int i = 0; i < 20; ++i) {
                          const QString path = twoViews && i % 2 ? dir.filePath(QStringLiteral("view/r.ini"))
                                                                 : kept + QStringLiteral("/r.ini");
                          meters.emplace_back([&, path] {
                              ::close(go[1]);
                              ::close(hold[1]);
                              char byte = 0;
                              [[maybe_unused]] const auto n = ::read(go[0], &byte, 1);
                              ReadingStore store(path);
                              const auto refused = store.lock();
                              const char outcome = !refused ? 'r' : refused->kind == Kind::AnotherMeter ? 'b' : 'x';
                              if (outcome == 'x')
                                  std::fprintf(stderr, "%s\n", qPrintable(said(refused)));
                              [[maybe_unused]] const auto m = ::write(told[1], &outcome, 1);
                              // The one that runs holds the file until all have tried.
                              [[maybe_unused]] const auto k = ::read(hold[0], &byte, 1);
                              return 0;
                          });
                      }
                      ::close(go[0]);
                      ::close(hold[0]);
                      ::close(told[1]);
                      ::close(go[1]);   // all go at once
                      int running = 0, busy = 0, other = 0;
                      char outcome = 0;
                      for (int i = 0; i < 20 && ::read(told[0], &outcome, 1) == 1; ++i)
                          ++(outcome == 'r' ? running : outcome == 'b' ? busy : other);
                      ::close(told[0]);
                      ::close(hold[1]);
                      meters.clear();
                      if (running != 1 || busy != 19) {
                          std::fprintf(stderr, "round %d: %d ran, %d were told another runs, %d something else\n", round, running, busy, other);
                          return 1;
                      }
                  }
                  return 0;
              }),
              "1: not exactly one meter ran, or a loser was told something else");
}

INSTANTIATE_TEST_SUITE_P(FileSystems, Places, testing::ValuesIn(places), [](const auto& c) { return std::string(c.param.name); });

} // namespace
