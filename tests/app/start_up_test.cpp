// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: what happens before the main window is the user's.
#include "app/launch.h"
#include "gui_helpers.h"
#include "keeping/file_system.h"
#include "kept_files.h"
#include "keeping/reading_store.h"
#include "keeping_messages/messages.h"
#include "main_window/frmVelto.h"
#include "main_window/reading_label.h"

#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QScopeGuard>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

#ifdef Q_OS_UNIX
#include "app/come_forward.h"
#include "child_process.h"
#include "other_user.h"

#include <csignal>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

using namespace testing_support;

#ifdef Q_OS_UNIX
namespace {

// A listening socket at `path`, as a squatter would make one.
int listenAt(const QByteArray& path)
{
    ::unlink(path.constData());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 4) != 0)
        return -1;
    return fd;
}

// What a squatter does with each caller.
enum class Squatter { Silent, Garbage, OtherUser, Stale, NotASocket };

} // namespace
Q_DECLARE_METATYPE(Squatter)
#endif

class StartUpTest : public QObject {
    Q_OBJECT

    QPointer<frmVelto> w;

private slots:
    void cleanup() { closeWindows(w); }

    // The second meter on a file says why and does not start; the first
    // keeps counting into the file.
    void aSecondMeterOnTheSameFileDoesNotStart()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Velto.ini"));
        auto store = std::make_unique<keeping::ReadingStore>(path);
        QVERIFY(!store->lock());
        w = openMainWindow([&](frmVelto* f) { f->keepReadingIn(std::move(store)); });
        QVERIFY(QTest::qWaitForWindowActive(w));
        realClick(w->startButton);
        tick(w, 300);
        realClick(w->pauseButton);

        auto seen = answerNextBox(press(QMessageBox::Ok));
        CommandLine::Options second;
        second.keepReading = path;
        QCOMPARE(app::launch(second), std::optional<int>(1));
        QVERIFY(seen->shown);
        QVERIFY2(seen->text.contains(QStringLiteral("already running and keeping its reading in \"%1\"").arg(keeping_messages::path(path))),
                 qPrintable(seen->text));
        QVERIFY2(seen->text.contains(QStringLiteral("this one does not start")), qPrintable(seen->text));
        QCOMPARE(seen->textFormat, Qt::PlainText);
        QVERIFY(sameFace(seen->textFont, w->font()));
        const auto meters = QApplication::topLevelWidgets();
        QCOMPARE(std::count_if(meters.begin(), meters.end(), [](QWidget* t) { return qobject_cast<frmVelto*>(t); }), 1);

