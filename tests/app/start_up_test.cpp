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

#ifdef Q_OS_WIN
#include "app/come_forward.h"

#include <atomic>
#include <thread>

#include <windows.h>
#include <aclapi.h>
#include <sddl.h>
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

#ifdef Q_OS_WIN
namespace {

struct Closed {
    void operator()(HANDLE h) const
    {
        if (h && h != INVALID_HANDLE_VALUE)
            CloseHandle(h);
    }
};
using Handle = std::unique_ptr<std::remove_pointer_t<HANDLE>, Closed>;

// The SID this test runs as, written out.
QString ownSid()
{
    HANDLE token = nullptr;
    OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token);
    const Handle held(token);
    char buffer[256];
    DWORD size = 0;
    wchar_t* text = nullptr;
    if (!GetTokenInformation(token, TokenUser, buffer, sizeof buffer, &size)
        || !ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer)->User.Sid, &text))
        return {};
    const QString sid = QString::fromWCharArray(text);
    LocalFree(text);
    return sid;
}

// One instance of a pipe of `name`, as a squatter would make it: with the
// security `described` (SDDL; nothing for the system's default), and room
// for more instances, which anyone might add.
Handle squat(const std::wstring& name, const wchar_t* described)
{
    PSECURITY_DESCRIPTOR security = nullptr;
    if (described && !ConvertStringSecurityDescriptorToSecurityDescriptorW(described, SDDL_REVISION_1, &security, nullptr))
        return {};
    SECURITY_ATTRIBUTES attributes{sizeof attributes, security, FALSE};
    HANDLE made = CreateNamedPipeW(name.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_WAIT, PIPE_UNLIMITED_INSTANCES, 8192,
                                   8192, 0,
                                   described ? &attributes : nullptr);
    LocalFree(security);
    return Handle(made == INVALID_HANDLE_VALUE ? nullptr : made);
}

// A caller at the pipe, as a program of the user's: opened, or nothing.
Handle callAt(const std::wstring& name)
{
    HANDLE pipe = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    return Handle(pipe == INVALID_HANDLE_VALUE ? nullptr : pipe);
}

// Answers one caller with `answer`, then waits until it lets go.
std::thread answerOnce(HANDLE pipe, QByteArray answer)
{
    return std::thread([pipe, answer] {
        if (!ConnectNamedPipe(pipe, nullptr) && GetLastError() != ERROR_PIPE_CONNECTED)
            return;
        char buffer[1024];
        DWORD n = 0;
        ReadFile(pipe, buffer, sizeof buffer, &n, nullptr);
        WriteFile(pipe, answer.constData(), static_cast<DWORD>(answer.size()), &n, nullptr);
        while (ReadFile(pipe, buffer, sizeof buffer, &n, nullptr)) {
        }
        DisconnectNamedPipe(pipe);
    });
}

// What a squatter does with each caller.
enum class Squatter { Nothing, Silent, Garbage, Stranger, BeforeTheMeter };

} // namespace
Q_DECLARE_METATYPE(Squatter)
#endif

class StartUpTest : public QObject {
    Q_OBJECT

    QPointer<frmVelto> w;

private slots:
    // Qt Test runs this after each test function, even one that a failed QVERIFY left early; w can
    // be null here, as the second test opens no window.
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

        ScriptedBoxes boxes(press(QMessageBox::Ok));
        CommandLine::Options second;
        second.keepReading = path;
        QCOMPARE(app::launch(second), std::optional<int>(1));
        QCOMPARE(boxes.seen.size(), 1);
        const SeenBox& seen = boxes.seen[0];
        QVERIFY2(seen.text.contains(QStringLiteral("already running and keeping its reading in \"%1\"").arg(keeping_messages::path(path))),
                 qPrintable(seen.text));
        QVERIFY2(seen.text.contains(QStringLiteral("this one does not start")), qPrintable(seen.text));
        QCOMPARE(seen.textFormat, Qt::PlainText);
        QVERIFY(sameFace(seen.textFont, w->font()));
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
        ScriptedBoxes boxes(press(QMessageBox::Ok));
        CommandLine::Options second;
        second.keepReading = path;
        QCOMPARE(app::launch(second), std::optional<int>(1));
        QCOMPARE(boxes.seen.size(), 1);
        QVERIFY2(boxes.seen[0].text.contains(QStringLiteral("already running")), qPrintable(boxes.seen[0].text));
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

#ifdef Q_OS_WIN
    // Where something else answers for the meter that keeps the file (or
    // nothing does), the second start is refused as before, at once or
    // after a few seconds, never held up for good. A pipe that is not the
    // user's is not taken, however it answers; nor does the meter join a
    // pipe of its name that was there first.
    void aSquattedChannelIsNotTaken_data()
    {
        QTest::addColumn<Squatter>("squatter");
        QTest::newRow("nothing listens") << Squatter::Nothing;
        QTest::newRow("silent") << Squatter::Silent;
        QTest::newRow("garbage") << Squatter::Garbage;
        QTest::newRow("a stranger's") << Squatter::Stranger;
        QTest::newRow("there before the meter") << Squatter::BeforeTheMeter;
    }

    void aSquattedChannelIsNotTaken()
    {
        QFETCH(Squatter, squatter);
        QTemporaryDir dir;
        // Gone before the folder, whose lock file it holds open.
        const auto closed = qScopeGuard([&] { closeWindows(w); });
        const QString path = dir.filePath(QStringLiteral("Velto.ini"));
        CommandLine::Options options;
        options.keepReading = path;
        std::optional<keeping::ReadingStore> first;
        if (squatter == Squatter::BeforeTheMeter) {
            // A lock file left by a meter that ended, which the meter takes
            // on: its pipe's name is known before it starts.
            QVERIFY(putFile(path + QStringLiteral(".lock"),
                            "[Quorvel Timer lock]\r\nProcess=" + QByteArray::number(QCoreApplication::applicationPid())
                                + "\r\n"));
        } else {
            QVERIFY(!first.emplace(path).lock());
        }
        const std::wstring name = app::pipeName(path);
        QVERIFY(!name.empty());
        // Owned by the system, open to everyone: what a stranger with the
        // means to would make (Windows lets no one else make it so).
        const wchar_t* stranger = L"O:SYD:(A;;GA;;;WD)";
        Handle squatted;
        if (squatter != Squatter::Nothing) {
            squatted = squat(name, squatter == Squatter::Stranger || squatter == Squatter::BeforeTheMeter ? stranger : nullptr);
            if (!squatted && GetLastError() == ERROR_INVALID_OWNER)
                QSKIP("only Wine lets a pipe be made for another owner");
            QVERIFY(squatted);
        }
        std::thread answering;
        const auto ended = qScopeGuard([&] {
            if (answering.joinable()) {
                // Waiting for a caller that never came.
                const Handle released = callAt(name);
                answering.join();
            }
        });
        if (squatter == Squatter::Garbage)
            answering = answerOnce(squatted.get(), QByteArray(5000, '\n'));
        if (squatter == Squatter::Stranger)
            answering = answerOnce(squatted.get(), "Quorvel Timer: came forward\n");
        if (squatter == Squatter::BeforeTheMeter) {
            // The meter finds its pipe's name taken: it adds no instance of
            // its own to the stranger's, which has one, so that a second
            // caller finds none free.
            QCOMPARE(app::launch(options), std::nullopt);
            const auto meters = QApplication::topLevelWidgets();
            const auto found = std::find_if(meters.begin(), meters.end(), [](QWidget* t) { return qobject_cast<frmVelto*>(t); });
            QVERIFY(found != meters.end());
            w = static_cast<frmVelto*>(*found);
            QCOMPARE(app::pipeName(path), name);
            const Handle one = callAt(name);
            QVERIFY(one);
            const Handle two = callAt(name);
            QVERIFY2(!two && GetLastError() == ERROR_PIPE_BUSY, qPrintable(QString::number(GetLastError())));
        }
        ScriptedBoxes boxes(press(QMessageBox::Ok));
        CommandLine::Options second;
        second.keepReading = path;
        QCOMPARE(app::launch(second), std::optional<int>(1));
        QCOMPARE(boxes.seen.size(), 1);
        QVERIFY2(boxes.seen[0].text.contains(QStringLiteral("already running")), qPrintable(boxes.seen[0].text));
    }