        realClick(w->startButton);
        tick(w, 30);
        w->close();
        QCOMPARE(keptText(path), QStringLiteral("000000:00:33.0"));
    }

    // A path too long for a line of the box (the 304 characters)
    // wraps instead of running off the box's edge, and the box's Ctrl+C
    // (and, where its text can be selected, copying all of it) gives the
    // whole path as it is, without what lets it wrap.
    void aLongPathInTheLockBoxIsShownWhole_data()
    {
        QTest::addColumn<QStringList>("folders");
        QTest::newRow("long folders") << QStringList{QString(70, u'a'), QString(80, u'b'), QString(80, u'c'), QString(40, u'd')};
        QTest::newRow("one long name") << QStringList{QStringLiteral("x") + QString(220, u'y') + QStringLiteral("z")};
    }

    void aLongPathInTheLockBoxIsShownWhole()
    {
        QFETCH(QStringList, folders);
        QTemporaryDir dir;
        const QString folder = dir.filePath(folders.join(u'/'));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/Velto.ini");
        keeping::ReadingStore first(path);
        QVERIFY(!first.lock());
        const QString native = keeping_messages::path(path);
        QString cut = QStringLiteral("no box");
        QString copied, selected;
        bool tall = false;
        auto seen = answerNextBox([&](QMessageBox* box) {
            auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            // Its widest part that cannot break is what would be cut.
            cut = label->minimumSizeHint().width() <= label->width()
                            ? QString()
                            : QStringLiteral("a part %1 px wide in a label %2 px wide")
                                  .arg(label->minimumSizeHint().width()).arg(label->width());
            tall = label->heightForWidth(label->width()) <= label->height();
            QGuiApplication::clipboard()->clear();
            QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
            copied = QGuiApplication::clipboard()->text();
            if (label->textInteractionFlags() & Qt::TextSelectableByMouse) {
                label->setSelection(0, int(label->text().size()));
                QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
                selected = QGuiApplication::clipboard()->text();
            }
            box->button(QMessageBox::Ok)->click();
        });
        CommandLine::Options second;
        second.keepReading = path;
        QCOMPARE(app::launch(second), std::optional<int>(1));
        QVERIFY(seen->shown);
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
        QVERIFY2(tall, "every line of the text is drawn");
        QVERIFY2(copied.contains(QStringLiteral("keeping its reading in \"%1\"").arg(native)), qPrintable(copied));
        QVERIFY2(!copied.contains(QChar(0x200B)), qPrintable(copied));
        if (!selected.isNull()) {
            QVERIFY2(selected.contains(QStringLiteral("\"%1\"").arg(native)), qPrintable(selected));
            QCOMPARE(selected.size(), QString(seen->text).remove(QChar(0x200B)).size());
        }
    }

    // The Return that started the program, still held, does not answer the
    // box before it is read.
    void aHeldKeyDoesNotAnswerTheLockBox()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Velto.ini"));
        keeping::ReadingStore first(path);
        QVERIFY(!first.lock());
        bool openAfterRepeats = false;
        auto seen = answerNextBox([&](QMessageBox* box) {
            sendHeldKey(box, Qt::Key_Return, Qt::NoModifier, true);
            openAfterRepeats = box->isVisible();
            if (openAfterRepeats)
                QTest::keyClick(box, Qt::Key_Return);
        });
        CommandLine::Options second;
        second.keepReading = path;
        QCOMPARE(app::launch(second), std::optional<int>(1));
        QVERIFY(seen->shown);
        QVERIFY(openAfterRepeats);
    }