    // The meter's pipe is named by the user and by what the lock file is,
    // so that every spelling of the file's name leads to it; it belongs to
    // the user, and no one else may open it.
    void theChannelIsTheUsersAlone()
    {
        QTemporaryDir dir;
        // Gone before the folder, whose lock file it holds open.
        const auto closed = qScopeGuard([&] { closeWindows(w); });
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
        const QString path = dir.filePath(QStringLiteral("Velto.ini"));
        CommandLine::Options options;
        options.keepReading = path;
        QCOMPARE(app::launch(options), std::nullopt);
        const auto meters = QApplication::topLevelWidgets();
        const auto found = std::find_if(meters.begin(), meters.end(), [](QWidget* t) { return qobject_cast<frmVelto*>(t); });
        QVERIFY(found != meters.end());
        w = static_cast<frmVelto*>(*found);

        const std::wstring name = app::pipeName(path);
        const QString sid = ownSid();
        QVERIFY(!sid.isEmpty());
        QVERIFY2(QString::fromStdWString(name).startsWith(QStringLiteral("\\\\.\\pipe\\quorvel-timer-") + sid + u'-'),
                 qPrintable(QString::fromStdWString(name)));
        for (const QString& spelt : {QDir::toNativeSeparators(path).toUpper(), dir.filePath(QStringLiteral("sub/../Velto.ini"))})
            QCOMPARE(QString::fromStdWString(app::pipeName(spelt)), QString::fromStdWString(name));
        keeping::ReadingStore other(dir.filePath(QStringLiteral("other.ini")));
        QVERIFY(!other.lock());
        QVERIFY(app::pipeName(other.path()) != name);

        const Handle pipe = callAt(name);
        QVERIFY(pipe);
        PSID owner = nullptr;
        PACL access = nullptr;
        PSECURITY_DESCRIPTOR described = nullptr;
        QCOMPARE(GetSecurityInfo(pipe.get(), SE_KERNEL_OBJECT, OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION,
                                 &owner, nullptr, &access, nullptr, &described),
                 DWORD(ERROR_SUCCESS));
        const auto freed = qScopeGuard([&] { LocalFree(described); });
        wchar_t* text = nullptr;
        QVERIFY(ConvertSidToStringSidW(owner, &text));
        const QString ownerSid = QString::fromWCharArray(text);
        LocalFree(text);
        QCOMPARE(ownerSid, sid);
        QVERIFY(access);
        QCOMPARE(int(access->AceCount), 1);
        ACCESS_ALLOWED_ACE* ace = nullptr;
        QVERIFY(GetAce(access, 0, reinterpret_cast<void**>(&ace)));
        QCOMPARE(int(ace->Header.AceType), int(ACCESS_ALLOWED_ACE_TYPE));
        QVERIFY(ConvertSidToStringSidW(reinterpret_cast<PSID>(&ace->SidStart), &text));
        const QString allowed = QString::fromWCharArray(text);
        LocalFree(text);
        QCOMPARE(allowed, sid);
    }

    // A caller that says nothing, or too much, or never ends its request,
    // is dropped: the meter keeps counting and comes forward for the next
    // real second start, from minimised.
    void aHostileCallerIsDropped()
    {
        QTemporaryDir dir;
        // Joined once the meter is gone, which lets every caller go.
        std::vector<std::thread> callers;
        const auto joined = qScopeGuard([&] {
            for (auto& c : callers)
                c.join();
        });
        // Gone before the folder, whose lock file it holds open.
        const auto closed = qScopeGuard([&] { closeWindows(w); });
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
        const std::wstring name = app::pipeName(path);
        QVERIFY(!name.empty());

        std::atomic<int> letGo{0};
        for (const QByteArray& says : {QByteArray(), QByteArray(100000, 'x'),
                                       QByteArray("Quorvel Timer: come forward\nno end of line")}) {
            callers.emplace_back([&name, says, &letGo] {
                // The meter opens the next instance as the last is taken.
                Handle pipe;
                for (int tries = 0; !pipe && tries < 100; ++tries) {
                    pipe = callAt(name);
                    if (!pipe)
                        WaitNamedPipeW(name.c_str(), 200);
                }
                DWORD n = 0;
                if (pipe && !says.isEmpty())
                    WriteFile(pipe.get(), says.constData(), static_cast<DWORD>(says.size()), &n, nullptr);
                // Holds on until the meter lets go.
                char got = 0;
                while (pipe && ReadFile(pipe.get(), &got, 1, &n, nullptr) && n > 0) {
                }
                letGo += pipe ? 1 : 100;
            });
        }
        QTRY_COMPARE_WITH_TIMEOUT(letGo.load(), 3, 20000);

        w->showMinimized();
        QTRY_VERIFY(w->isMinimized());
        std::atomic<int> asked{-1};
        std::thread second([&] { asked = app::askToComeForward(path) ? 1 : 0; });
        QTRY_VERIFY_WITH_TIMEOUT(asked.load() >= 0, 20000);
        second.join();
        QCOMPARE(asked.load(), 1);
        QTRY_VERIFY(!w->isMinimized());
        QVERIFY(w->isVisible());
        const QString reading = w->readingLabel->text();
        QTRY_VERIFY(w->readingLabel->text() != reading);
    }
#endif
};

QTEST_MAIN(StartUpTest)
#include "start_up_test.moc"