#ifdef Q_OS_UNIX
    // Where something else answers for the meter that keeps the file (or
    // nothing does), the second start is refused as before, at once or
    // after a few seconds, never held up for good; an answer from another
    // user's process is not taken.
    void aSquattedChannelIsNotTaken_data()
    {
        QTest::addColumn<Squatter>("squatter");
        QTest::newRow("silent") << Squatter::Silent;
        QTest::newRow("garbage") << Squatter::Garbage;
        QTest::newRow("another user's") << Squatter::OtherUser;
        QTest::newRow("stale socket") << Squatter::Stale;
        QTest::newRow("not a socket") << Squatter::NotASocket;
    }

    void aSquattedChannelIsNotTaken()
    {
        QFETCH(Squatter, squatter);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Velto.ini"));
        keeping::ReadingStore first(path);
        QVERIFY(!first.lock());
        const QByteArray channel = app::callPath(path);
        QVERIFY(!channel.isEmpty());
        int ready[2];
        QCOMPARE(::pipe(ready), 0);
        std::unique_ptr<ChildProcess> child;
        const auto ended = qScopeGuard([&] {
            if (child)
                ::kill(child->pid(), SIGKILL);
            ::close(ready[0]);
            ::close(ready[1]);
        });
        if (squatter == Squatter::NotASocket) {
            ::unlink(channel.constData());
            QVERIFY(putFile(QFile::decodeName(channel), "Quorvel Timer: came forward\n"));
        } else if (squatter == Squatter::Stale || squatter == Squatter::Silent) {
            const int fd = listenAt(channel);
            QVERIFY(fd >= 0);
            // Stale: no one listens any more. Silent: no one ever accepts.
            if (squatter == Squatter::Stale)
                ::close(fd);
        } else {
            // Another user's socket is made where that user may write, and
            // then put in place, as no other user could put it there.
            const QByteArray made = squatter == Squatter::OtherUser
                ? QFile::encodeName(dir.filePath(QStringLiteral("theirs.sock")))
                : channel;
            QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                  | QFileDevice::ReadOther | QFileDevice::WriteOther
                                                  | QFileDevice::ExeOther);
            child = std::make_unique<ChildProcess>([&] {
                if (squatter == Squatter::OtherUser && !becomeUser(unusedUid()))
                    return 2;
                const int fd = listenAt(made);
                [[maybe_unused]] const auto told = ::write(ready[1], "!", 1);
                for (;;) {
                    const int caller = ::accept(fd, nullptr, nullptr);
                    char buffer[1024];
                    [[maybe_unused]] const auto got = ::recv(caller, buffer, sizeof buffer, 0);
                    const QByteArray answer = squatter == Squatter::Garbage ? QByteArray(5000, '\n')
                                                                             : QByteArray("Quorvel Timer: came forward\n");
                    [[maybe_unused]] const auto sent = ::send(caller, answer.constData(), static_cast<size_t>(answer.size()), MSG_NOSIGNAL);
                    ::close(caller);
                }
            });
            char byte = 0;
            QCOMPARE(::read(ready[0], &byte, 1), 1);
            if (made != channel && ::rename(made.constData(), channel.constData()) != 0)
                QSKIP("the private folder is on another file system than the test's");
        }
        auto seen = answerNextBox(press(QMessageBox::Ok));
        CommandLine::Options second;
        second.keepReading = path;
        QCOMPARE(app::launch(second), std::optional<int>(1));
        QVERIFY(seen->shown);
        QVERIFY2(seen->text.contains(QStringLiteral("already running")), qPrintable(seen->text));
    }

    // A caller that says nothing, or too much, is dropped: the meter keeps
    // counting and comes forward for the next real second start.
    void aHostileCallerIsDropped()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Velto.ini"));
        CommandLine::Options options;
        options.keepReading = path;
        QCOMPARE(app::launch(options), std::nullopt);
        const auto meters = QApplication::topLevelWidgets();
        const auto found = std::find_if(meters.begin(), meters.end(), [](QWidget* t) { return qobject_cast<frmVelto*>(t); });
        QVERIFY(found != meters.end());
        w = static_cast<frmVelto*>(*found);
        QVERIFY(QTest::qWaitForWindowActive(w));
        realClick(w->startButton);
        w->showMinimized();

        const QByteArray channel = app::callPath(path);
        const auto caller = [&](const QByteArray& says) {
            return std::make_unique<ChildProcess>([&] {
                const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
                sockaddr_un address{};
                address.sun_family = AF_UNIX;
                std::memcpy(address.sun_path, channel.constData(), static_cast<size_t>(channel.size()));
                if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
                    return 2;
                [[maybe_unused]] const auto sent = ::send(fd, says.constData(), static_cast<size_t>(says.size()), MSG_NOSIGNAL);
                // Holds on until the meter lets go.
                char byte = 0;
                while (::recv(fd, &byte, 1, 0) > 0) {
                }
                return 0;
            });
        };
        auto silent = caller({});
        auto flood = caller(QByteArray(100000, 'x'));
        auto half = caller("Quorvel Timer: come forward\nno end of line");
        // Dropped, each of them: their calls end.
        for (auto* c : {silent.get(), flood.get(), half.get()})
            QTRY_VERIFY_WITH_TIMEOUT(!c->running(), 20000);
        ChildProcess second([&] { return app::askToComeForward(path) ? 0 : 1; });
        QTRY_VERIFY_WITH_TIMEOUT(!second.running(), 20000);
        QCOMPARE(second.wait().code, 0);
        QTRY_VERIFY(!w->isMinimized());
        const QString reading = w->readingLabel->text();
        QTRY_VERIFY(w->readingLabel->text() != reading);
    }
#endif
};

QTEST_MAIN(StartUpTest)
#include "start_up_test.moc"
